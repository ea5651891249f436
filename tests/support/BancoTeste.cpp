/*
 * Creates a database per test program from a template, opens the shared connection to it and lets
 * tests break that connection at a chosen point. Administrative work goes through short-lived
 * superuser connections, apart from the connection under test. The cutting class finds that
 * connection by its registered name, so the database object must exist first and outlive it. Cuts
 * work through hooks on the connection: a hook picks the moment, and another session ends the
 * backend or the client's socket is replaced.
 */
#include "BancoTeste.h"

#include "db/Query.h"
#include "host/ClusterAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>
#include <QtTest>
#include <libpq-fe.h>
#include <mutex>
#include <memory>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

QString valorConninfo(const QString& conninfo, const QString& chave)
{
    // The key must start the string or follow a space, and the value runs to the next space: port
    // in "host=/tmp port=5433" gives "5433". A missing key gives an empty string.
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1=(\\S+)").arg(chave));
    return re.match(conninfo).captured(1);
}

void executarEm(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
    // Copied before PQclear, which frees the result the message belongs to. The connection stays
    // the caller's to close, even when this throws.
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
    PQclear(r);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(sql, erro).toStdString());
}

PGconn* conectar(const QString& conninfo)
{
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString erro = QString::fromUtf8(PQerrorMessage(conn));
        // libpq hands back an object even for a failed connection, so it is released here too. On
        // success the caller owns it.
        PQfinish(conn);
        throw std::runtime_error(("sem conexão (" + conninfo + "): " + erro).toStdString());
    }
    return conn;
}

#if defined(__SANITIZE_THREAD__)
// Under ThreadSanitizer, Qt's own thread pool (where Qt Gui converts the
// images of the windows it paints, strip by strip) keeps one thread for the
// whole run: its threads would otherwise hand Qt's memory to one another
// through locks the sanitizer cannot see. The module starts no work there.
void umaThreadNoPoolDoQt()
{
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // A negative timeout keeps the idle thread from expiring and being replaced by a new one.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
}
Q_COREAPP_STARTUP_FUNCTION(umaThreadNoPoolDoQt)
#endif

} // namespace

namespace {

// The connection's hooks are read under its lock by every statement, the
// label worker's included: they change under it too.
using Gancho = std::function<void(db::Database&)>;
// The member pointer chooses which hook to change; passing nullptr leaves it empty.
void trocarGancho(db::Database& d, Gancho db::Database::*gancho, Gancho novo)
{
    std::lock_guard lock(d.mutex());
    d.*gancho = std::move(novo);
}

db::Value primeiroValor(const QString& sql)
{
    db::Query q;
    q.setSql(sql);
    q.open();
    return q.field(0);
}

} // namespace

qint64 contar(const QString& sql) { return primeiroValor(sql).asInteger(); }

double numero(const QString& sql) { return primeiroValor(sql).asFloat(); }

QString senha(const char* variavel, const char* padrao)
{
    const QString v = qEnvironmentVariable(variavel);
    // A variable set to an empty string counts as unset.
    return v.isEmpty() ? QString::fromLatin1(padrao) : v;
}

void prepararSessaoHost(PGconn* conn, int empresa)
{
    executarEm(conn, QStringLiteral("CALL zenta.set_nls_parameters()"));
    executarEm(conn, QStringLiteral("CALL zenta.pkg_zenta__set_empresa(%1)").arg(empresa));
}

BancoTeste::BancoTeste(const QString& nome)
{
    QString base = nome.isEmpty() ? QCoreApplication::applicationName() : nome;
    // The name goes unquoted into SQL, so it is reduced to a plain identifier: "Tst-Peso" becomes
    // "t_tst_peso". Lowercasing comes first, or capitals would turn into underscores. Two programs
    // with the same resulting name would drop each other's database.
    nome_ = QStringLiteral("t_") + base.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    if (cluster::conninfoAdmin().isEmpty())
        qFatal("O cluster privado não está iniciado (scripts/pg.sh start)");
    PGconn* adminConn = conectar(cluster::conninfoAdmin());
    // Sent from the cluster's own database, since a session cannot drop the one it is connected
    // to. FORCE ends sessions still open on a copy left by an earlier run.
    executarEm(adminConn, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_));
    executarEm(adminConn, QStringLiteral("CREATE DATABASE %1 TEMPLATE desossa_tpl").arg(nome_));
    PQfinish(adminConn);
    admin(QStringLiteral("CALL zenta.demo_trazer_para_hoje()")); // the demo plant's days follow the calendar

    database_ = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    database_->open(conninfo());
    prepararSessaoHost(database_->handle());
}

