// The printer-port chooser of the weighing screen: the port it starts on
// (".\PORT.INI" with the module's settings, the first port without one) and the
// port it stores when it closes, however it is closed.
#include "InteracaoTeste.h"
#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TstEscolhaImpressora : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;

    static QString portaGravada()
    {
        return QSettings(TF_PesagemQuarteioImpressora::arquivoPortas(), QSettings::IniFormat)
            .value(QStringLiteral("F_PesagemQuarteioImpressora/PORT"))
            .toString();
    }

private slots:
    void initTestCase()
    {
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QCOMPARE(TF_PesagemQuarteioImpressora::arquivoPortas(), pasta.filePath("PORT.INI"));
    }
    void init() { QFile::remove(TF_PesagemQuarteioImpressora::arquivoPortas()); }

    void comecaNaPortaGuardada_data()
    {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("inicial");
        QTest::newRow("sem arquivo") << QString() << QString("PRN");
        QTest::newRow("porta da lista") << QString("LPT2") << QString("LPT2");
        QTest::newRow("porta digitada") << QString("/dev/usb/lp0") << QString("/dev/usb/lp0");
    }
    void comecaNaPortaGuardada()
    {
        QFETCH(QString, guardada);
        QFETCH(QString, inicial);
        if (!guardada.isEmpty()) {
            QSettings portas(TF_PesagemQuarteioImpressora::arquivoPortas(), QSettings::IniFormat);
            portas.setValue("F_PesagemQuarteioImpressora/PORT", guardada);
        }
        TF_PesagemQuarteioImpressora janela;
        QCOMPARE(janela.windowTitle(), QString("Impressora"));
        QCOMPARE(janela.findChild<QComboBox*>("cmbPortaImpressora")->count(), 8);
        QCOMPARE(janela.porta(), inicial);
    }

    // Shown modally as "&Impressora" shows it: the port chosen is stored on
    // closing, with OK or without, and the next chooser starts on it.
    void guardaAPortaAoFechar_data()
    {
        QTest::addColumn<int>("resultado");
        QTest::newRow("confirmada") << int(QDialog::Accepted);
        QTest::newRow("fechada") << int(QDialog::Rejected);
    }
    void guardaAPortaAoFechar()
    {
        QFETCH(int, resultado);
        InteracaoTeste interacao;
        TF_PesagemQuarteioImpressora janela;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            d.findChild<QComboBox*>("cmbPortaImpressora")->setCurrentText("COM3");
            d.done(resultado);
        });
        Interacao::atual().exibirModal(janela);
        QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemQuarteioImpressora"});
        QCOMPARE(portaGravada(), QString("COM3"));
        QCOMPARE(TF_PesagemQuarteioImpressora().porta(), QString("COM3"));
    }
};

QTEST_MAIN(TstEscolhaImpressora)
#include "tst_escolha_impressora.moc"
