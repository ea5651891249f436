#include "db/Database.h"

#include "common/Registro.h"
#include "common/Textos.h"
#include "db/DbError.h"

#include <QHash>
#include <libpq-fe.h>
#include <poll.h>

namespace db {

namespace {
std::mutex registryMutex;
// Connections by lower-case name; the latest one made under a name answers to it.
QHash<QString, QList<Database*>>& registry()
{
    static QHash<QString, QList<Database*>> r;
    return r;
}

QString conexaoPerdida() { return TextoBanco::tr("Conexão com o banco de dados perdida"); }

QString field(PGresult* result, int code)
{
    return result ? QString::fromUtf8(PQresultErrorField(result, code)).trimmed() : QString();
}

// What the server said besides its primary message, one item per line.
QString technicalText(PGresult* result)
{
    QStringList lines;
    const struct {
        int code;
        const char* label;
    } items[] = {{PG_DIAG_MESSAGE_DETAIL, "DETAIL"}, {PG_DIAG_MESSAGE_HINT, "HINT"}, {PG_DIAG_CONTEXT, "CONTEXT"}};
    for (const auto& item : items) {
        const QString text = field(result, item.code);
        if (!text.isEmpty())
            lines << QString::fromLatin1(item.label) + QStringLiteral(": ") + text;
    }
    return lines.join(u'\n');
}

DbError errorOf(PGconn* conn, PGresult* result)
{
    const QString libpq = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    QString state = field(result, PG_DIAG_SQLSTATE);
    if (PQstatus(conn) == CONNECTION_BAD) {
        // The server's farewell (if it sent one) and libpq's own words.
        const QString server = field(result, PG_DIAG_MESSAGE_PRIMARY);
        const QString technical = server.isEmpty() || libpq.contains(server) ? libpq : server + u'\n' + libpq;
        return DbError(conexaoPerdida(), state.isEmpty() ? QStringLiteral("08006") : state, technical);
    }
    QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty() && result)
        message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (message.isEmpty())
        message = libpq;
    return DbError(message, state, technicalText(result));
}

} // namespace

void raise(const DbError& error)
{
    // Server texts only: statements and their parameters are never written.
    QString text = QStringLiteral("[%1] %2").arg(error.sqlState(), error.message());
    if (!error.technical().isEmpty())
        text += u'\n' + error.technical();
    qCWarning(lcDb).noquote() << text;
    throw error;
}

void throwIfFailed(PGconn* conn, PGresult* result)
{
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return;
    const DbError error = errorOf(conn, result);
    if (result)
        PQclear(result);
    raise(error);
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
        raise(DbError(TextoBanco::tr("Banco de dados \"%1\" não encontrado").arg(databaseName)));
    return *d;
}

void Database::open(const QString& conninfo)
{
    std::lock_guard g(mutex_);
    close();
    PGconn* c = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(c) != CONNECTION_OK) {
        // libpq's text names the server, never the password.
        const QString message = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQfinish(c);
        raise(DbError(message, QStringLiteral("08001")));
    }
    PQsetClientEncoding(c, "UTF8");
    conn_ = c;
    owned_ = true;
    prepared_.clear();
    if (afterConnect)
        afterConnect(*this);
}

void Database::attach(PGconn* handle)
{
    std::lock_guard g(mutex_);
    close();
    conn_ = handle;
    owned_ = false;
    prepared_.clear();
}

void Database::adopt(PGconn* handle)
{
    std::lock_guard g(mutex_);
    close();
    conn_ = handle;
    owned_ = true;
    prepared_.clear();
}

void Database::detach()
{
    std::lock_guard g(mutex_);
    if (owned_)
        return;
    abandonTransaction();
    deallocatePrepared();
    conn_ = nullptr;
}

void Database::close()
{
    std::lock_guard g(mutex_);
    abandonTransaction();
    if (conn_ && owned_)
        PQfinish(conn_);
    else
        deallocatePrepared();
    conn_ = nullptr;
    prepared_.clear();
    owned_ = false;
}

bool Database::reconnect()
{
    std::lock_guard g(mutex_);
    if (!conn_ || transactionHoldsLock_)
        return false;
    if (PQstatus(conn_) == CONNECTION_OK)
        return true;
    PQreset(conn_);
    prepared_.clear();
    if (PQstatus(conn_) != CONNECTION_OK) {
        qCWarning(lcDb).noquote() << QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        return false;
    }
    PQsetClientEncoding(conn_, "UTF8");
    // The server's session is new, whoever made the first one: it is prepared again.
    if (afterConnect)
        afterConnect(*this);
    return true;
}

// The host's session keeps nothing of ours: the statements we prepared in it go.
void Database::deallocatePrepared()
{
    if (conn_ && PQstatus(conn_) == CONNECTION_OK)
        for (const QByteArray& nome : std::as_const(prepared_))
            PQclear(PQexec(conn_, ("DEALLOCATE " + nome).constData()));
    prepared_.clear();
}

QByteArray Database::preparedName(const QByteArray& statement) const { return prepared_.value(statement); }

QByteArray Database::prepare(const QByteArray& statement, const QByteArray& text, int parameters, const unsigned* types)
{
    const QByteArray nome = "desossa_q" + QByteArray::number(++preparedCount_);
    PGresult* r = PQprepare(conn_, nome.constData(), text.constData(), parameters, types);
    throwIfFailed(conn_, r);
    PQclear(r);
    prepared_.insert(statement, nome);
    return nome;
}

