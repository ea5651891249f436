/*
 * Keeps the order, the lot and the product of the weighing screen in step, and decides whether a
 * product may be weighed in the current order. Two cursors stand for that order: Q_OrdemProducao,
 * which mirrors the combo box row by row, and the list's Q_PesagemDesossa, from which the lot and
 * the family are read; a change of order moves the first and then looks for the same order in the
 * second. A product picked in the search window or found from a label is written to Edit3 and goes
 * through Edit3Exit, as a typed one does, to be accepted or refused. The value of
 * versaoControleEstoque selects the rules: under 2 the order fixes lot and product, under 1 the
 * lot can be typed.
 */
#include "production/pesagem/OrdemLoteProduto.h"

#include "common/Erro.h"
#include "common/FormatoNumerico.h"
#include "common/Interacao.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/ConsultasOrdemLoteProduto.h"
#include "production/pesagem/RegrasConfirmacao.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStringList>
#include <cmath>
#include <optional>

namespace {

const QString ID_ORDEM_PRODUCAO = QStringLiteral("ID_ORDEM_PRODUCAO");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString FORMA_MOVIMENTACAO = QStringLiteral("FORMA_MOVIMENTACAO");
const QString RECLAS_PRODUTOS = QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA");

// Lot numbers are numbers: any other text is a conversion error for the
// error window.
void exigeNumero(const QString& texto)
{
    bool ok = false;
    const double numero = texto.toDouble(&ok);
    if (!ok || !std::isfinite(numero))
        throw Erro(TextoPesagem::tr("'%1' não é um valor de ponto flutuante válido").arg(texto));
}

// The position of a column in a query's rows; -1 when it has none.
int coluna(const db::Query& q, const QString& nome)
{
    // indexOf with a regular expression has to match the whole name, so ID_ORDEM does not find
    // ID_ORDEM_PRODUCAO; the escape keeps the name literal and the option ignores case.
    return q.fieldNames().indexOf(QRegularExpression(QRegularExpression::escape(nome),
                                                     QRegularExpression::CaseInsensitiveOption));
}

bool modoBalancaOuManual(int m) { return m == feBalanca || m == feManual; }

// The list's order query is opened with these; the screen's lists take the same.
const QStringList parametrosDaLista{QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DATA_DESOSSA"),
                                    QStringLiteral("ID_PROCESSO"), QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"),
                                    QStringLiteral("TERMINAL")};

} // namespace

OrdemLoteProduto::OrdemLoteProduto(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    // The SQL is set once, here; each opening only closes the query and binds its parameters again
    // in PreparaOrdens.
    Q_OrdemProducao.setSql(consultas::ordem::ordensIniciadas());
}

// The combo's row is asked first. When that query is closed, past its end or without the column,
// the list's order row answers, and a default value is returned when that has no answer either.
// selecionaOrdem relies on this fallback when the order is not in the combo.
db::Value OrdemLoteProduto::ordemAtual(const QString& coluna) const
{
    if (Q_OrdemProducao.active() && !Q_OrdemProducao.eof() && Q_OrdemProducao.hasField(coluna))
        return Q_OrdemProducao.fieldByName(coluna);
    return lista().temOrdem() && lista().Q_PesagemDesossa.hasField(coluna) ? lista().ordem(coluna) : db::Value();
}

// A closed query, a missing row or a missing column all read as 0, so a company option that cannot
// be found behaves as switched off for the callers that compare it with 1.
int OrdemLoteProduto::parametroEmpresa(const QString& coluna) const
{
    const db::Query& q = lista().Q_ParametrosEmpresa;
    if (!q.active() || q.eof() || !q.hasField(coluna))
        return 0;
    return int(q.fieldByName(coluna).asInteger());
}

void OrdemLoteProduto::AbrirOrdens()
{
    // MostraOrdens runs even when nothing could be opened, so that the combo is emptied and does
    // not keep the orders of an earlier opening.
    if (PreparaOrdens())
        Q_OrdemProducao.open();
    MostraOrdens();
}

