#pragma once
// The surroundings of a device test: its own module settings file (the port
// map) and its own temporary folder (PORT.INI), and pseudo-terminals that
// play the devices behind plant port names.
#include "common/ConfiguracaoModulo.h"
#include "tools/comum/PtySimulado.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class AmbienteDispositivos {
public:
    AmbienteDispositivos()
    {
        qputenv("DESOSSA_CONFIG", pasta.filePath(QStringLiteral("desossa.ini")).toLocal8Bit());
        QDir().mkpath(pasta.filePath(QStringLiteral("tmp")));
        qputenv("TMPDIR", pasta.filePath(QStringLiteral("tmp")).toLocal8Bit());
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
