#pragma once
// The plant's integrity audit (db/auditoria.sql) on a test's database: what
// every screen test program checks when it ends, so that no workflow, fault
// or fixture leaves a box consumed twice, a number given twice, a weighing
// without its stock movement (or the reverse) or a balance that does not add up.
#include <QString>
#include <QStringList>

class BancoTeste;

namespace auditoria {

// The statement of db/auditoria.sql, as make audit runs it.
QString sql();
// Every breach the audit finds, one line each; empty when the plant is whole.
// Runs as the superuser in a read-only session, beside the module's connection.
QStringList violacoes(const BancoTeste& banco);
// Fails the running test with the breaches found, if any.
void verificar(const BancoTeste& banco);

} // namespace auditoria
