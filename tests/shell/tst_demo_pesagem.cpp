// The demo as a person tries it: the stand-in host on the demo plant, its
// terminal's serial scale played by the scale simulator with the demo's
// script once (an empty scale, a box that settles at 12.345 kg, taken off
// again), "I&niciar"
// on the list's first order (the picanha, 1001), its product typed into the
// product field, and F1 to open the weighing. With nothing set
// by hand the stable weight is offered and confirmed by itself: the weighing
// is committed, and the line's label reaches the screen's first printer port
// (PRN, a device name the demo's port map points at a file), where it is rendered to PNG under the build folder
// (etiquetas/demo-pesagem.png, beside the screen's picture at the end,
// demo-pesagem-tela.png) and its barcode read back.
#include "BancoTeste.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tests/labels/EtiquetaRenderizada.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TstDemoPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;

    qint64 pesagens() const { return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa")); }

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void balancaPesaEEtiquetaSai()
    {
        const QString semRenderer = etiqueta_renderizada::rendererIndisponivel();
        if (!semRenderer.isEmpty())
            QFAIL(qPrintable(semRenderer));
        // The demo's devices and printer ports, as scripts/demo.sh maps them;
        // the screen prints to its chooser's first port, PRN, a device name.
        const QString prn = pasta.filePath("prn.prn");
        QFile ini(pasta.filePath("desossa.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Portas]\nCOM1=%1\nCOM2=%2\nLPT1=%3\nPRN=%4\n")
                      .arg(pasta.filePath("com1"), pasta.filePath("com2"), pasta.filePath("lpt1.prn"), prn)
                      .toUtf8());
        ini.close();
        // The printer behind PRN, as the demo's: a file there before the module writes to it.
        QVERIFY(QFile(prn).open(QIODevice::WriteOnly));

        Simulador balanca(QStringLiteral("simulador-balanca"),
                          {"--pty", pasta.filePath("com1"), "--roteiro", DESOSSA_SOURCE_DIR "/tools/roteiros/demo-balanca.txt",
                           "--intervalo", "30"});
        QVERIFY(!balanca.aguardarSaida(QStringLiteral("porta serial")).isEmpty());
        PtySimulado leitor; // the demo's reader, silent
        QString erro;
        QVERIFY2(leitor.criar(pasta.filePath("com2"), &erro), qPrintable(erro));

        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DESOSSA_CONFIG", ini.fileName());
        ambiente.insert("ClientName", "DESOSSA01");
        const qint64 antes = pesagens();
        QProcess host;
        host.setProcessEnvironment(ambiente);
        host.setWorkingDirectory(pasta.path());
        host.setProcessChannelMode(QProcess::MergedChannels);
        // The picture is taken once the scale's script has put one box on
        // (a second of empty scale, then the box, stable, at 30 ms a message).
        const QString saidaPng = QStringLiteral(DESOSSA_BUILD_DIR "/etiquetas");
        QVERIFY(QDir().mkpath(saidaPng));
        const QString foto = saidaPng + QStringLiteral("/demo-pesagem-tela.png");
        host.start(QStringLiteral(DESOSSA_HOST_PATH), {"--db", banco->conninfo(), "--screenshot", foto, "--click",
                                                       "btnIniciar", "--click", "Edit3=1001", "--wait", "6000"});
        QVERIFY(host.waitForFinished(90000));
        const QString saida = QString::fromLocal8Bit(host.readAll());
        QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0,
                 qPrintable(QStringLiteral("%1 %2\n").arg(int(host.exitStatus())).arg(host.exitCode()) + saida));

        // The box's weighing, committed, with the scale's weight less the tares.
        QVERIFY2(pesagens() > antes, qPrintable(saida));
        const qint64 gramas = contar(QStringLiteral(
            "SELECT round((peso + tara_carretilha + tara_gancheira + coalesce(tara_balancim, 0)"
            "              + coalesce(peso_recipiente, 0) + coalesce(tara_total_vara, 0)) * 1000)::bigint"
            "  FROM zenta_pec.pesagem_desossa ORDER BY id_pesagem_desossa DESC LIMIT 1"));
        QCOMPARE(gramas, qint64(12345));

        // Its line label at the port, as the printer would show it.
        QFile recebido(prn);
        QVERIFY2(recebido.open(QIODevice::ReadOnly), qPrintable(saida));
        const QByteArray zpl = recebido.readAll();
        QVERIFY2(zpl.startsWith("^XA") && zpl.contains("^XZ"), zpl.constData());
        const QString png = saidaPng + QStringLiteral("/demo-pesagem.png");
        erro = etiqueta_renderizada::renderizar(zpl, png, 100, 50, 8);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(QImage(png).size(), QSize(800, 400));
        // The label's barcode is the weighing's box number: the order and the weighing's number.
        const qint64 caixa = contar(QStringLiteral(
            "SELECT (to_char(id_ordem_producao, 'FM000000') || to_char(numero, 'FM000000'))::bigint"
            "  FROM zenta_pec.pesagem_desossa ORDER BY id_pesagem_desossa DESC LIMIT 1"));
        QCOMPARE(etiqueta_renderizada::lerCode128(png).toLongLong(), caixa);
        QCOMPARE(pesagens(), antes + 1); // one box, one weighing
        QVERIFY(!QFile::exists(pasta.filePath("PRN"))); // no file made of the device name
        QVERIFY(!QImage(foto).isNull());
    }
};

QTEST_GUILESS_MAIN(TstDemoPesagem)
#include "tst_demo_pesagem.moc"
