/*
 * Decides whether one scanned box may enter the weighing and, if so, loads its data into the
 * screen and the shared weighing state. ProcessarEtiquetaCaixa cuts the box number out of the code
 * in CodBarra, opens the box's row in the label reading and runs the refusals in turn, the first
 * hit ending the reading. A box that passes takes the direct or the quartering path, and Prossegue
 * then hands it to the scale or to the confirmation. The refusals read the row opened by
 * abreLoteEntrada, so that call has to come before them. Where a pallet's answers were read ahead
 * they are used, and the database is asked otherwise.
 */
#include "production/pesagem/ConferenciaCaixa.h"

#include "common/Interacao.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TipoCodigoLido.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>

namespace {
using Janela = LeituraEtiqueta::Janela;
// The first two names serve both as a column of a result row and as an SQL parameter, so a change
// here must suit the queries as well as the rows.
const QString ID_LOTE_ENTRADA = QStringLiteral("ID_LOTE_ENTRADA");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
} // namespace

// ---------------------------------------------------------------- checks shared with the second stage

QDate ConferenciaCaixa::diaServidor() const
{
    if (const std::optional<QDate> dia = tela().leituraPallet.adiantada().dia())
        return *dia;
    // Reached when no day was read ahead. Expiry is judged by the server's date, so the
    // workstation's clock has no part in it.
    return DataHoraServidor().date();
}

// Refuses when the box has a valid expiry date, the current list row has the block switched on (1)
// and the server's day is past that date. The expiry day itself still passes: a box valid until
// the 10th is accepted on the 10th and refused on the 11th. The day is tested last, so the server
// is not asked when either of the other conditions already lets the box through.
bool ConferenciaCaixa::recusaVencida()
{
    LeituraEtiqueta& l = tela().leitura;
    const QDate validade = l.caixa(QStringLiteral("DATA_VALIDADE")).asDate();
    if (!validade.isValid() || lista().linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA")).asInteger() != 1 ||
        diaServidor() <= validade)
        return false;
    const QString data = validade.toString(QStringLiteral("dd/MM/yyyy"));
    l.recusa(estado().vLendoPallet ? TextoPesagem::tr("Operação não permitida! Produto com data validade vencida (%1) dentro deste Pallet! Verifique!").arg(data)
                                   : TextoPesagem::tr("Operação não permitida! Produto com data validade vencida (%1)! Verifique!").arg(data),
             20);
    return true;
}

bool ConferenciaCaixa::recusaBloqueada()
{
    LeituraEtiqueta& l = tela().leitura;
    if (l.caixa(QStringLiteral("BLOQUEADO")).asInteger() != 1)
        return false;
    // The box's own flag has already decided the refusal; this query just supplies the wording.
    // Without a history row the general text set below stays.
    db::Query historico;
    historico.setSql(consultas::leitura::historicoBloqueioLoteEntrada());
    historico.paramByName(ID_LOTE_ENTRADA).setValue(l.caixa(ID_LOTE_ENTRADA), db::ValueType::Float);
    historico.open();
    QString texto = TextoPesagem::tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste "
                      "Pallet! Verifique!");
    if (!historico.eof())
        texto = historico.fieldByName(estado().vLendoPallet ? QStringLiteral("MENSAGEM_ERRO_PALLET")
                                                            : QStringLiteral("MENSAGEM_ERRO")).asString();
    l.recusa(texto, 20);
    return true;
}

bool ConferenciaCaixa::recusaAlmoxarifadoDevolucao()
{
    LeituraEtiqueta& l = tela().leitura;
    const db::Query& vendas = tela().ciclo.Q_ParametrosVendas;
    // Without an open returns row there is nothing to compare with, and the box passes.
    if (!vendas.active() || vendas.eof())
        return false;
    const qint64 devolucao = vendas.fieldByName(QStringLiteral("ALMOXARIFADO_DEVOLUCAO")).asInteger();
    const qint64 almoxarifado = l.caixa(QStringLiteral("CODIGO_ALMOXARIFADO")).asInteger();
    // A return warehouse of 0 counts as none configured, so a box whose own warehouse reads 0 is
    // not mistaken for a returned one.
    if (devolucao == 0 || almoxarifado != devolucao || vendas.fieldByName(QStringLiteral("DEVOLUCAO")).asInteger() != 1)
        return false;
    l.recusa(TextoPesagem::tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"%1\".\r É Necessário "
                              "Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!")
                 .arg(vendas.fieldByName(QStringLiteral("NOME_ALMOXARIFADO_DEVOLUCAO")).asString()),
             18);
    return true;
}

