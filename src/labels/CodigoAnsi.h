#pragma once
// The ANSI code page of the plant's workstations (Windows-1252), in which
// print files are written and read and the screen's direct prints go out.
// A character the code page lacks becomes "?".
#include <QByteArray>
#include <QString>

namespace CodigoAnsi {

QByteArray codificar(const QString& texto);
QString decodificar(const QByteArray& dados);

} // namespace CodigoAnsi
