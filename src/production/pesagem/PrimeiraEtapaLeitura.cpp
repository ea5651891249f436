// The first stage of a code read: a traceability label's box and the order
// of its slaughter lot (ConferirOrdemPorLoteAbate), and the product of a box
// label put into the product field before the dispatch.
#include "production/pesagem/LeituraEtiqueta.h"

#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TipoCodigoLido.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

namespace {
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString SEQUENCIAL_PRODUTO = QStringLiteral("SEQUENCIAL_PRODUTO");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");
} // namespace

// Returns true for an empty code, which has nothing to check. Otherwise the last word is v_erro,
// so a called step that only raises that flag, without returning a result, still stops the read.
bool LeituraEtiqueta::primeiraEtapa()
{
    EstadoPesagem& e = estado();
    // A copy, so that clearing CodBarra during a refusal does not change the code the steps below
    // work on.
    const QString codigo = e.CodBarra;
    if (codigo.isEmpty())
        return true;
    // v_erro tells whether this code was refused: a refusal of the last code
    // (a pallet refused, a lost connection) does not silently drop this one.
    e.v_erro = false;
    const TipoCodigo tipo = TipoCodigoLido(codigo);
    if (tipo == TipoCodigo::Rastreabilidade && !primeiraEtapaRastreabilidade(codigo))
        return false;
    if (tipo != TipoCodigo::Agrupado && ui().Edit3->isEnabled() && ui().Edit3->isVisibleTo(&tela())) {
        abreLoteEntrada(codigo);
        if (recusaProdutoSemEtiqueta())
            return false;
        if (temCaixa()) {
            antecipaCaixa();
            tela().ordem.LocalizaOPMateriaPrima(caixa(SEQUENCIAL_PRODUTO).asFloat());
            // ConferirProcedencia returns true when the provenance is refused, the reverse of the
            // other checks here. It runs only with text in Edit6.
            if (!ui().Edit6->text().trimmed().isEmpty() && tela().destino.ConferirProcedencia())
                return recusaProcedencia();
            ui().Edit3->setText(caixa(CODIGO_PRODUTO).asString());
            ui().Edit3->setFocus(Qt::OtherFocusReason);
            // Called by hand because the focus has just entered Edit3 and has not left it; the
            // product text has to be set before.
            tela().ordem.Edit3Exit();
        }
    }
    return !e.v_erro;
}

bool LeituraEtiqueta::primeiraEtapaRastreabilidade(const QString& codigo)
{
    abreLoteEntrada(codigo);
    // A code that names no box in stock must be a carcass label to be read as one.
    if (!temCaixa() && !CodigoRastreabilidadeValido(codigo)) {
        recusa(TextoPesagem::tr("Etiqueta inválida!"), 27);
        return false;
    }
    if (recusaProdutoSemEtiqueta() || conferencia.recusaDevolucaoAberta() || conferencia.recusaRastreioDivergente())
        return false;
    // With 1, the quartering has to be applied first: a code without a box takes its sequential
    // number from that quartering's query below.
    const int automatico = quarteioAutomatico(tela().ordem.ordemAtual(CODIGO_PRODUTO).asString());
    if (automatico == 1 && !aplicaQuarteioAutomatico())
        return false;
    // A code without a box passes only when the mode uses the reader and automatic quartering is
    // on; any other combination is refused as not in stock.
    if (!temCaixa() && !(modoComLeitor(modo()) && automatico == 1)) {
        recusa(TextoPesagem::tr("Etiqueta não localizada no estoque!"), 20, Janela::Grande, true);
        return false;
    }
    const double sequencial = temCaixa()
                                  ? caixa(SEQUENCIAL_PRODUTO).asFloat()
                                  : tela().confirmacao.Q_VerificaQuarteioAutomatico.fieldByName(SEQUENCIAL_PRODUTO).asFloat();
    // This can switch the current production order, so it comes before ConferirProcedencia, which
    // checks the provenance against the order then current.
    if (!ConferirOrdemPorLoteAbate(sequencial, RegistroAbateDoCodigo(codigo)))
        return false;
    if (!ui().Edit6->text().trimmed().isEmpty() && tela().destino.ConferirProcedencia())
        return recusaProcedencia();
    tela().ordem.LocalizaOPMateriaPrima(sequencial);
    return !estado().v_erro;
}

