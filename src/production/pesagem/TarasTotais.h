#pragma once
// The tares of a weighing (trolley, hook rack with its piece count, balance
// beam, industrial container with its rods) and their total, the running
// totals of the production table, the product and the day, the grid of the
// order's weighings, the numbering of weighings and the clearing of the
// record fields after each weighing.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

class TarasTotais : public ParteTela {
public:
    explicit TarasTotais(TF_PesagemDesossaDetalhe& tela);

    db::Query Q_Total;     // the totals record
    db::Query Q_Principal; // the order's weighings (DBGrid1)

    // Trolley + hook rack + container + balance beam.
    double TaraTotal() const;
    // Label19: a minus sign and the total tare ("0.000").
    void MostraTaraTotal();

    void CarregaTaraParametros();
    double LeParametroPCP(const QString& coluna);
    // The number the next weighing of the current order gets.
    double AtualizaNumeroCarcaca();
    void AtualizaGrids();
    // The weighings grid of the current order; F10 only while it has rows.
    void AbrirGradePesagens();
    // Grid column 9 by the order's operation.
    void TituloColunaEtiqueta();
    void TestaNumeracaoPecas();
    void LimpaDados();

    // The tare panels for the product in the product field, the container
    // suggestion and the container tare.
    void AtualizaPaineisTara();
    void habilitaPaineisTara(const QString& codigoProduto);
    void setTaraRecipiente();
    void SugereRecipiente();

    // F8 and F9; porTecla: the key or the button started the action.
    void SpeedButton4Click(bool porTecla);
    void SpeedButton2Click(bool porTecla);
    void cbGancheiraClick();
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void cmbRecipienteIndustrialCloseUp();
    void edtVarasExit();
};
