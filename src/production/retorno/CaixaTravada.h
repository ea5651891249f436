#pragma once
// A box's row read under its lock, for the look at a return whose commit's
// answer was lost: the statement (binding ID_LOTE_ENTRADA, FOR UPDATE) waits
// for the session that still holds the row.
#include <QString>

namespace retorno {

// Whether the box is there, once its row is locked.
bool caixaTravada(const QString& sql, double idLoteEntrada);

} // namespace retorno
