#pragma once
// A private CUPS server for one test program (scripts/cups.sh in a folder of
// its own): the queues "Zebra_ZT230" (the default) and "Generic_Text_Only",
// raw, printing to loopback listeners whose captured bytes the test reads.
// Clients of this process reach it through CUPS_SERVER; HOME points into the
// folder so that no user's printer options take part.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class CupsTeste {
public:
    static inline const QString filaEtiqueta = QStringLiteral("Zebra_ZT230");
    static inline const QString filaGenerica = QStringLiteral("Generic_Text_Only");

    CupsTeste()
    {
        pasta_.setAutoRemove(true);
        qputenv("DESOSSA_CUPS_DIR", QFile::encodeName(pasta_.path()));
        qputenv("DESOSSA_CUPS_OWNER", QByteArray::number(QCoreApplication::applicationPid()));
        qputenv("CUPS_SERVER", QFile::encodeName(pasta_.filePath(QStringLiteral("run/cups.sock"))));
        QDir().mkpath(pasta_.filePath(QStringLiteral("home")));
        qputenv("HOME", QFile::encodeName(pasta_.filePath(QStringLiteral("home"))));
        iniciado_ = script({QStringLiteral("start")});
    }
    ~CupsTeste() { script({QStringLiteral("stop")}); }
    CupsTeste(const CupsTeste&) = delete;
    CupsTeste& operator=(const CupsTeste&) = delete;

    bool iniciado() const { return iniciado_; }

    // What the printer of a queue has received so far.
    QByteArray capturado(const QString& fila) const
    {
        QFile f(pasta_.filePath(QStringLiteral("captura/%1.bin").arg(fila)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void limparCapturas() const
    {
        for (const QString& fila : {filaEtiqueta, filaGenerica})
            QFile(pasta_.filePath(QStringLiteral("captura/%1.bin").arg(fila))).resize(0);
    }

    // The printer behind a queue goes away.
    bool desligarImpressora(const QString& fila) { return script({QStringLiteral("listener-stop"), fila}); }
    // Brings back whatever was stopped.
    bool reiniciar() { return script({QStringLiteral("start")}); }

    // A CUPS command-line tool against this server ("cupsdisable", "lp", ...).
    bool comando(const QString& programa, const QStringList& argumentos)
    {
        QProcess p;
        p.start(programa, QStringList {QStringLiteral("-h"), serverSocket()} + argumentos);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // "lp" with a text as its file: the spooler's answer is all it checks.
    bool lp(const QString& fila, const QByteArray& dados)
    {
        QProcess p;
        p.start(QStringLiteral("lp"), {QStringLiteral("-h"), serverSocket(), QStringLiteral("-d"), fila});
        p.write(dados);
        p.closeWriteChannel();
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QString serverSocket() const { return pasta_.filePath(QStringLiteral("run/cups.sock")); }
    bool script(const QStringList& argumentos)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral("bash"), QStringList {QStringLiteral(DESOSSA_SOURCE_DIR "/scripts/cups.sh")} + argumentos);
        const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        if (!ok)
            qWarning("cups.sh %s: %s", qPrintable(argumentos.join(QLatin1Char(' '))), p.readAllStandardOutput().constData());
        return ok;
    }

    // Not under the test's own temporary folder: the server's backends run
    // as another user (lp) and must reach the spool.
    QTemporaryDir pasta_ {QStringLiteral("/tmp/desossa-cups-XXXXXX")};
    bool iniciado_ = false;
};
