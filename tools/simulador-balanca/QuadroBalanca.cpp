/*
 * Turns a reading into the bytes of one scale message. Quadro rounds the kilograms to whole grams,
 * picks the stability character and sets both between STX and ETX in the order the layout asks;
 * LayoutDoNome maps an option's text to that layout and leaves its output untouched on an unknown
 * name.
 */
#include "QuadroBalanca.h"

#include <cmath>
#include <cstdio>

bool LayoutDoNome(const QString& nome, Layout* layout)
{
    const QString n = nome.trimmed().toLower();
    if (n == u"generico" || n == u"genérico") *layout = Layout::Generico;
    else if (n == u"toledo") *layout = Layout::Toledo;
    else if (n == u"lider") *layout = Layout::Lider;
    else if (n == u"digitron") *layout = Layout::Digitron;
    else return false;
    return true;
}

QByteArray Quadro(Layout layout, const Leitura& leitura, const Simbolos& simbolos)
{
    // Rounding matters because a product such as 12.345 * 1000 may land just under 12345, and
    // truncation would lose a gram.
    const long gramas = std::lround(leitura.peso * 1000.0);
    // The cap keeps the digits within the fixed width, so the fields after them stay in place.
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
