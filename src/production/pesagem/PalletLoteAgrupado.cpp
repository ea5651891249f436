/*
 * Turns one scanned pallet or grouped label into a list of boxes, and works out which boxes of a
 * grouped list a given weight uses up. The planning function touches neither the screen nor the
 * database: it works on the list it is handed, in whole grams. Both loaders take the code from
 * CodBarra, put the product found in Edit3 and run the product check before they test the kind of
 * label and the entry mode. A loader that succeeds fills its feed, sets Pesando and returns true.
 * Q_Pallet is shared and positional, so the carcass check works on whichever row the caller has
 * left current.
 */
#include "production/pesagem/PalletLoteAgrupado.h"

#include "common/Interacao.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TipoCodigoLido.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QHash>
#include <QScopeGuard>

namespace {
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString NUMERO_CAIXA = QStringLiteral("NUMERO_CAIXA");
const QString ID_PALLET = QStringLiteral("ID_PALLET");
const QString ID_LOTE_ENTRADA = QStringLiteral("ID_LOTE_ENTRADA");
const QString PESO = QStringLiteral("PESO");
const QString PESO_TOTAL = QStringLiteral("PESO_TOTAL");

// Whole grams let weights be compared with == and added without floating-point drift: 12.3456 kg
// becomes 12346.
qint64 gramas(double kg) { return qRound64(kg * 1000.0); }

// The columns a box of a feed shares in the pallet and grouped-lot queries.
template <typename Caixa>
void leCaixa(const db::Query& q, Caixa& c)
{
    // A template because the two feeds have different box types with the same field names.
    // PESO_TOTAL is the total of the whole feed repeated on each box, which is why its readers
    // look at the first box alone.
    c.CODBAR_ETIQUETA = q.fieldByName(NUMERO_CAIXA).asString();
    c.PESO_LOTE_ENTRADA = q.fieldByName(PESO).asFloat();
    c.PESO_TOTAL = q.fieldByName(PESO_TOTAL).asFloat();
    c.ID_ETIQUETA = q.fieldByName(ID_LOTE_ENTRADA).asFloat();
    c.ID_PALLET = q.fieldByName(ID_PALLET).asFloat();
}
} // namespace

// ---------------------------------------------------------------- the grouped consumption's plan

