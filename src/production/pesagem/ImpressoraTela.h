#pragma once
// The label printer of the weighing screen: the printer-port chooser it
// creates, presets from ".\PORTIMPRESSORA.INI" and shows from "&Impressora",
// and the graphics packages of the layouts the order uses ("&Carregar GRF").
#include "production/pesagem/ParteTela.h"

#include <QPointer>

class TF_PesagemQuarteioImpressora;

class ImpressoraTela : public ParteTela {
public:
    explicit ImpressoraTela(TF_PesagemDesossaDetalhe& tela);
    ~ImpressoraTela();

    // The chooser while the screen lives (its global).
    QPointer<TF_PesagemQuarteioImpressora> F_PesagemQuarteioImpressora;

    void CriaEscolhaImpressora();
    void SelecionaPrimeiraImpressora();
    // The port of ".\PORTIMPRESSORA.INI" for the screen, the chooser's port by default.
    void LePortaImpressora();
    // The port the screen's labels are printed to.
    QString portaImpressora() const;
    // The label layout of the order's slaughter destination.
    double LayoutDestinoDaOrdem();
    // The layouts whose graphics are listed, kept in the IN-clause list 33.
    void PreparaListaGraficos();
    void b_ImpressoraClick();
    void B_CarregarGRFClick();
};
