#pragma once
// The messages the simulated scale sends, one per layout.
#include <QByteArray>
#include <QString>

enum class Layout { Generico, Toledo, Lider, Digitron };

bool LayoutDoNome(const QString& nome, Layout* layout);

struct Leitura {
    double peso = 0;        // kg
    bool estavel = true;
};

struct Simbolos {
    char estavel = 'E';
    char instavel = 'I';
};

// STX ... ETX, weight in grams (3 implied decimals):
//   generic   STX, stability, "012,345" (7 characters), ETX
//   TOLEDO    STX, '0', stability, '0', "012345", "000000" (tare), ETX
//   LIDER     STX, "012345", stability, ETX
//   DIGITRON  STX, stability, "  12345" (7 characters, spaces in front), ETX
QByteArray Quadro(Layout layout, const Leitura& leitura, const Simbolos& simbolos);
