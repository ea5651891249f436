// The piece steps of the confirmation: what one piece is recorded with
// (quartering, tares, species and label, address, box, yield and date,
// shipped check, container), bound afresh for each piece and recorded through
// the destination checks with its capote registration.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Interacao.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

void ConfirmacaoPesagem::bindProdutoPorCodigo(db::Query& q)
{
    // The code is trimmed because the field's text can carry blanks around it.
    q.setSql(consultas::confirmacao::produtoPorCodigo());
    q.paramByName(QStringLiteral("codigo_produto")).setString(ui().Edit3->text().trimmed());
}

double ConfirmacaoPesagem::sequencialDoProduto()
{
    db::Query propria;
    bindProdutoPorCodigo(propria);
    // The result is read through the reference that abre returns and not through propria, which
    // must stay in scope for as long as that reference is used. An unknown product gives 0.
    const db::Query& q = leituras_.abre(propria);
    return q.eof() ? 0 : q.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
}

QDateTime ConfirmacaoPesagem::dataHoraServidor()
{
    db::Query propria;
    PreparaDataHoraServidor(propria);
    return DataHoraServidorLida(leituras_.abre(propria));
}

// A piece with a rack label of its own is looked up by that label; any other piece by the carcass
// fields and the code held in the state.
void ConfirmacaoPesagem::bindQuarteioDaPeca(db::Query& q, int i)
{
    const EstadoPesagem& e = estado();
    q.setSql(consultas::confirmacao::registroQuarteio());
    q.setPrepared(true);
    if (const EtiquetaLida* etiqueta = tela().gancheira.etiquetaDaPeca(i))
        EtiquetasGancheira::quarteioDaEtiqueta(q, *etiqueta);
    else
        EtiquetasGancheira::bindQuarteio(q, e.id_registro_abate, e.tipo_peca, e.banda, e.CodBarra);
}

void ConfirmacaoPesagem::bindQuarteioAutomatico()
{
    Q_VerificaQuarteioAutomatico.paramByName(QStringLiteral("CODIGO_PRODUTO")).setString(ui().Edit3->text().trimmed());
}

int ConfirmacaoPesagem::quarteioAutomatico()
{
    // An open result is reused as it is, so the pieces of one confirmation share a single read. It
    // does not look at Edit3 again: the query has to be closed before a different product is asked
    // for.
    if (!Q_VerificaQuarteioAutomatico.active()) {
        bindQuarteioAutomatico();
        Q_VerificaQuarteioAutomatico.open();
    }
    return Q_VerificaQuarteioAutomatico.eof()
               ? 0
               : int(Q_VerificaQuarteioAutomatico.fieldByName(QStringLiteral("QUARTEIO_AUTOMATICO")).asInteger());
}

