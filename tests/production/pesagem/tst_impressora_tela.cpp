// The label printer's state on the weighing screen, with the printer
// simulator on the network and on a serial port behind the screen's printer
// port: each state the printer reports shown in lblImpressoraEstado, the
// open weighing closed, F1 and F5 refused with the reason and nothing
// recorded or printed, and, once the printer is back, the panel gone, the
// weighing open again by itself and the next box recorded with its label.
// A printer the module cannot ask (a file port) changes nothing. The guide's
// pictures of the panel in each state are drawn here (impressora_<state>.png
// under the build's screenshots, and the whole screen out of paper).
#include "Fotografia.h"
#include "PlantaDemoTela.h"
#include "labels/ArquivosPorta.h"
#include "tests/labels/ImpressoraSimulada.h"
#include "tools/comum/PtySimulado.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using Via = ImpressoraSimulada::Via;
Q_DECLARE_METATYPE(ImpressoraSimulada::Via)

namespace {
// The demo line prints its label after each weighing; stock control version 1.
const char* const linhaImprime =
    "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, localiza_op_said_prod_codbarra = 1"
    " WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;"
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
    "UPDATE zenta_pcp.parametro_balanca SET balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;";
} // namespace

class TstImpressoraTela : public QObject, PlantaDemoTela {
    Q_OBJECT
    double ordem = 0;
    qint64 antes = 0;

