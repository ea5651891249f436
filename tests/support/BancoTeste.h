#pragma once
// A fresh copy of the test plant for one test program: a database made from
// the loaded template, dropped again at the end. The connection "Data_Base"
// is opened as the demo operator, with the session prepared as the host does.
#include "db/Database.h"

#include <QString>
#include <functional>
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
    // Ends a session from the server's side (pg_terminate_backend) and waits
    // until it is gone for good.
    void encerrarSessao(int pid) const;
    // The database refuses every new session, as a server that is down does
    // for the terminal, and its sessions end; or it takes sessions again.
    void aceitarConexoes(bool aceita) const;
    // Waits until the session is idle, its last statement over and answered.
    void esperarOciosa(int pid) const;
    // Runs a statement on the module's connection.
    void executar(const QString& sql);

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

// A demo role's password: the environment variable when set, else the demo's default.
QString senha(const char* variavel, const char* padrao);

// The module's connection watched statement by statement, for the tests of a
// connection lost in the middle of a unit of work: counts the statements a
// unit sends, or terminates the backend from another session just before one
// of them. Sessions made again are prepared as the host prepares its own;
// all is undone when it goes. With `observada`, only the statements it
// accepts are counted (and cut).
class CorteConexao {
public:
    using Filtro = std::function<bool(db::Database&)>;
    explicit CorteConexao(const BancoTeste& banco, Filtro observada = {});
    ~CorteConexao();
    CorteConexao(const CorteConexao&) = delete;
    CorteConexao& operator=(const CorteConexao&) = delete;

    // How many statements the work sends.
    int contar(const std::function<void()>& trabalho);
    // Runs the work with the connection cut before its statement number alvo;
    // false when it sent fewer statements (nothing was cut).
    bool cortarEm(int alvo, const std::function<void()>& trabalho);
    // Whether the statement last cut was sent inside a transaction: outside
    // one, the statement runs on a session made again and nothing is lost.
    bool cortadaNaUnidade() const { return naUnidade_; }
    // Runs the work with the connection lost at its first COMMIT: with
    // `gravado`, once the server committed and answered (the answer never
    // reaches the module); without it, before COMMIT reaches the server.
    void cortarNoCommit(bool gravado, const std::function<void()>& trabalho);
    // Both ways, as a data-driven test's rows: its column "gravado".
    static void casosNoCommit();

private:
    const BancoTeste& banco_;
    db::Database& conexao_;
    Filtro observada_;
    bool naUnidade_ = false;
};