bool OrdemLoteProduto::PreparaOrdens()
{
    // Closing comes first, so a false return leaves the query closed and MostraOrdens shows no
    // orders. The parameters are copied from the list's own query, which makes both cover the same
    // line, date, process and terminal.
    Q_OrdemProducao.close();
    if (!lista().Q_PesagemDesossa.active())
        return false;
    for (const QString& nome : parametrosDaLista)
        Q_OrdemProducao.paramByName(nome) = lista().Q_PesagemDesossa.paramByName(nome);
    return true;
}

void OrdemLoteProduto::MostraOrdens()
{
    ui().cmbOrdemProducao->clear();
    if (!Q_OrdemProducao.active())
        return;
    // The first item added to an empty combo becomes the current one; the blocker keeps that from
    // being signalled as a choice of order while the rows are still being walked.
    const QSignalBlocker bloqueio(ui().cmbOrdemProducao);
    // Item i of the combo must be row i of the query: cmbOrdemProducaoClick and selecionaOrdem use
    // one index for both. Sorting or skipping items here would select the wrong order.
    for (int i = 0; i < Q_OrdemProducao.recordCount(); ++i) {
        Q_OrdemProducao.moveTo(i);
        ui().cmbOrdemProducao->addItem(Q_OrdemProducao.fieldByName(QStringLiteral("DESCRICAO_OP")).asString(),
                                       Q_OrdemProducao.fieldByName(ID_ORDEM_PRODUCAO).asFloat());
    }
    // Everything the screen does while it opens (the number, the mode's
    // product, the totals) is for the order it was opened for.
    PosicionaOrdemDaLista();
}

// Finds the first row whose column equals the value as text, or -1 when there is none or the query
// is closed. The second pair is optional: with no name, or a name the query lacks, c2 is -1 and
// the first column decides alone. Only the second comparison ignores surrounding spaces.
int OrdemLoteProduto::linhaDaOrdem(const QString& coluna, const db::Value& valor, const QString& coluna2,
                                   const db::Value& valor2) const
{
    if (!Q_OrdemProducao.active())
        return -1;
    const int c = ::coluna(Q_OrdemProducao, coluna);
    const int c2 = coluna2.isEmpty() ? -1 : ::coluna(Q_OrdemProducao, coluna2);
    for (int i = 0; i < Q_OrdemProducao.recordCount(); ++i) {
        if (Q_OrdemProducao.valueAt(i, c).asString() != valor.asString())
            continue;
        if (c2 < 0 || Q_OrdemProducao.valueAt(i, c2).asString().trimmed() == valor2.asString().trimmed())
            return i;
    }
    return -1;
}

void OrdemLoteProduto::selecionaOrdem(int linha)
{
    // Without the order in the list no row is current: the list's order row speaks.
    Q_OrdemProducao.moveTo(linha >= 0 ? linha : Q_OrdemProducao.recordCount());
    // The row was moved before this because the text below is read through ordemAtual. The blocker
    // stops the index change from being signalled as the operator's choice, and an index of -1
    // leaves the combo without a selection. The list's cursor is not touched here; callers move it
    // with posicionaOrdemDaLista.
    const QSignalBlocker bloqueio(ui().cmbOrdemProducao);
    ui().cmbOrdemProducao->setCurrentIndex(linha);
    ui().txtOrdemProducao->setText(ordemAtual(ID_TABELA_PCP).asString());
}

// The row is moved only on a match. When the order is not in the list, the list stays on its
// former row and false tells the caller that lot and family still come from there.
bool OrdemLoteProduto::posicionaOrdemDaLista(const db::Value& idOrdemProducao)
{
    db::Query& q = lista().Q_PesagemDesossa;
    if (!q.active())
        return false;
    const int c = coluna(q, ID_ORDEM_PRODUCAO);
    for (int i = 0; i < q.recordCount(); ++i) {
        if (q.valueAt(i, c).asString() == idOrdemProducao.asString()) {
            q.moveTo(i);
            return true;
        }
    }
    return false;
}

