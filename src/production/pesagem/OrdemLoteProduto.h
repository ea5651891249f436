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
    // The same in two steps, for the screen's opening to send the query with
    // its other reads: bound (false without the list's query: no orders), then
    // shown in cmbOrdemProducao and positioned once it has run.
    bool PreparaOrdens();
    void MostraOrdens();
    // Positions the order list on the list's order and selects it.
    void PosicionaOrdemDaLista();
    // The lot of the list's order into the lot fields.
    void PreencheLoteDaOrdem();
    // Whether the product may be changed (when the screen opens and when the order changes).
    void AplicaEdicaoProduto(bool abrindo);
    // The pallet button (products moved by pallet).
    void MostraBotaoPallet(bool mostra);

    void cmbOrdemProducaoClick();
    // Entering the product closes the weighing; leaving it runs the product check.
    void Edit3Enter();
    void Edit3Exit();
    // The lot check (stock-control version 1).
    void Edit4Exit();
    void SpeedButton1Click();
    void SpeedButton12Click();
    // F2: close the weighing, focus the product.
    void SpeedButton9Click();
    // F11: close the weighing, focus the lot.
    void SpeedButton13Click();
    // Stock-control version 2: the entry mode by how the product's order is entered.
    void DefineFormaEntradaOP();
    // After a raw-material box label is read: the one started order of the
    // line and day for the box's product becomes the current order.
    void LocalizaOPMateriaPrima(double sequencialProdutoLido);
    // The order becomes the current one (combo, its table id, the list's rows);
    // false when the screen's order list does not hold it.
    bool SelecionaOrdemProducao(const db::Value& idOrdemProducao);
    // The product statement: the search dialog's columns (FiltroPesquisa) or
    // the product check's; every product when the settings name no candidates.
    QString sqlBuscaProduto(bool FiltroPesquisa);

    // A company production parameter of the list's search (RECLAS_PRODUTOS_ENTR_DESOSSA...); 0 without a row.
    int parametroEmpresa(const QString& coluna) const;

private:
    // Makes the screen's order list row the current order: combo, its table id.
    void selecionaOrdem(int linha);
    int linhaDaOrdem(const QString& coluna, const db::Value& valor, const QString& coluna2 = {},
                     const db::Value& valor2 = {}) const;
    // Positions the list's order rows on an order; false when it is not there.
    bool posicionaOrdemDaLista(const db::Value& idOrdemProducao);
    void produtoEditavel(bool editavel);
    // After a refused product or raw material: the label field and code
    // cleared, the record fields cleared, a read-only product cleared, v_erro.
    void recusaProduto();
    void aceitaProduto(const db::Query& produto);
    void habilitaAbrirNosModosBalancaManual(bool habilita);
};
