#pragma once
// Ends the host application: every process of this user's session that runs
// the same program as this one, this one last. Nothing else is touched.
#include <QList>

// The other processes that would be ended (for a confirmation or a test).
QList<qint64> ProcessosDaAplicacao();
[[noreturn]] void EncerrarAplicacao();
