#pragma once
// What the measures share about their sessions: the address of a plant's
// database for a login, the round trips a piece of work costs there, and the
// quiet of the offscreen platform.
#include <QString>
#include <functional>

typedef struct pg_conn PGconn;

// The superuser's address on the private cluster with another database and login.
QString conninfoBanco(const QString& banco, const QString& usuario);

// The address the module's own session uses: the plant's database as `usuario`,
// through the delaying relay when the bench put one in front of the cluster
// (BENCH_ATRASO_DB, the relay's host, port and password file), straight
// otherwise. The bench's checks and setup keep their direct sessions.
QString conninfoModulo(const QString& banco, const QString& usuario);

// The round trip the relay adds, in ms (BENCH_RTT_MS; 0 without a relay).
double idaEVoltaAdicionadaMs();

// A latency target at the added round trip: a missed target says FAIL and
// fails the run, unless BENCH_RTT_ESTRITO=0 asks only for the figures.
bool metaDeLatenciaObrigatoria();

// One screen measure over the network: its median and its round trips,
// and, when the relay adds the 20 ms the targets are set at, PASS/FAIL
// against them (ms, round trips; 0 where there is none). Returns 1 when a
// target was missed and the run must fail for it, 0 otherwise.
int imprimirMedidaRede(const char* nome, double medianaMs, double idas, double metaMs, double metaIdas);

// The messages the client sends on the connection that each wait for the
// server's answer while the work runs: one per statement, whether sent with
// parameters (ending in a Sync) or as plain text (BEGIN, COMMIT).
int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho);
// Within such work: what the connection sends from now on is not counted
// (a measure that ends before its work does, as a screen shown before it closes).
void encerrarContagem(PGconn* conexao);

// The offscreen platform's notes on every window shown say nothing about the
// figures: they are dropped, every other message goes on as before.
void calarNotasOffscreen();

// What a measure of the screen sets before its application is made: the
// offscreen platform unless another is asked for, the demo plant's terminal
// (so the screen finds its scale row as on the floor), and the offscreen
// platform's notes dropped.
void prepararProgramaTela();
