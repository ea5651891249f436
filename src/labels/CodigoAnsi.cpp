/*
 * Converts text to and from Windows-1252 with Qt's converters, building a new one on each call, so
 * no state passes from one call to the next.
 */
#include "labels/CodigoAnsi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace CodigoAnsi {

namespace {
const char* const nome = "windows-1252";
}

QByteArray codificar(const QString& texto)
{
    QStringEncoder codificador(nome);
    Q_ASSERT(codificador.isValid());
    return codificador.encode(texto);
}

QString decodificar(const QByteArray& dados)
{
    QStringDecoder decodificador(nome);
    Q_ASSERT(decodificador.isValid());
    return decodificador.decode(dados);
}

} // namespace CodigoAnsi
