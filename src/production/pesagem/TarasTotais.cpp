#include "production/pesagem/TarasTotais.h"

#include "common/TNumEdit.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

TarasTotais::TarasTotais(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

double TarasTotais::TaraTotal() const
{
    return ui().NumEdit1->Value() + ui().edtTaraGancheira->Value() + estado().vTaraTotalRecipiente +
           ui().edtTaraBalancim->Value();
}

void TarasTotais::MostraTaraTotal() { ui().Label19->setText(QStringLiteral("-") + QString::number(TaraTotal(), 'f', 3)); }

void TarasTotais::CarregaTaraParametros() {}

double TarasTotais::LeParametroPCP(const QString&) { return 0; }

double TarasTotais::AtualizaNumeroCarcaca() { return estado().numero_carcaca; }

void TarasTotais::AtualizaGrids() {}

void TarasTotais::AbrirGradePesagens() {}

void TarasTotais::TituloColunaEtiqueta() {}

void TarasTotais::TestaNumeracaoPecas() {}

void TarasTotais::LimpaDados() {}

void TarasTotais::AtualizaPaineisTara()
{
    habilitaPaineisTara(ui().Edit3->text());
    SugereRecipiente();
    setTaraRecipiente();
}

void TarasTotais::habilitaPaineisTara(const QString&) {}

void TarasTotais::setTaraRecipiente() {}

void TarasTotais::SugereRecipiente() {}

void TarasTotais::SpeedButton4Click(bool) {}

void TarasTotais::SpeedButton2Click(bool) {}

void TarasTotais::cbGancheiraClick() {}

void TarasTotais::NumEdit1Exit() {}

void TarasTotais::edtTaraGancheiraExit() {}

void TarasTotais::cmbRecipienteIndustrialCloseUp() {}

void TarasTotais::edtVarasExit() {}
