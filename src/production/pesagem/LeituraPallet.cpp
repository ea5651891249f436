/*
 * Takes a whole pallet from one code: its boxes are recorded together or not at all. LerPallet
 * offers the code to the pallet-rail feed, lets validaCaixas check the boxes before a unit is
 * opened, then has gravaCaixas lock and check them again inside a UnidadePesagem, record the
 * package and dismantle the pallet before the commit. The passes share the cursor of Q_Pallet, so
 * each starts by going back to the first row. The box in hand passes through the screen's fields
 * and EstadoPesagem, where v_erro is cleared for each box and tested after its checks.
 */
#include "production/pesagem/LeituraPallet.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Batch.h"
#include "db/Database.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"
#include "production/pesagem/ConsultasUnidadePesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <memory>
#include <vector>

namespace {
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");
const QString NUMERO_CAIXA = QStringLiteral("NUMERO_CAIXA");
const QString ID_LOTE_ENTRADA = QStringLiteral("ID_LOTE_ENTRADA");
const QString ID_TABELA_PCP = QStringLiteral("ID_TABELA_PCP");
const QString ID_ORDEM_PRODUCAO = QStringLiteral("ID_ORDEM_PRODUCAO");

// A key of a combo box of the screen; null when nothing is chosen.
db::Value chaveEscolhida(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? db::Value() : db::Value(combo->currentData().toDouble());
}
} // namespace

// ---------------------------------------------------------------- read ahead

std::optional<QString> LeituraAdiantadaPallet::gancheira(const QString& numeroCaixa) const
{
    // No value means the box was not read ahead, so nothing is known about it; an empty text means
    // it was read and is in no rack.
    if (const auto g = gancheiras_.constFind(numeroCaixa); g != gancheiras_.cend())
        return *g;
    return std::nullopt;
}

std::optional<bool> LeituraAdiantadaPallet::pesada(double idLoteEntrada) const
{
    // Keys arrive as doubles and are rounded to whole numbers, so that equal keys meet in the
    // hash.
    if (const auto p = pesadas_.constFind(qRound64(idLoteEntrada)); p != pesadas_.cend())
        return *p;
    return std::nullopt;
}

std::optional<QString> LeituraAdiantadaPallet::sif(double idTabelaPcp, double idOrdemProducao) const
{
    // Answers only for the schedule and order it was read for; with any other pair the caller gets
    // no value, not a wrong one.
    if (!sif_ || idTabelaPcp != tabelaSif_ || idOrdemProducao != ordemSif_)
        return std::nullopt;
    return sif_;
}

// Asks all the lookups of the pallet's boxes in one batch and keeps the answers in adiantada_.
// Each box adds two statements and the pallet two more, so 30 boxes make 62 statements in a single
// run.
void LeituraPallet::leAdiante()
{
    db::Query& pallet = tela().pallets.Q_Pallet;
    // Per box, its number and key with the rack's and the weighing's lookups.
    struct Caixa {
        QString numero;
        double id = 0;
        // Held by pointer: when the vector grows it moves its elements, and the queries already
        // given to the batch must stay at their address.
        std::unique_ptr<db::Query> gancheira = std::make_unique<db::Query>();
        std::unique_ptr<db::Query> pesagem = std::make_unique<db::Query>();
    };
    std::vector<Caixa> caixas;
    db::Batch lote;
    for (pallet.first(); !pallet.eof(); pallet.next()) {
        Caixa& c = caixas.emplace_back();
        c.numero = pallet.fieldByName(NUMERO_CAIXA).asString();
        c.id = pallet.fieldByName(ID_LOTE_ENTRADA).asFloat();
        c.gancheira->setSql(consultas::leitura::verificaEtqGancheira());
        c.gancheira->paramByName(NUMERO_CAIXA).setString(c.numero);
        lote.open(*c.gancheira);
        c.pesagem->setSql(consultas::leitura::pesagemDaCaixa());
        c.pesagem->paramByName(ID_LOTE_ENTRADA).setFloat(c.id);
        lote.open(*c.pesagem);
    }
    const db::Value tabela = lista().ordem(ID_TABELA_PCP);
    const db::Value ordem = tela().ordem.ordemAtual(ID_ORDEM_PRODUCAO);
    db::Query sif;
    sif.setSql(consultas::leitura::sifDaOrdem());
    // The type is given along with the value, so a null key is still bound as a number.
    sif.paramByName(ID_TABELA_PCP).setValue(tabela, db::ValueType::Float);
    sif.paramByName(ID_ORDEM_PRODUCAO).setValue(ordem, db::ValueType::Float);
    lote.open(sif);
    db::Query dia;
    PreparaDataHoraServidor(dia);
    lote.open(dia);
    // The queries have rows to read only after this run; the answers are collected below.
    lote.run();

    LeituraAdiantadaPallet& a = adiantada_;
    a.limpa();
    for (const Caixa& c : caixas) {
        // A box without a rack is stored as an empty text, not left out, so it counts as answered.
        a.gancheiras_.insert(c.numero, c.gancheira->eof() ? QString()
                                                          : c.gancheira->fieldByName(QStringLiteral("ID_GANCHEIRA")).asString());
        a.pesadas_.insert(qRound64(c.id), !c.pesagem->eof());
    }
    a.sif_ = sif.eof() ? QString() : sif.fieldByName(QStringLiteral("CODIGO_SIF")).asString();
    a.tabelaSif_ = tabela.asFloat();
    a.ordemSif_ = ordem.asFloat();
    a.dia_ = DataHoraServidorLida(dia).date();
    // The loop left the cursor past the last row.
    pallet.first();
}

