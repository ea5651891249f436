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
    // Connects again and looks up whether the unit stands.
    Desfecho confereCommitPerdido() const;
    // The commit's answer was lost and nobody could tell what became of it.
    [[noreturn]] void avisaDesfechoDesconhecido(const QStringList& codigos) const;
    // Labels that went out for weighings that are not recorded: the operator
    // takes them off the boxes, and the weighing log keeps what happened.
    void avisaEtiquetasSemGravacao(const QStringList& codigos) const;
};

std::weak_ptr<UnidadePesagem::Estado>& UnidadePesagem::emAndamento()
{
    static std::weak_ptr<Estado> estado;
    return estado;
}

namespace {
UnidadePesagem* unidadeExterna = nullptr;
} // namespace

void UnidadePesagem::Estado::avisaEtiquetasSemGravacao(const QStringList& codigos) const
{
    if (codigos.isEmpty())
        return;
    const QString lista = codigos.join(QStringLiteral(", "));
    qCWarning(lcProduction).noquote() << QStringLiteral("Etiquetas impressas de pesagem não gravada: %1").arg(lista);
    try {
        RegistroLogPesagem log;
        log.idPesagemDesossa = ultimaPesagem;
        log.data = QDateTime::currentDateTime();
        log.username = RetornaUsuario();
        log.descricao = QStringLiteral("ETIQUETAS IMPRESSAS DE PESAGEM NAO GRAVADA: %1").arg(lista);
        log.liberacao = 0;
        log.idOrdemProducao = ordemDaPesagem;
        GravarLogPesagem(log);
    } catch (const std::exception& erro) {
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
    }
    ExibeMensagemGrande(TextoPesagem::tr("Atenção! A pesagem não foi gravada, mas estas etiquetas já foram impressas. "
                                         "Retire-as das caixas:\r%1")
                            .arg(codigos.join(u'\r')),
                        20);
}

Desfecho UnidadePesagem::Estado::confereCommitPerdido() const
{
    std::function<bool()> confere = conferencia;
    if (!confere && ultimaPesagem != 0)
        confere = [ordem = ordemDaPesagem, pesagem = ultimaPesagem] { return pesagemGravada(ordem, pesagem); };
    if (!confere)
        return Desfecho::Desconhecido;
    db::Database& banco = db::Database::byName(databaseName);
    const auto limite = std::chrono::steady_clock::now() + prazoConferencia;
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
        QThread::msleep(500);
    }
}

void UnidadePesagem::Estado::avisaDesfechoDesconhecido(const QStringList& codigos) const
{
    qCWarning(lcProduction).noquote()
        << QStringLiteral("Commit sem resposta e sem conferência: pesagem %1, etiquetas %2")
               .arg(chave(ultimaPesagem), codigos.join(QStringLiteral(", ")));
    QString texto = TextoPesagem::tr("Atenção! A conexão com o banco de dados caiu durante a gravação e não foi possível "
                                     "saber se ela foi gravada. Confira na lista de pesagens antes de pesar de novo.");
    if (!codigos.isEmpty())
        texto += u'\r' + TextoPesagem::tr("Etiquetas impressas:\r%1").arg(codigos.join(u'\r'));
    throw Erro(texto);
}

UnidadePesagem::UnidadePesagem(const QString& databaseName)
{
    estado_ = emAndamento().lock();
    if (estado_)
        return;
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
                desfecho = e.confereCommitPerdido();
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
        e.avisaEtiquetasSemGravacao(enviadas);
        throw;
    }
    if (desfecho == Desfecho::Desconhecido) {
        e.desfaz();
        e.avisaDesfechoDesconhecido(enviadas);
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
