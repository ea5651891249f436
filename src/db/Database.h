#pragma once
// One connection to the host database. It either opens a connection of its
// own (libpq connection string) or is attached to the host's open PGconn,
// which it then never closes. Statements find it by its database name,
// matched without regard to case.
#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace db {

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
    void detach();
    void close();
    bool connected() const { return conn_ != nullptr; }
    PGconn* handle() const { return conn_; }

    // Connection parameters as lines "NAME=value"; value() reads one of them.
    QStringList& params() { return params_; }
    QString param(const QString& name) const;

    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Serialises use of the connection across threads; every statement takes
    // it, and a thread running several statements as a unit may hold it.
    std::recursive_mutex& mutex() { return mutex_; }

    std::function<void(Database&)> afterConnect;

    static Database* find(const QString& databaseName);
    static Database& byName(const QString& databaseName); // throws when unknown

    // Runs a statement without parameters or results (BEGIN, SET ROLE, ...).
    void execute(const QString& sql);

private:
    QString name_;
    PGconn* conn_ = nullptr;
    bool owned_ = false;
    QStringList params_;
    std::recursive_mutex mutex_;
};

// Throws DbError when the server reported an error for this result, taking
// its message and SQLSTATE; clears the result in that case.
void throwIfFailed(PGconn* conn, PGresult* result);

} // namespace db
