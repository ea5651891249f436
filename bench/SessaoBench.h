#pragma once
// What the measures share about their sessions: the address of a plant's
// database for a login, and the round trips a piece of work costs there.
#include <QString>
#include <functional>

typedef struct pg_conn PGconn;

// The superuser's address on the private cluster with another database and login.
QString conninfoBanco(const QString& banco, const QString& usuario);

// The messages the client sends on the connection that each wait for the
// server's answer (one Sync per statement) while the work runs.
int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho);
