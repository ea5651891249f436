#pragma once
// Another terminal on a session of its own: it changes rows inside a
// transaction of its own and commits it as soon as the module's connection
// waits on one of them, so the module meets the change in the middle of its
// unit (it had read the rows before they changed).
#include "BancoTeste.h"

#include <QStringList>
#include <QtGlobal>
#include <atomic>
#include <chrono>
#include <libpq-fe.h>
#include <thread>

class OutroTerminal {
public:
    explicit OutroTerminal(const BancoTeste& banco) : sessao_(banco.novaSessao()), observador_(banco.novaSessao()) {}
    ~OutroTerminal()
    {
        terminar();
        PQfinish(sessao_);
        PQfinish(observador_);
    }
    OutroTerminal(const OutroTerminal&) = delete;
    OutroTerminal& operator=(const OutroTerminal&) = delete;

    // A statement on the other terminal's session; its first value, or the error's text.
    static QByteArray executa(PGconn* conn, const QString& sql)
    {
        PGresult* r = PQexec(conn, sql.toUtf8().constData());
        const bool falhou = PQresultStatus(r) == PGRES_FATAL_ERROR;
        const QByteArray v = falhou ? QByteArray(PQresultErrorMessage(r))
                             : PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        if (falhou)
            qWarning("%s: %s", qPrintable(sql), v.constData());
        return v;
    }

    // Runs the statements in a transaction left open, committed by another
    // thread once the module's connection waits on a lock.
    void alteraAteOModuloEsperar(const QStringList& comandos)
    {
        executa(sessao_, QStringLiteral("BEGIN"));
        for (const QString& c : comandos)
            executa(sessao_, c);
        const int pid = PQbackendPID(db::Database::byName(QStringLiteral("Data_Base")).handle());
        comita_ = std::thread([this, pid] {
            // Bounded: a module that never waits does not hang the test.
            for (int i = 0; i < 3000 && !esperou_; ++i) {
                esperou_ = executa(observador_, QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1"
                                                               " AND wait_event_type = 'Lock'").arg(pid)) == "1";
                if (!esperou_)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            executa(sessao_, QStringLiteral("COMMIT"));
        });
    }
    // The transaction committed; whether the module waited on it.
    bool terminar()
    {
        if (comita_.joinable())
            comita_.join();
        return esperou_;
    }

private:
    PGconn* sessao_;
    PGconn* observador_;
    std::thread comita_;
    std::atomic<bool> esperou_{false};
};