// The opposite direction of posicionaOrdemDaLista: here the list's row leads and the combo
// follows, with no selection when the list has no order or the combo lacks it.
void OrdemLoteProduto::PosicionaOrdemDaLista()
{
    selecionaOrdem(lista().temOrdem() ? linhaDaOrdem(ID_ORDEM_PRODUCAO, lista().ordem(ID_ORDEM_PRODUCAO)) : -1);
}

void OrdemLoteProduto::PreencheLoteDaOrdem()
{
    ui().Edit4->setText(lista().ordem(QStringLiteral("NUMERO_LOTE")).asString());
    ui().Label16->setText(lista().ordem(QStringLiteral("DESCRICAO_LOTE")).asString());
    // This id decides later whether F1 may be enabled: aceitaProduto does so only when it is
    // greater than 0.
    estado().id_parametro_lote = lista().ordem(QStringLiteral("ID_PARAMETRO_LOTE")).asFloat();
}

void OrdemLoteProduto::produtoEditavel(bool editavel)
{
    // A screen locked on a closed order stays locked: the product's own rules
    // (run after the lock when the screen opens) never open it again.
    editavel = editavel && !estado().bloqueadaOrdemEncerrada;
    ui().Edit3->setReadOnly(!editavel);
    aparencia::corFundo(ui().Edit3, editavel);
    ui().SpeedButton1->setEnabled(editavel);
}

void OrdemLoteProduto::AplicaEdicaoProduto(bool abrindo)
{
    const bool reclassifica = parametroEmpresa(RECLAS_PRODUTOS) == 1;
    QCheckBox* automatica = ui().CheckBox1;
    // isVisibleTo asks whether the box would show once the screen does. A plain isVisible would be
    // false while the screen is still opening, which is when abrindo is true.
    const bool automaticaVisivel = automatica->isVisibleTo(&tela());
    if (estado().versaoControleEstoque == 2) {
        ui().Edit4->setReadOnly(true);
        aparencia::corFundo(ui().Edit4, false);
        ui().SpeedButton12->setEnabled(false);
        // The product is fixed only when all three conditions hold. An order with OPERACAO "R", or
        // with movement "S", or a company that reclassifies products, each on its own makes Edit3
        // editable.
        const bool fixo = lista().ordem(QStringLiteral("OPERACAO")).asString() != u"R" &&
                          lista().ordem(FORMA_MOVIMENTACAO).asString() != u"S" && !reclassifica;
        produtoEditavel(!fixo);
        if (fixo) {
            if (!abrindo) {
                ui().Edit3->clear();
                ui().Panel_Etiqueta->setVisible(true);
            }
        } else if (automaticaVisivel) {
            automatica->setChecked(false);
            if (abrindo)
                automatica->setEnabled(true);
        }
    } else if (estado().versaoControleEstoque == 1) {
        // Without reclassification the field's editable state is left as it was under this
        // version; a change of order still clears the product, since it was entered for the
        // previous order.
        if (reclassifica) {
            produtoEditavel(true);
            if (automaticaVisivel) {
                automatica->setEnabled(true);
                automatica->setChecked(false);
            }
        }
        if (!abrindo)
            ui().Edit3->clear();
    }
}

void OrdemLoteProduto::MostraBotaoPallet(bool mostra) { ui().btnOp->setVisible(mostra); }

void OrdemLoteProduto::cmbOrdemProducaoClick()
{
    const int linha = ui().cmbOrdemProducao->currentIndex();
    // The index can be -1 on an empty combo, and it is about to be used as a row of the query.
    if (linha < 0 || linha >= Q_OrdemProducao.recordCount())
        return;
    selecionaOrdem(linha);
    // Both cursors have to be on the new order before the carcass number, the product rules and
    // the movement are worked out below. The grids are refreshed here only when the list has the
    // order.
    if (posicionaOrdemDaLista(ordemAtual(ID_ORDEM_PRODUCAO)))
        tela().taras.AtualizaGrids();
    estado().numero_carcaca = tela().taras.AtualizaNumeroCarcaca();
    ui().Edit1->setValue(estado().numero_carcaca);
    AplicaEdicaoProduto(false);
    // An order without a movement leaves the previous one in force; aceitaProduto later replaces
    // it with the accepted product's own.
    const QString forma = lista().ordem(FORMA_MOVIMENTACAO).asString();
    if (!forma.isEmpty())
        estado().vFormaMovimentacao = forma;
}

