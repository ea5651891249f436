#pragma once
// The marker lines list windows and the search dialog keep in their statements,
// and the edits made at them. Column names come only from a result's own
// columns and are always quoted; values are never written into the text.
#include <QString>
#include <QStringList>

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// A column name as a quoted identifier (inner double quotes doubled).
QString IdentificadorSql(const QString& nome);
// Index of the last line holding the text; -1 when none does.
int UltimaLinhaCom(const QStringList& sql, const QString& texto);
// Re-orders by the column: drops the last ORDER BY marker and what follows it
// (when found past the first line; otherwise a WHERE marker is appended), then
// appends the marker and "ORDER BY" the column.
void OrdenaPorColuna(QStringList& sql, const QString& coluna);
// Replaces what lies between the last WHERE and ORDER BY markers with the
// marker and "WHERE " + condicao (no condition when it is empty).
void AplicaCondicaoWhere(QStringList& sql, const QString& condicao);
// A value for LIKE with its wildcards and escape character taken literally,
// for a pattern compared with ClausulaEscapeLike().
QString EscapaLike(const QString& valor);
// " ESCAPE " and the escape character of EscapaLike, as a literal.
QString ClausulaEscapeLike();

// One of the module's own constants (a mask, a label's fixed text) as an SQL
// string literal that reads the same whatever the session's
// standard_conforming_strings: E'...' with quotes and backslashes doubled.
// Text typed or read by a device is never written into a statement; it is bound.
QString LiteralSql(const QString& texto);