bool ConferenciaCaixa::recusaDevolucaoAberta()
{
    LeituraEtiqueta& l = tela().leitura;
    // This runs before ProcessarEtiquetaCaixa has turned away unknown boxes, so it tests temCaixa
    // itself and leaves a missing box to the later message.
    if (l.caixa(QStringLiteral("ESPECIE_MOVIMENTO")).asString() != u"DEV" ||
        l.caixa(QStringLiteral("LIBERADO")).asInteger() != 0 || !l.temCaixa())
        return false;
    l.recusa(TextoPesagem::tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em aberto! É "
               "necessário concluir a Devolução para efetuar a saida desta etiqueta!"),
             20, Janela::Grande, true);
    return true;
}

bool ConferenciaCaixa::recusaRastreioDivergente()
{
    LeituraEtiqueta& l = tela().leitura;
    const double rastreioOrdem = tela().ordem.ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).asFloat();
    // An order whose traceability is 0 accepts a box of any origin. With 500 on the order, a box
    // from 500 passes and one from 501 is refused. A missing box or a closed order query also
    // passes here.
    if (!l.temCaixa() || !tela().ordem.Q_OrdemProducao.active() || rastreioOrdem == 0 ||
        rastreioOrdem == l.caixa(QStringLiteral("ID_RASTREIO_ORIGEM")).asFloat())
        return false;
    l.recusa(TextoPesagem::tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( %1 ) !")
                 .arg(l.caixa(QStringLiteral("ID_RASTREIO_ORIGEM")).asString()),
             20, Janela::Grande, true);
    return true;
}

// ---------------------------------------------------------------- ProcessarEtiquetaCaixa

bool ConferenciaCaixa::recusaGancheira(const QString& numeroCaixa)
{
    // While a rack is being read its own labels come through here, and belonging to a rack is then
    // no reason to refuse them.
    if (estado().lendo_gancheira)
        return false;
    std::optional<QString> gancheira = tela().leituraPallet.adiantada().gancheira(numeroCaixa);
    // Three answers are kept apart: an empty optional means nothing was read ahead and the query
    // must run, a null string means the box is in no rack, and any other string is the rack's
    // number. The test after this block is therefore isNull, and whatever fills the read-ahead
    // answer must keep to the same convention.
    if (!gancheira) {
        db::Query q;
        q.setSql(consultas::leitura::verificaEtqGancheira());
        q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(numeroCaixa);
        q.open();
        gancheira = q.eof() ? QString() : q.fieldByName(QStringLiteral("ID_GANCHEIRA")).asString();
    }
    if (gancheira->isNull())
        return false;
    tela().leitura.recusa(TextoPesagem::tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira %1 !")
                              .arg(*gancheira),
                          24, Janela::Mensagem);
    return true;
}

bool ConferenciaCaixa::recusaQuebraFrio()
{
    LeituraEtiqueta& l = tela().leitura;
    // All four conditions must hold for a refusal: the parameter is 1, the mode is the reader
    // alone, the box carries a quartering id and stock control is version 1. Any one of them
    // missing lets the box through.
    if (tela().ciclo.parametro(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).asInteger() != 1 || modo() != feLeitor ||
        l.caixa(QStringLiteral("ID_QUARTEIO")).isNull() || estado().versaoControleEstoque != 1)
        return false;
    l.recusa(TextoPesagem::tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18, Janela::Mensagem);
    return true;
}