void OrdemLoteProduto::Edit3Enter()
{
    // The product is about to change: no weighing stays open for the one shown.
    tela().modos.FechaPesagem();
}

// Drops the code being read, both the field and its copy in the state, and leaves Edit6 enabled
// for the next reading. v_erro stays set until Edit3Exit runs again with a product code.
void OrdemLoteProduto::recusaProduto()
{
    EstadoPesagem& e = estado();
    ui().Edit6->clear();
    e.CodBarra.clear();
    ui().Edit6->setEnabled(true);
    tela().taras.LimpaDados();
    // A product the operator can edit is left in place to be corrected; one in a read-only field
    // could not be removed by hand, so it is cleared.
    if (ui().Edit3->isReadOnly())
        ui().Edit3->clear();
    e.v_erro = true;
}

void OrdemLoteProduto::habilitaAbrirNosModosBalancaManual(bool habilita)
{
    // Only the two modes without the reader are affected; in the reader modes F1 keeps its state.
    if (modoBalancaOuManual(modo()))
        ui().SpeedButton10->setEnabled(habilita);
}

// Validates the product in Edit3 against the products allowed for the order. The order is settled
// first, then the candidates are fetched and searched, and the code ends in aceitaProduto or in a
// refusal. An empty code or "0" means no product and changes nothing.
void OrdemLoteProduto::Edit3Exit()
{
    EstadoPesagem& e = estado();
    const QString codigo = ui().Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == u"0")
        return;
    e.vTaraBalancim = 0;
    e.v_erro = false;

    // A product code is text (a grouped label names the product as the
    // product table holds it, letters and all): a number is compared as one.
    if (regras::CodigoProduto(codigo) != e.codigoProdutoOld && !lista().ordem(QStringLiteral("NUMERO_LOTE")).isNull()) {
        // The lot is refilled from the order only when the product differs from the last one, so a
        // lot typed in Edit4 survives leaving this field again with the same product. An order
        // without a lot number leaves both untouched.
        e.codigoProdutoOld = regras::CodigoProduto(codigo);
        PreencheLoteDaOrdem();
    }
    tela().taras.AtualizaPaineisTara();

    // One ID_TABELA_PCP may have a row for each of several products. If it has rows for products
    // 101 and 102 and the first is current, typing 102 moves to the second. This must precede
    // sqlBuscaProduto, which builds its filter from the current row.
    if (e.versaoControleEstoque == 2) {
        const int linha = linhaDaOrdem(ID_TABELA_PCP, ordemAtual(ID_TABELA_PCP), CODIGO_PRODUTO, codigo);
        if (linha >= 0) {
            selecionaOrdem(linha);
            posicionaOrdemDaLista(ordemAtual(ID_ORDEM_PRODUCAO));
        }
    }
    db::Query produtos;
    produtos.setSql(sqlBuscaProduto(false));
    produtos.open();

    const QString tabela = ordemAtual(ID_TABELA_PCP).asString();
    if (!produtos.isEmpty()) {
        produtos.first();
        while (!produtos.eof() && produtos.fieldByName(CODIGO_PRODUTO).asString().trimmed() != codigo)
            produtos.next();
        // Reaching the end means there are candidates but the code is not among them, which is
        // refused under any version.
        if (produtos.eof()) {
            ExibeMensagemGrande(TextoPesagem::tr("O Produto %1 não está cadastrado como Matéria-Prima na OP %2! Verifique!").arg(codigo, tabela),
                                20);
            recusaProduto();
            e.ValidandoPallet = false;
            // The load already on the scale came with the refused product, so in the scale modes
            // nothing is offered until a new load appears.
            tela().modos.AguardaNovaCarga();
            return;
        }
        aceitaProduto(produtos);
    } else {
        // No candidate at all: F1 is disabled first, whichever branch follows. Versions other than
        // 1 and 2 do not refuse the product; they show "-" as its description and go on to the
        // steps shared with an accepted one.
        ui().SpeedButton10->setEnabled(false);
        if (e.versaoControleEstoque == 2) {
            if (!e.erroUSB) {
                ExibeMensagemGrande(TextoPesagem::tr("Este Produto não está cadastrado como Matéria-Prima na OP %1! Verifique!").arg(tabela),
                                    20);
                recusaProduto();
                return;
            }
        } else if (e.versaoControleEstoque == 1) {
            ExibeMensagemGrande(TextoPesagem::tr("Este Produto não pertence à Família %1 ou não é o produto selecionado na Ordem de Produção!")
                                    .arg(lista().ordem(QStringLiteral("DESC_FAMILIA")).asString()),
                                20);
            // Here the code stays in Edit3 and the focus goes back to it for correction; the
            // reading is not discarded as recusaProduto would do.
            ui().Edit3->setFocus(Qt::OtherFocusReason);
            e.v_erro = true;
            return;
        } else {
            ui().Label13->setText(QStringLiteral("-"));
        }
    }

    MostraBotaoPallet(e.vFormaMovimentacao == u"L");
    if (TeclasFuncao::podeFocar(ui().Edit6))
        ui().Edit6->setFocus(Qt::OtherFocusReason);
    // Copied only now because aceitaProduto may have just replaced the values in both tare fields.
    e.tara_carretilha_produto = ui().NumEdit1->Value();
    e.tara_gancheira_produto = ui().edtTaraGancheira->Value();
    tela().taras.AtualizaGrids();
}