// ---------------------------------------------------------------- a lost commit

void LeituraPallet::confereGravacao(UnidadePesagem& unidade, double primeiraCaixa)
{
    // The pallet stands when its first box has this terminal's weighing, read
    // once the box's lock is free (the old session holds it while it still
    // ends), on a statement of its own that sees what that session committed.
    unidade.confereGravacao([primeiraCaixa, terminal = NomeEstacao()] {
        // The box key and the terminal name are captured by value, so the check does not depend on
        // locals of this call. One box answers for the pallet because its boxes are recorded in a
        // single unit.
        db::Query trava;
        trava.setSql(consultas::unidade::travaCaixa());
        trava.paramByName(ID_LOTE_ENTRADA).setFloat(primeiraCaixa);
        trava.open();
        db::Query q;
        q.setSql(consultas::pallet::pesagemDoTerminal());
        q.paramByName(ID_LOTE_ENTRADA).setFloat(primeiraCaixa);
        q.paramByName(QStringLiteral("NOME_TERMINAL")).setString(terminal);
        q.open();
        return !q.eof();
    });
}

// ---------------------------------------------------------------- the progress panel

void LeituraPallet::mostraProgresso(int caixas)
{
    // The bar starts at 1, not 0, and the maximum is at least 1, which keeps the range valid
    // without boxes. With 3 boxes it shows 1, 2, 3 and then stays at 3, since avancaProgresso
    // stops at the maximum.
    ui().ProgressBarProgressoValidacao->setRange(1, qMax(1, caixas));
    ui().ProgressBarProgressoValidacao->setValue(1);
    ui().pnlProgresso->setVisible(true);
}

void LeituraPallet::avancaProgresso()
{
    auto* barra = ui().ProgressBarProgressoValidacao;
    barra->setValue(qMin(barra->maximum(), barra->value() + 1));
    // Lets the bar repaint during the loop. Other waiting events are delivered too, so handlers
    // can run between two boxes.
    QCoreApplication::processEvents();
}

void LeituraPallet::escondeProgresso() { ui().pnlProgresso->setVisible(false); }

void LeituraPallet::poeCaixa()
{
    const db::Query& q = tela().pallets.Q_Pallet;
    poeCaixaLida(q.fieldByName(NUMERO_CAIXA).asString(), q.fieldByName(ID_LOTE_ENTRADA).asFloat());
}

