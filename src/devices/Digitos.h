#pragma once
#include <QString>

// The decimal digits of a scale's text, in order; everything else dropped.
inline QString somenteDigitos(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}