bool ConferenciaCaixa::recusaSif()
{
    LeituraEtiqueta& l = tela().leitura;
    const QString sifCaixa = l.caixa(QStringLiteral("CODIGO_SIF")).asString().trimmed();
    // A box without a SIF is accepted for any order, and so is any box when the order has none, as
    // tested further down. Both sides are trimmed, so padding in a column cannot cause a
    // difference.
    if (sifCaixa.isEmpty())
        return false;
    const db::Value tabela = lista().ordem(ID_TABELA_PCP);
    const db::Value ordem = tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // The read-ahead answer is asked for by this table and order together, the same two values the
    // query below uses.
    std::optional<QString> lido = tela().leituraPallet.adiantada().sif(tabela.asFloat(), ordem.asFloat());
    if (!lido) {
        db::Query q;
        q.setSql(consultas::leitura::sifDaOrdem());
        q.paramByName(ID_TABELA_PCP).setValue(tabela, db::ValueType::Float);
        q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(ordem, db::ValueType::Float);
        q.open();
        lido = q.eof() ? QString() : q.fieldByName(QStringLiteral("CODIGO_SIF")).asString();
    }
    const QString sifOrdem = lido->trimmed();
    if (sifOrdem.isEmpty() || sifOrdem == sifCaixa)
        return false;
    l.recusa(TextoPesagem::tr("Não é permitido gravar o SIF %1!\rO lote de Matéria-Prima %2, da Ordem de Produção %3 pertence ao SIF %4!")
                 .arg(sifCaixa, lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asString(),
                      lista().ordem(ID_TABELA_PCP).asString(), sifOrdem),
             25);
    // Among the refusals here this is the one that also raises erroUSB, besides showing its
    // message.
    estado().erroUSB = true;
    return true;
}

bool ConferenciaCaixa::recusaJaPesada()
{
    const db::Value caixa = tela().leitura.caixa(ID_LOTE_ENTRADA);
    std::optional<bool> pesada = tela().leituraPallet.adiantada().pesada(caixa.asFloat());
    // This tests whether an answer was read ahead, not what it says; the answer itself is tested
    // after the block. A read-ahead "not weighed" therefore saves the query just as "weighed"
    // does.
    if (!pesada) {
        db::Query q;
        q.setSql(consultas::leitura::pesagemDaCaixa());
        q.paramByName(ID_LOTE_ENTRADA).setValue(caixa, db::ValueType::Float);
        q.open();
        pesada = !q.eof();
    }
    if (!*pesada)
        return false;
    tela().leitura.recusaCaixaLida();
    return true;
}