// ConferirProcedencia leaves v_erro and the reader as they were, so both are dealt with here. The
// constant false lets callers return this call directly.
bool LeituraEtiqueta::recusaProcedencia()
{
    // The procedence check showed why: the code is dropped and the flow stops
    // as after any refusal, not waiting for a weight.
    ui().Edit6->clear();
    estado().v_erro = true;
    rearmaLeitor();
    return false;
}

// True means the read may go on, not that an order was found: without a match the current order
// can stay in use.
bool LeituraEtiqueta::ConferirOrdemPorLoteAbate(double sequencialProduto, qint64 idRegistroAbate)
{
    EstadoPesagem& e = estado();
    db::Query registro;
    registro.setSql(consultas::leitura::registroAbate());
    registro.paramByName(QStringLiteral("ID_REGISTRO_ABATE")).setInteger(idRegistroAbate);
    registro.open();

    const QString loteEtiqueta = lista().ordem(QStringLiteral("LOTE_ABATE_ETIQUETA")).asString().trimmed();
    // The dates are compared only for an order with a label lot other than 0, a destination that
    // demands it and a register that was found; a missing register skips the comparison instead of
    // refusing.
    if (!loteEtiqueta.isEmpty() && loteEtiqueta != u"0" && tela().destino.DestinoExigeDataAbate() && !registro.eof()) {
        const QDate lida = registro.fieldByName(QStringLiteral("DATA_ABATE")).asDate();
        if (lida != lista().ordem(QStringLiteral("DATA_ABATE")).asDate()) {
            recusa(TextoPesagem::tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                       .arg(lida.toString(QStringLiteral("dd/MM/yyyy"))),
                   15, Janela::Mensagem);
            return false;
        }
    }

    db::Query ordem;
    ordem.setSql(consultas::leitura::ordemPorLoteAbate());
    // Line and date come from the parameters of the list's own query, so the search covers the
    // same line and day as the list.
    for (const QString& nome : {QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DATA_DESOSSA")})
        ordem.paramByName(nome) = lista().Q_PesagemDesossa.paramByName(nome);
    ordem.paramByName(SEQUENCIAL_PRODUTO).setFloat(sequencialProduto);
    ordem.paramByName(QStringLiteral("ID_LOTE_ABATE")).setValue(registro.eof() ? db::Value() : registro.fieldByName(QStringLiteral("ID_LOTE_ABATE")), db::ValueType::Float);
    ordem.paramByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))
        .setInteger(tela().ordem.parametroEmpresa(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")));
    ordem.paramByName(QStringLiteral("TERMINAL")).setString(e.nomeTerminal);
    ordem.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setValue(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")), db::ValueType::Float);
    ordem.open();
    if (!ordem.eof()) {
        // While a pallet is validated the current order is left alone; the product is filled in
        // either way.
        if (!e.ValidandoPallet)
            tela().ordem.SelecionaOrdemProducao(ordem.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
        preencheProduto(ordem.fieldByName(CODIGO_PRODUTO).asString());
        tela().ordem.Edit3Exit();
        return !e.v_erro;
    }
    // No order matched. Only stock control version 2 without erroUSB refuses; otherwise the read
    // goes on with the order and product unchanged.
    if (e.versaoControleEstoque == 2 && !e.erroUSB) {
        const QString numero = registro.eof() ? QString() : registro.fieldByName(QStringLiteral("NUMERO_LOTE")).asString();
        const QString sequencia = registro.eof() ? QString() : registro.fieldByName(QStringLiteral("SEQUENCIA")).asString();
        recusa(TextoPesagem::tr("O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3")
                   .arg(numero, sequencia, tela().ordem.ordemAtual(ID_TABELA_PCP).asString()),
               20, Janela::Grande, true);
        return false;
    }
    return true;
}
