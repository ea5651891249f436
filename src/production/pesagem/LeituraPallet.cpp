#include "production/pesagem/LeituraPallet.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasTexto.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace {
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");

// A key of a combo box of the screen; null when nothing is chosen.
db::Value chaveEscolhida(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? db::Value() : db::Value(combo->currentData().toDouble());
}
} // namespace

void LeituraPallet::mostraProgresso(int caixas)
{
    ui().ProgressBarProgressoValidacao->setRange(1, qMax(1, caixas));
    ui().ProgressBarProgressoValidacao->setValue(1);
    ui().pnlProgresso->setVisible(true);
}

void LeituraPallet::avancaProgresso()
{
    auto* barra = ui().ProgressBarProgressoValidacao;
    barra->setValue(qMin(barra->maximum(), barra->value() + 1));
    QCoreApplication::processEvents();
}

void LeituraPallet::escondeProgresso() { ui().pnlProgresso->setVisible(false); }

void LeituraPallet::poeCaixa()
{
    const db::Query& q = tela().pallets.Q_Pallet;
    poeCaixaLida(q.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString(), q.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
}

void LeituraPallet::LerPallet()
{
    EstadoPesagem& e = estado();
    PalletLoteAgrupado& pallets = tela().pallets;
    LeituraEtiqueta& leitura = tela().leitura;

    e.ValidandoPallet = true;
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
        e.CodBarra.clear();
        ui().Edit6->setFocus(Qt::OtherFocusReason);
        return;
    }
    mostraProgresso(pallets.Q_Pallet.recordCount());
    const auto fimProgresso = qScopeGuard([this] { escondeProgresso(); });
    const bool validado = validaCaixas(pallets.Q_Pallet.fieldByName(CODIGO_PRODUTO).asString());
    e.ValidandoPallet = false;
    if (!validado) {
        e.v_erro = true;
        tela().taras.AtualizaGrids();
        tela().taras.LimpaDados();
        return;
    }

    std::optional<UnidadePesagem> unidade(std::in_place);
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
        e.lendo_pallet = false;
        escondeProgresso();
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
        db::Database& banco = db::Database::byName(QStringLiteral("Data_Base"));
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
        if (q.fieldByName(QStringLiteral("EXISTE_PRODUTO_RENDIMENTO")).asInteger() == 0 && !foraDaFamilia.contains(produto))
            foraDaFamilia << produto;
        poeCaixa();
        // A refusal of the band's requirements does not stop the pass (a later
        // product's check clears v_erro): it refuses the pallet after it.
        e.v_erro = false;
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
        tela().ordem.SelecionaOrdemProducao(tela().leitura.ordemDoPallet);
        return false;
    }
    return true;
}

bool LeituraPallet::gravaCaixas(UnidadePesagem& unidade)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    db::Query& q = tela().pallets.Q_Pallet;
    mostraProgresso(q.recordCount());
    // The pallet's boxes locked in one statement; each box still decides in
    // its turn, so a box another terminal took refuses where it always did.
    QList<double> caixas;
    for (q.first(); !q.eof(); q.next())
        caixas << q.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
    unidade.travaCaixas(caixas);
    for (q.first(); !q.eof(); q.next()) {
        poeCaixa();
        e.v_erro = false;
        // Every box the pallet's package records is still in stock, and this
        // unit's until it ends: a box another terminal took refuses the pallet.
        if (!unidade.travaCaixa(q.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat())) {
            tela().leitura.recusaCaixaLida();
            return false;
        }
        if (!tela().pallets.confereCaixaCarcaca(true) || e.v_erro)
            return false;
        tela().leitura.ProcessarEtiquetaCaixa();
        if (e.v_erro)
            return false;
        e.CodBarra.clear();
        avancaProgresso();
    }
    q.first();
    const double idPallet = q.fieldByName(QStringLiteral("ID_PALLET")).asFloat();
    db::Query pacote;
    pacote.setSql(consultas::pallet::incluirRegistrosPallet());
    pacote.paramByName(QStringLiteral("p_id_pallet")).setFloat(idPallet);
    pacote.paramByName(QStringLiteral("p_id_tabela_pcp"))
        .setValue(tela().ordem.ordemAtual(QStringLiteral("ID_TABELA_PCP")), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_tipificacao_gado")).setValue(chaveEscolhida(u.DBLookupComboBox2), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_especie_gado")).setValue(chaveEscolhida(u.DBLookupComboBox1), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_qualidade_carcaca")).setValue(chaveEscolhida(u.DBLookupComboBox3), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_id_endereco")).setValue(chaveEscolhida(u.DBLookupComboBox4), db::ValueType::Float);
    pacote.paramByName(QStringLiteral("p_nome_terminal")).setString(NomeEstacao());
    pacote.paramByName(QStringLiteral("p_tara")).setFloat(u.NumEdit1->Value());
    pacote.execSql();
    escondeProgresso();
    tela().confirmacao.DesmontaPallet(idPallet);
    return true;
}
