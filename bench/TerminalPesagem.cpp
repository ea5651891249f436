/*
 * Plays one weighing terminal without a screen. The constructor opens the session and loads the
 * order's product and the boxes once; each confirmation then takes the next box through lock,
 * recording and commit. caixas_ and numerosCaixas_ run in parallel, and usadas_ is the index of
 * the next box in both.
 */
#include "TerminalPesagem.h"

#include "BancoTeste.h"
#include "SessaoBench.h"
#include "db/Database.h"
#include "db/Query.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/UnidadePesagem.h"

#include <libpq-fe.h>
#include <stdexcept>

namespace {
// The slaughter record the boxes came from: the capote registration writes a row for each weighing.
constexpr double registroAbate = 9001;
} // namespace

TerminalPesagem::TerminalPesagem(const QString& banco, const QString& nomeTerminal, double ordem,
                                 const QString& prefixoCaixas)
    : base_(std::make_unique<db::Database>(QStringLiteral("Data_Base"))), nomeTerminal_(nomeTerminal), ordem_(ordem)
{
    // Set before open, so that the session is prepared on connecting, ahead of the first query.
    base_->afterConnect = [](db::Database& d) { prepararSessaoHost(d.handle()); };
    base_->open(conninfoBanco(banco, QStringLiteral("operador")));
    db::Query produto;
    produto.setSql(QStringLiteral("SELECT sequencial_produto FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = :ORDEM"));
    produto.paramByName(QStringLiteral("ORDEM")).setFloat(ordem_);
    produto.open();
    if (produto.eof())
        throw std::runtime_error(QStringLiteral("order %1 not found").arg(ordem_, 0, 'f', 0).toStdString());
    produto_ = produto.field(0).asFloat();
    db::Query caixas;
    caixas.setSql(QStringLiteral("SELECT id_lote_entrada, numero_caixa FROM zenta_pcp.lote_entrada"
                                 " WHERE numero_caixa LIKE :PREFIXO || '%' ORDER BY 1"));
    caixas.paramByName(QStringLiteral("PREFIXO")).setString(prefixoCaixas);
    for (caixas.open(); !caixas.eof(); caixas.next()) {
        caixas_ << caixas.field(0).asFloat();
        numerosCaixas_ << caixas.field(1).asString();
    }
}

TerminalPesagem::~TerminalPesagem() = default;

bool TerminalPesagem::confirmar()
{
    if (usadas_ >= caixas_.size())
        throw std::runtime_error("no box left to weigh");
    UnidadePesagem unidade;
    if (!unidade.travaCaixa(caixas_[usadas_])) {
        // A refused box is passed over for good; without this step the next call would try it
        // again.
        ++usadas_;
        return false;
    }
    ParametrosGravacao p;
    p.ID_PESAGEM_DESOSSA = unidade.novaPesagem();
    // Drawn only after the box is locked, so a refused box never asks for a number.
    p.NUMERO = unidade.proximoNumero(ordem_);
    // Weights climb from 18.25 in steps of 0.125 to 23.125 at index 39, and index 40 starts again
    // at 18.25.
    p.PESO = 18.25 + double(usadas_ % 40) * 0.125;
    p.ID_ORDEM_PRODUCAO = ordem_;
    p.SEQUENCIAL_PRODUTO = produto_;
    p.ID_PARAMETRO_LOTE = 60;
    p.ID_LOTE_ENTRADA = caixas_[usadas_];
    p.ETIQUETA_RASTREABILIDADE = numerosCaixas_[usadas_];
    p.ID_REGISTRO_ABATE = registroAbate;
    p.BANDA = 1 + usadas_ % 2;
    p.TARA_CARRETILHA = 0.8;
    p.USUARIO = QStringLiteral("operador");
    p.FORMA_ENTRADA = QStringLiteral("A");
    p.NOME_TERMINAL = nomeTerminal_;
    p.DATA_MOVIMENTO = QDateTime::currentDateTime();
    gravacao::PrincipalGrava(p);
    gravacao::PesagemCapote(*p.ID_PESAGEM_DESOSSA);
    unidade.commit();
    // Advanced only after the commit: when a step above throws, the next call takes the same box
    // again.
    ++usadas_;
    return true;
}

int TerminalPesagem::pidServidor() const { return PQbackendPID(base_->handle()); }

int TerminalPesagem::idasEVoltasDeUma(bool& gravada)
{
    // This consumes a box like any other confirmation. If confirmar throws, gravada keeps the
    // caller's value.
    return idasEVoltas(base_->handle(), [&] { gravada = confirmar(); });
}