bool ConfirmacaoPesagem::recusaTarasNegativas()
{
    auto& u = ui();
    auto recusa = [&](TNumEdit* campo, const QString& texto) {
        recusaMensagem(texto);
        // A disabled field cannot take the focus, so it is left alone; the message and v_erro
        // apply all the same.
        if (campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
        estado().v_erro = true;
        return true;
    };
    // The first negative tare found ends the check, so the operator sees one message at a time.
    if (u.edtTaraGancheira->Value() < 0)
        return recusa(u.edtTaraGancheira, TarasTotais::MsgTaraGancheiraNegativa());
    if (u.NumEdit1->Value() < 0)
        return recusa(u.NumEdit1, TarasTotais::MsgTaraCarretilhaNegativa());
    return false;
}

void ConfirmacaoPesagem::bindComum(ParametrosGravacao& p, double sequencialProduto, double idPesagem)
{
    const EstadoPesagem& e = estado();
    static const char* const formas[] = {"B", "M", "L", "A"};
    p.SEQUENCIAL_PRODUTO = sequencialProduto;
    // Provisional: numeraPeca or travaENumera puts in the number drawn for the piece once its
    // boxes are locked.
    p.NUMERO = e.numero_carcaca;
    p.ID_PESAGEM_DESOSSA = idPesagem;
    p.ID_ORDEM_PRODUCAO = tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    p.USUARIO = e.Usuario_conectado;
    // The mode is the index into the table, so mode 2 gives L. The range test matters because a
    // button group with nothing checked answers -1.
    if (modo() >= 0 && modo() <= 3)
        p.FORMA_ENTRADA = QString::fromLatin1(formas[modo()]);
    p.TARA_CARRETILHA_PRODUTO = e.tara_carretilha_produto;
    p.TARA_GANCHEIRA_PRODUTO = e.tara_gancheira_produto;
    // A key of 0 means none. The field is then left unset instead of being recorded as 0, and the
    // same goes for the optional keys below.
    if (modoComLeitor(modo()) && e.id_registro_abate != 0)
        p.ID_REGISTRO_ABATE = e.id_registro_abate;
    // Other values do not name a side of the carcass and are not recorded.
    if (e.banda == 1 || e.banda == 2)
        p.BANDA = e.banda;
    if (lista().UsandoLocalProducao)
        p.ID_LOCAL_PRODUCAO = lista().LocalProducao;
    p.NOME_TERMINAL = e.nomeTerminal;
    if (e.id_tabela_pcp_tendal != 0)
        p.id_tabela_pcp_tendal = e.id_tabela_pcp_tendal;
    bindRecipiente(p);
}

void ConfirmacaoPesagem::bindEspecieEEtiqueta(ParametrosGravacao& p)
{
    const auto& u = ui();
    // The combos keep their values while the panel is hidden, so its visibility decides whether
    // they count.
    if (u.pnlDadosEspecie->isVisible()) {
        p.ID_QUALIDADE_CARCACA = u.DBLookupComboBox3->currentData().toDouble();
        p.ID_TIPIFICACAO_GADO = u.DBLookupComboBox2->currentData().toDouble();
        p.ID_ESPECIE_GADO = u.DBLookupComboBox1->currentData().toDouble();
    }
    if (modoComLeitor(modo()))
        p.ETIQUETA_RASTREABILIDADE = u.Edit6->text();
}

void ConfirmacaoPesagem::bindEndereco(ParametrosGravacao& p)
{
    // No selection becomes a null value, kept apart from a chosen entry whose key is 0; neither is
    // recorded.
    const db::Value escolhido = ui().DBLookupComboBox4->currentIndex() >= 0 ? db::Value(ui().DBLookupComboBox4->currentData().toDouble())
                                                                            : db::Value();
    // In a reader mode the address held in the state comes before the one picked on the screen.
    if (modoComLeitor(modo()) && estado().id_endereco_almoxarifado != 0)
        p.ID_ENDERECO_ALMOXARIFADO = estado().id_endereco_almoxarifado;
    else if (!escolhido.isNull() && escolhido.asFloat() != 0)
        p.ID_ENDERECO_ALMOXARIFADO = escolhido.asFloat();
}

void ConfirmacaoPesagem::bindRecipiente(ParametrosGravacao& p)
{
    auto& u = ui();
    auto& r = tela().taras.Q_Recipiente;
    const int linha = u.cmbRecipienteIndustrial->currentIndex();
    // The combo's index is used as the row number of Q_Recipiente, so both must keep the same
    // order. The bounds test skips an index that the query no longer has.
    if (r.active() && r.recordCount() > 0 && u.pnlRecipienteIndustrial->isVisible() && linha >= 0 && linha < r.recordCount()) {
        r.moveTo(linha);
        p.ID_RECIPIENTE_INDUSTRIAL = r.fieldByName(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).asFloat();
        p.PESO_RECIPIENTE = r.fieldByName(QStringLiteral("PESO")).asFloat();
    }
    // Recorded whether or not a container was chosen.
    p.QTDE_VARA = u.edtVaras->Value();
    p.TARA_TOTAL_VARA = estado().vTaraTotalVara;
}

// Piece step 14 (yield, family, date, lot); false: refused.
bool ConfirmacaoPesagem::aplicaRendimento(ParametrosGravacao& p, double idPesagem, double peso)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // Without yield control there is no family check: the movement takes the server's time as it
    // is, and the lot parameter is not filled here.
    if (e.utiliza_rendimento != 1) {
        p.DATA_MOVIMENTO = dataHoraServidor();
        return true;
    }
    const QString produto = u.Edit3->text().trimmed();
    // A carcass part read together with the scale is checked by its kind against the yield
    // parameters; the other cases are checked below against the order's family.
    if (modo() == feLeitorBalanca && e.tipo_peca != 0) {
        db::Query q;
        q.setSql(consultas::confirmacao::parametroRendimento());
        q.paramByName(QStringLiteral("tipo_peca")).setInteger(e.tipo_peca);
        q.paramByName(QStringLiteral("codigo_produto")).setString(produto);
        q.open();
        if (q.eof()) {
            // Translated here, not kept: the language can change while the module is loaded.
            const char* const familias[] = {
                nullptr,
                QT_TRANSLATE_NOOP("TextoPesagem", "O produto %1 - %2 não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!"),
                QT_TRANSLATE_NOOP("TextoPesagem", "O produto %1 - %2 não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!"),
                QT_TRANSLATE_NOOP("TextoPesagem", "O produto %1 - %2 não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!")};
            // The bounds keep the index inside the table, whose entry 0 is null. Kind 3 picks the
            // last text, and a kind outside 1 to 3 gives an empty message.
            const QString texto = e.tipo_peca < 1 || e.tipo_peca > 3
                                      ? QString()
                                      : TextoPesagem::tr(familias[e.tipo_peca]).arg(produto, u.Label13->text());
            e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, false);
            tela().ciclo.TocarSom(1);
            // Sets erroUSB when the keyboard reader is in use, which is what the test below relies
            // on to open the label field again.
            rearmaLeitor();
            if (e.erroUSB) {
                u.Edit6->setEnabled(true);
                u.Edit6->setFocus(Qt::OtherFocusReason);
            }
            Interacao::atual().mensagemPesagemDesossa(texto, 14, tela());
            e.v_erro = true;
            return false;
        }
    } else {
        const db::Value familia = lista().ordem(QStringLiteral("ID_FAMILIA"));
        const auto& lote = tela().leitura.Q_LoteEntrada;
        // A lot that already names an item of the production table is exempt from the family
        // check.
        const bool loteComItem = lote.active() && !lote.eof() && !lote.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull();
        if (!familia.isNull() && lista().ordem(QStringLiteral("OPERACAO")).asString() != u"R" &&
            e.vFormaMovimentacao != u"S" && !loteComItem) {
            db::Query q;
            q.setSql(consultas::confirmacao::familia());
            q.paramByName(QStringLiteral("ID_FAMILIA")).setValue(familia);
            q.paramByName(QStringLiteral("CODIGO_PRODUTO")).setString(produto);
            q.open();
            // No row means that the product is outside the order's family.
            if (q.eof()) {
                executaF1();
                u.Edit4->setFocus(Qt::OtherFocusReason);
                e.Mensagem = regras::TextoLog(idPesagem, e.numero_carcaca, peso, false);
                promptPesagem(TextoPesagem::tr("Produto não permitido porque não pertence à Família %1!")
                                  .arg(lista().ordem(QStringLiteral("DESC_FAMILIA")).asString()),
                              12);
                return false;
            }
        }
    }
    const QString inicioDia = tela().ciclo.parametro(QStringLiteral("HORA_INICIO_DIA")).asString();
    // Based on the server's clock, so terminals with differing clocks date their movements alike;
    // the configured start of the day takes part in the result.
    p.DATA_MOVIMENTO = regras::DataMovimento(dataHoraServidor(), e.hora_transacao, inicioDia);
    p.ID_PARAMETRO_LOTE = e.id_parametro_lote;
    return true;
}