namespace regras {

ConsumoAgrupado PlanejaConsumoAgrupado(const QList<CaixaAgrupada>& feed, double peso)
{
    ConsumoAgrupado c;
    const qint64 v = gramas(peso);
    // An empty feed counts as 0 g, so any positive weight is then reported as excede.
    const qint64 total = feed.isEmpty() ? 0 : gramas(feed.first().PESO_TOTAL);
    // Tested after rounding: 0.0004 kg becomes 0 g and counts as no weight.
    if (v <= 0) {
        c.semPeso = true;
        return c;
    }
    if (v > total) {
        c.excede = true;
        return c;
    }
    // The first box in feed order wins when several weigh the same.
    for (int i = 0; i < feed.size() && c.exata < 0; ++i)
        if (gramas(feed[i].PESO_LOTE_ENTRADA) == v)
            c.exata = i;
    qint64 soma = 0;
    if (c.exata >= 0) {
        c.caixas << c.exata;
        soma = v;
    } else {
        // With boxes of 10, 12 and 8 kg and a weight of 15 kg, the walk takes boxes 0 and 1 and
        // stops at 22000 g, which leaves 7 kg of box 1 as sobra.
        for (int i = 0; i < feed.size() && soma < v; ++i) {
            soma += gramas(feed[i].PESO_LOTE_ENTRADA);
            c.caixas << i;
        }
    }
    // The lower bound of 0 covers a feed whose boxes add up to less than its stated total: the
    // walk then ends below the weight and there is no remainder.
    const qint64 sobra = qMax<qint64>(0, soma - v);
    c.sobra = double(sobra) / 1000.0;
    // A box that weighs the weight is consumed on its own: its pallet stays
    // as it is (a reversal of the weighing gives the box back to it).
    if (c.exata >= 0)
        return c;
    // Per pallet, what the weighing takes of it; the remainder stays on the
    // pallet of the last box.
    QHash<qint64, qint64> consumido;
    // QHash keeps no order, so this list records the pallets in the order the walk meets them.
    QList<double> ordem;
    for (int i : c.caixas) {
        const CaixaAgrupada& caixa = feed[i];
        if (caixa.ID_PALLET == 0)
            continue;
        const qint64 chave = qRound64(caixa.ID_PALLET);
        if (!consumido.contains(chave))
            ordem << caixa.ID_PALLET;
        // The remainder is taken off the last box alone. In the example above, with both boxes on
        // one pallet, 10000 + (12000 - 7000) = 15000 g is counted for it.
        consumido[chave] += gramas(caixa.PESO_LOTE_ENTRADA) - (i == c.caixas.last() ? sobra : 0);
    }
    for (double pallet : ordem) {
        qint64 doPallet = 0;
        for (const CaixaAgrupada& caixa : feed)
            if (caixa.ID_PALLET == pallet) {
                // Each box repeats its pallet's total, so the first box found is enough.
                doPallet = gramas(caixa.PESO_TOTAL_PALLET);
                break;
            }
        // The example's pallet holds 22000 g against 15000 g consumed, so it is not complete; a
        // weight of 22 kg would complete it.
        if (consumido.value(qRound64(pallet)) == doPallet)
            c.palletsCompletos << pallet;
    }
    return c;
}

} // namespace regras

// ---------------------------------------------------------------- the part

PalletLoteAgrupado::PalletLoteAgrupado(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_Pallet.setSql(consultas::pallet::pallet());
}

void PalletLoteAgrupado::abrePallet(double idPallet)
{
    // Closed before the parameters change, so that the open below runs for the new pallet.
    Q_Pallet.close();
    Q_Pallet.paramByName(QStringLiteral("ID_PALLET")).setFloat(idPallet);
    Q_Pallet.paramByName(QStringLiteral("ID_FAMILIA")).setValue(lista().ordem(QStringLiteral("ID_FAMILIA")),
                                                              db::ValueType::Float);
    Q_Pallet.open();
}

void PalletLoteAgrupado::recusaAlimentacao(const QString& texto)
{
    tela().leitura.recusa(texto, 20);
}

bool PalletLoteAgrupado::confereCaixaCarcaca(bool comEtiqueta)
{
    // Box numbers that do not start with R need no carcass check and pass at once.
    const QString numero = Q_Pallet.fieldByName(NUMERO_CAIXA).asString();
    if (!numero.startsWith(u'R'))
        return true;
    LeituraEtiqueta& l = tela().leitura;
    l.abreLoteEntrada(numero);
    const QString banda = QString::number(BandaDoCodigo(numero));
    // Without the label, the band's answer is the result and v_erro is left to the caller; with
    // the label, the second check decides and a refusal sets v_erro here.
    if (!comEtiqueta) {
        l.defineCarcaca(0, 0);
        return tela().destino.ValidarExigenciasDestino(banda);
    }
    // The band's answer does not stop a pallet's pass: its refusal has set v_erro.
    tela().destino.ValidarExigenciasDestino(banda);
    const db::Value bandaQuarteio = Q_Pallet.fieldByName(QStringLiteral("BANDA"));
    if (tela().destino.ValidarExigenciasDestinoEtiqueta(
            numero, Q_Pallet.fieldByName(QStringLiteral("ID_REGISTRO_ABATE")).asInteger(),
            bandaQuarteio.isNull() ? QString() : bandaQuarteio.asString(),
            Q_Pallet.fieldByName(QStringLiteral("ID_CARCACA_PESAGEM")).asInteger()))
        return true;
    estado().v_erro = true;
    return false;
}

