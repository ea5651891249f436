// The return window's confirmation: its checks, the return record and its
// new box in one unit, the label printed after the commit, and the second
// copy of a return's label behind a supervisor's password.

#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/MascaraNumero.h"
#include "common/Registro.h"
#include "common/Sons.h"
#include "common/Textos.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/NumeroCaixa.h"
#include "labels/TF_Impressao2Via.h"
#include "production/TF_VerificaSenha.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "production/retorno/CaixaTravada.h"
#include "production/retorno/ConsultasRetorno.h"
#include "production/retorno/RegrasRetorno.h"
#include "shell/RotinasBanco.h"

#include "ui_TF_PesagemDesossaRetorno.h"

#include <QLineEdit>
#include <QTimer>

using TEtiquetaCaixa = etiquetaProducao::TEtiqueta;
using etiquetaProducao::TGeraEtiquetaTesteira;

// After a refusal the button and its lamp go off until a reading releases them again, except with
// the single-message protocol, where the click itself asks for the weight and so has to stay
// possible.
void TF_PesagemDesossaRetorno::recusaConfirmacao()
{
    ui->btnConfirma->setEnabled(prix());
    acendeConfirma(prix());
}

void TF_PesagemDesossaRetorno::btnConfirmaClick()
{
    if (!prix()) {
        confirma();
        return;
    }
    // The single-message protocol: the click asks the scale, its answer confirms.
    if (!pesagemAberta()) {
        mensagem(TextoRetorno::tr("É Necessário abrir a pesagem! "), 27);
        erro = true;
        erro_codigo_barras = true;
        return;
    }
    // Both flags go up before the request is sent, so the answer finds a load expected even when
    // the operator did not empty the scale first.
    Nova_Pesagem = true;
    Pesando = true;
    if (ComPortBalanca.aberta())
        ComPortBalanca.escrever(QByteArray(1, char(parametroPeriferico.ComandoLeituraPrix)));
}

// The checks stop at the first failure and leave two flags: erro, and erro_codigo_barras, which
// decides where the cursor goes, the label field when true and the product field when false (see
// confirma and LimpaDados). The excess is checked last because excessoDoRetorno reads the label
// query's current row.
bool TF_PesagemDesossaRetorno::validaConfirmacao()
{
    erro = false;
    erro_codigo_barras = false;
    auto falha = [this](const QString& texto, bool codigoBarras) {
        mensagem(texto, 24);
        erro = true;
        erro_codigo_barras = codigoBarras;
        return false;
    };
    const double tara = ui->edtTara->Value();
    if (tara < 0)
        return falha(TextoRetorno::tr("Valor Tara (%1) não pode ser menor que zero!")
                         .arg(FormatFloat(QStringLiteral("###,###,##0.00"), tara)),
                     true);
    if (ui->edtManualID->text().trimmed().isEmpty())
        return falha(TextoRetorno::tr("É necessário informar o Código de Barras!"), true);
    if (ui->edtProduto->text().trimmed().isEmpty())
        return falha(TextoRetorno::tr("É necessário informar o Código do Produto!"), true);
    if (pesoLiquido <= 0)
        return falha(TextoRetorno::tr("Peso Zerado(0)!\rPeso Inválido!!"), false);
    // Text in the field is not enough: the label must also have been found, and its query still be
    // open.
    if (!Q_DadosEtiqueta.active() || Q_DadosEtiqueta.eof())
        return falha(TextoRetorno::tr("É necessário informar o Código de Barras!"), true);
    const QString excesso = excessoDoRetorno();
    if (!excesso.isEmpty())
        return falha(excesso, true);
    return true;
}

