#pragma once
// The label printer simulator (tools/simulador-impressora) beside a test,
// behind a plant port name of the module's port map: on the network (the
// name maps to "tcp://127.0.0.1:<port>") or on a serial port (the name maps
// to the link of its pseudo-terminal). The labels it printed are read back
// from its capture folder; its state is typed as on its keyboard.
#include "common/ConfiguracaoModulo.h"
#include "tests/devices/AmbienteDispositivos.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <memory>

class ImpressoraSimulada {
public:
    enum class Via { Rede, Serial };

    // pasta: a folder of the test; porta: the plant name ("LPT2", "COM3").
    ImpressoraSimulada(const QString& pasta, Via via, const QString& porta, const QString& estadoInicial = QStringLiteral("ok"))
        : captura(QDir(pasta).filePath(QStringLiteral("impressora-") + porta.toLower())), porta(porta)
    {
        QDir(captura).removeRecursively();
        QStringList argumentos {QStringLiteral("--captura"), captura, QStringLiteral("--estado"), estadoInicial};
        if (via == Via::Rede)
            argumentos << QStringLiteral("--tcp") << QStringLiteral("0");
        else
            argumentos << QStringLiteral("--pty") << QDir(pasta).filePath(porta.toLower());
        simulador = std::make_unique<Simulador>(QStringLiteral("simulador-impressora"), argumentos);
        const QString linha = simulador->aguardarSaida(via == Via::Rede ? QStringLiteral("TCP 127.0.0.1:") : QStringLiteral("porta serial"));
        if (linha.isEmpty())
            qFatal("simulador-impressora não começou");
        if (via == Via::Rede) {
            endereco = QStringLiteral("tcp://127.0.0.1:") + linha.section(u':', -1).trimmed();
            ConfiguracaoModulo::gravar(QStringLiteral("Portas/") + porta, endereco);
        } else {
            endereco = QDir(pasta).filePath(porta.toLower());
            ConfiguracaoModulo::gravar(QStringLiteral("Portas/") + porta, endereco);
        }
        if (simulador->aguardarSaida(QStringLiteral("Digite")).isEmpty())
            qFatal("simulador-impressora não ficou pronto");
    }

    // The printer takes that state (ok, sem-papel, sem-ribbon, cabeca-aberta,
    // pausada, buffer-cheio, mudo) before this returns.
    void estado(const QString& nome)
    {
        simulador->digitar(nome.toUtf8());
        if (simulador->aguardarSaida(QStringLiteral("Estado: ") + nome).isEmpty())
            qFatal("simulador-impressora não mudou para %s", qPrintable(nome));
    }

    // The labels it printed, in order, as it received them.
    QList<QByteArray> etiquetas() const
    {
        QList<QByteArray> r;
        const QStringList nomes = QDir(captura).entryList({QStringLiteral("etiqueta-*.zpl")}, QDir::Files, QDir::Name);
        for (const QString& nome : nomes) {
            QFile f(QDir(captura).filePath(nome));
            r << (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return r;
    }
    // Every byte it received but its host status queries.
    QByteArray recebido() const
    {
        QFile f(QDir(captura).filePath(QStringLiteral("recebido.bin")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    const QString captura;
    const QString porta;
    QString endereco;  // what the port map gives for the name
    std::unique_ptr<Simulador> simulador;
};
