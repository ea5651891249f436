#include "production/pesagem/UnidadePesagem.h"

#include "common/BancoIndisponivel.h"
#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Batch.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "labels/SaidaLinhas.h"
#include "production/LogPesagemDesossa.h"
#include "production/pesagem/ConsultasUnidadePesagem.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "shell/RotinasBanco.h"

#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct EtiquetaGuardada {
    QString porta;
    QStringList linhas;
};

QString chave(double valor) { return QString::number(valor, 'f', 0); }

// What became of a commit whose answer was lost.
enum class Desfecho { Gravada, NaoGravada, Desconhecido };

// How long a lost commit is looked up for: a failover manager promotes the
// standby within seconds; beyond this the operator is told it is not known.
constexpr std::chrono::seconds prazoConferencia{30};

bool pesagemGravada(double idOrdem, double idPesagem)
{
    if (idOrdem != 0) {
        // The old session, if its server still runs it, holds the order's
        // lock until its commit is over one way or the other.
        db::Query trava;
        trava.setSql(consultas::unidade::travaOrdem());
        trava.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdem);
        trava.open();
    }
    db::Query q;
    q.setSql(consultas::unidade::pesagemGravada());
    q.paramByName(QStringLiteral("ID_PESAGEM_DESOSSA")).setFloat(idPesagem);
    q.open();
    return !q.eof();
}

// Looks up, on a new session (to whichever server is the primary now),
// whether a unit whose commit answer was lost stands; tried again until the
// limit, a single time with none. While it waits the screens show that the
// database is away.
Desfecho conferir(const QString& databaseName, const std::function<bool()>& confere, std::chrono::seconds prazo)
{
    if (!confere)
        return Desfecho::Desconhecido;
    db::Database& banco = db::Database::byName(databaseName);
    const auto limite = std::chrono::steady_clock::now() + prazo;
    for (;;) {
        if (banco.reconnect()) {
            try {
                db::Transaction consulta(databaseName);
                banco.execute(consultas::unidade::esperaTravasLimitada());
                return confere() ? Desfecho::Gravada : Desfecho::NaoGravada;
            } catch (const std::exception& erro) {
                qCWarning(lcProduction).noquote() << TextoExcecao(erro);
            }
        }
        if (std::chrono::steady_clock::now() >= limite)
            return Desfecho::Desconhecido;
        BancoIndisponivel::instancia().aguardando(databaseName);
        QThread::msleep(500);
    }
}

// A unit whose commit answer was lost and that could not be looked up: the
// terminal's next unit looks it up first, so that the operator's second
// attempt never records the same load (or undoes the same weighing) twice.
struct CommitSemDesfecho {
    QString databaseName;
    std::function<bool()> confere;
    QStringList etiquetas;
    double pesagem = 0;
    double ordem = 0;
};
std::optional<CommitSemDesfecho> semDesfecho;

} // namespace

struct UnidadePesagem::Estado {
    QString databaseName;
    std::optional<db::Transaction> transacao;
    bool condenada = false;
    // The orders whose lock the unit holds, with their highest weighing number.
    QHash<QString, double> ordensTravadas;
    QSet<QString> caixasTravadas;
    std::vector<EtiquetaGuardada> etiquetas;
    std::vector<std::pair<QString, std::function<void()>>> anuncios;
    double ultimaPesagem = 0;
    double ordemDaPesagem = 0;
    std::function<bool()> conferencia;

    void desfaz() { transacao.reset(); }
    // How a new session tells whether the unit stands; empty when nothing tells.
    std::function<bool()> consulta() const;
};

