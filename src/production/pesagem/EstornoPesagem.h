#pragma once
// Reversal of weighings and labels: F10 reverses the order's last weighing,
// Alt+F10 the weighing of a label read in TF_PesagemDesossaDetalheEstorno.
// Both fill Etiqueta and end in estornarEtiquetas, which undoes in one
// transaction what the weighing did: its stock movements, the weighing
// rows, the automatic quartering, and the box it consumed back in stock.
// The boxes of a hook rack are only ever reversed together, all or none.
#include "db/Query.h"
#include "production/pesagem/EtiquetaEstorno.h"
#include "production/pesagem/ParteTela.h"

#include <QList>

class EstornoPesagem : public ParteTela {
public:
    explicit EstornoPesagem(TF_PesagemDesossaDetalhe& tela);

    // The label to reverse; the dialog writes straight into it.
    TEtiqueta Etiqueta;

    // F10: the last weighing of the order, after the operator's Yes.
    void SpeedButton11Click();
    // Alt+F10: the dialog, then the label it confirmed (if any).
    void btnEstornarEtiquetasClick();
    // Reverses the label when it is confirmed and refreshes the grids; the
    // screen's Etiqueta is cleared in every case.
    void estornarEtiquetas(TEtiqueta etiqueta);
    // The labels of one hook rack, confirmed, in one transaction.
    void estornarGancheira(const QList<TEtiqueta>& etiquetas);

    // The hook rack a box number belongs to (0 when none).
    double gancheiraDaCaixa(const QString& numeroCaixa);
    // Q_EtiquetasGancheira: the box numbers of a rack.
    QStringList etiquetasGancheira(double idGancheira);
    // Q_Etiqueta: fills etiqueta with the label weighed in the screen's order,
    // by box number (kind "C") or traceability code (kind "R"); false when
    // there is none.
    bool localizaEtiqueta(const QString& tipo, const QString& codigo, TEtiqueta& etiqueta);
    // Every label of a rack as Q_Etiqueta finds it, confirmed; false (and
    // the rack's refusal shown) when one of them is not in the order.
    bool etiquetasDaGancheira(double idGancheira, QList<TEtiqueta>& etiquetas);

private:
    // What the reversal of one label needs before anything is written: the
    // automatic quartering to undo, with its carcass side as it was recorded.
    struct Preparado {
        TEtiqueta etiqueta;
        bool estornaQuarteio = false;
        db::Value idRegistroAbate;
        db::Value banda;
    };
    Preparado prepara(const TEtiqueta& etiqueta);
    void estornar(const QList<TEtiqueta>& etiquetas);
    void executa(const Preparado& p);
    // The weighing rows the label's reversal deletes (its weighing and the
    // box's), their keys in order; with trava, locked for the unit.
    static QList<double> pesagensDaEtiqueta(const TEtiqueta& etiqueta, bool trava);
    // The label fields of the box a weighing consumed (step of F10).
    void preencheCaixaDaPesagem(double idLoteEntrada, TEtiqueta& etiqueta);
};
