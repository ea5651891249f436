#pragma once
// Pallets and grouped lots fed to the scale in "Leitor e Balança": one code
// read stands for many boxes. A pallet of hanging-rail products ("P" and
// the pallet key) loads the pallet-rail feed (EstadoPesagem::cdsPalletTendal),
// whose boxes one weighing shares (ConfirmacaoPesagem::ConfirmarPesagemPalletTendal);
// a grouped label ("OP" or "RP", the order's or the goods receiving's key in
// 9 digits, the product code in 8) loads the grouped feed, of which each
// weighing consumes as many boxes as its weight covers, the last one split
// so that the weight consumed is the scale's to the gram
// (ConfirmacaoPesagem::ConfirmarPesagemAgrupada). btnOp searches the grouped
// labels of the product typed (ConsultasPalletLoteAgrupado).
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QList>
#include <QString>

// A box of the grouped feed.
struct CaixaAgrupada {
    QString CODIGO_PRODUTO;
    QString CODBAR_ETIQUETA;      // the box number
    double PESO_LOTE_ENTRADA = 0; // the box's weight
    double PESO_TOTAL = 0;        // all the boxes of the feed
    double ID_ETIQUETA = 0;       // the box (ID_LOTE_ENTRADA)
    double ID_PALLET = 0;         // the box's pallet ("OP") or goods receiving ("RP"); 0: none
    double PESO_TOTAL_PALLET = 0; // the boxes of that pallet or receiving in the feed
};

namespace regras {

// What one weighing consumes of a grouped feed, counted in grams.
struct ConsumoAgrupado {
    bool semPeso = false;   // the weight is 0 or less
    bool excede = false;    // the weight is above the feed's
    int exata = -1;         // the box that weighs exactly the weight (no split)
    QList<int> caixas;      // the boxes consumed, in the feed's order; without an exact box the last one is split
    double sobra = 0;       // the part of the last box left in stock (kg, 0: none)
    QList<double> palletsCompletos; // pallets of which every box of the feed is consumed, whole
};

// A box of the feed that weighs the weight is the one consumed; otherwise
// the feed is walked in its order until the running weight reaches the
// weight weighed. A pallet of the walk counts as complete only when the
// boxes consumed cover its weight in the feed without a remainder left on it.
ConsumoAgrupado PlanejaConsumoAgrupado(const QList<CaixaAgrupada>& feed, double peso);

} // namespace regras

class PalletLoteAgrupado : public ParteTela {
public:
    explicit PalletLoteAgrupado(TF_PesagemDesossaDetalhe& tela);

    // The grouped feed and its kind ("OP" or "RP").
    QList<CaixaAgrupada> cdsPalletAgrupadoPorLote;
    QString vTipoEtqAgrupadaPorLote;

    // The boxes of a pallet not yet weighed (Q_Pallet), shared with the pallet reading.
    db::Query Q_Pallet;
    void abrePallet(double idPallet);

    // The search of the grouped labels of the product typed (F3 in Edit6).
    void btnOpClick();
    // The pallet-rail feed of the pallet code in CodBarra; true: loaded.
    bool alimentarPalletTendal();
    // The grouped feed of the grouped label in CodBarra; true: loaded.
    bool alimentarPalletAgrupadoPorLote();

    // The destination checks of Q_Pallet's current box when it is a carcass
    // part ("R"): the requirements for its band and, with the label, those
    // of its carcass. False: refused (the check has shown its message).
    bool confereCaixaCarcaca(bool comEtiqueta);

private:
    void recusaAlimentacao(const QString& texto);
    void zeraTaras();
    void selecionaOrdemDoAgrupado(const QString& codigo);
};
