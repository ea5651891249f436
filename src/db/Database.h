#pragma once
// One connection to the host database. It either opens a connection of its
// own (libpq connection string) or is attached to the host's open PGconn,
// which it then never closes. Statements find it by its database name,
// matched without regard to case.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace db {

class DbError;

class Database {
public:
    explicit Database(const QString& databaseName);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& databaseName() const { return name_; }

    // Opens a connection of its own; runs afterConnect when set. Throws DbError.
    void open(const QString& conninfo);
    // Takes an open connection made elsewhere and owns it from now on.
    void adopt(PGconn* handle);
    // Uses the host's connection without owning it; afterConnect does not run.
    void attach(PGconn* handle);
    // Lets go of the host's connection; a transaction of ours still open on
    // it is rolled back first, so the host never inherits half a unit.
    void detach();
    void close();
    // A connection the server dropped is made again with its own parameters
    // (afterConnect runs, the session being new); false when it is still down.
    // Outside a transaction only.
    bool reconnect();
    bool connected() const { return conn_ != nullptr; }
    PGconn* handle() const { return conn_; }

    // Connection parameters as lines "NAME=value"; value() reads one of them.
    QStringList& params() { return params_; }
    QString param(const QString& name) const;

    // A transaction owns the connection from start to end: statements of
    // the thread that started it run inside it, statements of any other
    // thread wait until it is committed or rolled back. A transaction is
    // never started inside another one (ours or the host's): that throws,
    // as does a commit that the server did not carry out. A connection lost
    // once COMMIT was on its way throws with SQLSTATE 08007 (the server may
    // or may not have committed): only a look at the data on a new session
    // tells which.
    void startTransaction();
    void commit();
    void rollback();
    // Waits while another thread's transaction is open.
    bool inTransaction() const;

    // Serialises use of the connection across threads; every statement takes
    // it, and an open transaction holds it until it ends.
    std::recursive_mutex& mutex() const { return mutex_; }

    std::function<void(Database&)> afterConnect;
    // Called before each statement of a query is sent (tests interrupt a
    // unit there); the statement's text is never passed on.
    std::function<void(Database&)> beforeStatement;
    // Called just before COMMIT is sent, and once it was sent and before its
    // answer is read (tests lose the connection there).
    std::function<void(Database&)> beforeCommit;
    std::function<void(Database&)> commitSent;

    static Database* find(const QString& databaseName);
    static Database& byName(const QString& databaseName); // throws when unknown

    // Runs a statement without parameters or results (BEGIN, SET ROLE, ...).
    void execute(const QString& sql);

    // Throws unless a statement can be sent: connected, connection not lost.
    // The caller holds the lock.
    void checkUsable() const;
    // As checkUsable, but a connection the server dropped while no
    // transaction of ours was open is made again first: a statement on its
    // own loses nothing by running on a new session, so the terminal
    // recovers by itself when the server is back. Inside a transaction the
    // loss stands, and the unit fails whole. A failed attempt is not
    // repeated for a second, so a server that is down does not hold every
    // statement up for a connection attempt. The caller holds the lock.
    void ensureUsable();

    // A statement as it is sent in a pipeline: its text, its parameters
    // already in the server's text form, and what takes its result.
    struct Statement {
        QByteArray text;
        std::vector<unsigned> types;
        std::vector<QByteArray> values;
        std::vector<bool> nulls;
        std::vector<int> formats;
        // Set for a statement run by name: its text and parameter types,
        // prepared in the same round trip when the session has not got it.
        QByteArray preparedKey;
        // Takes the result (and owns it); none: the result is only checked.
        std::function<void(PGresult*)> receive;

        // The parameters as libpq takes them; they point into this statement.
        struct Arguments {
            std::vector<const char*> values;
            std::vector<int> lengths;
        };
        Arguments arguments() const
        {
            const size_t n = types.size();
            Arguments a{std::vector<const char*>(n, nullptr), std::vector<int>(n, 0)};
            for (size_t p = 0; p < n; ++p)
                if (!nulls[p]) {
                    a.values[p] = values[p].constData();
                    a.lengths[p] = int(values[p].size());
                }
            return a;
        }
    };
    // Queues a statement without rows of its own to go with the connection's
    // next statement: inside a transaction of this thread only (the caller
    // holds the lock). Its failure is thrown by that statement, and the
    // transaction then can only roll back.
    void defer(Statement statement);
    bool hasDeferred() const { return !deferred_.empty(); }
    // True when this thread's transaction owns the connection (the caller
    // holds the lock, so no other thread's can).
    bool holdsTransaction() const { return transactionHoldsLock_; }
    // Sends what is deferred and these statements in libpq's pipeline mode,
    // with one synchronisation point: one round trip for all of them, each
    // result going to its statement in order. The first failure is thrown
    // once every answer was read; the statements after it did not run
    // (outside a transaction, none of them did: they ran as one). The caller
    // holds the lock.
    void runTogether(std::vector<Statement>& statements);

    // The name a statement (text and parameter types) was prepared under in
    // this connection's session; empty when it was not. A new session (open,
    // attach, reconnect) has none. The caller holds the lock.
    QByteArray preparedName(const QByteArray& statement) const;
    // Prepares the statement in the session; its name. Throws DbError.
    QByteArray prepare(const QByteArray& statement, const QByteArray& text, int parameters, const unsigned* types);
    // Forgets the session's prepared statements (the host discarded them).
    void forgetPrepared() { prepared_.clear(); }

private:
    void endTransaction(bool commit);
    // Sends COMMIT and reads its answer; throws 08007 when the connection went meanwhile.
    PGresult* sendCommit();
    // Sends the deferred statements and then these; with commit, COMMIT
    // follows them and its result is returned (the hooks of a commit run).
    PGresult* pipeline(std::vector<Statement>& statements, bool commit);
    void sendDeferredBegin();
    // Gives back the lock an open transaction of this thread holds.
    void releaseTransactionLock();
    void abandonTransaction();
    void deallocatePrepared();

    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    bool transactionHoldsLock_ = false;
    // BEGIN waits for the transaction's first statement, to travel with it.
    bool beginDeferred_ = false;
    std::vector<Statement> deferred_;
    std::chrono::steady_clock::time_point lastFailedReconnect_{};
    QStringList params_;
    mutable std::recursive_mutex mutex_;
    QHash<QByteArray, QByteArray> prepared_; // statement -> its name in the session
    quint64 preparedCount_ = 0;
};

// Throws DbError when the server reported an error for this result (or the
// connection was lost), taking its message, SQLSTATE, DETAIL, HINT and
// CONTEXT; clears the result in that case. The failure goes to the log.
void throwIfFailed(PGconn* conn, PGresult* result);

// Writes the failure to the database log and throws it.
[[noreturn]] void raise(const DbError& error);

} // namespace db