QList<double> ConfirmacaoPesagem::caixasDaPeca(const ParametrosGravacao& p) const
{
    // The boxes are locked in the order of this list, the composition's box ahead of the piece's
    // own.
    QList<double> caixas;
    if (p.PRODUTO_COMPOSTO == 1 && p.ID_LOTE_ENTRADA_COMPOSTO)
        caixas << *p.ID_LOTE_ENTRADA_COMPOSTO;
    // The quartering's own new box is not in stock yet: nothing to lock.
    const bool caixaDoQuarteio = p.ID_LOTE_ENTRADA && criouQuarteio_ && *p.ID_LOTE_ENTRADA == idLoteQuarteio_;
    if (p.ID_LOTE_ENTRADA && !caixaDoQuarteio)
        caixas << *p.ID_LOTE_ENTRADA;
    return caixas;
}

bool ConfirmacaoPesagem::travaCaixas(const ParametrosGravacao& p)
{
    // unidade_ points to an optional, hence the two dereferences: the first reaches the optional,
    // the second the unit. A unit must be open when this is called.
    UnidadePesagem& unidade = **unidade_;
    bool livre = true;
    // Once one box cannot be locked the && skips the rest, so no further locks are asked for on
    // behalf of a piece that is refused anyway.
    for (double caixa : caixasDaPeca(p))
        livre = livre && unidade.travaCaixa(caixa);
    if (!livre)
        tela().leitura.recusaCaixaLida();
    return livre;
}