namespace {

// A message about a commit whose answer was lost, with the labels that went out before it.
QString comEtiquetas(QString texto, const QStringList& codigos)
{
    if (!codigos.isEmpty())
        texto += u'\r' + TextoPesagem::tr("Etiquetas impressas:\r%1").arg(codigos.join(u'\r'));
    return texto;
}

// The commit's answer was lost and nobody could tell what became of it.
[[noreturn]] void avisaDesfechoDesconhecido(double pesagem, const QStringList& codigos)
{
    qCWarning(lcProduction).noquote() << QStringLiteral("Commit sem resposta e sem conferência: pesagem %1, etiquetas %2")
                                             .arg(chave(pesagem), codigos.join(QStringLiteral(", ")));
    throw Erro(comEtiquetas(TextoPesagem::tr("Atenção! A conexão com o banco de dados caiu durante a gravação e não foi "
                                             "possível saber se ela foi gravada. Confira na lista de pesagens antes de "
                                             "pesar de novo."),
                            codigos));
}

// Labels that went out for weighings that are not recorded: the operator
// takes them off the boxes, and the weighing log keeps what happened.
void avisaEtiquetasSemGravacao(double pesagem, double ordem, const QStringList& codigos)
{
    if (codigos.isEmpty())
        return;
    const QString lista = codigos.join(QStringLiteral(", "));
    qCWarning(lcProduction).noquote() << QStringLiteral("Etiquetas impressas de pesagem não gravada: %1").arg(lista);
    try {
        RegistroLogPesagem log;
        log.idPesagemDesossa = pesagem;
        log.data = QDateTime::currentDateTime();
        log.username = RetornaUsuario();
        log.descricao = QStringLiteral("ETIQUETAS IMPRESSAS DE PESAGEM NAO GRAVADA: %1").arg(lista);
        log.liberacao = 0;
        log.idOrdemProducao = ordem;
        GravarLogPesagem(log);
    } catch (const std::exception& erro) {
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
    }
    ExibeMensagemGrande(TextoPesagem::tr("Atenção! A pesagem não foi gravada, mas estas etiquetas já foram impressas. "
                                         "Retire-as das caixas:\r%1")
                            .arg(codigos.join(u'\r')),
                        20);
}

// The unit left without an outcome is looked up before the next one starts:
// when it stands, the new one is refused (the operator's second attempt at
// the same work); when it does not, its labels are taken off the boxes and
// the new one goes on; still unknown, nothing new starts.
void resolveSemDesfecho()
{
    if (!semDesfecho || db::Database::byName(semDesfecho->databaseName).inTransaction())
        return;
    const CommitSemDesfecho anterior = *semDesfecho;
    const Desfecho d = conferir(anterior.databaseName, anterior.confere, std::chrono::seconds(0));
    if (d == Desfecho::Desconhecido)
        avisaDesfechoDesconhecido(anterior.pesagem, anterior.etiquetas);
    semDesfecho.reset();
    qCWarning(lcProduction, "commit sem resposta conferido depois: pesagem %lld %s", qint64(anterior.pesagem),
              d == Desfecho::Gravada ? "gravada" : "não gravada");
    if (d == Desfecho::NaoGravada) {
        avisaEtiquetasSemGravacao(anterior.pesagem, anterior.ordem, anterior.etiquetas);
        return;
    }
    throw Erro(comEtiquetas(TextoPesagem::tr("A gravação anterior, que ficou sem resposta do banco de dados, está gravada. "
                                             "Nada foi gravado agora: confira na lista de pesagens."),
                            anterior.etiquetas));
}

} // namespace

std::weak_ptr<UnidadePesagem::Estado>& UnidadePesagem::emAndamento()
{
    static std::weak_ptr<Estado> estado;
    return estado;
}

namespace {
UnidadePesagem* unidadeExterna = nullptr;
} // namespace

std::function<bool()> UnidadePesagem::Estado::consulta() const
{
    if (conferencia)
        return conferencia;
    if (ultimaPesagem != 0)
        return [ordem = ordemDaPesagem, pesagem = ultimaPesagem] { return pesagemGravada(ordem, pesagem); };
    return {};
}

UnidadePesagem::UnidadePesagem(const QString& databaseName)
{
    estado_ = emAndamento().lock();
    if (estado_)
        return;
    resolveSemDesfecho();
    estado_ = std::make_shared<Estado>();
    estado_->databaseName = databaseName;
    // A transaction the caller opened itself is joined, not owned.
    if (!db::Database::byName(databaseName).inTransaction())
        estado_->transacao.emplace(databaseName);
    externa_ = true;
    emAndamento() = estado_;
    unidadeExterna = this;
}

UnidadePesagem::~UnidadePesagem()
{
    if (!terminada_) {
        if (externa_)
            estado_->desfaz();
        else
            estado_->condenada = true;
    }
    if (externa_) {
        // Left by a failure: whoever handles it tells the operator.
        if (std::uncaught_exceptions() > 0)
            BancoIndisponivel::instancia().unidadeInterrompida();
        emAndamento().reset();
        unidadeExterna = nullptr;
    }
}

bool UnidadePesagem::emCurso() { return unidadeExterna != nullptr; }

