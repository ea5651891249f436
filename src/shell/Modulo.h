#pragma once
// The module's life: load, DBSync, Ex_F_PesagemDesossa and LibExit, and the
// module-wide globals other windows reach directly.
#include <QDateTime>
#include <QPointer>

typedef struct pg_conn PGconn;
class TDataModule_Library;
class TF_PesagemDesossa;
class QWidget;

// Globals created at load and freed by LibExit.
extern TDataModule_Library* DataModule_Library;
// The weighing list while it is open.
extern QPointer<TF_PesagemDesossa> F_PesagemDesossa;

namespace modulo {

// Creates the load-time globals once; makes sure an application object exists.
void Carregar();
bool Carregado();
void DBSync(PGconn* handle);
void Ex_F_PesagemDesossa(bool modal);
void LibExit();

// True when the two clocks differ by more than 3 hours either way.
bool RelogioDivergente(const QDateTime& servidor, const QDateTime& local);

} // namespace modulo