bool ConferenciaCaixa::recusaRecepcao()
{
    LeituraEtiqueta& l = tela().leitura;
    const db::Value daOrdem = tela().ordem.ordemAtual(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    const db::Value daCaixa = l.caixa(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // An order with no goods receiving (0) takes any box. With 70 on the order, a box from 70
    // passes and one from 71 is refused; a box with no receiving at all gets a wording of its own.
    if (daOrdem.asFloat() == 0 || daOrdem.asFloat() == daCaixa.asFloat())
        return false;
    l.recusa(daCaixa.isNull()
                 ? TextoPesagem::tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( %1) ")
                       .arg(daOrdem.asString())
                 : TextoPesagem::tr("Esta etiqueta possui entrada de Recepção Física (%1) e a matéria-prima Informada está com à ( %2) ")
                       .arg(daCaixa.asString(), daOrdem.asString()),
             12, Janela::Mensagem);
    return true;
}

void ConferenciaCaixa::ConfereCaixaDaAlimentacao()
{
    daAlimentacao_ = true;
    // The guard clears the flag on each of the early returns and on an exception too. Left set, it
    // would make the next single reading skip several checks and stop before Prossegue.
    const auto fim = qScopeGuard([this] { daAlimentacao_ = false; });
    ProcessarEtiquetaCaixa();
}

void ConferenciaCaixa::ProcessarEtiquetaCaixa()
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    const QString codigo = e.CodBarra;
    // In this class the type is filled by carcacaDoRegistro, which the direct path does not call,
    // so the previous box's type has to be cleared here.
    l.v_tipo_recepcao.clear();
    const QString numeroCaixa = l.CortarNumeroCaixa(codigo);
    const bool rastreio = TipoCodigoLido(codigo) == TipoCodigo::Rastreabilidade;
    // Written on every reading, so a code that names no piece puts 0 in place of the last one's.
    e.tipo_peca = rastreio && modoComLeitor(modo()) ? PecaDoCodigo(codigo) : 0;
    if (!daAlimentacao_ && recusaGancheira(numeroCaixa))
        return;
    // The length is checked before the box is opened, so a number of the wrong size never reaches
    // that query.
    if (numeroCaixa.size() != l.tamanhoNumeroCaixa) {
        l.recusa(TextoPesagem::tr("Código de Barras Inválido!"), 24, Janela::Mensagem);
        return;
    }
    l.abreLoteEntrada(numeroCaixa);
    if (recusaDevolucaoAberta() || (!daAlimentacao_ && recusaRastreioDivergente()) || recusaQuebraFrio() || recusaSif())
        return;
    if (l.temCaixa()) {
        // These are copied when a row was found, so an unknown label leaves them as they were. The
        // later refusals come after this point and do not put the old values back.
        e.v_apuracao_quantidade_expedida = int(l.caixa(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).asInteger());
        e.v_tipo_classificacao = l.caixa(QStringLiteral("TIPO_CLASSIFICACAO")).asString();
        e.LeuProdutoCompostoBalanca = l.caixa(QStringLiteral("PRODUTO_COMPOSTO")).asInteger() == 1;
    }
    if (!l.temCaixa()) {
        l.recusa(TextoPesagem::tr("Etiqueta Inexistente!"), 24, Janela::Mensagem);
        return;
    }
    // The already-weighed check also applies to boxes of a feed, unlike the three after it,
    // because a box may have been weighed since the feed was read.
    if (recusaJaPesada() || (!daAlimentacao_ && (recusaVencida() || recusaBloqueada() || recusaRecepcao())))
        return;
    // The direct path is taken for operation "R", for movement form "S", or when the box has both
    // item ids. A box with a table item but a null receiving item goes to the quartering path
    // unless one of the first two holds.
    const bool direto = lista().ordem(QStringLiteral("OPERACAO")).asString() == u"R" || e.vFormaMovimentacao == u"S" ||
                        (!l.caixa(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull() &&
                         !l.caixa(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).isNull());
    if (direto)
        caminhoDireto();
    else
        caminhoQuarteio();
}

// ---------------------------------------------------------------- the two paths

void ConferenciaCaixa::caminhoDireto()
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    e.id_lote_entrada = l.caixa(ID_LOTE_ENTRADA).asFloat();
    e.id_endereco_almoxarifado = l.caixa(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat();
    l.preencheProduto(l.caixa(CODIGO_PRODUTO).asString(), l.caixa(QStringLiteral("DESC_PRODUTO")).asString());
    // With reader and scale together the weight comes from the scale, so the label's weight is not
    // put in the field.
    if (modo() != feLeitorBalanca)
        ui().Edit2->setValue(l.caixa(QStringLiteral("PESO")).asFloat());
    pecasDaCaixa();
    // A feed needs just the loaded data and goes on by itself; calling Prossegue here would start
    // a confirmation for each of its boxes.
    if (!daAlimentacao_)
        Prossegue();
}

void ConferenciaCaixa::caminhoQuarteio()
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    db::Query q;
    q.setSql(consultas::leitura::quarteioDaCaixa());
    q.paramByName(ID_LOTE_ENTRADA).setValue(l.caixa(ID_LOTE_ENTRADA), db::ValueType::Float);
    q.open();
    if (q.eof()) {
        l.recusa(TextoPesagem::tr("A Etiqueta lida não foi localizada no sistema!"), 24, Janela::Mensagem);
        return;
    }
    e.id_lote_entrada = q.fieldByName(ID_LOTE_ENTRADA).asFloat();
    e.id_endereco_almoxarifado = l.caixa(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat();
    l.defineCarcaca(l.id_registro_abate, q.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asFloat());
    e.banda = q.fieldByName(QStringLiteral("BANDA")).asFloat();
    // Must be set before confereMateriaPrima, which compares this mark with the order's.
    l.sobraProducao = q.fieldByName(QStringLiteral("SOBRA_PRODUCAO")).asFloat();
    l.preencheProduto(l.caixa(CODIGO_PRODUTO).asString(), l.caixa(QStringLiteral("DESC_PRODUTO")).asString());

    const double peso = l.caixa(QStringLiteral("PESO")).asFloat();
    if (peso <= 0) {
        l.recusa(TextoPesagem::tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20);
        return;
    }
    if (modo() != feLeitorBalanca)
        ui().Edit2->setValue(peso);
    // confereMateriaPrima also sets the order's form of entry when it succeeds, so under other
    // versions that step is skipped along with the check.
    if (e.versaoControleEstoque == 2 && !confereMateriaPrima())
        return;
    const int maximo = int(tela().ciclo.parametro(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).asInteger());
    // The maximum itself is allowed: with a limit of 4, a label of 4 pieces passes and one of 5 is
    // refused.
    if (l.caixa(QStringLiteral("QUANTIDADE")).asInteger() > maximo) {
        l.recusa(TextoPesagem::tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima "
                   "Configurada nos Parâmetros da Produção."),
                 20);
        return;
    }
    pecasDaCaixa();
    if (ui().Edit3->text().trimmed().isEmpty()) {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("É necessário informar o produto!"), Interacao::Icone::Informacao,
                                       QMessageBox::Ok);
        ui().Edit3->setFocus(Qt::OtherFocusReason);
        e.v_erro = true;
        return;
    }
    carcacaDoRegistro();
    // carcacaDoRegistro returns no result, so v_erro is what decides here whether the reading goes
    // on.
    if (!e.v_erro && !daAlimentacao_)
        Prossegue();
}

