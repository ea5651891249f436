#pragma once
// The label printer of the weighing screen: the printer-port chooser it
// creates, presets from ".\PORTIMPRESSORA.INI" and shows from "&Impressora",
// and the graphics packages of the layouts the order uses ("&Carregar GRF").
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

namespace db { class Batch; }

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
    // The materials' layouts of the boxes the order's weighings consumed,
    // bound for the screen's opening to send with its other reads.
    db::Query& PreparaEtiquetasMaterial();
    db::Query Q_EtiquetasMaterial;
    // The layouts the order's labels use: the destination's (FpLayout), those
    // of the materials already weighed in the order (as the opening read them,
    // or read now), and the line's.
    QList<double> layoutsDaOrdem();
    // Those layouts in the IN-clause list 33, and Q_Graficos opened over them.
    void PreparaListaGraficos();
    // The graphics packages linked to the layouts of list 33.
    db::Query Q_Graficos;
    void b_ImpressoraClick();
    void B_CarregarGRFClick();

private:
    // The IN-clause list `chave` emptied and filled with layoutsDaOrdem(), as
    // statements of the batch (kept in `escritas` until it runs).
    void EscreveListaLayouts(db::Batch& lote, int chave, std::vector<std::unique_ptr<db::Query>>& escritas);
};
