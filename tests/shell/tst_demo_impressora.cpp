// The demo's network label printer as a person tries it: the stand-in host on
// the demo plant, the serial scale playing the demo's script once, the screen
// printing to "LPT2", which the port map sends to the printer simulator on
// TCP, as scripts/demo.sh sets it up. A printer that can print gets the
// weighing's label; one out of paper from the start lets no weighing open,
// and nothing is recorded or printed.
#include "BancoTeste.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tests/labels/ImpressoraSimulada.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstDemoImpressora : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;

    qint64 pesagens() const { return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa")); }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM1"), pasta.filePath("com1"));
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM2"), pasta.filePath("com2"));
        QFile porta(pasta.filePath("PORTIMPRESSORA.INI"));
        QVERIFY(porta.open(QIODevice::WriteOnly));
        porta.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=LPT2\r\n");
    }
    void cleanupTestCase() { banco.reset(); }

    void impressoraDaDemo_data()
    {
        QTest::addColumn<QString>("estado");
        QTest::addColumn<bool>("grava");
        QTest::newRow("pronta") << "ok" << true;
        QTest::newRow("sem papel") << "sem-papel" << false;
    }
    void impressoraDaDemo()
    {
        QFETCH(QString, estado);
        QFETCH(bool, grava);
        ImpressoraSimulada impressora(pasta.path(), ImpressoraSimulada::Via::Rede, QStringLiteral("LPT2"), estado);
        Simulador balanca(QStringLiteral("simulador-balanca"),
                          {"--pty", pasta.filePath("com1"), "--roteiro", DESOSSA_SOURCE_DIR "/tools/roteiros/demo-balanca.txt",
                           "--intervalo", "30"});
        QVERIFY(!balanca.aguardarSaida(QStringLiteral("porta serial")).isEmpty());
        PtySimulado leitor; // the demo's reader, silent
        QString erro;
        QVERIFY2(leitor.criar(pasta.filePath("com2"), &erro), qPrintable(erro));

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ClientName", "DESOSSA01");
        const qint64 antes = pesagens();
        QProcess host;
        host.setProcessEnvironment(ambiente);
        host.setProcessChannelMode(QProcess::MergedChannels);
        const QString foto = QStringLiteral(DESOSSA_BUILD_DIR "/screenshots/demo-impressora-%1.png").arg(estado);
        QDir().mkpath(QStringLiteral(DESOSSA_BUILD_DIR "/screenshots"));
        host.start(QStringLiteral(DESOSSA_HOST_PATH), {"--db", banco->conninfo(), "--screenshot", foto, "--click",
                                                       "btnIniciar", "--click", "Edit3=1001", "--wait", "6000"});
        QVERIFY(host.waitForFinished(90000));
        const QString saida = QString::fromLocal8Bit(host.readAll());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(saida));

        if (grava) {
            // Each weighing of the run has its label at the printer, whole.
            QVERIFY2(pesagens() > antes, qPrintable(saida));
            QTRY_COMPARE(qint64(impressora.etiquetas().size()), pesagens() - antes);
            for (const QByteArray& etiqueta : impressora.etiquetas())
                QVERIFY2(etiqueta.startsWith("^XA") && etiqueta.endsWith("^XZ"), etiqueta.constData());
        } else {
            QCOMPARE(pesagens(), antes);
            QVERIFY(impressora.recebido().isEmpty());
            QVERIFY2(saida.contains(QStringLiteral("fotografada")), qPrintable(saida));
        }
    }
};

QTEST_GUILESS_MAIN(TstDemoImpressora)
#include "tst_demo_impressora.moc"