// Takes over the product found by Edit3Exit: description, movement, minimum weight and tares, then
// the net weight, and last the opening of the weighing and the entry mode. The net weight depends
// on the tares, so they have to be set before it.
void OrdemLoteProduto::aceitaProduto(const db::Query& produto)
{
    EstadoPesagem& e = estado();
    TarasTotais& taras = tela().taras;
    const QString codigo = produto.fieldByName(CODIGO_PRODUTO).asString();
    ui().Label13->setText(produto.fieldByName(QStringLiteral("DESCRICAO")).asString());
    e.vFormaMovimentacao = produto.fieldByName(FORMA_MOVIMENTACAO).asString();

    db::Query peso;
    peso.setSql(consultas::ordem::pesoMedioProduto());
    peso.paramByName(QStringLiteral("PRODUTO")).setString(codigo);
    peso.open();
    e.PesoMedioProduto = peso.eof() ? 0 : peso.fieldByName(QStringLiteral("PESO_BRUTO")).asFloat();
    // The limit is a percentage of the product's average weight: a limit of 80 with an average of
    // 25 gives 80 * 25 / 100 = 20. A product without an average gets a minimum of 0.
    e.PesoMinimo = tela().ciclo.parametro(QStringLiteral("LIMITE_PESO_MINIMO")).asFloat() * e.PesoMedioProduto / 100;
    e.PesoMinimoBalanca = e.PesoMinimo;

    // While the industrial container panel is shown, the tares on the screen are kept and the
    // product's are not applied.
    if (!ui().pnlRecipienteIndustrial->isVisibleTo(&tela())) {
        // The product's tare, or the company's when the tares are fixed.
        const auto tara = [&](const QString& coluna) -> std::optional<double> {
            // A tare of 0 counts as not registered. The company's value then applies only with
            // tara_fixa; otherwise nullopt leaves the field with the value it had.
            const double doProduto = produto.fieldByName(coluna).asFloat();
            if (doProduto > 0)
                return doProduto;
            if (e.tara_fixa)
                return taras.LeParametroPCP(coluna);
            return std::nullopt;
        };
        if (ui().NumEdit1->isVisibleTo(&tela()))
            if (const auto t = tara(QStringLiteral("TARA_CARRETILHA")))
                ui().NumEdit1->setValue(*t);
        e.vTaraCarretilha = ui().NumEdit1->Value();
        e.vTaraBalancim = produto.fieldByName(QStringLiteral("TARA_BALANCIM")).asFloat();
        tela().balancas.chkBalancimClick();
        if (ui().edtTaraGancheira->isVisibleTo(&tela()))
            if (const auto t = tara(QStringLiteral("TARA_GANCHEIRA")))
                ui().edtTaraGancheira->setValue(*t);
    }
    taras.MostraTaraTotal();
    // With 52.4 in Label8 and total tares of 2.4, Label22 and Edit2 both receive a net weight of
    // 50.
    const double liquido = ui().Label8->text().toDouble() - taras.TaraTotal();
    ui().Label22->setText(formatoNumerico::formatar(liquido, 3, false));
    ui().Edit2->setValue(liquido);

    // The mode is read before DefineFormaEntradaOP, which may select another one; the opening
    // below is decided by the mode the product was entered in.
    const int m = modo();
    if (e.id_parametro_lote > 0)
        habilitaAbrirNosModosBalancaManual(true);
    // SpeedButton10Click opens or closes depending on the current state, so the caption is checked
    // first: without it, accepting a product during an open weighing would close that weighing.
    if (modoBalancaOuManual(m) && ui().SpeedButton10->text() == ModosEntrada::CaptionAbrir)
        tela().modos.SpeedButton10Click();
    if (e.versaoControleEstoque == 2)
        DefineFormaEntradaOP();
}