BancoTeste::~BancoTeste()
{
    // The shared connection closes before its database is dropped. A failure after that is
    // swallowed, as a destructor must not throw; the next run under the same name drops what
    // remains.
    database_.reset();
    try {
        PGconn* adminConn = conectar(cluster::conninfoAdmin());
        executarEm(adminConn, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_));
        PQfinish(adminConn);
    } catch (...) {
    }
}

QString BancoTeste::conninfo(const QString& usuario) const
{
    const QString admin = cluster::conninfoAdmin();
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=%4")
        .arg(valorConninfo(admin, QStringLiteral("host")), valorConninfo(admin, QStringLiteral("port")), nome_, usuario);
}

QString BancoTeste::conninfoTcp(const QString& usuario, const QString& senha) const
{
    const QString admin = cluster::conninfoAdmin();
    return QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=%3 password=%4")
        .arg(valorConninfo(admin, QStringLiteral("port")), nome_, usuario, senha);
}

PGconn* BancoTeste::novaSessao(const QString& usuario) const
{
    // The caller owns the returned connection and must end it with PQfinish.
    PGconn* conn = conectar(conninfo(usuario));
    prepararSessaoHost(conn);
    return conn;
}

QString BancoTeste::conninfoAdmin() const
{
    return QString(cluster::conninfoAdmin())
        .replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + nome_);
}

void BancoTeste::encerrarSessao(int pid) const
{
    admin(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
    // pg_terminate_backend only signals the process, so its entry is polled until it disappears,
    // up to 200 times with 10 ms between tries.
    for (int i = 0; i < 200; ++i) {
        PGconn* c = PQconnectdb(conninfoAdmin().toUtf8().constData());
        PGresult* r = PQexec(c, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid).toUtf8().constData());
        const bool vivo = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) != "0";
        PQclear(r);
        PQfinish(c);
        if (!vivo)
            return;
        QThread::msleep(10);
    }
}

void BancoTeste::esperarOciosa(int pid) const
{
    PGconn* c = PQconnectdb(conninfoAdmin().toUtf8().constData());
    const QByteArray sql = QStringLiteral("SELECT state FROM pg_stat_activity WHERE pid = %1").arg(pid).toUtf8();
    for (int i = 0; i < 500; ++i) {
        PGresult* r = PQexec(c, sql.constData());
        // Only plain "idle" ends the wait; "idle in transaction" means the unit of work is still
        // open. Polls up to 500 times, 10 ms apart.
        const bool ociosa = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) == "idle";
        PQclear(r);
        if (ociosa)
            break;
        QThread::msleep(10);
    }
    PQfinish(c);
}

void BancoTeste::aceitarConexoes(bool aceita) const
{
    // From the cluster's own database: this one may be taking no sessions.
    PGconn* c = conectar(QString(cluster::conninfoAdmin()));
    const auto executa = [c](const QString& sql) {
        try {
            executarEm(c, sql);
        } catch (...) {
            PQfinish(c);
            throw;
        }
    };
    // The flag changes before the sessions are ended, so that none can reconnect in between. While
    // it is false, admin() cannot connect either and throws.
    executa(QStringLiteral("UPDATE pg_database SET datallowconn = %1 WHERE datname = '%2'")
                .arg(aceita ? QStringLiteral("true") : QStringLiteral("false"), nome_));
    if (!aceita) {
        // Shared by the statement that ends the sessions and the one that counts those left, so
        // both look at the same set.
        const QString vivas = QStringLiteral("FROM pg_stat_activity WHERE datname = '%1' AND pid <> pg_backend_pid()").arg(nome_);
        executa(QStringLiteral("SELECT pg_terminate_backend(pid) ") + vivas);
        for (int i = 0; i < 200; ++i) {
            PGresult* r = PQexec(c, (QStringLiteral("SELECT count(*) ") + vivas).toUtf8().constData());
            const bool restam = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) != "0";
            PQclear(r);
            if (!restam)
                break;
            QThread::msleep(10);
        }
    }
    PQfinish(c);
}