// Locks and numbers in a single call to the unit. The order key in p must be set by then, because
// it is dereferenced without a test.
bool ConfirmacaoPesagem::travaENumera(ParametrosGravacao& p)
{
    // Drawn for the order the row goes to (a rack's label may name another
    // order of the table), behind the boxes' locks.
    const std::optional<double> numero = (*unidade_)->travaCaixasENumera(caixasDaPeca(p), *p.ID_ORDEM_PRODUCAO);
    // No number means that a box could not be locked; numero_carcaca keeps its earlier value.
    if (!numero) {
        tela().leitura.recusaCaixaLida();
        return false;
    }
    estado().numero_carcaca = *numero;
    p.NUMERO = *numero;
    return true;
}

// For callers that have already locked the boxes through travaCaixas; travaENumera does both steps
// together.
void ConfirmacaoPesagem::numeraPeca(ParametrosGravacao& p)
{
    // Drawn for the order the row goes to (a rack's label may name another
    // order of the table), after the boxes are locked: a terminal waits on
    // a box before it holds an order.
    estado().numero_carcaca = (*unidade_)->proximoNumero(*p.ID_ORDEM_PRODUCAO);
    p.NUMERO = estado().numero_carcaca;
}

void ConfirmacaoPesagem::desmontaPalletDaCaixaLida(const ParametrosGravacao& p)
{
    EstadoPesagem& e = estado();
    const double caixa = e.caixaQueDesmontaPallet;
    const auto consome = [caixa](const ParametrosGravacao::Numero& chave) { return chave && *chave == caixa; };
    // The pallet waits for one particular box. A piece that uses other boxes leaves the request
    // standing for a later piece, and the box counts whether it is the piece's own or the
    // composition's.
    if (e.palletDesmontarComCaixa == 0 || !(consome(p.ID_LOTE_ENTRADA) || consome(p.ID_LOTE_ENTRADA_COMPOSTO)))
        return;
    // Copied because the request is cleared before the query runs, so that it is acted on once.
    const double pallet = e.palletDesmontarComCaixa;
    e.palletDesmontarComCaixa = 0;
    e.caixaQueDesmontaPallet = 0;
    // The box is locked for the unit: another terminal that dismantled the
    // pallet meanwhile took the box off it, and there is nothing left to do.
    db::Query noPallet;
    noPallet.setSql(consultas::confirmacao::caixaNoPallet());
    noPallet.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(caixa);
    noPallet.paramByName(QStringLiteral("ID_PALLET")).setFloat(pallet);
    noPallet.open();
    if (!noPallet.eof())
        DesmontaPallet(pallet);
}