// ---------------------------------------------------------------- the search

void PalletLoteAgrupado::btnOpClick()
{
    auto& u = ui();
    if (!u.btnOp->isVisible())
        return;
    const QString produto = u.Edit3->text().trimmed();
    if (produto.isEmpty()) {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("Atenção! É necessário informar o produto. "), Interacao::Icone::Aviso,
                                       QMessageBox::Ok);
        return;
    }
    u.Edit6->setFocus(Qt::OtherFocusReason);
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::pallet::pesquisaAgrupados(), {{QStringLiteral("CODIGO_PRODUTO"), db::Value(produto)}}, 4,
                            escolhido);
    // A null choice means nothing was picked, and the label field keeps its text.
    if (escolhido.isNull())
        return;
    // Setting the text does not make the field lose focus, so its exit handling is called directly
    // and the chosen code is treated like one that was read.
    u.Edit6->setText(escolhido.asString());
    tela().leitor.Edit6Exit();
}

// ---------------------------------------------------------------- the loaders

void PalletLoteAgrupado::zeraTaras()
{
    auto& u = ui();
    u.NumEdit1->setValue(0);
    u.edtTaraGancheira->setValue(0);
    // isVisibleTo asks whether the field would show once the window does, so the answer is right
    // even before the window itself is on screen.
    if (u.NumEdit1->isVisibleTo(&tela()) || u.edtTaraGancheira->isVisibleTo(&tela()))
        tela().taras.MostraTaraELiquido();
}