void BancoTeste::admin(const QString& sql) const
{
    // Each call has its own session, so a SET or temporary table does not carry over to the next.
    PGconn* adminConn = conectar(conninfoAdmin());
    try {
        executarEm(adminConn, sql);
    } catch (...) {
        PQfinish(adminConn);
        throw;
    }
    PQfinish(adminConn);
}

void BancoTeste::executar(const QString& sql) { database_->execute(sql); }

CorteConexao::CorteConexao(const BancoTeste& banco, Filtro observada)
    : banco_(banco), conexao_(db::Database::byName(QStringLiteral("Data_Base"))), observada_(std::move(observada))
{
    // A session made again after a cut starts without the host's settings; this hook prepares it
    // before the work goes on.
    trocarGancho(conexao_, &db::Database::afterConnect, [](db::Database& d) { prepararSessaoHost(d.handle()); });
}

CorteConexao::~CorteConexao()
{
    // Clears every hook, including one left set because the work threw.
    trocarGancho(conexao_, &db::Database::beforeStatement, nullptr);
    trocarGancho(conexao_, &db::Database::beforeCommit, nullptr);
    trocarGancho(conexao_, &db::Database::commitSent, nullptr);
    trocarGancho(conexao_, &db::Database::afterConnect, nullptr);
}

int CorteConexao::contar(const std::function<void()>& trabalho)
{
    int enviados = 0;
    trocarGancho(conexao_, &db::Database::beforeStatement, [&](db::Database& d) {
        if (!observada_ || observada_(d))
            ++enviados;
    });
    trabalho();
    trocarGancho(conexao_, &db::Database::beforeStatement, nullptr);
    return enviados;
}

bool CorteConexao::cortarEm(int alvo, const std::function<void()>& trabalho)
{
    int n = 0;
    naUnidade_ = false;
    trocarGancho(conexao_, &db::Database::beforeStatement, [&](db::Database& d) {
        // The filter runs first, so a refused statement does not advance n. With alvo 2 and
        // statements accepted, refused, accepted, the third is cut. Counting goes on past alvo, so
        // the cut happens once.
        if ((observada_ && !observada_(d)) || ++n != alvo)
            return;
        // Read before the session ends, while the connection still reflects the unit of work.
        naUnidade_ = d.inTransaction();
        banco_.encerrarSessao(PQbackendPID(d.handle())); // gone for good before the statement is sent
    });
    trabalho();
    trocarGancho(conexao_, &db::Database::beforeStatement, nullptr);
    // With alvo 3 and only two accepted statements this is false, which lets a test raise alvo
    // from 1 until nothing is left to cut.
    return n >= alvo;
}

void CorteConexao::cortarNoCommit(bool gravado, const std::function<void()>& trabalho)
{
    auto feito = std::make_shared<bool>(false);
    const auto antes = [this, feito](db::Database& d) {
        // exchange returns the old value, so only the first accepted COMMIT is cut and a retry
        // goes through. The filter comes first, or a refused COMMIT would use up that one cut.
        if ((!observada_ || observada_(d)) && !std::exchange(*feito, true))
            banco_.encerrarSessao(PQbackendPID(d.handle()));
    };
    const auto depois = [this, feito](db::Database& d) {
        if ((observada_ && !observada_(d)) || std::exchange(*feito, true))
            return;
        // COMMIT has been sent but may still be running; an idle session shows the server has
        // finished it, so the loss falls after the commit.
        banco_.esperarOciosa(PQbackendPID(d.handle()));
        // The module's socket now reads the end of a connection whose peer
        // is gone; the server's answer, already sent, is never read, and the
        // server sees its session end.
        int par[2];
        // dup2 closes the real socket and puts the dead one under the same descriptor number,
        // which libpq goes on using unaware.
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, par) == 0) {
            ::close(par[1]);
            ::dup2(par[0], PQsocket(d.handle()));
            ::close(par[0]);
        }
    };
    // Just one of the two hooks is set per call, which decides the side of the commit the loss
    // falls on.
    if (gravado)
        trocarGancho(conexao_, &db::Database::commitSent, depois);
    else
        trocarGancho(conexao_, &db::Database::beforeCommit, antes);
    trabalho();
    trocarGancho(conexao_, &db::Database::beforeCommit, nullptr);
    trocarGancho(conexao_, &db::Database::commitSent, nullptr);
}

void CorteConexao::casosNoCommit()
{
    QTest::addColumn<bool>("gravado");
    QTest::newRow("gravou, resposta perdida") << true;
    QTest::newRow("não gravou") << false;
}
