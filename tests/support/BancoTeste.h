#pragma once
// A fresh copy of the test plant for one test program: a database made from
// the loaded template, dropped again at the end. The connection "Data_Base"
// is opened as the demo operator, with the session prepared as the host does.
#include "db/Database.h"

#include <QString>
#include <memory>

class BancoTeste {
public:
    explicit BancoTeste(const QString& nome = {});
    ~BancoTeste();

    const QString& nome() const { return nome_; }
    // libpq connection string of this database for the given login, over the
    // unix socket (no password) or over TCP (password checked by the server).
    QString conninfo(const QString& usuario = QStringLiteral("operador")) const;
    QString conninfoTcp(const QString& usuario, const QString& senha) const;

    // The module's shared connection, when the test did not hand it to the module.
    db::Database& database() { return *database_; }
    // A second connection of its own (another session), prepared like the first.
    PGconn* novaSessao(const QString& usuario = QStringLiteral("operador")) const;

    // libpq connection string of the cluster's superuser on this database.
    QString conninfoAdmin() const;
    // Runs a statement as the cluster's superuser on this database (fixtures).
    void admin(const QString& sql) const;
    // Runs a statement on the module's connection.
    void executar(const QString& sql);
    // The server ends the session of that backend (pg_terminate_backend);
    // returns once the backend is gone for good.
    void derrubarSessao(int pid) const;

private:
    QString nome_;
    std::unique_ptr<db::Database> database_;
};

// The number a statement returns (a count) on the module's connection.
qint64 contar(const QString& sql);
// The number a statement returns (a sum) on the module's connection.
double numero(const QString& sql);

// Prepares a session as the host does: NLS parameters and company 1.
void prepararSessaoHost(PGconn* conn, int empresa = 1);
