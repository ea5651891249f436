// The built module loaded by the stand-in host, as the ERP loads it.
#include "BancoTeste.h"
#include "db/Query.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Execucao {
    int codigo;
    QString saida;
};

Execucao rodarHost(const QStringList& argumentos)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(DESOSSA_HOST_PATH), argumentos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        return {-1, "tempo esgotado"};
    }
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

    void naoModalTambemFecha()
    {
        const QString foto = pasta.filePath("nao-modal.png");
        const Execucao r = rodarHost({"--db", banco->conninfo(), "--non-modal", "--screenshot", foto});
        QVERIFY2(r.codigo == 0, qPrintable(r.saida));
        QVERIFY(QFile::exists(foto));
    }

    void bancoInacessivel()
    {
        const Execucao r = rodarHost({"--db", "host=127.0.0.1 port=1 dbname=x connect_timeout=2", "--screenshot",
                                      pasta.filePath("x.png")});
        QCOMPARE(r.codigo, 2);
        QVERIFY(r.saida.contains("não foi possível abrir o banco"));
    }

    void moduloInexistente()
    {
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
        for (const QString& linha : QString::fromLatin1(nm.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            nomes << linha.section(' ', -1);
        nomes.sort();
        QCOMPARE(nomes, (QStringList{"DBSync", "Ex_F_PesagemDesossa", "LibExit"}));
    }
};

QTEST_GUILESS_MAIN(TstHost)
#include "tst_host.moc"