void OrdemLoteProduto::Edit4Exit()
{
    EstadoPesagem& e = estado();
    const QString lote = ui().Edit4->text().trimmed();
    if (lote.isEmpty() || e.versaoControleEstoque != 1)
        return;
    // This has to come before the conversion below, which would turn an invalid text into 0 and
    // search for lot 0.
    exigeNumero(lote);
    const double numero = lote.toDouble();
    const double empresa = tela().ciclo.codigoEmpresa();
    db::Query daEmpresa;
    daEmpresa.setSql(consultas::ordem::loteDaEmpresa());
    daEmpresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(empresa);
    daEmpresa.paramByName(QStringLiteral("NUMERO_LOTE")).setFloat(numero);
    daEmpresa.open();
    // With utiliza_rendimento the lot must also belong to the order's family, and that query
    // supplies the id. The company's query above is still needed, because the description shown at
    // the end comes from it in both cases.
    if (e.utiliza_rendimento == 1) {
        db::Query q;
        q.setSql(consultas::ordem::loteDaFamilia());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(empresa);
        q.paramByName(QStringLiteral("NUMERO_LOTE")).setFloat(numero);
        q.paramByName(QStringLiteral("ID_FAMILIA")).setValue(lista().ordem(QStringLiteral("ID_FAMILIA")), db::ValueType::Float);
        q.open();
        if (!q.eof()) {
            e.id_parametro_lote = q.fieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).asFloat();
            habilitaAbrirNosModosBalancaManual(true);
        } else {
            // An id of 0 also fails the test in aceitaProduto, so accepting a product afterwards
            // does not enable F1 with this lot.
            e.id_parametro_lote = 0;
            ui().SpeedButton10->setEnabled(false);
            Interacao::atual().mensagemDlg(TextoPesagem::tr("Este Lote não pertence à Família %1!")
                                               .arg(lista().ordem(QStringLiteral("DESC_FAMILIA")).asString()),
                                           Interacao::Icone::Erro, QMessageBox::Ok);
        }
    } else {
        // A number that names no lot parameter leaves no lot in use.
        e.id_parametro_lote = daEmpresa.eof() ? 0 : daEmpresa.fieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).asFloat();
    }
    ui().Label16->setText(daEmpresa.eof() ? QString() : daEmpresa.fieldByName(QStringLiteral("DESCRICAO")).asString());
}

