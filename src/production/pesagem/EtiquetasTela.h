#pragma once
// The weighing screen's two direct label prints, called by the weighing
// confirmation: the production line's label and the slaughter destination's
// label. Both compose a field layout in the short form; its lines go to the
// port of the screen's printer-port chooser when the weighing unit they
// belong to commits (at once outside a unit).
#include "db/Value.h"
#include "labels/ComposicaoLayout.h"
#include "production/pesagem/ParteTela.h"

#include <QDate>
#include <QHash>
#include <QString>

class TParametrosEtiquetaList;

// The destination's layout and the carcass the destination label is about.
// The screen's destination query and its current carcass record belong to
// the destination requirement checks, which fill this record for the print.
struct DestinoEtiqueta {
    db::Value layout;        // `layout` of the order's slaughter destination; null when none is set
    db::Value ativo;         // the destination's `ativo`
    db::Value loteEtiqueta;  // LOTE_ETIQUETA of the current carcass (slaughter sequence), bound with its own type
    db::Value dia;           // DIA of the current carcass, bound with its own type
    QDate dataProducao;      // the production date chosen in the weighing list
    QDate dataAbate;         // the slaughter date of the current weighing session
};

class EtiquetasTela : public ParteTela {
public:
    using ParteTela::ParteTela;

    // The line's label: layout ID_LAYOUT_ETQ_ENTRADA_DESOSSA of the list's
    // line record, parameters ID_ORDEM_PRODUCAO the current order and
    // ID_PESAGEM_DESOSSA the weighing the unit records (null when none).
    void ImprimirEtiquetaLinha();
    // The destination's label: parameters LOTE, DIA, DATA_PRODUCAO, DATA_ABATE.
    void ImprimirEtiquetaDestino(const DestinoEtiqueta& destino);

private:
    // A refused print: the message (TF_Mensagem, font 15, first button only)
    // and the screen's error flags.
    void recusar(const QString& mensagem);
    void imprimir(const db::Value& layout, const TParametrosEtiquetaList& parametros);

    // The layouts this screen printed, composed once and again only when
    // the layout is edited in its register (TextoDoLayoutGuardado).
    LayoutsCompostos compostos_;
};

// The lines of a field layout in the short form, written to the port one by
// one, each followed by a line end. An error while composing closes the port
// and is raised again as a plain error with its message; a label with nothing
// to print is refused. With compostos the layout's composition is taken from
// there while the layout stays as it was, or made and kept there.
void ImprimirLinhasLayout(double idLayout, const TParametrosEtiquetaList& parametros, const QString& porta,
                          LayoutsCompostos* compostos = nullptr);
// The composition alone: the lines of the layout, not sent (a label with
// nothing to print is refused here too).
QStringList ComporLinhasLayout(double idLayout, const TParametrosEtiquetaList& parametros,
                               LayoutsCompostos* compostos = nullptr);