QString Database::param(const QString& name) const
{
    const QString prefix = name + u'=';
    for (const QString& line : params_)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

void Database::checkUsable() const
{
    if (!conn_)
        raise(DbError(TextoBanco::tr("Banco de dados \"%1\" não está conectado").arg(name_)));
    if (PQstatus(conn_) == CONNECTION_BAD)
        raise(DbError(conexaoPerdida(), QStringLiteral("08006"), QString::fromUtf8(PQerrorMessage(conn_)).trimmed()));
}

void Database::ensureUsable()
{
    // A server that ended the session (a restart, a terminated backend) has
    // said so and closed the socket; reading what is there, without waiting,
    // lets libpq see it before a statement is sent into a dead connection.
    if (conn_ && !transactionHoldsLock_ && PQstatus(conn_) == CONNECTION_OK &&
        PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        // Anything that arrives on an idle session is most likely the
        // server's farewell, and the end of the connection follows it at
        // once: it is waited for a moment before the statement is sent.
        pollfd p{PQsocket(conn_), POLLIN, 0};
        for (int i = 0, espera = 0; i < 4 && ::poll(&p, 1, espera) > 0 && PQconsumeInput(conn_); ++i)
            espera = 200;
    }
    if (conn_ && PQstatus(conn_) == CONNECTION_BAD && !transactionHoldsLock_) {
        const auto now = std::chrono::steady_clock::now();
        if (lastFailedReconnect_ == std::chrono::steady_clock::time_point{} ||
            now - lastFailedReconnect_ >= std::chrono::seconds(1)) {
            qCInfo(lcDb).noquote() << QStringLiteral("Conexão \"%1\" perdida: conectando de novo").arg(name_);
            lastFailedReconnect_ = reconnect() ? std::chrono::steady_clock::time_point{} : now;
        }
    }
    checkUsable();
}

void Database::execute(const QString& sql)
{
    std::lock_guard g(mutex_);
    ensureUsable();
    PGresult* r = PQexec(conn_, sql.toUtf8().constData());
    throwIfFailed(conn_, r);
    PQclear(r);
}

void Database::startTransaction()
{
    std::unique_lock lock(mutex_);
    ensureUsable();
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE)
        raise(DbError(TextoBanco::tr("Já existe uma transação aberta no banco de dados \"%1\"").arg(name_),
                      QStringLiteral("25001")));
    execute(QStringLiteral("BEGIN"));
    // The lock now belongs to the transaction; commit or rollback gives it back.
    lock.release();
    transactionHoldsLock_ = true;
}

void Database::releaseTransactionLock()
{
    // Only the thread that holds the transaction's lock gets here with the flag set:
    // any other thread waits on the lock before it can read it.
    if (transactionHoldsLock_) {
        transactionHoldsLock_ = false;
        mutex_.unlock();
    }
}

void Database::commit() { endTransaction(true); }
void Database::rollback() { endTransaction(false); }

void Database::endTransaction(bool commit)
{
    std::lock_guard g(mutex_);
    // Whatever the outcome, the transaction is over: the server either
    // committed it or rolled it back, or the connection is gone.
    struct Release {
        Database& d;
        ~Release() { d.releaseTransactionLock(); }
    } release{*this};
    checkUsable();
    const bool open = PQtransactionStatus(conn_) != PQTRANS_IDLE;
    if (!commit) {
        if (open)
            execute(QStringLiteral("ROLLBACK"));
        return;
    }
    if (!open)
        raise(DbError(TextoBanco::tr("Não há transação aberta no banco de dados \"%1\"").arg(name_),
                      QStringLiteral("25P01")));
    PGresult* r = sendCommit();
    throwIfFailed(conn_, r);
    const QByteArray status = PQcmdStatus(r);
    PQclear(r);
    // A transaction in which a statement failed ends with ROLLBACK, not with an error.
    if (status != "COMMIT")
        raise(DbError(TextoBanco::tr("A transação foi desfeita pelo banco de dados: nada foi gravado"),
                      QStringLiteral("25P02"),
                      QStringLiteral("COMMIT answered with %1").arg(QString::fromLatin1(status))));
}

PGresult* Database::sendCommit()
{
    if (beforeCommit)
        beforeCommit(*this);
    PGresult* last = nullptr;
    if (PQsendQuery(conn_, "COMMIT")) {
        if (commitSent)
            commitSent(*this);
        while (PGresult* r = PQgetResult(conn_)) {
            if (last)
                PQclear(last);
            last = r;
        }
    }
    if (PQstatus(conn_) == CONNECTION_BAD) {
        // The server may have committed before the connection went: what
        // happened is not known here, and is never guessed.
        const QString technical = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        if (last)
            PQclear(last);
        raise(DbError(conexaoPerdida(), QStringLiteral("08007"), technical));
    }
    return last;
}

void Database::abandonTransaction()
{
    if (!transactionHoldsLock_)
        return;
    try {
        rollback();
    } catch (const DbError&) {
        // Already logged; a lost connection has no transaction left to undo.
    }
}

bool Database::inTransaction() const
{
    std::lock_guard g(mutex_);
    if (!conn_)
        return false;
    const auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace db
