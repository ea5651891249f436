#include "BancoTeste.h"

#include "db/Query.h"
#include "host/ClusterAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <libpq-fe.h>
#include <stdexcept>

namespace {

QString valorConninfo(const QString& conninfo, const QString& chave)
{
    const QRegularExpression re(QStringLiteral("(?:^|\\s)%1=(\\S+)").arg(chave));
    return re.match(conninfo).captured(1);
}

void executarEm(PGconn* conn, const QString& sql)
{
    PGresult* r = PQexec(conn, sql.toUtf8().constData());
    const auto status = PQresultStatus(r);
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
        PQfinish(conn);
        throw std::runtime_error(("sem conexão (" + conninfo + "): " + erro).toStdString());
    }
    return conn;
}

} // namespace

namespace {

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
    return v.isEmpty() ? QString::fromLatin1(padrao) : v;
}

void prepararSessaoHost(PGconn* conn, int empresa)
{
    executarEm(conn, QStringLiteral("CALL zenta.set_nls_parameters()"));
    executarEm(conn, QStringLiteral("CALL zenta.pkg_zenta__set_empresa(%1)").arg(empresa));
}

BancoTeste::BancoTeste(const QString& nome, Durabilidade durabilidade)
{
    QString base = nome.isEmpty() ? QCoreApplication::applicationName() : nome;
    nome_ = QStringLiteral("t_") + base.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9_]")), QStringLiteral("_"));
    if (cluster::conninfoAdmin().isEmpty())
        qFatal("O cluster privado não está iniciado (scripts/pg.sh start)");
    PGconn* adminConn = conectar(cluster::conninfoAdmin());
    executarEm(adminConn, QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(nome_));
    executarEm(adminConn, QStringLiteral("CREATE DATABASE %1 TEMPLATE desossa_tpl").arg(nome_));
    // The cluster is durable; a test's own database need not be (nothing on
    // it outlives a crash of the server), except where the test crashes it.
    if (durabilidade == Durabilidade::Rapida)
        executarEm(adminConn, QStringLiteral("ALTER DATABASE %1 SET synchronous_commit = off").arg(nome_));
    PQfinish(adminConn);
    // A copied database's sequences carry the template's values fetched
    // ahead without a WAL record of their own: a standby replaying the copy
    // would hand the same keys out again after a failover. setval logs each.
    if (durabilidade == Durabilidade::Duravel)
        admin(QStringLiteral("DO $$ DECLARE s regclass; v bigint; chamada boolean; BEGIN"
                             " FOR s IN SELECT oid FROM pg_class WHERE relkind = 'S' AND relpersistence = 'p' LOOP"
                             "   EXECUTE format('SELECT last_value, is_called FROM %s', s) INTO v, chamada;"
                             "   PERFORM setval(s, v, chamada);"
                             " END LOOP; END $$"));
    admin(QStringLiteral("CALL zenta.demo_trazer_para_hoje()")); // the demo plant's days follow the calendar

    database_ = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    database_->open(conninfo());
    prepararSessaoHost(database_->handle());
}

BancoTeste::~BancoTeste()
{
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

void BancoTeste::admin(const QString& sql) const
{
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
    conexao_.afterConnect = [](db::Database& d) { prepararSessaoHost(d.handle()); };
}

CorteConexao::~CorteConexao()
{
    conexao_.beforeStatement = nullptr;
    conexao_.afterConnect = nullptr;
}

int CorteConexao::contar(const std::function<void()>& trabalho)
{
    int enviados = 0;
    conexao_.beforeStatement = [&](db::Database& d) {
        if (!observada_ || observada_(d))
            ++enviados;
    };
    trabalho();
    conexao_.beforeStatement = nullptr;
    return enviados;
}

bool CorteConexao::cortarEm(int alvo, const std::function<void()>& trabalho)
{
    int n = 0;
    naUnidade_ = false;
    conexao_.beforeStatement = [&](db::Database& d) {
        if ((observada_ && !observada_(d)) || ++n != alvo)
            return;
        naUnidade_ = d.inTransaction();
        banco_.encerrarSessao(PQbackendPID(d.handle())); // gone for good before the statement is sent
    };
    trabalho();
    conexao_.beforeStatement = nullptr;
    return n >= alvo;
}