UnidadePesagem* UnidadePesagem::atual() { return unidadeExterna; }

double UnidadePesagem::proximoNumero(double idOrdemProducao)
{
    return *travaCaixasENumera({}, idOrdemProducao);
}

std::optional<double> UnidadePesagem::numeroSeguinte(double idOrdemProducao) const
{
    const auto maior = estado_->ordensTravadas.constFind(chave(idOrdemProducao));
    if (maior == estado_->ordensTravadas.constEnd())
        return std::nullopt;
    return *maior + 1;
}

void UnidadePesagem::numeroGravado(double idOrdemProducao, double numero)
{
    const auto maior = estado_->ordensTravadas.find(chave(idOrdemProducao));
    if (maior != estado_->ordensTravadas.end() && numero > *maior)
        *maior = numero;
}

double UnidadePesagem::novaPesagem()
{
    // Its own read: a failure it brings (a recording sent with it) is said as it is.
    db::Query q(estado_->databaseName);
    PreparaProximoValorSequencia(q, QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA"));
    q.open();
    estado_->ultimaPesagem = ValorSequenciaLido(q);
    return estado_->ultimaPesagem;
}

void UnidadePesagem::adotaPesagem(double idPesagem) { estado_->ultimaPesagem = idPesagem; }

double UnidadePesagem::ultimaPesagem() const { return estado_->ultimaPesagem; }

namespace {

void bindTravaCaixa(db::Query& q, double idLoteEntrada)
{
    q.setSql(consultas::unidade::travaCaixa());
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idLoteEntrada);
}

bool caixaLivre(const db::Query& q, const QString& caixa)
{
    if (q.eof() || q.fieldByName(QStringLiteral("FORA_DO_ESTOQUE")).asInteger() != 0) {
        qCInfo(lcProduction, "caixa %s consumida por outra transação", qPrintable(caixa));
        return false;
    }
    return true;
}

// The lock statements of the boxes the unit does not hold yet, in the
// batch, each with its box's key.
using TravasCaixas = std::vector<std::pair<QString, std::unique_ptr<db::Query>>>;
TravasCaixas travasCaixas(db::Batch& lote, const QList<double>& caixas, const QSet<QString>& travadas,
                          const QString& databaseName)
{
    TravasCaixas travas;
    for (double idLoteEntrada : caixas) {
        const QString caixa = chave(idLoteEntrada);
        if (travadas.contains(caixa))
            continue;
        auto q = std::make_unique<db::Query>(databaseName);
        bindTravaCaixa(*q, idLoteEntrada);
        lote.open(*q);
        travas.emplace_back(caixa, std::move(q));
    }
    return travas;
}

} // namespace

bool UnidadePesagem::travaCaixa(double idLoteEntrada)
{
    const QString caixa = chave(idLoteEntrada);
    if (estado_->caixasTravadas.contains(caixa))
        return true;
    db::Query q(estado_->databaseName);
    bindTravaCaixa(q, idLoteEntrada);
    q.open();
    if (!caixaLivre(q, caixa))
        return false;
    estado_->caixasTravadas.insert(caixa);
    return true;
}

void UnidadePesagem::travaCaixas(const QList<double>& idsLoteEntrada)
{
    // In key order, as the pallet's package takes them, so two terminals on
    // one pallet wait for each other instead of deadlocking.
    QList<double> ids = idsLoteEntrada;
    std::sort(ids.begin(), ids.end());
    db::Batch lote(estado_->databaseName);
    const TravasCaixas travas = travasCaixas(lote, ids, estado_->caixasTravadas, estado_->databaseName);
    if (travas.empty())
        return;
    lote.run();
    for (const auto& [caixa, q] : travas)
        if (caixaLivre(*q, caixa))
            estado_->caixasTravadas.insert(caixa);
}