void LeituraPallet::LerPallet()
{
    EstadoPesagem& e = estado();
    PalletLoteAgrupado& pallets = tela().pallets;
    LeituraEtiqueta& leitura = tela().leitura;

    e.ValidandoPallet = true;
    // The guards cover every way out, exceptions included, and run in reverse order of
    // declaration.
    const auto fimValidacao = qScopeGuard([&e] { e.ValidandoPallet = false; });
    // The boxes' numbers pass through the label field: none is left there to
    // be read again as a box of its own once the pallet is over.
    const auto semCaixa = qScopeGuard([this, &e] {
        if (e.vLendoPallet && !e.vLendoPalletTendal) {
            ui().Edit6->clear();
            e.CodBarra.clear();
        }
    });
    e.vLendoPalletTendal = pallets.alimentarPalletTendal();
    // Either the pallet-rail feed took the code, or it was refused there: both end the reading
    // here.
    if (e.vLendoPalletTendal || e.v_erro)
        return;
    e.vLendoPallet = true;
    if (modo() != feLeitor && e.versaoControleEstoque == 1) {
        leitura.recusa(TextoPesagem::tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20);
        return;
    }
    // Q_Pallet holds the pallet: the pallet-rail feed's check read it for
    // this code, and its first product has passed the product's checks there.
    const QString numero = e.CodBarra.trimmed().mid(1);
    if (pallets.Q_Pallet.eof()) {
        leitura.recusa(TextoPesagem::tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!").arg(numero), 16);
        // recusa empties the code and focuses the field only in manual entry; these two lines do
        // it for the other cases.
        e.CodBarra.clear();
        ui().Edit6->setFocus(Qt::OtherFocusReason);
        return;
    }
    mostraProgresso(pallets.Q_Pallet.recordCount());
    const auto fimProgresso = qScopeGuard([this] { escondeProgresso(); });
    // The first product is passed on as already checked, so its check is not run twice.
    const bool validado = validaCaixas(pallets.Q_Pallet.fieldByName(CODIGO_PRODUTO).asString());
    // Lowered before the recording starts; the guard above would keep it raised until the function
    // returns.
    e.ValidandoPallet = false;
    if (!validado) {
        e.v_erro = true;
        tela().taras.AtualizaGrids();
        tela().taras.LimpaDados();
        return;
    }

    // An optional, so that each path below can end the unit before it refreshes the grids or shows
    // an error. The locks on the boxes are then not held while a message waits for the operator.
    std::optional<UnidadePesagem> unidade(std::in_place);
    pallets.Q_Pallet.first();
    // Set up before anything is recorded, with the cursor on the first box, whose key stands for
    // the pallet.
    confereGravacao(*unidade, pallets.Q_Pallet.fieldByName(ID_LOTE_ENTRADA).asFloat());
    // While this is raised, CortarNumeroCaixa keeps its cuts by code length from one box to the
    // next.
    e.lendo_pallet = true;
    const auto fimLeitura = qScopeGuard([&e] { e.lendo_pallet = false; });
    try {
        if (gravaCaixas(*unidade)) {
            unidade->commit();
            unidade.reset();
            tela().taras.AtualizaGrids();
            return;
        }
        unidade.reset();
        e.v_erro = true;
        tela().taras.AtualizaGrids();
        tela().taras.LimpaDados();
    } catch (const std::exception& erro) {
        unidade.reset();
        e.v_erro = true;
        // Lowered here, ahead of the guard, so that it is already off while the error is shown.
        e.lendo_pallet = false;
        escondeProgresso();
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
        db::Database& banco = db::Database::byName(QStringLiteral("Data_Base"));
        // Reconnecting would end a transaction in progress, so it is done only when there is none.
        if (!banco.inTransaction())
            banco.reconnect();
        tela().confirmacao.mensagemErro(erro);
    }
}

bool LeituraPallet::validaCaixas(const QString& produtoConferido)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    db::Query& q = tela().pallets.Q_Pallet;
    QString produtoAnterior = produtoConferido;
    QStringList foraDaFamilia;
    bool recusado = false;
    for (q.first(); !q.eof(); q.next()) {
        const QString produto = q.fieldByName(CODIGO_PRODUTO).asString();
        // The check runs only when the product differs from the row before. With A already
        // checked, the rows A, A, B, A run it for B and again for the last A, because Edit3 has to
        // follow the box in hand.
        if (produto != produtoAnterior) {
            u.Edit3->setText(produto);
            tela().ordem.Edit3Exit();
            produtoAnterior = produto;
            // A product the order does not take refuses the pallet.
            if (e.v_erro)
                return false;
        }
        if (modo() != feLeitor && e.versaoControleEstoque == 2) {
            tela().leitura.recusa(TextoPesagem::tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de "
                                    "Pallet! "),
                                  20);
            return false;
        }
        // Products outside the family are gathered, each once, and the pass goes on, so that one
        // message can name them all.
        if (q.fieldByName(QStringLiteral("EXISTE_PRODUTO_RENDIMENTO")).asInteger() == 0 && !foraDaFamilia.contains(produto))
            foraDaFamilia << produto;
        poeCaixa();
        // A refusal of the band's requirements does not stop the pass (a later
        // product's check clears v_erro): it refuses the pallet after it.
        e.v_erro = false;
        // Two answers to watch: false stops the pass at once, while true with v_erro raised lets
        // the remaining boxes be checked and refuses the pallet at the end.
        const bool passou = tela().pallets.confereCaixaCarcaca(true);
        recusado = recusado || e.v_erro;
        if (!passou)
            return false;
        avancaProgresso();
    }
    if (recusado)
        return false;
    if (!foraDaFamilia.isEmpty()) {
        tela().leitura.recusa(TextoPesagem::tr("O(s) Produto(s) %1 não pertence à Família %2")
                                  .arg(foraDaFamilia.join(QStringLiteral(", ")), lista().ordem(QStringLiteral("DESC_FAMILIA")).asString()),
                              27);
        // Comes after the message, which names the family of the order selected until then.
        tela().ordem.SelecionaOrdemProducao(tela().leitura.ordemDoPallet);
        return false;
    }
    return true;
}

