#include "db/Database.h"

#include "db/DbError.h"

#include <QHash>
#include <libpq-fe.h>

namespace db {

namespace {
std::mutex registryMutex;
// Connections by lower-case name; the latest one made under a name answers to it.
QHash<QString, QList<Database*>>& registry()
{
    static QHash<QString, QList<Database*>> r;
    return r;
}
} // namespace

void throwIfFailed(PGconn* conn, PGresult* result)
{
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return;
    QString message;
    QString state;
    if (result) {
        message = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        state = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        if (message.isEmpty())
            message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
        PQclear(result);
    } else {
        message = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    }
    throw DbError(message, state);
}

Database::Database(const QString& databaseName) : name_(databaseName)
{
    std::lock_guard g(registryMutex);
    registry()[name_.toLower()].append(this);
}

Database::~Database()
{
    close();
    std::lock_guard g(registryMutex);
    auto it = registry().find(name_.toLower());
    if (it != registry().end()) {
        it->removeAll(this);
        if (it->isEmpty())
            registry().erase(it);
    }
}

Database* Database::find(const QString& databaseName)
{
    std::lock_guard g(registryMutex);
    const auto it = registry().constFind(databaseName.toLower());
    return it == registry().constEnd() ? nullptr : it->last();
}

Database& Database::byName(const QString& databaseName)
{
    Database* d = find(databaseName);
    if (!d)
        throw DbError(QStringLiteral("Banco de dados \"%1\" não encontrado").arg(databaseName));
    return *d;
}

void Database::open(const QString& conninfo)
{
    std::lock_guard g(mutex_);
    close();
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        throw DbError(message, QStringLiteral("08001"));
    }
    PQsetClientEncoding(c, "UTF8");
    conn_ = c;
    owned_ = true;
    if (afterConnect)
        afterConnect(*this);
}

void Database::attach(PGconn* handle)
{
    std::lock_guard g(mutex_);
    close();
    conn_ = handle;
    owned_ = false;
}

void Database::adopt(PGconn* handle)
{
    std::lock_guard g(mutex_);
    close();
    conn_ = handle;
    owned_ = true;
}

void Database::detach()
{
    std::lock_guard g(mutex_);
    if (!owned_)
        conn_ = nullptr;
}

void Database::close()
{
    std::lock_guard g(mutex_);
    if (conn_ && owned_)
        PQfinish(conn_);
    conn_ = nullptr;
    owned_ = false;
}

QString Database::param(const QString& name) const
{
    const QString prefix = name + u'=';
    for (const QString& line : params_)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void Database::execute(const QString& sql)
{
    std::lock_guard g(mutex_);
    if (!conn_)
        throw DbError(QStringLiteral("Banco de dados \"%1\" não está conectado").arg(name_));
    PGresult* r = PQexec(conn_, sql.toUtf8().constData());
    throwIfFailed(conn_, r);
    PQclear(r);
}

void Database::startTransaction() { execute(QStringLiteral("BEGIN")); }
void Database::commit() { execute(QStringLiteral("COMMIT")); }
void Database::rollback() { execute(QStringLiteral("ROLLBACK")); }

bool Database::inTransaction() const
{
    if (!conn_)
        return false;
    const auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace db
