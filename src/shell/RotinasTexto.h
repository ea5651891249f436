#pragma once
#include <QString>

class QWidget;
namespace db { class Query; }

// The terminal's name in capitals: the terminal-server client's name from
// "ClientName", or this computer's name when that is absent or unusable.
QString NomeEstacao();
QString NomeEstacao(const QString& clientName, const QString& nomeComputador);
// Hexadecimal digits, two per byte, read as UTF-16 little-endian text.
QString HexParaTexto(const QString& hex);
// Replaces every occurrence, left to right, never rescanning inserted text.
QString SubstituiTexto(const QString& texto, const QString& busca, const QString& troca);
// SubstituiTexto on each line of the query's statement.
void SubstituiTextoSQL(db::Query& query, const QString& busca, const QString& troca);
// Enables or disables the data controls of a container, recursively.
void HabilitaControles(QWidget* container, bool habilita);
