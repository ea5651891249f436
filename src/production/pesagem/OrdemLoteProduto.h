#pragma once
// For which production order, product (the cut) and lot parameter a box is
// weighed: the screen's order list (the started orders of the list's line
// and day), the product typed or searched and checked against what the
// order's production table may produce, the lot typed or searched and checked
// against the order's family, and the order a raw-material label picks.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QString>

class OrdemLoteProduto : public ParteTela {
public:
    explicit OrdemLoteProduto(TF_PesagemDesossaDetalhe& tela);

    db::Query Q_OrdemProducao; // the screen's order list; its current row is the current order

    // A column of the screen's current order (the list's order row until the
    // screen's order list is open).
    db::Value ordemAtual(const QString& coluna) const;

    // Opens the order list with the list's line, date, terminal and process.
    void AbrirOrdens();
    // Positions the order list on the list's order and selects it.
    void PosicionaOrdemDaLista();
    // The lot of the list's order into the lot fields.
    void PreencheLoteDaOrdem();
    // Whether the product may be changed (when the screen opens and when the order changes).
    void AplicaEdicaoProduto(bool abrindo);
    // The pallet button (products moved by pallet).
    void MostraBotaoPallet(bool mostra);

    void cmbOrdemProducaoClick();
    // Entering the product turns the scale switch off; leaving it runs the product check.
    void Edit3Enter();
    void Edit3Exit();
    void Edit4Exit();
    void SpeedButton1Click();
    void SpeedButton12Click();
    // F2: close the weighing, focus the product.
    void SpeedButton9Click();
    // F11: close the weighing, focus the lot.
    void SpeedButton13Click();
    void DefineFormaEntradaOP();
    void LocalizaOPMateriaPrima();
    QString sqlBuscaProduto(bool FiltroPesquisa);
};