QString TF_PesagemDesossaRetorno::excessoDoRetorno()
{
    db::Query q;
    q.setSql(consultas::retorno::pesoRetornado());
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(Q_DadosEtiqueta.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
    q.open();
    const double retornado = q.field(0).asFloat();
    const double pesoEtiqueta = Q_DadosEtiqueta.fieldByName(QStringLiteral("PESO_DESOSSA")).asFloat();
    if (!retorno::excedePesoEtiqueta(retornado, pesoLiquido, pesoEtiqueta))
        return {};
    return TextoRetorno::tr("Atenção! O Peso da Etiqueta Lida: %1 é Menor que o Peso de Retorno: %2 ! ")
        .arg(FormatFloat(QStringLiteral("#0.000"), pesoEtiqueta), FormatFloat(QStringLiteral("#0.000"), retornado + pesoLiquido));
}

// Fills etq for both uses, a new return and a second copy, so linhaCaixa may be either query, and
// each has to offer the columns read here. The box's own figures come as parameters because the
// two callers hold them in different places.
void TF_PesagemDesossaRetorno::preencheEtiquetaCaixa(const db::Query& linhaCaixa, double idLoteEntrada,
                                                     const QString& numeroCaixa, double pesoCaixa, int pecas,
                                                     double tara)
{
    const auto c = [&linhaCaixa](const char* nome) { return linhaCaixa.fieldByName(QLatin1String(nome)); };
    // Starts from a blank label so nothing of the previous one is printed; callers therefore set
    // imprimeTesteira and other extras after this call.
    etq = TEtiquetaCaixa();
    etq.nomeTerminal = nomeTerminal;
    etq.qtdEtiquetas = 1;
    etq.numeroCaixa = numeroCaixa;
    etq.portaImpressora = tela_.impressora.portaImpressora().trimmed();
    etq.idLayoutImpressao = c("ID_LAYOUT_EXP").asFloat();
    etq.idIdioma = c("ID_IDIOMA").isNull() ? c("ID_IDIOMA_PCP") : c("ID_IDIOMA");
    etq.idLoteEntrada = db::Value(idLoteEntrada);
    etq.codigoEmpresa = linha(QStringLiteral("CODIGO_EMPRESA"));
    // What the box's layout prints of it.
    etq.pesoLiquido = pesoCaixa;
    // Gross is rebuilt from net and tare: 12.500 net with 0.800 of tare gives 13.300.
    etq.pesoBruto = pesoCaixa + tara;
    etq.taraCaixa = tara;
    etq.qtdPC = pecas;
    etq.sequencialProduto = c("SEQUENCIAL_PRODUTO").asFloat();
    etq.dataProducao = c("DATA_PRODUCAO").asDateTime();
    etq.dataValidade = c("DATA_VALIDADE").asDateTime();
}

// Records the return and gives the success text, or an empty text when it was refused, which
// confirma reads as no return made. The steps run in a fixed order: lock the label read, check the
// excess again, draw the new id, draw the box number, insert the box, insert the return that
// points at it, commit, and only then print. An exception is left to confirma.
QString TF_PesagemDesossaRetorno::gravaRetorno()
{
    const auto campo = [this](const char* nome) { return Q_DadosEtiqueta.fieldByName(QLatin1String(nome)); };
    const double idLido = campo("ID_LOTE_ENTRADA").asFloat();
    // Tare, pieces and weight are taken once, so the box row, the return row and the printed label
    // carry the same figures.
    const double tara = ui->edtTara->Value();
    const int pecas = ui->edtPecas->value();
    const double liquido = pesoLiquido;
    double idNovo = 0;
    QString numeroCaixa;
    {
        UnidadePesagem unidade;
        // The label read is held until the return is committed, and what
        // went back from it is read again under that lock: two terminals
        // never return together more than the label weighed.
        db::Query trava;
        trava.setSql(consultas::retorno::travaCaixaLida());
        trava.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idLido);
        trava.open();
        const QString excesso = excessoDoRetorno();
        if (!excesso.isEmpty()) {
            mensagem(excesso, 24);
            erro = true;
            erro_codigo_barras = true;
            return {};
        }
        // Drawn before confereGravacao, whose check captures the id by value.
        idNovo = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_LOTE_ENTRADA"));
        // The return stands when its new box is there, read once the label
        // read is locked (the old session holds it while it still ends).
        unidade.confereGravacao([idNovo, idLido] {
            return retorno::caixaTravada(consultas::retorno::travaCaixaLida(), idLido) &&
                   retorno::caixaTravada(consultas::retorno::caixaDoRetorno(), idNovo);
        });
        TEtiquetaCaixa regra;
        regra.idLinhaProducao = linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
        numeroCaixa = etiquetaProducao::GerarNumeroCaixa(regra, QStringLiteral("Data_Base"));
        // No box without a number: the return is refused and nothing is recorded.
        if (numeroCaixa.trimmed().isEmpty()) {
            qCWarning(lcProduction) << "return of label" << CodBarra << "refused: no box number";
            mensagem(etiquetaProducao::mensagemSemNumeroCaixa(), 24);
            erro = true;
            return {};
        }

        db::Query caixa;
        caixa.setSql(consultas::retorno::insereLoteEntrada());
        auto p = [&caixa](const char* nome) -> db::Param& { return caixa.paramByName(QLatin1String(nome)); };
        p("id_lote_entrada").setFloat(idNovo);
        p("numero_caixa").setString(numeroCaixa);
        // Dates, product, packaging and origin are copied from the label read, so the new box
        // keeps the original production and expiry dates; weight, pieces, tare and number are its
        // own.
        p("data_producao").setValue(campo("DATA_PRODUCAO"), db::ValueType::DateTime);
        p("data_validade").setValue(campo("DATA_VALIDADE"), db::ValueType::DateTime);
        p("sequencial_produto").setValue(campo("SEQUENCIAL_PRODUTO"), db::ValueType::Float);
        p("peso").setFloat(liquido);
        p("tipo_movimento").setValue(linha(QStringLiteral("TP_MOV_ENTRADA_RETORNO_DES")), db::ValueType::Float);
        p("especie_movimento").setValue(linha(QStringLiteral("ESPECIE_RELACIONADA")), db::ValueType::Text);
        p("quantidade").setInteger(pecas);
        p("tipo_embalagem").setValue(campo("TIPO_EMBALAGEM"), db::ValueType::Float);
        p("tara_total").setFloat(tara);
        p("data_impressa").setValue(campo("DATA_IMPRESSA"), db::ValueType::DateTime);
        p("codigo_sif").setValue(campo("CODIGO_SIF"), db::ValueType::Text);
        p("codigo_almoxarifado").setValue(linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")), db::ValueType::Float);
        p("id_endereco_almoxarifado").setValue(linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), db::ValueType::Float);
        p("origem").setValue(campo("ORIGEM"), db::ValueType::Text);
        p("nome_terminal").setString(nomeTerminal);
        p("id_tabela_pcp").setValue(campo("ID_TABELA_PCP_PRODUCAO"), db::ValueType::Float);
        p("id_item_recepcao_produto").setValue(campo("ID_ITEM_RECEPCAO_PRODUTO"), db::ValueType::Float);
        caixa.execSql();

        db::Query registro;
        registro.setSql(consultas::retorno::insereRetorno());
        auto r = [&registro](const char* nome) -> db::Param& { return registro.paramByName(QLatin1String(nome)); };
        // The return row has its own id and ties the label read (idLido) to the new box (idNovo);
        // the box is inserted first so that the row it refers to exists.
        r("ID_ENTRADA_DESOSSA_RETORNO").setFloat(ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_ENTRADA_DESOSSA_RETORNO")));
        r("ID_ORDEM_PRODUCAO").setFloat(idOrdemProducao());
        r("ID_LOTE_ENTRADA_LIDO").setFloat(idLido);
        r("PESO_RETORNO").setFloat(liquido);
        r("QTDE_PECAS_RETORNO").setInteger(pecas);
        r("ID_LOTE_ENTRADA_RETORNO").setFloat(idNovo);
        r("ID_ITEM_RECEPCAO_PRODUTO").setValue(campo("ID_ITEM_RECEPCAO_PRODUTO"), db::ValueType::Float);
        registro.execSql();
        unidade.commit();
    }
    qCInfo(lcProduction) << "return of label" << CodBarra << "recorded as box" << numeroCaixa;

    // Printed only once both rows are committed; a label that does not print
    // leaves the return recorded and its second copy possible.
    preencheEtiquetaCaixa(Q_DadosEtiqueta, idNovo, numeroCaixa, liquido, pecas, tara);
    // Set after preencheEtiquetaCaixa, which blanks etq. The label query is still open here;
    // confirma closes it later through LimpaDados.
    etq.imprimeTesteira = campo("IMPRIMIR_ETIQUETA_PRODUCAO").asInteger() == 1;
    etq.seta2ViaImpressa = false;
    TGeraEtiquetaTesteira::CriarEtq(etq);
    return TextoRetorno::tr("Etiqueta : %1. Peso Liquido: %2, Gravada com Sucesso")
        .arg(CodBarra, FormatFloat(QStringLiteral("0.00"), liquido));
}

void TF_PesagemDesossaRetorno::tocaSomOk()
{
    if (SomDisponivel(Interacao::Som::Ok))
        Interacao::atual().som(Interacao::Som::Ok);
    else
        Interacao::atual().bipe();
}

// Runs the whole confirmation, recorded or refused: check, record, then reset the window for the
// next load. gravada doubles as the outcome, since it stays empty after a refusal or an exception.
void TF_PesagemDesossaRetorno::confirma()
{
    // The checks run, with their message, even when the button is off or Estorno is set; only the
    // recording depends on all three.
    const bool valida = validaConfirmacao();
    const bool liberada = ui->btnConfirma->isEnabled() && !Estorno;
    QString gravada;
    if (liberada && valida) {
        try {
            gravada = gravaRetorno();
        } catch (const std::exception& e) {
            ExibeMensagemPadrao(TextoExcecao(e), 12, true);
            qCWarning(lcProduction) << "return of label" << CodBarra << "not recorded:" << TextoExcecao(e);
            LimpaDados();
        }
    }
    if (liberada) {
        ui->btnConfirma->setEnabled(prix());
        acendeConfirma(prix());
        // With Nova_Pesagem down, avaliaLeitura releases nothing until the scale shows zero or
        // less, so the load still on the scale is not offered again.
        Nova_Pesagem = false;
        // The success sound is for a return recorded; a refusal has its message.
        if (!gravada.isEmpty())
            tocaSomOk();
        // A second confirmation without a new reading then fails the weight check.
        pesoLiquido = 0;
        // Cleared before any focus change: a focus-out with text left in the field would look the
        // label up again.
        ui->edtManualID->clear();
        if (erro_codigo_barras
            || (!ui->edtManualID->isHidden() && ui->edtManualID->isEnabled() && !ui->edtManualID->isReadOnly()
                && parametroPeriferico.TipoLeitor == u"L"))
            ui->edtManualID->setFocus(Qt::OtherFocusReason);
    }
    // Runs after a refusal as well and closes the label query, so the label has to be read again
    // before the next attempt.
    LimpaDados();
    Pesando = false;
    AtualizaGrid();
    // Written after LimpaDados, which clears this text.
    ui->lblMensagem->setText(gravada);
    if (liberada && prix())
        aguardaPesagemDepoisDaPausa();
}

void TF_PesagemDesossaRetorno::aguardaPesagemDepoisDaPausa()
{
    // With the single-message protocol the operator reads the outcome of
    // the return before the window asks for the next load.
    constexpr int kPausaMensagemUnica = 3000;
    ui->lblAguardandoPesagem->setVisible(false);
    // The timer is tied to this window and dies with it. The state is read when it fires, since
    // the weighing may have been closed meanwhile.
    QTimer::singleShot(kPausaMensagemUnica, this,
                       [this] { ui->lblAguardandoPesagem->setVisible(prix() && pesagemAberta()); });
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (ui->btnSegundaViaGarrao->isHidden() || semRetornos())
        return;
    // The row is noted before anything else runs, because AtualizaGrid selects the first row
    // again; a negative position counts as row 0.
    const int linhaAtual = qMax(0, Q_PesagemRetorno.recNo());
    comPesagemSuspensa([this, linhaAtual] {
        TF_VerificaSenha login(this);
        Interacao::atual().exibirModal(login);
        // The action may leave early at any point: comPesagemSuspensa restores the weighing on the
        // way out.
        if (!login.Conectou)
            return;
        db::Query q;
        q.setSql(consultas::retorno::permissaoSegundaVia());
        q.paramByName(QStringLiteral("USUARIO")).setString(login.Usuario->text().trimmed().toLower());
        q.open();
        if (q.eof() || q.field(0).asInteger() != 1) {
            mensagem(TextoRetorno::tr("Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no "
                       "cadastro de funcionário!"),
                     27);
            return;
        }
        Q_PesagemRetorno.moveTo(linhaAtual);
        const auto c = [this](const char* nome) { return Q_PesagemRetorno.fieldByName(QLatin1String(nome)); };
        TF_Impressao2Via segundaVia(this);
        segundaVia.idLoteEntrada = c("ID_LOTE_ENTRADA");
        if (Interacao::atual().exibirModal(segundaVia) != QDialog::Accepted)
            return;
        // Weight, pieces and tare are the recorded ones of the chosen row, not those now on the
        // screen.
        preencheEtiquetaCaixa(Q_PesagemRetorno, c("ID_LOTE_ENTRADA").asFloat(), c("NUMERO_CAIXA").asString().trimmed(),
                              c("PESO").asFloat(), int(c("QUANTIDADE").asInteger()), c("TARA_TOTAL").asFloat());
        // A copy prints only what a new label of the product would print.
        etq.imprimeTesteira = c("IMPRIMIR_ETIQUETA_PRODUCAO").asInteger() == 1;
        segundaVia.PreencherSegundaVia(etq);
        // A copy always carries its box's own number (an empty one would make a new box number).
        if (etq.numeroCaixa.isEmpty())
            etq.numeroCaixa = c("NUMERO_CAIXA").asString().trimmed();
        etq.idLinhaProducao = 0;
        TGeraEtiquetaTesteira::CriarEtq(etq);
    });
}
