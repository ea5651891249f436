// The confirmation's checks before anything is recorded, in their order:
// the order, receptions, family, label, mode, quantity and feeds (checks 3
// to 18), the lot checks and the weight limits of the recording, and the
// three checks only the confirmation uses.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/FormatoNumerico.h"
#include "common/Interacao.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

// Stops at the first check that refuses. False does not always mean a refusal: the two pallet
// branches hand the weighing to a confirmation of their own and return false too, so it only means
// that the ordinary confirmation must not go on.
bool ConfirmacaoPesagem::verificacoes()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const int m = modo();
    const QString produto = u.Edit3->text().trimmed();
    auto ordem = [this](const char* c) { return tela().ordem.ordemAtual(QString::fromLatin1(c)); };

    if (!VerificaRecepcaoProduto(produto, ordem("ID_ORDEM_PRODUCAO").asFloat(), ordem("ID_TABELA_PCP").asFloat())) {
        lembraCodigo();
        return false;
    }
    // Set only once the reception check has passed: a refusal there leaves the flag as it was.
    e.PermiteGravar = true;
    if (!VerificaFamiliaProduto(produto)) {
        rearmaLeitor();
        e.v_erro = true;
        return false;
    }
    // Kept as a Value so that null can be told from zero: an order row without a table skips the
    // check for a closed one.
    const db::Value tabela = lista().ordem(QStringLiteral("ID_TABELA_PCP"));
    if (!tabela.isNull()) {
        db::Query propria;
        bindTabelaPcp(propria, tabela);
        // The result is read through the reference that abre returns, not through propria, which
        // only carries the statement and its values.
        const db::Query& q = leituras_.abre(propria);
        if (!q.eof() && q.fieldByName(QStringLiteral("SITUACAO")).asString() == u"C") {
            recusaGrande(TextoPesagem::tr("Operação não Permitida! Ordem de Produção já conclúida! "), 27, true);
            return false;
        }
    }
    // With leitor_usb on and the field disabled, an empty label passes; in the other cases a
    // visible label panel demands one.
    if ((u.Edit6->isEnabled() || !e.leitor_usb) && u.Edit6->text().trimmed().isEmpty() && u.Panel_Etiqueta->isVisible()) {
        recusaGrande(TextoPesagem::tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "), 27, true);
        return false;
    }
    // This branch leaves before the mode, product and quantity checks, so they do not apply to it.
    // It passes Peso_Gravar as it stands, before the typed weight is taken further down.
    if (e.vLendoPalletTendal) {
        ConfirmarPesagemPalletTendal(e.Peso_Gravar);
        return false;
    }
    // Four things lift the demand for a traceability label in this mode: the label was read, a
    // composite product's label was read, a pallet grouped by lot is being read, or the parameter
    // is not zero.
    if (m == feLeitorBalanca && !e.LeuEtiquetaRastreabilidade && !e.LeuProdutoCompostoBalanca &&
        !e.vLendoPalletAgrupadoPorLote &&
        tela().ciclo.parametro(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).asInteger() == 0) {
        recusaGrande(TextoPesagem::tr("É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!"),
                     27, false);
        return false;
    }
    if (e.LeuProdutoCompostoBalanca && m != feLeitorBalanca) {
        recusaGrande(TextoPesagem::tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com "
                       "produto composto!"), 27, true);
        return false;
    }
    if (produto.isEmpty()) {
        recusaGrande(TextoPesagem::tr("É necessário informar o produto!"), 27, false);
        return false;
    }
    if (!u.B_Confirma->isEnabled()) {
        lembraCodigo();
        return false;
    }
    if (m < 0) {
        Interacao::Pedido p;
        p.texto = TextoPesagem::tr("Informe a \"Forma de Entrada\" para continuar !");
        p.fonte = 20;
        p.linhas = true;
        Interacao::atual().mensagem(p);
        tela().ciclo.TocarSom(1);
        e.v_erro = true;
        return false;
    }
    // The second check runs only when the first accepts, so the operator meets one refusal at a
    // time.
    if (modoComLeitor(m)) {
        const QString banda = QString::number(e.banda);
        if (!tela().destino.ValidarExigenciasDestino(banda) || !tela().destino.ConferirDataAbateCaixa()) {
            e.v_erro = true;
            return false;
        }
    }
    // confereLimites writes its log text here; clearing it keeps the text of an earlier weighing
    // from passing to this one.
    e.Mensagem.clear();
    // In the remaining mode Peso_Gravar keeps the value it already had. The typed weight must be
    // taken before confirmaPesoDigitado, which judges Peso_Gravar and not the field.
    if (m == feManual || m == feLeitor || u.ChkPesagemManual->isChecked())
        e.Peso_Gravar = u.Edit2->Value();
    if (m == feManual && !confirmaPesoDigitado())
        return false;

    const int n = NumeroPecas();
    const bool industria = ordem("ORIGEM").asString() == u"I";
    const bool esgotada = (!industria && tela().taras.Q_Total.fieldByName(QStringLiteral("QTDE_RESTANTE_PRODUTO")).asFloat() < n) ||
                          (industria && tela().taras.Q_Total.fieldByName(QStringLiteral("RESTANTES")).asFloat() <= 0);
    // Being exhausted refuses the weighing only under one of these two settings; otherwise it goes
    // on without a message.
    if (esgotada && (e.exigeMateriaPrimaOP == 1 || e.versaoControleEstoque == 2)) {
        ExibeMensagemGrande(TextoPesagem::tr("Operação não Permitida! Quantidade de peças esgotada! "), 27);
        // During a rack reading the label field is opened and emptied, and the code read is
        // dropped, so that another label can be read at once.
        if (e.lendo_gancheira) {
            e.erroEtqGancheira = true;
            u.Edit6->setEnabled(true);
            u.Edit6->clear();
            e.CodBarra.clear();
            u.Edit6->setFocus(Qt::OtherFocusReason);
        }
        e.Pesando = false;
        e.erroUSB = true;
        e.v_erro = true;
        return false;
    }
    // Unlike the other pallet branch, this one comes after the quantity check, so an exhausted
    // order can stop it. The label field is cleared afterwards for the next reading.
    if (e.vLendoPalletAgrupadoPorLote) {
        if (u.ChkPesagemManual->isChecked())
            e.Peso_Gravar = u.Edit2->Value();
        ConfirmarPesagemAgrupada(e.Peso_Gravar);
        u.Edit6->clear();
        if (leitorTecladoAtivo() && m == feLeitorBalanca)
            e.leitor_usb = true;
        if (u.Panel_Etiqueta->isVisible() && u.Edit6->isEnabled())
            u.Edit6->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// Judges the weight in Peso_Gravar, which the caller must have filled from the field. A missing
// weight and a declined question both end in voltaAoPeso.
bool ConfirmacaoPesagem::confirmaPesoDigitado()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // The text is left selected so that the next digits typed replace the refused weight instead
    // of adding to it.
    const auto voltaAoPeso = [&] {
        e.v_erro = true;
        u.Edit2->setFocus(Qt::OtherFocusReason);
        u.Edit2->selectAll();
    };
    if (e.Peso_Gravar <= 0) {
        recusaGrande(TextoPesagem::tr("Informe o peso da caixa!"), 27, false);
        voltaAoPeso();
        return false;
    }
    // A slip of the keyboard (a digit too many, a lost decimal point) is
    // asked about before it becomes a box: a piece above ten times the
    // product's gross weight.
    const double peca = regras::PesoPeca(e.Peso_Gravar, NumeroPecas());
    // With an average of 25 kg, a piece of 250 kg passes unasked and one of 251 kg is asked about.
    // Without an average there is nothing to compare with, and the weight passes.
    if (e.PesoMedioProduto <= 0 || peca <= 10 * e.PesoMedioProduto)
        return true;
    // What was read before the question is read again after the answer.
    leituras_.descarta();
    const QString pergunta = TextoPesagem::tr("Confirma o peso %1 kg?").arg(formatoNumerico::formatar(e.Peso_Gravar, 3, true));
    // Only an explicit Yes accepts the weight; whatever else the dialog returns sends the operator
    // back to the field.
    if (Interacao::atual().mensagemDlg(pergunta, Interacao::Icone::Confirmacao, QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        return true;
    voltaAoPeso();
    return false;
}

// Pieces that one confirmation stands for, used both for the quantity left and for the weight per
// piece. The rack's count wins over the typed one.
int ConfirmacaoPesagem::NumeroPecas() const
{
    auto& u = ui();
    if (u.cbGancheira->isChecked())
        return u.SpinGancheira->value();
    // The typed quantity loses its decimals and is never below one: 2.9 gives 2, and 0 or 0.5
    // gives 1.
    if (modo() == feManual && u.pnlQtdManual->isVisible())
        return qMax(1, int(u.nEdtQtdManual->Value()));
    return 1;
}

// Worked out at each call from the average weight in the state and the two parameters; no result
// is kept here.
regras::LimitesPeso ConfirmacaoPesagem::LimitesDoProduto() const
{
    const auto& c = tela().ciclo;
    return regras::CalculaLimites(estado().PesoMedioProduto, c.parametro(QStringLiteral("LIMITE_PESO_MINIMO")).asFloat(),
                                  c.parametro(QStringLiteral("LIMITE_PESO_MAXIMO")).asFloat());
}

// True covers two cases: a weight within the limits, and one outside them that was not cancelled
// at the prompt. In the second case Mensagem has been given the log text of the weight.
bool ConfirmacaoPesagem::confereLimites(double peso, double idPesagem)
{
    EstadoPesagem& e = estado();
    const regras::LimitesPeso limites = LimitesDoProduto();
    if (limites.aceita(peso))
        return true;
    executaF1();
    e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, true);
    tela().ciclo.TocarSom(1);
    e.v_erro = true;
    rearmaLeitor();
    // A released weighing goes on after the prompt: it reads afresh.
    leituras_.descarta();
    Interacao::atual().mensagemPesagemDesossa(regras::MensagemPesoInvalido(peso, limites), 16, tela());
    // Cancelou is looked at only after the prompt has closed.
    return !e.Cancelou;
}

// Like the other bind methods, it only sets the statement and its values; opening is left to the
// caller.
void ConfirmacaoPesagem::bindTabelaPcp(db::Query& q, const db::Value& tabela)
{
    q.setSql(consultas::confirmacao::tabelaPcp());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(tabela);
}

// The species is the only argument; company, user, lot parameter and family come from the session,
// the state and the order row. One statement so answers for whichever species is asked about.
void ConfirmacaoPesagem::bindLote(db::Query& q, double idEspecie)
{
    q.setSql(consultas::confirmacao::lote());
    q.setPrepared(true);
    q.paramByName(QStringLiteral("codigo_empresa")).setFloat(tela().ciclo.codigoEmpresa());
    q.paramByName(QStringLiteral("usuario")).setString(RetornaUsuario());
    q.paramByName(QStringLiteral("id_especie_gado")).setFloat(idEspecie);
    q.paramByName(QStringLiteral("id_parametro_lote")).setFloat(estado().id_parametro_lote);
    q.paramByName(QStringLiteral("id_familia")).setFloat(lista().ordem(QStringLiteral("ID_FAMILIA")).asFloat());
}

// One row is enough to allow the lot. It shows no message and sets no error flag, so refusing is
// up to the caller.
bool ConfirmacaoPesagem::lotePermitido(double idEspecie)
{
    db::Query propria;
    bindLote(propria, idEspecie);
    return !leituras_.abre(propria).eof();
}

void ConfirmacaoPesagem::bindRecepcoes(db::Query& q, double idOrdemProducao, double idTabelaPcp)
{
    q.setSql(consultas::confirmacao::recepcoesDaOrdem());
    q.setPrepared(true);
    q.paramByName(QStringLiteral("id_ordem_producao")).setFloat(idOrdemProducao);
    q.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(idTabelaPcp);
}

// Works in two steps: an order without receptions restricts nothing, otherwise the product must be
// found by the second query. That query binds only the product code, so the receptions are put
// into list 3 before it opens.
bool ConfirmacaoPesagem::VerificaRecepcaoProduto(const QString& codigoProduto, double idOrdemProducao, double idTabelaPcp)
{
    db::Query propria;
    bindRecepcoes(propria, idOrdemProducao, idTabelaPcp);
    db::Query& q = leituras_.abre(propria);
    if (q.eof())
        return true;
    // Emptied first, so that receptions of an order checked earlier do not stay in the list.
    LimpaClausulaIn(3);
    QStringList recepcoes;
    for (; !q.eof(); q.next()) {
        const double recepcao = q.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).asFloat();
        InsereClausulaIn(3, recepcao);
        // Fifteen digits keep a long key whole in the message: 1234567 would come out as
        // 1.23457e+06 with the default six.
        recepcoes << QString::number(recepcao, 'g', 15);
    }
    db::Query recebido;
    recebido.setSql(consultas::confirmacao::produtoRecepcionado());
    recebido.paramByName(QStringLiteral("codigo_produto")).setString(codigoProduto);
    recebido.open();
    if (!recebido.eof())
        return true;
    ExibeMensagemGrande(TextoPesagem::tr("Produto não permitido!\rO lote de matéria prima %1 da Ordem de Produção %2 está "
                                         "relacionado à recepção [%3] e este produto não foi recepcionado!")
                            .arg(lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asString(),
                                 lista().ordem(QStringLiteral("ID_TABELA_PCP")).asString(), recepcoes.join(QStringLiteral(", "))),
                        18);
    return false;
}