bool LeituraPallet::conferirCaixas(UnidadePesagem& unidade)
{
    EstadoPesagem& e = estado();
    db::Query& q = tela().pallets.Q_Pallet;
    // The pallet's boxes locked in one round trip; each box still decides in
    // its turn, so a box another terminal took refuses where it always did.
    QList<double> caixas;
    for (q.first(); !q.eof(); q.next())
        caixas << q.fieldByName(ID_LOTE_ENTRADA).asFloat();
    unidade.travaCaixas(caixas);
    // Read after the locks are asked for, so the answers describe boxes that another terminal can
    // no longer take. Reading earlier could give a state already out of date.
    leAdiante();
    // The answers hold for this pass only and are dropped on every way out.
    const auto esquece = qScopeGuard([this] { adiantada_.limpa(); });
    for (q.first(); !q.eof(); q.next()) {
        poeCaixa();
        // Cleared so that the tests below speak of this box alone.
        e.v_erro = false;
        // Every box the pallet's package records is still in stock, and this
        // unit's until it ends: a box another terminal took refuses the pallet.
        if (!unidade.travaCaixa(q.fieldByName(ID_LOTE_ENTRADA).asFloat())) {
            tela().leitura.recusaCaixaLida();
            return false;
        }
        // Unlike in validaCaixas, a raised v_erro stops the pass at once: nothing more is to be
        // recorded for the pallet.
        if (!tela().pallets.confereCaixaCarcaca(true) || e.v_erro)
            return false;
        // The same processing as for a box read on its own, working on the code poeCaixa has just
        // put in place.
        tela().leitura.ProcessarEtiquetaCaixa();
        if (e.v_erro)
            return false;
        e.CodBarra.clear();
        avancaProgresso();
    }
    return true;
}

bool LeituraPallet::gravaCaixas(UnidadePesagem& unidade)
{
    auto& u = ui();
    db::Query& q = tela().pallets.Q_Pallet;
    // The bar starts over, since validaCaixas has already run it to the end.
    mostraProgresso(q.recordCount());
    if (!conferirCaixas(unidade))
        return false;
    // The pass over the boxes ended past the last row, and the pallet's key is read from the
    // first.
    q.first();
    const double idPallet = q.fieldByName(QStringLiteral("ID_PALLET")).asFloat();
    db::Query pacote;
    pacote.setSql(consultas::pallet::incluirRegistrosPallet());
    pacote.paramByName(QStringLiteral("p_id_pallet")).setFloat(idPallet);
    pacote.paramByName(QStringLiteral("p_id_tabela_pcp"))
        .setValue(tela().ordem.ordemAtual(QStringLiteral("ID_TABELA_PCP")), db::ValueType::Float);
    // A combo box without a choice sends null, not zero, for its key.
    pacote.paramByName(QStringLiteral("p_id_tipificacao_gado")).setValue(chaveEscolhida(u.DBLookupComboBox2), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_especie_gado")).setValue(chaveEscolhida(u.DBLookupComboBox1), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_qualidade_carcaca")).setValue(chaveEscolhida(u.DBLookupComboBox3), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_endereco")).setValue(chaveEscolhida(u.DBLookupComboBox4), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_nome_terminal")).setString(NomeEstacao());
    pacote.paramByName(QStringLiteral("p_tara")).setFloat(u.NumEdit1->Value());
    // It travels with the dismantling: a failure of either fails the unit whole.
    pacote.execDeferred();
    escondeProgresso();
    // The package receives the pallet's key and no box keys, so it has to be queued before the
    // pallet is taken apart.
    tela().confirmacao.DesmontaPallet(idPallet);
    return true;
}
