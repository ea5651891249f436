#include "db/Database.h"

#include "common/Registro.h"
#include "common/Textos.h"
#include "db/DbError.h"

#include <QHash>
#include <libpq-fe.h>
#include <utility>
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
    if (!deferred_.empty()) {
        std::vector<Statement> agora(1);
        agora[0].text = sql.toUtf8();
        runTogether(agora);
        return;
    }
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
    // BEGIN goes with the transaction's first statement: a unit costs no
    // round trip of its own to start.
    Statement begin;
    begin.text = "BEGIN";
    deferred_.push_back(std::move(begin));
    beginDeferred_ = true;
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
    if (!commit || (beginDeferred_ && deferred_.size() == 1)) {
        // Writes not sent yet are undone by not sending them; a unit that
        // sent nothing has nothing to commit or undo.
        deferred_.clear();
        if (std::exchange(beginDeferred_, false))
            return;
    }
    checkUsable();
    const bool open = beginDeferred_ || PQtransactionStatus(conn_) != PQTRANS_IDLE;
    if (!commit) {
        if (open)
            execute(QStringLiteral("ROLLBACK"));
        return;
    }
    if (!open)
        raise(DbError(TextoBanco::tr("Não há transação aberta no banco de dados \"%1\"").arg(name_),
                      QStringLiteral("25P01")));
    PGresult* r = nullptr;
    if (deferred_.empty()) {
        r = sendCommit();
    } else {
        std::vector<Statement> nada;
        try {
            r = pipeline(nada, true);
        } catch (const DbError&) {
            // A deferred write failed and COMMIT did not run: the server's
            // transaction waits for its ROLLBACK.
            if (PQstatus(conn_) == CONNECTION_OK && PQtransactionStatus(conn_) != PQTRANS_IDLE)
                PQclear(PQexec(conn_, "ROLLBACK"));
            throw;
        }
    }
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

void Database::defer(Statement statement)
{
    // Only the thread that owns the transaction gets here holding the lock
    // with the flag set.
    if (!transactionHoldsLock_)
        raise(DbError(TextoBanco::tr("Não há transação aberta no banco de dados \"%1\"").arg(name_),
                      QStringLiteral("25P01")));
    deferred_.push_back(std::move(statement));
}

void Database::runTogether(std::vector<Statement>& statements) { pipeline(statements, false); }

// The connection stays in blocking mode: the answers of a unit's statements
// are a few bytes each, far less than the socket's buffers hold, so the
// server never waits for us to read while we still send.
PGresult* Database::pipeline(std::vector<Statement>& statements, bool commit)
{
    checkUsable();
    std::vector<Statement> all;
    all.swap(deferred_);
    beginDeferred_ = false;
    for (Statement& s : statements)
        all.push_back(std::move(s));
    if (commit) {
        if (beforeCommit)
            beforeCommit(*this);
        Statement c;
        c.text = "COMMIT";
        all.push_back(std::move(c));
    }

    // What each answer of the pipeline belongs to: a statement, or the
    // preparation sent in front of it.
    struct Answer {
        size_t statement;
        QByteArray preparedKey; // set for a preparation
        QByteArray preparedName;
    };
    std::vector<Answer> answers;
    QHash<QByteArray, QByteArray> preparing;
    bool sent = PQenterPipelineMode(conn_) == 1;
    // Once COMMIT is handed to libpq its bytes may leave with any flush, the
    // one that fails included: from then on the outcome is the server's.
    bool commitQueued = false;
    for (size_t i = 0; sent && i < all.size(); ++i) {
        const Statement& s = all[i];
        commitQueued = commit && i + 1 == all.size();
        const int n = int(s.types.size());
        const auto [values, lengths] = s.arguments();
        if (s.preparedKey.isEmpty()) {
            sent = PQsendQueryParams(conn_, s.text.constData(), n, s.types.data(), values.data(), lengths.data(),
                                     s.formats.data(), 0);
        } else {
            QByteArray name = prepared_.value(s.preparedKey, preparing.value(s.preparedKey));
            if (name.isEmpty()) {
                name = "desossa_q" + QByteArray::number(++preparedCount_);
                preparing.insert(s.preparedKey, name);
                sent = PQsendPrepare(conn_, name.constData(), s.text.constData(), n, s.types.data());
                answers.push_back({i, s.preparedKey, name});
            }
            sent = sent && PQsendQueryPrepared(conn_, name.constData(), n, values.data(), lengths.data(),
                                               s.formats.data(), 0);
        }
        answers.push_back({i, {}, {}});
    }
    sent = sent && PQpipelineSync(conn_);
    if (sent && commit && commitSent)
        commitSent(*this);

    // The first failure's answer, read once the connection's state is
    // known: a server that ended the session says so before the end arrives.
    PGresult* failed = nullptr;
    PGresult* commitResult = nullptr;
    bool lost = !sent;
    for (const Answer& a : answers) {
        if (lost)
            break;
        PGresult* r = PQgetResult(conn_);
        if (!r) {
            lost = true;
            break;
        }
        // Each statement's answers end with an empty one.
        while (PGresult* extra = PQgetResult(conn_))
            PQclear(extra);
        const auto status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_ABORTED) {
            PQclear(r);
        } else if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) {
            if (!failed)
                failed = r;
            else
                PQclear(r);
            lost = PQstatus(conn_) == CONNECTION_BAD;
        } else if (!a.preparedKey.isEmpty()) {
            prepared_.insert(a.preparedKey, a.preparedName);
            PQclear(r);
        } else if (commit && a.statement + 1 == all.size()) {
            commitResult = r;
        } else if (all[a.statement].receive) {
            all[a.statement].receive(r);
        } else {
            PQclear(r);
        }
    }
    if (!lost) {
        PGresult* sync = PQgetResult(conn_);
        lost = !sync || PQresultStatus(sync) != PGRES_PIPELINE_SYNC;
        if (sync)
            PQclear(sync);
    }
    if (!PQexitPipelineMode(conn_)) {
        while (PGresult* r = PQgetResult(conn_))
            PQclear(r);
        PQexitPipelineMode(conn_);
    }
    if (!lost && !failed)
        return commitResult;
    if (commitResult)
        PQclear(commitResult);
    const bool bad = lost || PQstatus(conn_) == CONNECTION_BAD;
    DbError error = errorOf(conn_, failed);
    if (failed)
        PQclear(failed);
    // Once COMMIT was on its way, the server may have committed before the
    // connection went: what happened is not known here.
    if (bad && commitQueued)
        error = DbError(conexaoPerdida(), QStringLiteral("08007"), error.technical());
    raise(error);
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
    return beginDeferred_ || s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

} // namespace db