// Records piece i of n, with i starting at 1, and returns false when the piece is refused. The
// steps gather everything into p first; locks, number and recording come last. idPesagem goes both
// ways: the first piece uses the caller's key, later ones hand back the key drawn for them.
bool ConfirmacaoPesagem::gravaPeca(int i, int n, double pesoTotal, double& idPesagem, double sequencialProduto)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    ParametrosGravacao p;
    // Each piece's key is drawn as the piece starts (the first one's before
    // the weight check, whose log names it).
    if (i > 1)
        idPesagem = (*unidade_)->novaPesagem();
    else
        (*unidade_)->adotaPesagem(idPesagem);

    // 1-3: an existing quartering of the carcass side and the box in use
    // (of the piece's own label when a rack's labels were read).
    const EtiquetaLida* etiqueta = tela().gancheira.etiquetaDaPeca(i);
    db::Query propria;
    bindQuarteioDaPeca(propria, i);
    const db::Query& quarteio = leituras_.abre(propria);
    const int automatico = quarteioAutomatico();
    // The box comes from the first source that has one: the state, then an existing quartering,
    // then the lot opened by the label.
    if (e.id_lote_entrada == 0 && !quarteio.eof())
        e.id_lote_entrada = quarteio.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
    const auto& lote = tela().leitura.Q_LoteEntrada;
    if (e.id_lote_entrada == 0 && lote.active() && !lote.eof())
        e.id_lote_entrada = lote.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();

    // 4: an automatic quartering with its box.
    if (quarteio.eof() && automatico == 1 && e.vFormaMovimentacao != u"S") {
        // Reached when the product is quartered automatically and this carcass side has no
        // quartering yet. The new box gets its own number and keys, and p carries its data to the
        // recording.
        p.numero_caixa = NumeroCaixaQuarteio();
        // For a composite product the box that was read becomes the component, so its stock data
        // is copied beside that of the new box.
        if (e.LeuProdutoCompostoBalanca && lote.active() && !lote.eof()) {
            auto c = [&](const char* nome) { return lote.fieldByName(QString::fromLatin1(nome)); };
            p.PRODUTO_COMPOSTO = 1;
            p.ID_LOTE_ENTRADA_COMPOSTO = c("ID_LOTE_ENTRADA").asFloat();
            p.especie_movimento_composicao = c("ESPECIE_MOVIMENTO").asString();
            p.numero_caixa_composicao = c("NUMERO_CAIXA").asString();
            p.tipo_movimento_composicao = c("TIPO_MOVIMENTO").asString();
            p.peso_composicao = c("PESO").asFloat();
            p.id_parametro_lote_composicao = c("ID_PARAMETRO_LOTE").asFloat();
            p.quantidade_composicao = c("QUANTIDADE").asFloat();
            p.id_linha_producao_composicao = c("ID_LINHA_PRODUCAO").asFloat();
            p.codigo_almoxarifado_composicao = c("CODIGO_ALMOXARIFADO").asFloat();
        }
        p.id_quarteio = ProximoValorSequencia(QStringLiteral("Zenta_Pcp.SQ_quarteio"));
        // Kept in a member together with criouQuarteio_, so that caixasDaPeca can recognise the
        // new box and leave it out of the locking.
        idLoteQuarteio_ = ProximoValorSequencia(QStringLiteral("zenta_pcp.sq_lote_entrada"));
        criouQuarteio_ = true;
        p.INSERE_QUARTEIO = 1;
        p.codigo_almoxarifado = lista().linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")).asFloat();
        if (e.id_carcaca_pesagem != 0)
            p.id_carcaca_pesagem = e.id_carcaca_pesagem;
        p.tara = u.Label19->text().toDouble();
        p.id_linha_producao = lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
        p.forma_pesagem = QStringLiteral("Q");
        p.tipo_peca = e.tipo_peca;
        p.tipo_movimento = tela().ciclo.parametro(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")).asFloat();
        p.especie_movimento = tela().ciclo.parametro(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")).asString();
        const double dias = BuscaCampo(QStringLiteral("ZENTA_VEN.PRODUTO"), QStringLiteral("DIAS_VALIDADE"),
                                       QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto).asFloat();
        // Counted from the order's date, not from today, with any fraction of a day dropped: an
        // order of 1 March with 45 days gives 15 April.
        p.data_validade = lista().ordem(QStringLiteral("DATA")).asDateTime().date().addDays(qint64(dias));
        p.quantidade = 1;
        p.tipo_embalagem = 1;
        db::Query tara;
        tara.setSql(consultas::confirmacao::tara());
        tara.paramByName(QStringLiteral("sequencial_produto")).setFloat(sequencialProduto);
        tara.paramByName(QStringLiteral("p_qtd_pc")).setInteger(1);
        tara.paramByName(QStringLiteral("p_qtd_cx")).setInteger(1);
        tara.open();
        // A product without a tare row counts as having no packaging weight.
        auto t = [&](const char* nome) { return tara.eof() ? 0.0 : tara.fieldByName(QString::fromLatin1(nome)).asFloat(); };
        // The collective packaging counts once and the individual one per piece: 0.5 + 0.02 * 4 =
        // 0.58 for four pieces.
        p.tara_embalagem = t("EMBALAGEM_COLETIVA") + t("EMBALAGEM_INDIVIDUAL") * n;
        if (t("TARA_TOTAL") < 0) {
            recusaMensagem(TextoPesagem::tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as "
                             "embalagens cadastradas, embalagem individual e coletiva!"));
            e.v_erro = true;
            return false;
        }
        p.tara_total = t("TARA_TOTAL");
        p.tara_caixa = t("PESO_EMBALAGEM");
        p.codigo_sif = tela().ciclo.Q_ParametrosEtiqueta.fieldByName(QStringLiteral("SIF")).asString();
    }

    // 5-9 (the number is drawn with the boxes locked, below).
    if (recusaTarasNegativas())
        return false;
    // Bound before the label step, so that a rack label can still replace the order with its own.
    bindComum(p, sequencialProduto, idPesagem);
    p.TARA_CARRETILHA = u.NumEdit1->Value();
    p.TARA_BALANCIM = u.edtTaraBalancim->Value();
    // With several pieces the tare typed is that of the whole rack and is not put on each piece
    // here.
    if (n <= 1)
        p.TARA_GANCHEIRA = u.edtTaraGancheira->Value();
    p.PESO = regras::PesoDaPeca(pesoTotal, n, i);

    // 10: the species and the label, the piece's own on a rack of labels.
    if (etiqueta)
        tela().gancheira.bindEtiquetaDaPeca(p, *etiqueta, n);
    else
        bindEspecieEEtiqueta(p);

    // 11-13.
    bindEndereco(p);
    // In scale-only mode no label was read, so a box picked up by the fallbacks above must not be
    // consumed.
    if (modo() == feBalanca)
        e.id_lote_entrada = 0;
    // A box read is the one the piece consumes; an automatic quartering
    // then makes its box under a key of its own.
    if (modoComLeitor(modo()) && e.id_lote_entrada != 0) {
        // With box 500 read and a new quartering box 900, the piece consumes 500 and 900 goes to
        // id_lote_entrada_quarteio. Without a box read, 900 itself is the piece's box.
        p.ID_LOTE_ENTRADA = e.id_lote_entrada;
        if (p.INSERE_QUARTEIO == 1)
            p.id_lote_entrada_quarteio = idLoteQuarteio_;
    } else if (criouQuarteio_)
        p.ID_LOTE_ENTRADA = idLoteQuarteio_;
    else if (e.id_lote_entrada != 0)
        p.ID_LOTE_ENTRADA = e.id_lote_entrada;

    // 14 (the confirmation's clean-up follows a refusal once, after the pieces).
    if (!aplicaRendimento(p, idPesagem, *p.PESO))
        return false;

    // 16: the carcass side was already shipped (the piece's own on a rack of labels).
    const double registroPeca = etiqueta ? etiqueta->ID_REGISTRO_ABATE : e.id_registro_abate;
    // A piece without a slaughter record cannot be looked up and skips the check.
    if (registroPeca != 0) {
        db::Query expedido;
        expedido.setSql(consultas::confirmacao::expedido());
        expedido.paramByName(QStringLiteral("id_registro_abate")).setFloat(registroPeca);
        expedido.paramByName(QStringLiteral("banda")).setFloat(etiqueta ? etiqueta->BANDA : e.banda);
        expedido.paramByName(QStringLiteral("tipo_peca")).setInteger(etiqueta ? etiqueta->TIPO_PECA : e.tipo_peca);
        expedido.paramByName(QStringLiteral("codigo_empresa")).setFloat(tela().ciclo.codigoEmpresa());
        // The lot is passed when a reader mode has one open; otherwise 0 stands for no lot.
        const bool loteAberto = modoComLeitor(modo()) && lote.active() && !lote.eof();
        expedido.paramByName(QStringLiteral("id_lote_entrada"))
            .setFloat(loteAberto ? lote.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat() : 0);
        expedido.open();
        if (!expedido.eof()) {
            recusaMensagem(TextoPesagem::tr("Esta etiqueta ja foi expedida no sistema!!"));
            rearmaLeitor();
            // Tells the rack reading that one of its labels was refused.
            if (e.lendo_gancheira)
                e.erroEtqGancheira = true;
            // Field and CodBarra are emptied together, so that the refused code is not taken up
            // again and the operator can read the next one.
            if (u.CheckBox2->isChecked()) {
                u.Edit6->setEnabled(true);
                u.Edit6->clear();
                e.CodBarra.clear();
                u.Edit6->setFocus(Qt::OtherFocusReason);
            }
            e.v_erro = true;
            return false;
        }
    }

    // 18-22.
    if (automatico == 1)
        p.ID_ENDERECO_ALMOXARIFADO = lista().linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).asFloat();
    // Placed after the refusals above, so that a piece turned down by them neither locks a box nor
    // uses up a number.
    if (!travaENumera(p))
        return false;
    // A piece its destination refuses is a refused piece: nothing of it is
    // recorded, labelled or registered as a capote.
    if (!tela().destino.GravarComExigenciasDestino(p))
        return false;
    // Waits for the recording to succeed, since a refused piece must leave its pallet whole.
    desmontaPalletDaCaixaLida(p);
    gravacao::PesagemCapote(idPesagem);
    tela().taras.AtualizaNumeroCarcaca();
    return true;
}
