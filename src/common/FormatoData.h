#pragma once
// A date as the module shows it: the short date "dd/MM/yyyy", followed by
// the time when it has one.
#include <QDateTime>
#include <QString>

inline QString TextoDataModulo(const QDateTime& dataHora)
{
    if (!dataHora.isValid())
        return {};
    return dataHora.time() == QTime(0, 0) ? dataHora.toString(QStringLiteral("dd/MM/yyyy"))
                                          : dataHora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}
