// The built module loaded by the stand-in host, as the ERP loads it.
#include "BancoTeste.h"
#include "db/Query.h"
#include "tools/comum/PtySimulado.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs the host executable as a child process and judges it from outside, by exit code, merged
// output and the picture file it leaves behind. rodarHost folds a timeout and a crash into
// negative codes, so they can't be mistaken for the host's own 0, 2 or 3. The cases share one
// database, created before the first of them, and one temporary folder, so each case needs its own
// file names there. The last case leaves the host aside and reads the module's export table with
// nm.
struct Execucao {
    int codigo;
    QString saida;
};

Execucao rodarHost(const QStringList& argumentos, const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(DESOSSA_HOST_PATH), argumentos);
    // Also false when the host could not be started, so -1 covers that case as well as 60 seconds
    // without an end.
    if (!p.waitForFinished(60000)) {
        p.kill();
        return {-1, "tempo esgotado"};
    }
    // An exit code means something after a normal exit only, so a crash becomes -2. With the
    // channels merged, the text carries stderr too, which the failure messages below rely on.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAll())};
}

} // namespace

class TstHost : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void carregaModuloEFotografaPrimeiraJanela()
    {
        const QString foto = pasta.filePath("primeira.png");
        const Execucao r = rodarHost({"--db", banco->conninfo(), "--language", "1", "--screenshot", foto});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        QImage imagem(foto);
        QVERIFY(!imagem.isNull());
        QVERIFY(imagem.width() > 300 && imagem.height() > 200);
    }

    // As a person would try the demo: "I&niciar" on the list's order and F1;
    // the picture is then the weighing screen's.
    void pressionaBotoesAntesDaFoto()
    {
        // The demo terminal's serial scale and reader, silent.
        PtySimulado balanca, leitor;
        QString erro;
        QVERIFY2(balanca.criar(pasta.filePath("com1"), &erro) && leitor.criar(pasta.filePath("com2"), &erro), qPrintable(erro));
        QFile ini(pasta.filePath("desossa.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Portas]\nCOM1=%1\nCOM2=%2\n").arg(pasta.filePath("com1"), pasta.filePath("com2")).toUtf8());
        // Closed before the host starts, so that the buffered lines are on disk when it reads
        // them.
        ini.close();
        // Copied from the system because setProcessEnvironment replaces the child's whole
        // environment, search paths included.
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("DESOSSA_CONFIG", ini.fileName());
        ambiente.insert("ClientName", "DESOSSA01");

        const QString foto = pasta.filePath("tela.png");
        const Execucao r = rodarHost({"--db", banco->conninfo(), "--screenshot", foto, "--click", "btnIniciar",
                                      "--click", "SpeedButton10", "--wait", "300"},
                                     ambiente);
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        // Exit code 0 doesn't tell which window was photographed; the title in the output does.
        QVERIFY2(r.saida.contains(QStringLiteral("fotografada a janela \"Detalhes Entrada Produção\"")), qPrintable(r.saida));
        QVERIFY(!QImage(foto).isNull());
    }

    void naoModalTambemFecha()
    {
        const QString foto = pasta.filePath("nao-modal.png");
        const Execucao r = rodarHost({"--db", banco->conninfo(), "--non-modal", "--screenshot", foto});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        QVERIFY(QFile::exists(foto));
    }

    void bancoInacessivel()
    {
        // The short connect_timeout keeps this well inside rodarHost's 60 seconds.
        const Execucao r = rodarHost({"--db", "host=127.0.0.1 port=1 dbname=x connect_timeout=2", "--screenshot",
                                      pasta.filePath("x.png")});
        QCOMPARE(r.codigo, 2);
        QVERIFY(r.saida.contains("não foi possível abrir o banco"));
    }

    void moduloInexistente()
    {
        // The database is a good one here, so code 3 can come from the module alone.
        const Execucao r = rodarHost({"--db", banco->conninfo(), "--module", pasta.filePath("nao.so"),
                                      "--screenshot", pasta.filePath("y.png")});
        QCOMPARE(r.codigo, 3);
        QVERIFY(r.saida.contains("não foi possível carregar o módulo"));
    }

    void moduloExportaSoTresFuncoes()
    {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", QStringLiteral(DESOSSA_MODULE_FILE)});
        QVERIFY(nm.waitForFinished());
        QStringList nomes;
        // An nm line ends in the symbol's name: "0000000000001139 T DBSync" gives "DBSync".
        for (const QString& linha : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            nomes << linha.section(' ', -1);
        // Sorted to match the literal list, which is compared whole: one extra export fails as
        // surely as a lost one.
        nomes.sort();
        QCOMPARE(nomes, (QStringList{"DBSync", "Ex_F_PesagemDesossa", "LibExit"}));
    }
};

QTEST_GUILESS_MAIN(TstHost)
#include "tst_host.moc"
