#pragma once
// The label printer's own state on the weighing screen, beside the scale's:
// a ZPL printer on the network or on a serial port is asked its host status
// when it is chosen, before a weighing is opened and after each label, never
// holding the screen up (MonitorImpressora). While it cannot print (no
// paper, no ribbon, head open, paused, buffer full, no answer) the panel
// lblImpressoraEstado says why, an open weighing is closed, F1 does not open
// one and F5 refuses before anything is recorded; once it can print again
// the panel goes and the weighing it closed opens again by itself. A weighing
// that prints no label does not wait for the printer.
#include "labels/MonitorImpressora.h"
#include "production/pesagem/ParteTela.h"

#include <QString>

class EstadoImpressoraTela : public ParteTela {
public:
    explicit EstadoImpressoraTela(TF_PesagemDesossaDetalhe& tela);

    // The screen's printer port was set (on show, from "&Impressora").
    void PortaEscolhida();
    // Before a label goes out: a query on its way ends first, so that the
    // label and the query never share the line.
    void AntesDaEtiqueta();
    // A label went out: the printer is asked again.
    void EtiquetaEnviada();
    // The weighing may be confirmed: the printer can print (a ready printer
    // is asked once more, with a short bounded wait) or the weighing prints
    // no label.
    bool PermiteImprimir();
    // The same for opening a weighing; one held back opens by itself once
    // the printer can print.
    bool PermiteAbrir();

    // What stops the printer, as the panel and the refusals say it.
    static QString Texto(SituacaoImpressora situacao);
    QString TextoAtual() const { return Texto(monitor.situacao()); }

    MonitorImpressora monitor;

private:
    // The port the labels go to now is the one watched (a port set
    // without the chooser is taken up here).
    void sincronizaPorta();
    void mudou(SituacaoImpressora situacao);
    bool imprimeEtiquetas() const;
    bool emUnidade() const;
    void suspendePesagem();
    void retomaPesagem();

    bool suspendeu_ = false;
};
