#pragma once
// The marks a second copy leaves: SEGUNDA_VIA on the box and one row per
// copy in ZENTA_PCP.SEGUNDA_VIA with its motive and terminal.
#include "db/Value.h"

#include <QString>

namespace etiquetaProducao {

// Marks the box of that number and records the copy, both or neither; true
// when the box was already marked (an earlier copy of it printed).
bool RegistrarSegundaVia(const QString& numeroCaixa, const db::Value& idLoteEntrada, const db::Value& idMotivo,
                         const QString& nomeTerminal, const QString& databaseName);
// Takes the mark back from the box (the recorded copy stays).
void DesmarcarSegundaVia(const QString& numeroCaixa, const QString& databaseName);

} // namespace etiquetaProducao
