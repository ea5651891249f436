// The two sounds: the shipped WAV files, the settings that name other files,
// the beep when a file is missing, and the players released with the module.
#include "common/ConfiguracaoModulo.h"
#include "common/Sons.h"
#include "shell/Modulo.h"

#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

// The slots share one settings file, so their order matters: the defaults are checked first, and
// only afterwards is a setting written.
class TstSons : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;

private slots:
    // The settings go to a file in a temporary folder that does not exist yet, so the tests start
    // from the defaults and leave the user's own settings alone. It must be set before the first
    // setting is read.
    void initTestCase() { qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit()); }

    void arquivosDoModulo_data()
    {
        QTest::addColumn<Interacao::Som>("som");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("erro") << Interacao::Som::Erro << ":/sons/Erro.wav";
        QTest::newRow("ok") << Interacao::Som::Ok << ":/sons/ok.wav";
    }
    void arquivosDoModulo()
    {
        QFETCH(Interacao::Som, som);
        QFETCH(QString, arquivo);
        QCOMPARE(ArquivoSom(som), arquivo);
        QVERIFY(SomDisponivel(som));
        QFile wav(arquivo);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        const QByteArray d = wav.readAll();
        // The fixed offsets used here hold only for the plain 44-byte header, with the data block
        // right after the format block. A WAV with extra blocks in between would fail these
        // checks.
        QCOMPARE(d.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 20), quint16(1));  // PCM
        QCOMPARE(qFromLittleEndian<quint16>(d.constData() + 34), quint16(16)); // bits
        QCOMPARE(d.mid(36, 4), QByteArray("data"));
        const quint32 bytes = qFromLittleEndian<quint32>(d.constData() + 40);
        // The size declared in the header plus the 44 header bytes must give the file size, so a
        // truncated file or trailing bytes fail.
        QCOMPARE(qsizetype(bytes) + 44, d.size());
        qint16 pico = 0;
        // Walks the 16-bit samples two bytes at a time; the condition i + 1 keeps the last read
        // inside the data.
        for (qsizetype i = 44; i + 1 < d.size(); i += 2)
            pico = qMax<qint16>(pico, qAbs(qFromLittleEndian<qint16>(d.constData() + i)));
        QVERIFY(pico > 10000); // audible, not silence
        QCOMPARE(TocarSom(arquivo), ResultadoSom::Arquivo);
    }

    void arquivoConfiguradoAusenteBipa()
    {
        // The setting stays in the file after this slot. Run before arquivosDoModulo, it would
        // make the "erro" row there find this path in place of the shipped one.
        ConfiguracaoModulo::gravar("sons/erro", pasta.filePath("nao-existe.wav"));
        QCOMPARE(ArquivoSom(Interacao::Som::Erro), pasta.filePath("nao-existe.wav"));
        QVERIFY(!SomDisponivel(Interacao::Som::Erro));
        QCOMPARE(TocarSom(ArquivoSom(Interacao::Som::Erro)), ResultadoSom::Bipe);
        // Only the error sound was configured, so the other one keeps its default.
        QCOMPARE(ArquivoSom(Interacao::Som::Ok), QString(":/sons/ok.wav"));
    }

    // LibExit frees the players; the module loaded again plays with new ones.
    void libExitLiberaOsTocadores()
    {
        modulo::Carregar();
        QCOMPARE(TocarSom(":/sons/ok.wav"), ResultadoSom::Arquivo);
        QCOMPARE(TocarSom(":/sons/Erro.wav"), ResultadoSom::Arquivo);
        // The players are children of the application object, which is how the test can see them
        // being created and freed.
        QVERIFY(!qApp->findChildren<QSoundEffect*>().isEmpty());
        modulo::LibExit();
        QVERIFY(qApp->findChildren<QSoundEffect*>().isEmpty());

        modulo::Carregar();
        QCOMPARE(TocarSom(":/sons/ok.wav"), ResultadoSom::Arquivo);
        // Only one sound was played since the reload. A count of 2 would mean that a player from
        // before LibExit had survived.
        QCOMPARE(qApp->findChildren<QSoundEffect*>().size(), 1);
        modulo::LibExit();
        QVERIFY(qApp->findChildren<QSoundEffect*>().isEmpty());
    }
};

QTEST_MAIN(TstSons)
#include "tst_sons.moc"