// An order row without a family is not checked: there is no family the
// product could fail to belong to (the family key is bound, never spliced).
bool ConfirmacaoPesagem::VerificaFamiliaProduto(const QString& codigoProduto)
{
    const EstadoPesagem& e = estado();
    // The family is checked only under version 1 of the stock control.
    if (e.versaoControleEstoque != 1)
        return true;
    const db::Value familia = lista().ordem(QStringLiteral("ID_FAMILIA"));
    // With utiliza_rendimento at 1, leftover orders are checked as well; otherwise they are
    // exempt. The order of the conditions matters for cost: OrdemDeSobra runs its query only when
    // utiliza_rendimento is not 1.
    const bool aplica = (e.utiliza_rendimento == 1 && !familia.isNull()) || (e.utiliza_rendimento != 1 && !OrdemDeSobra());
    if (!aplica || familia.isNull())
        return true;
    db::Query propria;
    bindProdutoDaFamilia(propria, codigoProduto, familia);
    if (!leituras_.abre(propria).eof())
        return true;
    ExibeMensagemGrande(TextoPesagem::tr("O Produto %1 não pertence à Família %2")
                            .arg(codigoProduto, lista().ordem(QStringLiteral("DESC_FAMILIA")).asString()),
                        27);
    return false;
}

void ConfirmacaoPesagem::bindProdutoDaFamilia(db::Query& q, const QString& codigoProduto, const db::Value& familia)
{
    q.setSql(consultas::confirmacao::produtoDaFamilia());
    q.setPrepared(true);
    q.paramByName(QStringLiteral("codigo_produto")).setString(codigoProduto);
    q.paramByName(QStringLiteral("id_familia")).setValue(familia);
}

// The code passes through regras::CodigoProduto here, while the family check binds the code it is
// given.
void ConfirmacaoPesagem::bindOrdemDeSobra(db::Query& q)
{
    q.setSql(consultas::confirmacao::ordemDeSobra());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setValue(lista().ordem(QStringLiteral("ID_TABELA_PCP")));
    q.paramByName(QStringLiteral("codigo_produto")).setString(regras::CodigoProduto(ui().Edit3->text()));
}

// When no row is found the order is not a leftover one, so the family check applies to it.
bool ConfirmacaoPesagem::OrdemDeSobra()
{
    db::Query propria;
    bindOrdemDeSobra(propria);
    const db::Query& q = leituras_.abre(propria);
    return !q.eof() && q.fieldByName(QStringLiteral("SOBRA")).asInteger() == 1;
}
