/*
 * Opens the two local printer settings files on request and converts the graphics port to and from
 * its prefixed line.
 */
#include "labels/ArquivosPorta.h"

#include "common/ConfiguracaoModulo.h"

namespace ArquivosPorta {

namespace {
const QString prefixoPorta = QStringLiteral("[PORTA] ");
}

ArquivoIni portas() { return ArquivoIni(ConfiguracaoModulo::arquivoLocal(QStringLiteral("PORT.INI"))); }

ArquivoIni portaImpressora() { return ArquivoIni(ConfiguracaoModulo::arquivoLocal(QStringLiteral("PORTIMPRESSORA.INI"))); }

std::optional<QString> portaGraficos()
{
    const ArquivoIni ini = portas();
    // A missing file gives nullopt, but an empty first line gives an empty text, so callers can
    // tell them apart.
    if (!ini.existe())
        return std::nullopt;
    // From its 8th character: the prefix "[PORTA]" with or without its space.
    return ini.primeiraLinha().mid(prefixoPorta.size() - 1).trimmed();
}

bool gravarPortaGraficos(const QString& porta) { return portas().gravarPrimeiraLinha(prefixoPorta + porta); }

} // namespace ArquivosPorta