void OrdemLoteProduto::SpeedButton1Click()
{
    db::Value escolhido;
    F_PesquisaGlobal5->Open(sqlBuscaProduto(true), 1, escolhido);
    // Cancelling the search keeps the code already in Edit3, which is then validated like a chosen
    // one.
    if (!escolhido.isNull())
        ui().Edit3->setText(escolhido.asString());
    const QString codigo = ui().Edit3->text().trimmed();
    if (codigo.isEmpty() || codigo == u"0")
        return;
    const bool porFamilia = estado().utiliza_rendimento == 1;
    db::Query q;
    q.setSql(consultas::ordem::descricaoProduto(porFamilia ? lista().ordem(QStringLiteral("ID_FAMILIA")) : db::Value()));
    q.paramByName(CODIGO_PRODUTO).setString(codigo);
    q.open();
    ui().Label13->setText(q.eof() ? QStringLiteral("-") : q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    // Setting the text does not make the field lose focus, so the validation is called directly.
    Edit3Exit();
}

void OrdemLoteProduto::SpeedButton12Click()
{
    ui().Edit4->setFocus(Qt::OtherFocusReason);
    const QVariant especie = ui().DBLookupComboBox1->currentData();
    const db::Value familia =
        estado().utiliza_rendimento == 1 ? lista().ordem(QStringLiteral("ID_FAMILIA")) : db::Value();
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::ordem::lotesPesquisa(db::Value(double(tela().ciclo.codigoEmpresa())),
                                                            especie.isValid() ? db::Value(especie.toDouble()) : db::Value(),
                                                            familia),
                            1, escolhido);
    // Cancelling keeps the current lot and its id; a chosen number goes through the same checks as
    // a typed one.
    if (escolhido.isNull())
        return;
    ui().Edit4->setText(escolhido.asString());
    Edit4Exit();
}

