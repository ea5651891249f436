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
    if (!ini.existe())
        return std::nullopt;
    return ini.primeiraLinha().mid(prefixoPorta.size()).trimmed();
}

bool gravarPortaGraficos(const QString& porta) { return portas().gravarPrimeiraLinha(prefixoPorta + porta); }

} // namespace ArquivosPorta
