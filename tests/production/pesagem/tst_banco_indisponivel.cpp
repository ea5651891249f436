// The screen and the weighing list with no server answering: one
// persistent panel on each instead of an error window per refresh, reader
// code or key; a confirmation tried meanwhile records nothing and announces
// nothing; the panels go and the screen goes on by itself once the
// server answers again. A server gone in the middle of a confirmation: it
// fails whole and says so once, the events after it go to the panel.
#include "EventoNaUnidade.h"
#include "PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TstBancoIndisponivel : public QObject, PlantaDemoTela {
    Q_OBJECT

    static qint64 pesagens()
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE nome_terminal = 'DESOSSA01'"));
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.tabela_pcp SET situacao = NULL WHERE situacao IS NOT NULL");
    }
    void cleanup() { banco->aceitarConexoes(true); }

    void umPainelEVoltaSozinho()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        // The line's labels go to a file the test reads, not to a printer device.
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(configuracao->pasta.filePath(QStringLiteral("impressora")));
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();

        // The server gone in the middle of a confirmation.
        const qint64 antesDaUnidade = pesagens();
        interacao.registros.clear();
        interacao.erros.clear();
        noMeioDaUnidade([&] { banco->aceitarConexoes(false); });
        confirmar(a, 12);
        db::Database::byName("Data_Base").beforeStatement = nullptr;
        for (int i = 0; i < 3; ++i)
            executarGuardado([&] { a.tela->taras.AtualizaGrids(); });
        const QStringList ditos = interacao.textos() + interacao.erros;
        QVERIFY2(ditos.size() == 1 && ditos.first().contains("Conexão com o banco de dados perdida"),
                 qPrintable(ditos.join('|')));
        QVERIFY(a.w<QLabel>("lblBancoIndisponivel")->isVisible());
        QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        banco->aceitarConexoes(true);
        QTRY_VERIFY(!a.w<QLabel>("lblBancoIndisponivel")->isVisible());
        QCOMPARE(pesagens(), antesDaUnidade);

        // No server answering while the screen waits.
        auto* painelTela = a.w<QLabel>("lblBancoIndisponivel");
        auto* painelLista = a.lista.findChild<QLabel*>(QStringLiteral("lblBancoIndisponivel"));
        QVERIFY(painelLista);
        QVERIFY(!painelTela->isVisible() && !painelLista->isVisible());
        const qint64 antes = pesagens();
        interacao.registros.clear();
        interacao.erros.clear();

        banco->aceitarConexoes(false);
        // What reaches the screen while no server answers: refreshes, reader codes.
        for (int i = 0; i < 3; ++i) {
            executarGuardado([&] { a.tela->taras.AtualizaGrids(); });
            a.tela->leitor.LerCodigoBarraAcumulado("00000003001");
        }
        QVERIFY2(interacao.erros.isEmpty(), qPrintable(interacao.erros.join('|')));
        QVERIFY2(interacao.registros.isEmpty(), qPrintable(tudo(interacao)));
        QVERIFY(painelTela->isVisible() && painelLista->isVisible());
        QCOMPARE(painelTela->text(), QString("Banco de dados indisponível - tentando reconectar ..."));

        // A confirmation meanwhile: the panel says why, nothing is
        // recorded and nothing announces a success.
        confirmar(a, 12);
        QVERIFY2(interacao.erros.isEmpty(), qPrintable(interacao.erros.join('|')));
        QVERIFY(!a.w<QLabel>("Label28")->isVisible());
        QVERIFY(painelTela->isVisible());

        banco->aceitarConexoes(true);
        QTRY_VERIFY(!painelTela->isVisible() && !painelLista->isVisible());
        QCOMPARE(pesagens(), antes);
        // The operator types the order's product again (the refused reads cleared it) and weighs.
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
        interacao.registros.clear();
        confirmar(a, 12);
        QVERIFY2(interacao.erros.isEmpty(), qPrintable(interacao.erros.join('|')));
        QVERIFY2(pesagens() == antes + 1, qPrintable(tudo(interacao)));
        auditoria::verificar(*banco);
    }
};

QTEST_MAIN(TstBancoIndisponivel)
#include "tst_banco_indisponivel.moc"