std::optional<double> UnidadePesagem::travaCaixasENumera(const QList<double>& caixas, double idOrdemProducao)
{
    db::Batch lote(estado_->databaseName);
    const TravasCaixas travas = travasCaixas(lote, caixas, estado_->caixasTravadas, estado_->databaseName);
    const QString ordem = chave(idOrdemProducao);
    const bool travaOrdem = !estado_->ordensTravadas.contains(ordem);
    // The number is read by its own statement after the lock's: it takes its
    // snapshot once the lock is held, so it sees what the lock's holder committed.
    db::Query trava(estado_->databaseName), maior(estado_->databaseName);
    if (travaOrdem) {
        trava.setSql(consultas::unidade::travaOrdem());
        trava.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao);
        lote.open(trava);
        gravacao::PreparaNumeroPesagem(maior, idOrdemProducao);
        lote.open(maior);
    }
    if (travaOrdem || !travas.empty())
        lote.run();
    if (travaOrdem)
        estado_->ordensTravadas.insert(ordem, gravacao::NumeroPesagemLido(maior) - 1);
    for (const auto& [caixa, q] : travas) {
        if (!caixaLivre(*q, caixa))
            return std::nullopt;
        estado_->caixasTravadas.insert(caixa);
    }
    estado_->ordemDaPesagem = idOrdemProducao;
    return numeroSeguinte(idOrdemProducao);
}

void UnidadePesagem::guardaEtiqueta(const QString& porta, const QStringList& linhas)
{
    estado_->etiquetas.push_back({porta, linhas});
}

void UnidadePesagem::confereGravacao(std::function<bool()> gravada) { estado_->conferencia = std::move(gravada); }

void UnidadePesagem::aposGravar(const QString& nome, std::function<void()> acao)
{
    for (auto& a : estado_->anuncios)
        if (a.first == nome) {
            a.second = std::move(acao);
            return;
        }
    estado_->anuncios.emplace_back(nome, std::move(acao));
}

void UnidadePesagem::commit()
{
    terminada_ = true;
    if (!externa_)
        return;
    Estado& e = *estado_;
    if (e.condenada) {
        e.desfaz();
        throw Erro(TextoPesagem::tr("A transação foi desfeita: nada foi gravado"));
    }
    QStringList enviadas;
    Desfecho desfecho = Desfecho::Gravada;
    try {
        for (const EtiquetaGuardada& etiqueta : e.etiquetas) {
            SaidaLinhas saida(etiqueta.porta);
            for (const QString& linha : etiqueta.linhas)
                saida.EscreverLinha(linha);
            saida.Fechar();
            const QStringList codigos = CodigosDeBarrasZpl(etiqueta.linhas.join(u'\n'));
            enviadas << (codigos.isEmpty() ? QStringList{TextoPesagem::tr("etiqueta sem código de barras")} : codigos);
        }
        if (e.transacao) {
            try {
                e.transacao->commit();
            } catch (const db::DbError& erro) {
                if (erro.sqlState() != QLatin1String("08007"))
                    throw;
                BancoIndisponivel::instancia().aguardando(e.databaseName);
                desfecho = conferir(e.databaseName, e.consulta(), prazoConferencia);
                qCWarning(lcProduction, "commit sem resposta: pesagem %lld %s", qint64(e.ultimaPesagem),
                          desfecho == Desfecho::Gravada      ? "gravada"
                          : desfecho == Desfecho::NaoGravada ? "não gravada"
                                                             : "sem conferência");
                if (desfecho == Desfecho::NaoGravada)
                    throw;
            }
            e.transacao.reset();
        }
    } catch (...) {
        e.desfaz();
        avisaEtiquetasSemGravacao(e.ultimaPesagem, e.ordemDaPesagem, enviadas);
        throw;
    }
    if (desfecho == Desfecho::Desconhecido) {
        e.desfaz();
        if (auto confere = e.consulta())
            semDesfecho = CommitSemDesfecho{e.databaseName, std::move(confere), enviadas, e.ultimaPesagem, e.ordemDaPesagem};
        avisaDesfechoDesconhecido(e.ultimaPesagem, enviadas);
    }
    // Announced once the unit is over: what they do runs outside it.
    const auto anuncios = std::move(e.anuncios);
    emAndamento().reset();
    unidadeExterna = nullptr;
    externa_ = false;
    for (const auto& a : anuncios)
        a.second();
}

QStringList CodigosDeBarrasZpl(const QString& zpl)
{
    // A barcode field: a ^B command other than ^BY (the bar widths), then its ^FD data up to ^FS.
    static const QRegularExpression campo(QStringLiteral("\\^B[0-9A-XZ][^\\^]*(?:\\^(?!FD)[^\\^]*)*\\^FD(.*?)\\^FS"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList codigos;
    for (auto it = campo.globalMatch(zpl); it.hasNext();)
        codigos << it.next().captured(1).trimmed();
    return codigos;
}
