#pragma once
// How long a label may wait on its printer before the print fails: the
// module setting "impressao/esperaEtiqueta" in milliseconds, 2000 by default
// (a value that is not a positive number counts as the default). A device
// that takes no byte for that long, or a spooler job that has not reached its
// printer by then, fails with the sender's message: the weighing screen
// waits on a printer that is gone at most this long.
#include "common/ConfiguracaoModulo.h"

inline int EsperaEtiqueta()
{
    constexpr int padrao = 2000;
    bool ok = false;
    const int espera = ConfiguracaoModulo::valor(QStringLiteral("impressao/esperaEtiqueta"), padrao).toInt(&ok);
    return ok && espera > 0 ? espera : padrao;
}
