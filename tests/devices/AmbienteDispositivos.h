#pragma once
// The surroundings of a device test: its own module settings file (the port
// map) and its own temporary folder (PORT.INI), and pseudo-terminals that
// play the devices behind plant port names.
#include "common/ConfiguracaoModulo.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "tools/comum/PtySimulado.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

class AmbienteDispositivos {
public:
    AmbienteDispositivos()
    {
        qputenv("DESOSSA_CONFIG", pasta.filePath(QStringLiteral("desossa.ini")).toLocal8Bit());
        QDir().mkpath(pasta.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", pasta.filePath(QStringLiteral("tmp")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", pasta.filePath(QStringLiteral("cache")).toLocal8Bit());
        // Every COM port leads nowhere unless a test puts a device behind it.
        for (int n = 1; n <= 20; ++n)
            mapear(QStringLiteral("COM%1").arg(n), caminho(QStringLiteral("com%1").arg(n)));
    }

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }
    void mapear(const QString& porta, const QString& dispositivo)
    {
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/") + porta, dispositivo);
    }

    // A device on a port name ("COM3"): a pseudo-terminal linked where the map points.
    std::unique_ptr<PtySimulado> dispositivo(const QString& porta)
    {
        auto pty = std::make_unique<PtySimulado>();
        QString erro;
        if (!pty->criar(caminho(porta.toLower()), &erro))
            qFatal("pty: %s", qPrintable(erro));
        return pty;
    }

    QTemporaryDir pasta;
};

// A simulator of tools/ running beside the test; stopped when the object goes.
class Simulador {
public:
    Simulador(const QString& programa, const QStringList& argumentos)
    {
        processo.setProgram(QStringLiteral(DESOSSA_TOOLS_DIR "/") + programa);
        processo.setArguments(argumentos);
        // A test that aborts (a fatal check, a sanitizer's report) runs no
        // destructor: the simulator then ends with it instead of lingering.
        processo.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        processo.start();
        if (!processo.waitForStarted())
            qFatal("%s não iniciou: %s", qPrintable(programa), qPrintable(processo.errorString()));
    }
    ~Simulador()
    {
        processo.terminate();
        processo.waitForFinished();
    }
    // Waits for a line of its output that contains the text; returns the line.
    QString aguardarSaida(const QString& texto)
    {
        for (int i = 0; i < 200; ++i) {
            while (processo.canReadLine()) {
                const QString linha = QString::fromUtf8(processo.readLine());
                if (linha.contains(texto))
                    return linha.trimmed();
            }
            processo.waitForReadyRead(50);
        }
        return {};
    }
    void digitar(const QByteArray& linha) { processo.write(linha + '\n'); }

    QProcess processo;
};

// The scale simulator on a COM name of the surroundings.
inline std::unique_ptr<Simulador> balancaSimulada(AmbienteDispositivos& ambiente, const QString& porta,
                                                  QStringList argumentos = {})
{
    argumentos << QStringLiteral("--pty") << ambiente.caminho(porta.toLower());
    auto s = std::make_unique<Simulador>(QStringLiteral("simulador-balanca"), argumentos);
    if (s->aguardarSaida(QStringLiteral("porta serial")).isEmpty())
        qFatal("simulador-balanca não criou a porta");
    return s;
}

// A serial scale at 9600 8N1 behind the plant port name.
inline TParametrizacaoPeriferico balancaSerial(const QString& porta)
{
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.balancaComunicacao = QStringLiteral("S");
    r.PortaComunicacao = porta;
    r.BitsSegundos = 9600;
    r.BitsDados = 8;
    r.BitsParada = 1;
    r.Paridade = ppNenhum;
    r.ControleFluxo = cfNenhum;
    return r;
}
