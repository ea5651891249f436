// The module loaded, run, released and unloaded, then loaded and run again
// in the same host process: nothing of it outlives LibExit and dlclose, and
// the host's locale stays the host's.
#include "BancoTeste.h"

#include <QProcess>
#include <QtTest>

class TstRecarga : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void carregaRodaLiberaECarregaDeNovo()
    {
        QProcess sonda;
        sonda.start(QStringLiteral(DESOSSA_PROBES_DIR "/sonda_recarga"),
                    {QStringLiteral(DESOSSA_MODULE_FILE), banco->conninfo(), "3"});
        QVERIFY(sonda.waitForStarted());
        QVERIFY(sonda.waitForFinished(180000));
        const QString falhas = QString::fromLocal8Bit(sonda.readAllStandardError());
        QVERIFY2(sonda.exitStatus() == QProcess::NormalExit, qPrintable("a sonda caiu:\n" + falhas));
        QVERIFY2(sonda.exitCode() == 0, qPrintable(falhas));
        QCOMPARE(QString::fromLocal8Bit(sonda.readAllStandardOutput()).trimmed(), QString("3 rodadas, 0 falhas"));
    }
};

QTEST_GUILESS_MAIN(TstRecarga)
#include "tst_recarga.moc"
