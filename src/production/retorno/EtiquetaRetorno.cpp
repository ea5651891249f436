// The return window's label: read by the reader or typed by hand (with its
// padding), found among the boxes already deboned, and shown.

#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "common/Interacao.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/Textos.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/retorno/ConsultasRetorno.h"
#include "production/retorno/RegrasRetorno.h"
#include "production/retorno/TextosRetorno.h"

#include "ui_TF_PesagemDesossaRetorno.h"

#include <QScopeGuard>

using namespace textosRetorno;

QString TF_PesagemDesossaRetorno::completaEtiqueta(const QString& texto)
{
    // The box number a code of that length holds, as the label reading cuts it.
    const QString t = texto.trimmed();
    // The call's result is dropped: it is made so that tela_.leitura.tamanhoNumeroCaixa holds the
    // length for this very text before the next line reads it.
    tela_.leitura.CortarNumeroCaixa(t);
    return retorno::completaEtiquetaManual(t, tela_.leitura.tamanhoNumeroCaixa);
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString& texto)
{
    const QString codigo = texto.trimmed();
    if (codigo.isEmpty())
        return;
    // A device error here is swallowed: the code is already in hand, so the lookup goes on without
    // the port.
    try {
        leitor.descartaNulos();
    } catch (...) {
    }
    ui->edtManualID->setText(codigo);
    // setText moves no focus, and the event filter skips a read-only field, so the lookup is
    // called directly.
    edtManualIDExit();
    focusNextChild();
    try {
        leitor.limpaBuffer();
    } catch (...) {
    }
    ui->lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::limpaEtiqueta()
{
    // Closing the query matters as much as clearing the texts: validaConfirmacao refuses a return
    // while it is inactive.
    Q_DadosEtiqueta.close();
    ui->lblDataProducao->clear();
    ui->lblDataValidade->clear();
    ui->lblPesoEtiqueta->clear();
}

void TF_PesagemDesossaRetorno::mostraEtiqueta()
{
    ui->lblDataProducao->setText(dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_PRODUCAO"))));
    ui->lblDataValidade->setText(dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_VALIDADE"))));
    ui->lblPesoEtiqueta->setText(peso(Q_DadosEtiqueta.fieldByName(QStringLiteral("PESO_DESOSSA")).asFloat()));
}

void TF_PesagemDesossaRetorno::mensagem(const QString& texto, int fonte)
{
    ExibeMensagemPadrao(texto, fonte, true);
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    // The lookup shows messages and moves the focus, which can raise this field's focus-out again;
    // the flag keeps a second lookup from starting inside the first.
    if (lendoEtiqueta_)
        return;
    lendoEtiqueta_ = true;
    const auto fim = qScopeGuard([this] { lendoEtiqueta_ = false; });
    QString texto = ui->edtManualID->text().trimmed();
    if (texto.isEmpty())
        return;
    // Only manual mode pads: when the box number is not set to 4 digits, 1234 becomes
    // R000000000001234, and the field then shows the text that is looked up.
    if (ui->chkManual->isChecked() && texto != u"PA") {
        texto = completaEtiqueta(texto);
        ui->edtManualID->setText(texto);
    }
    localizaEtiqueta(texto);
}

// Pesando is dropped first and comes back only after the label passes both checks: it has an
// entry, and its production table is active. CodBarra keeps the text for the log and the success
// message.
void TF_PesagemDesossaRetorno::localizaEtiqueta(const QString& texto)
{
    CodBarra = texto;
    erro = false;
    Pesando = false;
    limpaEtiqueta();
    Q_DadosEtiqueta.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(texto);
    Q_DadosEtiqueta.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao());
    Q_DadosEtiqueta.open();
    const auto recusa = [this](const QString& aviso) {
        Interacao::Pedido p;
        p.texto = aviso;
        p.fonte = 16;
        Interacao::atual().mensagem(p);
        erro = true;
    };
    if (Q_DadosEtiqueta.eof())
        recusa(TextoRetorno::tr("\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
    // A label not found counts as table 0, so no field is read from an empty result and the
    // refusal branch is taken.
    const double tabela = Q_DadosEtiqueta.eof() ? 0 : Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_TABELA_PCP_PRODUCAO")).asFloat();
    if (tabela != 0) {
        db::Query ativa;
        ativa.setSql(consultas::retorno::tabelaAtiva());
        ativa.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(tabela);
        ativa.open();
        if (ativa.eof()) {
            mensagem(TextoRetorno::tr("Atenção! \rA Ordem de Produção %1 Linha: %2 Data: %3\r , não esta ativa no Controle de Produção!")
                         .arg(QString::number(tabela, 'f', 0),
                              Q_DadosEtiqueta.fieldByName(QStringLiteral("DESCRICAO_LINHA")).asString(),
                              dataTexto(Q_DadosEtiqueta.fieldByName(QStringLiteral("DATA_PROGRAMACAO")))),
                     24);
            erro = true;
        }
    } else {
        recusa(TextoRetorno::tr("\rNão foi encontrada a Ordem de Produção para a Etiqueta Lida!"));
    }
    if (erro) {
        // Set before LimpaDados, which would otherwise send the focus to the product field.
        // LimpaDados also closes the label query and puts erro back to false, so it comes after
        // the test.
        erro_codigo_barras = true;
        LimpaDados();
        ui->edtManualID->setFocus(Qt::OtherFocusReason);
        return;
    }
    mostraEtiqueta();
    Pesando = true;
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!ui->btnEtiqueta->isEnabled())
        return;
    const QString produto = ui->edtProduto->text().trimmed();
    if (produto.isEmpty()) {
        Interacao::atual().mensagemDlg(TextoRetorno::tr("É Necessário Informar o Produto!"), Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    db::Query q;
    q.setSql(consultas::retorno::sequencialProduto());
    q.paramByName(QStringLiteral("codigo_produto")).setString(produto);
    q.open();
    // A product code with no match searches with -1 instead of stopping.
    const double sequencial = q.eof() ? -1 : q.field(0).asFloat();
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::retorno::etiquetasPesquisa(idOrdemProducao(), sequencial), 1, escolhido);
    if (escolhido.isNull())
        return;
    // The chosen label takes the same path as a typed one, manual padding included.
    ui->edtManualID->setText(escolhido.asString());
    edtManualIDExit();
}
