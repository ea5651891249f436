#pragma once
// The messages a simulated scale sends, one per layout: the scale simulator's,
// and those the tests and benchmarks write to a pseudo-terminal or hand to a
// screen. Header-only, as PtySimulado is.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quadroBalanca {

enum class Layout { Generico, Toledo, Lider, Digitron };

struct Leitura {
    double peso = 0;        // kg
    bool estavel = true;
};

struct Simbolos {
    char estavel = 'E';
    char instavel = 'I';
};

inline bool LayoutDoNome(const QString& nome, Layout* layout)
{
    const QString n = nome.trimmed().toLower();
    if (n == u"generico" || n == u"genérico") *layout = Layout::Generico;
    else if (n == u"toledo") *layout = Layout::Toledo;
    else if (n == u"lider") *layout = Layout::Lider;
    else if (n == u"digitron") *layout = Layout::Digitron;
    else return false;
    return true;
}

// STX ... ETX, weight in grams (3 implied decimals):
//   generic   STX, stability, "012,345" (7 characters), ETX
//   TOLEDO    STX, '0', stability, '0', "012345", "000000" (tare), ETX
//   LIDER     STX, "012345", stability, ETX
//   DIGITRON  STX, stability, "  12345" (7 characters, spaces in front), ETX
inline QByteArray Quadro(Layout layout, const Leitura& leitura, const Simbolos& simbolos = {})
{
    const long gramas = std::lround(leitura.peso * 1000.0);
    const long absoluto = std::min(std::labs(gramas), 999999L);
    const char estab = leitura.estavel ? simbolos.estavel : simbolos.instavel;
    char campo[32];
    QByteArray q("\x02");
    switch (layout) {
    case Layout::Generico:
        if (gramas < 0)
            std::snprintf(campo, sizeof campo, "-%02ld,%03ld", std::min(absoluto / 1000, 99L), absoluto % 1000);
        else
            std::snprintf(campo, sizeof campo, "%03ld,%03ld", absoluto / 1000, absoluto % 1000);
        q += estab;
        q += campo;
        break;
    case Layout::Toledo:
        std::snprintf(campo, sizeof campo, "%06ld", absoluto);
        q += '0';
        q += estab;
        q += '0';
        q += campo;
        q += "000000";
        break;
    case Layout::Lider:
        std::snprintf(campo, sizeof campo, "%06ld", absoluto);
        q += campo;
        q += estab;
        break;
    case Layout::Digitron:
        std::snprintf(campo, sizeof campo, "%7ld", absoluto);
        q += estab;
        q += campo;
        break;
    }
    q += '\x03';
    return q;
}

// The demo terminal's scale: the generic layout, 'E' stable and 'I' not.
inline QByteArray QuadroGenerico(double kg, bool estavel = true)
{
    return Quadro(Layout::Generico, {kg, estavel});
}

} // namespace quadroBalanca
