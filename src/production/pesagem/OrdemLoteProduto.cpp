#include "production/pesagem/OrdemLoteProduto.h"

#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

OrdemLoteProduto::OrdemLoteProduto(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

db::Value OrdemLoteProduto::ordemAtual(const QString& coluna) const
{
    if (Q_OrdemProducao.active() && !Q_OrdemProducao.eof() && Q_OrdemProducao.hasField(coluna))
        return Q_OrdemProducao.fieldByName(coluna);
    return lista().temOrdem() ? lista().ordem(coluna) : db::Value();
}

void OrdemLoteProduto::AbrirOrdens()
{
    ui().cmbOrdemProducao->clear();
    if (!lista().temOrdem())
        return;
    ui().cmbOrdemProducao->addItem(QStringLiteral("OP: %1 - %2")
                                       .arg(lista().ordem(QStringLiteral("ID_TABELA_PCP")).asString(),
                                            lista().ordem(QStringLiteral("DESCRICAO_TABELA_PCP")).asString()),
                                   lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
}

void OrdemLoteProduto::PosicionaOrdemDaLista()
{
    ui().txtOrdemProducao->setText(ordemAtual(QStringLiteral("ID_TABELA_PCP")).asString());
}

void OrdemLoteProduto::PreencheLoteDaOrdem()
{
    ui().Edit4->setText(lista().ordem(QStringLiteral("NUMERO_LOTE")).asString());
    ui().Label16->setText(lista().ordem(QStringLiteral("DESCRICAO_LOTE")).asString());
    estado().id_parametro_lote = lista().ordem(QStringLiteral("ID_PARAMETRO_LOTE")).asFloat();
}

void OrdemLoteProduto::AplicaEdicaoProduto(bool) {}

void OrdemLoteProduto::MostraBotaoPallet(bool mostra) { ui().btnOp->setVisible(mostra); }

void OrdemLoteProduto::cmbOrdemProducaoClick() {}

void OrdemLoteProduto::Edit3Enter() {}

void OrdemLoteProduto::Edit3Exit() {}

void OrdemLoteProduto::Edit4Exit() {}

void OrdemLoteProduto::SpeedButton1Click() {}

void OrdemLoteProduto::SpeedButton12Click() {}

void OrdemLoteProduto::SpeedButton9Click()
{
    tela().modos.FechaPesagem();
    if (TeclasFuncao::podeFocar(ui().Edit3))
        ui().Edit3->setFocus(Qt::ShortcutFocusReason);
}

void OrdemLoteProduto::SpeedButton13Click()
{
    tela().modos.FechaPesagem();
    if (TeclasFuncao::podeFocar(ui().Edit4))
        ui().Edit4->setFocus(Qt::ShortcutFocusReason);
}

void OrdemLoteProduto::DefineFormaEntradaOP() {}

void OrdemLoteProduto::LocalizaOPMateriaPrima() {}

QString OrdemLoteProduto::sqlBuscaProduto(bool) { return {}; }
