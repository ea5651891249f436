/*
 * Sorts a port name into spooler, current printer or device, without opening anything itself.
 * resolver tests for them in that order; a name left over is a path if it holds a slash, otherwise
 * dispositivoDoNome looks it up in the port map.
 */
#include "labels/PortaImpressora.h"

#include "devices/PortaSerial.h"

namespace PortaImpressora {

namespace {

bool ehCaminho(const QString& porta) { return porta.contains(u'/'); }

} // namespace

QString dispositivoDoNome(const QString& nome)
{
    if (const auto mapeado = DispositivoMapaPortas(nome))
        return *mapeado;
    // PRN is the printer port's other name: LPT1 unless the map says otherwise.
    if (nome.compare(QLatin1String("PRN"), Qt::CaseInsensitive) == 0)
        return DispositivoMapaPortas(QStringLiteral("LPT1")).value_or(QString());
    return {};
}

Destino resolver(const QString& porta, Uso uso)
{
    Destino d;
    if (porta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
        d.via = Via::Spooler;
        d.filtro = uso == Uso::Texto ? QStringLiteral("Generic") : porta;
        return d;
    }
    if (porta == QLatin1String("TSPRN") || (uso == Uso::Arquivo && porta == QLatin1String("PRN"))) {
        d.via = Via::ImpressoraAtual;
        return d;
    }
    d.via = Via::Dispositivo;
    if (ehCaminho(porta)) {
        d.dispositivo = porta;
        // With this rule ./saida.txt may be created, while a missing /dev/lp5 stays an error
        // instead of becoming a plain file.
        d.podeCriar = !porta.startsWith(QLatin1String("/dev/"));
    } else {
        d.dispositivo = dispositivoDoNome(porta);
    }
    return d;
}

} // namespace PortaImpressora
