#pragma once
// What the measures share about their sessions: the address of a plant's
// database for a login, the round trips a piece of work costs there, and the
// quiet of the offscreen platform.
#include <QString>
#include <functional>

typedef struct pg_conn PGconn;

// The superuser's address on the private cluster with another database and login.
QString conninfoBanco(const QString& banco, const QString& usuario);

// The messages the client sends on the connection that each wait for the
// server's answer while the work runs: one per statement, whether sent with
// parameters (ending in a Sync) or as plain text (BEGIN, COMMIT).
int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho);

// The offscreen platform's notes on every window shown say nothing about the
// figures: they are dropped, every other message goes on as before.
void calarNotasOffscreen();

// What a measure of the screen sets before its application is made: the
// offscreen platform unless another is asked for, the demo plant's terminal
// (so the screen finds its scale row as on the floor), and the offscreen
// platform's notes dropped.
void prepararProgramaTela();