void OrdemLoteProduto::SpeedButton9Click()
{
    // The weighing is closed even when Edit3 cannot take the focus; the test guards the focus
    // change alone.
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

// Picks the entry mode from two flags of the order and product. With neither set the mode is
// reader and scale; with only IGNORA_PESAGEM_CONFERENCIA set it is reader alone; with
// IGNORA_LEITURA_ETIQUETA set, or movement "S", it is scale alone, whatever the other flag says.
void OrdemLoteProduto::DefineFormaEntradaOP()
{
    db::Query q;
    q.setSql(consultas::ordem::formaEntradaOrdem());
    q.paramByName(QStringLiteral("ID_TABELA_PCP")).setValue(lista().ordem(ID_TABELA_PCP), db::ValueType::Float);
    q.paramByName(CODIGO_PRODUTO).setString(ui().Edit3->text().trimmed());
    q.open();
    // Without a row both flags read as 0, which leads to reader and scale unless the movement is
    // "S".
    const auto valor = [&q](const char* coluna) { return q.eof() ? 0 : q.fieldByName(QLatin1String(coluna)).asInteger(); };
    const bool ignoraLeitura = valor("IGNORA_LEITURA_ETIQUETA") == 1;
    const bool ignoraPesagem = valor("IGNORA_PESAGEM_CONFERENCIA") == 1;

    QCheckBox* automatica = ui().CheckBox1;
    // With protocoloBalancaPrix equal to 1 the automatic weighing box is not checked or locked by
    // the branches for a single device.
    const bool automaticaLivre =
        automatica->isVisibleTo(&tela()) && estado().parametroPeriferico.protocoloBalancaPrix != 1;
    const auto seleciona = [this](int m) {
        // button returns null when the group has no item with this id; the previous selection then
        // stays.
        if (QAbstractButton* item = tela().cxRadioGroup1->button(m))
            item->setChecked(true);
    };
    if (!ignoraLeitura && estado().vFormaMovimentacao != u"S") {
        ui().B_ConfLeitor->setVisible(true);
        if (!ignoraPesagem) {
            seleciona(feLeitorBalanca);
            ui().lblMensagem->setText(TextoPesagem::tr("Aguardando Pesagem"));
            if (automatica->isVisibleTo(&tela()))
                automatica->setEnabled(true);
        } else {
            seleciona(feLeitor);
            ui().lblMensagem->clear();
            if (automaticaLivre) {
                // Reading without weighing forces the automatic option on and locks it; the other
                // two modes enable the box again.
                automatica->setChecked(true);
                automatica->setEnabled(false);
            }
        }
    } else {
        ui().B_ConfLeitor->setVisible(false);
        seleciona(feBalanca);
        ui().lblMensagem->clear();
        if (automaticaLivre) {
            automatica->setEnabled(true);
            automatica->setChecked(true);
        }
    }
}

bool OrdemLoteProduto::SelecionaOrdemProducao(const db::Value& idOrdemProducao)
{
    const int linha = linhaDaOrdem(ID_ORDEM_PRODUCAO, idOrdemProducao);
    // An order that is not in the combo is reported before either cursor moves, so a false return
    // leaves the current order as it was.
    if (linha < 0)
        return false;
    selecionaOrdem(linha);
    posicionaOrdemDaLista(ordemAtual(ID_ORDEM_PRODUCAO));
    return true;
}

// Finds the order that uses the raw material just read, if the company has this option on. A
// single match fills in the product and validates it through Edit3Exit; several matches are
// ambiguous and refused, except with erroUSB set; none changes nothing.
void OrdemLoteProduto::LocalizaOPMateriaPrima(double sequencialProdutoLido)
{
    EstadoPesagem& e = estado();
    if (parametroEmpresa(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")) != 1)
        return;
    db::Query q;
    q.setSql(consultas::ordem::ordensDaMateriaPrima());
    for (const QString& nome : {QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DATA_DESOSSA")})
        q.paramByName(nome) = lista().Q_PesagemDesossa.paramByName(nome);
    q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setFloat(sequencialProdutoLido);
    q.open();
    if (q.recordCount() == 1) {
        // The list's order rows follow, as on any change of order, so that
        // the lot and family read from them are the new order's.
        const int linha = linhaDaOrdem(ID_ORDEM_PRODUCAO, q.fieldByName(ID_ORDEM_PRODUCAO));
        // While a pallet is being validated the current order is kept, even if the material points
        // to another one.
        if (!e.ValidandoPallet && linha >= 0) {
            selecionaOrdem(linha);
            posicionaOrdemDaLista(ordemAtual(ID_ORDEM_PRODUCAO));
        }
        // With reclassification a product already entered wins over the label's: 101 in Edit3
        // stays when the label belongs to 205. Without it, or with the field empty, the order's
        // product is written.
        if (parametroEmpresa(RECLAS_PRODUTOS) == 0 || ui().Edit3->text().trimmed().isEmpty())
            ui().Edit3->setText(q.fieldByName(CODIGO_PRODUTO).asString());
        Edit3Exit();
    } else if (q.recordCount() > 1 && !e.erroUSB) {
        QStringList descricoes;
        for (q.first(); !q.eof(); q.next())
            descricoes << q.fieldByName(QStringLiteral("DESCRICAO_OP")).asString();
        ExibeMensagemGrande(TextoPesagem::tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima %1")
                                .arg(descricoes.join(QStringLiteral(",\r"))),
                            20);
        recusaProduto();
    }
}

QString OrdemLoteProduto::sqlBuscaProduto(bool FiltroPesquisa)
{
    const EstadoPesagem& e = estado();
    consultas::ordem::FiltroProdutos f;
    // The table and sequence come from the combo's row when it has one, but the family comes from
    // the list's, so both cursors must be on the same order before this is called.
    f.idTabelaPcp = ordemAtual(ID_TABELA_PCP);
    f.sequencialProduto = ordemAtual(QStringLiteral("SEQUENCIAL_PRODUTO"));
    f.idFamilia = lista().ordem(QStringLiteral("ID_FAMILIA"));
    f.versaoControleEstoque = e.versaoControleEstoque;
    f.utilizaRendimento = e.utiliza_rendimento;
    f.exigeMateriaPrimaOP = e.exigeMateriaPrimaOP;
    f.reclassificaProdutos = parametroEmpresa(RECLAS_PRODUTOS);
    f.permiteSubstituto = int(lista().linha(QStringLiteral("PERMITIR_SUBST_MP_ENT_PROD")).asInteger());
    // An empty text means the filter yields no restriction to apply, and the search then covers
    // all products.
    QString candidatos = consultas::ordem::candidatosProduto(f);
    if (candidatos.isEmpty())
        candidatos = consultas::ordem::todosProdutos();
    return consultas::ordem::produtos(candidatos, FiltroPesquisa);
}