bool ConferenciaCaixa::confereMateriaPrima()
{
    LeituraEtiqueta& l = tela().leitura;
    db::Query q;
    q.setSql(consultas::leitura::materiaPrimaOrdensAtivas());
    // The line and boning date are copied from the list's own query, so the check covers the same
    // line and day as the list the operator is working from.
    for (const QString& nome : {QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DATA_DESOSSA")})
        q.paramByName(nome) = lista().Q_PesagemDesossa.paramByName(nome);
    q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
        .setValue(l.caixa(QStringLiteral("SEQUENCIAL_PRODUTO")), db::ValueType::Float);
    q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setValue(tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")), db::ValueType::Float);
    q.open();
    if (q.eof()) {
        l.recusa(TextoPesagem::tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!"), 20);
        return false;
    }
    const QString tabela = tela().ordem.ordemAtual(ID_TABELA_PCP).asString();
    const QString produto = l.caixa(CODIGO_PRODUTO).asString() + l.caixa(QStringLiteral("DESC_PRODUTO")).asString();
    const bool ordemDeSobra = q.fieldByName(QStringLiteral("SOBRA")).asInteger() == 1;
    const bool caixaDeSobra = l.sobraProducao == 1;
    // Order and box must agree: leftover with leftover or normal with normal. Any mark other than
    // 1 counts as normal on either side. The two mixed cases are refused separately because each
    // has its own message.
    if (ordemDeSobra && !caixaDeSobra) {
        l.recusa(TextoPesagem::tr("Operação não permitida! Na OP %1 foi indicado que a Materia-Prima %2 precisa ser do tipo sobra de produção!")
                     .arg(tabela, produto),
                 20);
        return false;
    }
    if (!ordemDeSobra && caixaDeSobra) {
        l.recusa(TextoPesagem::tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP %1 foi indicado que a "
                              "Materia-Prima %2 deve ser de produção normal!")
                     .arg(tabela, produto),
                 20);
        return false;
    }
    // Reached after every check has passed, so a refused box does not change the order's form of
    // entry.
    tela().ordem.DefineFormaEntradaOP();
    return true;
}

void ConferenciaCaixa::pecasDaCaixa()
{
    // A quantity of 0 or less becomes one piece. A label of 6 sets 6 and ticks the rack box, which
    // also makes registraPesagem skip the weight limits; for a single piece the tick is left as it
    // stands.
    const int pecas = qMax(1, int(tela().leitura.caixa(QStringLiteral("QUANTIDADE")).asInteger()));
    ui().SpinGancheira->setValue(pecas);
    if (pecas > 1)
        ui().cbGancheira->setChecked(true);
}

void ConferenciaCaixa::carcacaDoRegistro()
{
    EstadoPesagem& e = estado();
    LeituraEtiqueta& l = tela().leitura;
    db::Query tipo;
    tipo.setSql(consultas::leitura::tipoRecepcao());
    tipo.paramByName(ID_LOTE_ENTRADA).setValue(l.caixa(ID_LOTE_ENTRADA), db::ValueType::Float);
    tipo.open();
    l.v_tipo_recepcao = tipo.eof() ? QString() : tipo.fieldByName(QStringLiteral("TIPO_RECEPCAO")).asString();
    const bool recepcaoRastreada = l.v_tipo_recepcao == u"R";
    if (recepcaoRastreada)
        l.defineCarcaca(l.id_registro_abate, 1);
    if (l.id_carcaca_pesagem == 0)
        return;
    db::Query& registro = tela().destino.Q_RegistroAbate;
    registro.close();
    registro.paramByName(QStringLiteral("ID_CARCACA_PESAGEM")).setFloat(l.id_carcaca_pesagem);
    // The lot is given for a type "R" reception; otherwise 0 is sent and the carcass number
    // identifies the record.
    registro.paramByName(ID_LOTE_ENTRADA).setFloat(recepcaoRastreada ? e.id_lote_entrada : 0);
    registro.open();
    if (!registro.eof()) {
        // The three lists are locked once a slaughter record is found, and nothing in this class
        // unlocks them again.
        for (auto* combo : {ui().DBLookupComboBox1, ui().DBLookupComboBox2, ui().DBLookupComboBox3})
            combo->setEnabled(false);
        l.defineCarcaca(registro.fieldByName(QStringLiteral("ID_REGISTRO_ABATE")).asFloat(), l.id_carcaca_pesagem);
        l.minimoMesesCronologia = registro.fieldByName(QStringLiteral("IDADE_MINIMA")).asFloat();
        l.maximoMesesCronologia = registro.fieldByName(QStringLiteral("IDADE_MAXIMA")).asFloat();
        const QDate doRegistro = registro.fieldByName(QStringLiteral("DATA_ABATE")).asDate();
        const QDate daLista = lista().ordem(QStringLiteral("DATA_ABATE")).asDate();
        if (doRegistro.isValid() && daLista.isValid() && doRegistro != daLista && tela().destino.DestinoExigeDataAbate()) {
            l.recusa(TextoPesagem::tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                         .arg(doRegistro.toString(QStringLiteral("dd/MM/yyyy"))),
                     15, Janela::Mensagem);
        }
    }
    if (recepcaoRastreada)
        l.defineCarcaca(l.id_registro_abate, 0);
}

// ---------------------------------------------------------------- after a box passed

void ConferenciaCaixa::Prossegue()
{
    EstadoPesagem& e = estado();
    if (e.vLendoPallet)
        ui().pnlMensagem->setVisible(true);
    // Tested before the pallet case, so with reader and scale a pallet's box also waits for its
    // weight.
    if (modo() == feLeitorBalanca) {
        ui().pnlMensagem->setVisible(true);
        tela().modos.ProsseguePosLeitura();
        return;
    }
    // A pallet's box stops here with the panel showing; it is not confirmed from this method.
    if (e.vLendoPallet)
        return;
    ui().B_Confirma->setEnabled(true);
    tela().confirmacao.B_ConfirmaClick();
}