void PalletLoteAgrupado::selecionaOrdemDoAgrupado(const QString& codigo)
{
    LeituraEtiqueta& l = tela().leitura;
    // Needs the feed member filled beforehand: its first box supplies the product used to look up
    // the order.
    l.abreLoteEntrada(cdsPalletAgrupadoPorLote.isEmpty() ? QString() : cdsPalletAgrupadoPorLote.first().CODBAR_ETIQUETA);
    if (!l.temCaixa())
        return;
    db::Query q;
    q.setSql(consultas::pallet::ordemDoAgrupado());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(codigo.mid(2, 9).toDouble());
    q.paramByName(QStringLiteral("sequencial_produto")).setValue(l.caixa(QStringLiteral("SEQUENCIAL_PRODUTO")),
                                                                 db::ValueType::Float);
    q.paramByName(QStringLiteral("data_desossa")) = lista().Q_PesagemDesossa.paramByName(QStringLiteral("DATA_DESOSSA"));
    q.paramByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"))
        .setInteger(tela().ordem.parametroEmpresa(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")));
    q.paramByName(QStringLiteral("TERMINAL")).setString(estado().nomeTerminal);
    q.open();
    // While a pallet is being validated the current order must stay, so the order found is not
    // selected.
    if (!q.eof() && !estado().ValidandoPallet)
        tela().ordem.SelecionaOrdemProducao(q.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

bool PalletLoteAgrupado::alimentarPalletAgrupadoPorLote()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const QString codigo = e.CodBarra.trimmed();
    db::Query q;
    q.setSql(consultas::pallet::palletAgrupadoPorLote());
    q.paramByName(QStringLiteral("TIPO")).setString(codigo.left(2));
    // The code has fixed positions: for OP00001234500000678 the kind is OP, the key is 12345 and
    // the product is 00000678.
    q.paramByName(QStringLiteral("ID_CHAVE")).setFloat(codigo.mid(2, 9).toDouble());
    q.paramByName(CODIGO_PRODUTO).setString(codigo.mid(11, 8));
    // Read before selecionaOrdemDoAgrupado below, which may change the current order.
    q.paramByName(QStringLiteral("ID_RASTREIO_ORIGEM"))
        .setFloat(tela().ordem.ordemAtual(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).asFloat());
    q.open();
    QList<CaixaAgrupada> caixas;
    for (; !q.eof(); q.next()) {
        CaixaAgrupada c;
        c.CODIGO_PRODUTO = q.fieldByName(CODIGO_PRODUTO).asString();
        leCaixa(q, c);
        c.PESO_TOTAL_PALLET = q.fieldByName(QStringLiteral("PESO_TOTAL_PALLET")).asFloat();
        caixas << c;
    }
    if (!caixas.isEmpty())
        u.Edit3->setText(caixas.first().CODIGO_PRODUTO);
    // Filled for the order lookup alone and emptied right after it, so that a label refused
    // further down leaves no feed behind. The feed is filled for good once the checks have passed.
    cdsPalletAgrupadoPorLote = caixas;
    selecionaOrdemDoAgrupado(codigo);
    cdsPalletAgrupadoPorLote.clear();
    // Runs after the order selection, so the product is checked against the order just chosen.
    tela().ordem.Edit3Exit();
    zeraTaras();

    const QString tipo = codigo.left(2);
    // Tested this late on purpose of the flow: in another entry mode the label still fills product
    // and order, but loads no feed.
    if ((tipo != u"OP" && tipo != u"RP") || modo() != feLeitorBalanca)
        return false;
    vTipoEtqAgrupadaPorLote = tipo;
    if (caixas.isEmpty()) {
        recusaAlimentacao(TextoPesagem::tr("Pallet não Encontrado!"));
        return false;
    }
    if (caixas.first().PESO_TOTAL <= 0) {
        recusaAlimentacao(TextoPesagem::tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"));
        return false;
    }
    cdsPalletAgrupadoPorLote = caixas;
    e.Pesando = true;
    return true;
}

bool PalletLoteAgrupado::alimentarPalletTendal()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const QString codigo = e.CodBarra.trimmed();
    // Runs at each return and reads the mode and v_erro as they stand then, so the panel never
    // shows after a refusal.
    const auto painel = qScopeGuard([&] { u.pnlMensagem->setVisible(modo() == feLeitorBalanca && !e.v_erro); });
    // The key follows the leading P; text that is not a number converts to 0.
    abrePallet(codigo.mid(1).toDouble());
    if (!Q_Pallet.eof())
        u.Edit3->setText(Q_Pallet.fieldByName(CODIGO_PRODUTO).asString());
    tela().ordem.Edit3Exit();
    if (!codigo.startsWith(u'P') || modo() != feLeitorBalanca)
        return false;
    e.cdsPalletTendal.clear();
    if (Q_Pallet.eof()) {
        recusaAlimentacao(TextoPesagem::tr("Pallet não Encontrado!"));
        return false;
    }
    db::Query tendal;
    tendal.setSql(consultas::pallet::validaPalletTendal());
    tendal.paramByName(QStringLiteral("id_pallet")).setFloat(codigo.mid(1).toDouble());
    tendal.open();
    // The counts must be equal: 9 boxes counted for a pallet of 10 load nothing, and no message is
    // shown here.
    if (tendal.fieldByName(QStringLiteral("QTDE")).asInteger() != Q_Pallet.recordCount())
        return false;
    for (Q_Pallet.first(); !Q_Pallet.eof(); Q_Pallet.next()) {
        // One refused box refuses the whole pallet: the loop stops and the boxes already gathered
        // are dropped below.
        if (!confereCaixaCarcaca(false)) {
            e.erroUSB = true;
            e.v_erro = true;
            e.Pesando = false;
            u.B_Confirma->setEnabled(false);
            break;
        }
        CaixaPalletTendal c;
        leCaixa(Q_Pallet, c);
        e.cdsPalletTendal << c;
        ConfirmacaoPesagem::LiberaMemoria();
    }
    // Also catches an error set before the loop, for example by the product check.
    if (e.v_erro) {
        e.cdsPalletTendal.clear();
        return false;
    }
    e.Pesando = true;
    return true;
}