    // The weighings of the order since its screen opened.
    qint64 pesagens() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                          .arg(qint64(ordem)))
               - antes;
    }
    // The picanha order's screen printing to the port, the product checked,
    // in "Balança" with the weighing closed.
    void abrir(AberturaTela& a, const QString& porta)
    {
        ArquivosPorta::portaImpressora().gravar(QStringLiteral("F_PesagemDesossaDetalhe"), QStringLiteral("PORTIMPRESSORA"), porta);
        abrirProduto(a, "1001");
        ordem = a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        antes = 0;
        antes = pesagens();
        QCOMPARE(a.modo(), int(feBalanca));
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        if (f1->text() == ModosEntrada::CaptionEncerrar)
            f1->click();
        QVERIFY(!a.tela->estado.Pesando);
    }
    static QLabel* painel(AberturaTela& a) { return a.w<QLabel>("lblImpressoraEstado"); }
    // The weights panel with the printer's panel under it, as the operator sees them.
    static void fotografaPainel(AberturaTela& a, const QString& estado)
    {
        QCoreApplication::processEvents();
        QWidget* tela = a.tela.get();
        auto area = [tela](QWidget* w) { return QRect(w->mapTo(tela, QPoint(0, 0)), w->size()); };
        const QRect recorte = area(a.w("Panel9")).united(area(painel(a))).adjusted(-6, -6, 6, 6);
        QDir().mkpath(pastaFotografias());
        const QString arquivo = QDir(pastaFotografias()).filePath(QStringLiteral("impressora_%1.png").arg(estado));
        QVERIFY2(tela->grab(recorte).save(arquivo), qPrintable(arquivo));
        if (estado == u"sem-papel")
            grava(*tela, QStringLiteral("TF_PesagemDesossaDetalhe_impressora"));
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(linhaImprime);
    }

    void estado_data()
    {
        QTest::addColumn<Via>("via");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<QString>("texto");
        const QList<std::pair<const char*, const char*>> estados {
            {"sem-papel", "Impressora sem papel!"},
            {"sem-ribbon", "Impressora sem ribbon!"},
            {"cabeca-aberta", "Impressora com a cabeça aberta!"},
            {"pausada", "Impressora pausada!"},
            {"buffer-cheio", "Impressora com o buffer cheio!"},
            {"mudo", "Impressora não responde!"},
        };
        for (const auto& [estado, texto] : estados) {
            QTest::addRow("rede %s", estado) << Via::Rede << QString::fromLatin1(estado) << QString::fromUtf8(texto);
            QTest::addRow("serial %s", estado) << Via::Serial << QString::fromLatin1(estado) << QString::fromUtf8(texto);
        }
    }
    void estado()
    {
        QFETCH(Via, via);
        QFETCH(QString, estado);
        QFETCH(QString, texto);
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEstado"), 500);
        PtySimulado balanca;
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
        ImpressoraSimulada impressora(configuracao->pasta.path(), via, QStringLiteral("LPT2"));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, QStringLiteral("LPT2"));
        auto* f1 = a.w<QAbstractButton>("SpeedButton10");
        QTRY_COMPARE(a.tela->estadoImpressora.monitor.situacao(), SituacaoImpressora::Pronta);
        QVERIFY(!painel(a)->isVisibleTo(a.tela.get()));
        f1->click();
        QVERIFY(a.tela->estado.Pesando);
        interacao.registros.clear();

        // The printer stops while the weighing is open: F5 asks it, says why
        // and records and prints nothing; the panel says it and the weighing closes.
        impressora.estado(estado);
        confirmar(a, 12);
        QCOMPARE(pesagens(), 0);
        QVERIFY2(interacao.textos(InteracaoTeste::Tipo::Grande).contains(QStringLiteral("Não é possível confirmar a pesagem! ") + texto),
                 tudo(interacao).constData());
        QVERIFY(painel(a)->isVisibleTo(a.tela.get()));
        QCOMPARE(painel(a)->text(), texto);
        QTRY_VERIFY(!a.tela->estado.Pesando);
        QCOMPARE(f1->text(), ModosEntrada::CaptionAbrir);
        if (via == Via::Rede)
            fotografaPainel(a, estado);

        // F1 opens nothing while the printer cannot print.
        interacao.registros.clear();
        f1->click();
        QVERIFY(!a.tela->estado.Pesando);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Dlg).filter(QStringLiteral("Não é possível abrir Pesagem! ") + texto).size(), 1);

        // Back to work: the screen sees it by itself, opens the weighing it
        // closed, and the next box is recorded with its label.
        impressora.estado(QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!painel(a)->isVisibleTo(a.tela.get()), 4 * MonitorImpressora::kIntervaloMs);
        QTRY_VERIFY(a.tela->estado.Pesando);
        QCOMPARE(pesagens(), 0);
        QVERIFY(impressora.etiquetas().isEmpty());
        interacao.registros.clear();
        confirmar(a, 12);
        QCOMPARE(pesagens(), 1);
        QTRY_COMPARE(impressora.etiquetas().size(), 1);
        QVERIFY(impressora.etiquetas().first().startsWith("^XA"));
        QVERIFY2(interacao.textos(InteracaoTeste::Tipo::Grande).isEmpty(), tudo(interacao).constData());
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEstado"), 1000);
    }

    // The label's own query: paper that runs out with the last label shows
    // at once, before anyone presses a key.
    void depoisDaEtiqueta()
    {
        ImpressoraSimulada impressora(configuracao->pasta.path(), Via::Rede, QStringLiteral("LPT2"));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, QStringLiteral("LPT2"));
        QTRY_COMPARE(a.tela->estadoImpressora.monitor.situacao(), SituacaoImpressora::Pronta);
        a.tela->estadoImpressora.AntesDaEtiqueta();
        impressora.estado(QStringLiteral("sem-papel"));
        a.tela->estadoImpressora.EtiquetaEnviada();
        QTRY_VERIFY(painel(a)->isVisibleTo(a.tela.get()));
        QCOMPARE(painel(a)->text(), QStringLiteral("Impressora sem papel!"));
    }

    // A file port cannot answer: the weighing is recorded and printed as
    // before, and no panel shows.
    void portaArquivo()
    {
        const QString arquivo = configuracao->pasta.filePath(QStringLiteral("impressora.prn"));
        QFile::remove(arquivo);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, arquivo);
        interacao.registros.clear();
        confirmar(a, 12);
        QCOMPARE(pesagens(), 1);
        QVERIFY(!painel(a)->isVisibleTo(a.tela.get()));
        QCOMPARE(a.tela->estadoImpressora.monitor.situacao(), SituacaoImpressora::SemConsulta);
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly) && f.readAll().endsWith("^XZ\r\n"));
    }
};

QTEST_MAIN_TELA_DO_TERMINAL(TstImpressoraTela)
#include "tst_impressora_tela.moc"
