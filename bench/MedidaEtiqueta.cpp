/*
 * Times the sending of one ZPL label through EnviarTextoPorta, first to a plain file mapped as
 * LPT1 and then to a pseudo-terminal mapped as COM3. Both runs go through medir, which takes a
 * send and a check as functions, so the same loop serves both targets. The port map lives in a
 * temporary configuration file that DESOSSA_CONFIG must point to before the first gravar. The
 * verdict needs exact bytes on both targets, but only the file's p99 is held to the time target.
 */
#include "MedidaEtiqueta.h"

#include "labels/SaidaImpressora.h"
#include "common/ConfiguracaoModulo.h"
#include "tools/comum/PtySimulado.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double metaMs = 5.0;

// A box label as the demo layouts print it: texts, dates, weights, a Code 128.
QString etiquetaDemo()
{
    QString zpl = QStringLiteral("^XA^CI28^PW812^LL1218^LH0,0\r\n");
    const char* campos[] = {"PRODUTO: PALETA BOVINA SEM OSSO", "LOTE: 20261215-01", "PESO LIQUIDO: 18,450 KG",
                            "TARA: 0,550 KG", "PRODUCAO: 15/12/2026", "VALIDADE: 14/03/2027",
                            "SIF 1234 - INSPECIONADO", "CONSERVAR CONGELADO A -12 C OU MAIS FRIO"};
    int y = 40;
    for (const char* c : campos) {
        zpl += QStringLiteral("^FO40,%1^A0N,40,40^FB730,2,0,L^FD%2^FS\r\n").arg(y).arg(QLatin1String(c));
        y += 90;
    }
    zpl += QStringLiteral("^FO60,800^BY3,2,160^BCN,160,Y,N,N^FD000042007^FS\r\n");
    zpl += QStringLiteral("^FO40,1020^GB730,4,4^FS^FO40,1040^A0N,30,30^FDDESOSSA - ENTRADA PRODUCAO - CAIXA 000042007^FS\r\n");
    // Comment fields pad the label to at least 1000 characters before the closing ^XZ.
    while (zpl.size() < 1000)
        zpl += QStringLiteral("^FX preenchimento do layout de demonstracao^FS\r\n");
    return zpl + QStringLiteral("^XZ");
}

struct Resultado {
    double mediana = 0, p99 = 0;
    // A failed run carries zero times, which would meet the target: look at this flag before the
    // times.
    bool exato = true;
};

// Runs five sends more than asked; they are checked but not timed. The clock is read before
// conferir, so checking costs nothing in the sample. amostras must be at least 1, because the
// median indexes the sorted list.
Resultado medir(int amostras, const std::function<void()>& enviar, const std::function<bool()>& conferir)
{
    QList<double> tempos;
    for (int i = 0; i < amostras + 5; ++i) {
        QElapsedTimer t;
        t.start();
        enviar();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (i >= 5)
            tempos << ms;
        if (!conferir())
            return {0, 0, false};
    }
    std::sort(tempos.begin(), tempos.end());
    Resultado r;
    r.mediana = tempos[tempos.size() / 2];
    // With 200 samples this takes index 198; with 50, 49.5 is cut to 49, the slowest one.
    r.p99 = tempos[std::min<qsizetype>(tempos.size() - 1, qsizetype(tempos.size() * 0.99))];
    return r;
}

} // namespace

int MedirEnvioEtiqueta(int amostras)
{
    QTemporaryDir pasta;
    const QByteArray configAnterior = qgetenv("DESOSSA_CONFIG");
    qputenv("DESOSSA_CONFIG", QFile::encodeName(pasta.filePath(QStringLiteral("desossa.ini"))));
    const QString texto = etiquetaDemo();
    // The port receives the text followed by a line end, which counts as part of the label.
    const QByteArray esperado = texto.toUtf8() + "\r\n";

    const QString arquivo = pasta.filePath(QStringLiteral("lpt1.prn"));
    ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT1"), arquivo);
    QFile(arquivo).open(QIODevice::WriteOnly); // the printer behind LPT1: there before the module writes
    qint64 enviados = 0;
    // The file keeps growing, so after each send its size must be the sends so far, warm-up
    // included, times one label.
    const Resultado porta = medir(
        amostras, [&] { SaidaImpressora::EnviarTextoPorta(texto, QStringLiteral("LPT1")); ++enviados; },
        [&] { return QFileInfo(arquivo).size() == enviados * esperado.size(); });
    QFile capturado(arquivo);
    // The sizes covered every send; the content is compared for the first label.
    const bool portaExata = porta.exato && capturado.open(QIODevice::ReadOnly)
                            && capturado.read(esperado.size()) == esperado;

    PtySimulado pty;
    QString erro;
    // Stays inexact when the pseudo-terminal cannot be made, which fails the whole measure.
    Resultado terminal {0, 0, false};
    if (pty.criar(pasta.filePath(QStringLiteral("com3")), &erro)) {
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM3"), pasta.filePath(QStringLiteral("com3")));
        terminal = medir(amostras, [&] { SaidaImpressora::EnviarTextoPorta(texto, QStringLiteral("COM3")); },
                         [&] { return pty.ler() == esperado; });
    }
    qputenv("DESOSSA_CONFIG", configAnterior);
    // qgetenv gives an empty array for an unset variable, so an empty value goes back to unset.
    if (configAnterior.isEmpty())
        qunsetenv("DESOSSA_CONFIG");

    const bool passou = portaExata && terminal.exato && porta.p99 <= metaMs;
    std::printf("\nOne demo label (%lld bytes of ZPL) through EnviarTextoPorta, %d sends (ms)\n",
                static_cast<long long>(esperado.size()), amostras);
    std::printf("%-36s %9s %9s  %-10s %s\n", "", "median", "p99", "target", "result");
    std::printf("%-36s %9.3f %9.3f  p99 <= %.0f  %s\n", "device port (captured file)", porta.mediana, porta.p99, metaMs,
                passou ? "PASS" : "FAIL");
    std::printf("%-36s %9.3f %9.3f  %-10s %s\n", "pseudo-terminal", terminal.mediana, terminal.p99, "",
                terminal.exato ? "" : "bytes differ");
    if (!portaExata)
        std::printf("  the captured port did not receive the labels byte-exact\n");
    return passou ? 0 : 1;
}
