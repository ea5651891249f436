// Production stops: started by the operator or by idle time, closed only
// with a motive, found again when left open; idle time counted from the
// application's own activity.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "production/TF_ControleParadaProducao.h"

#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QtTest>

namespace {

// Two tables on one line, each with an order and one weighing: ESTACAO09 weighed five minutes ago
// on today's table, ESTACAO10 a day ago on yesterday's. The dates are relative to zenta.sysdate(),
// so the rows stay valid whatever day the tests run.
const char* fixture = R"SQL(
INSERT INTO zenta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
VALUES (9101, 1, 'LINHA DE PARADAS', 'D');
INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, operacao, data_inicio)
VALUES (9101, 'HOJE', 9101, zenta.sysdate()::date, 'R', zenta.sysdate()),
       (9102, 'ONTEM', 9101, zenta.sysdate()::date - 1, 'R', zenta.sysdate() - interval '1 day');
INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, quantidade, codigo_unidade_medida)
VALUES (9101, 9101, 1, zenta.sysdate()::date, 100, 'KG'), (9102, 9102, 1, zenta.sysdate()::date - 1, 100, 'KG');
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, data_movimento, nome_terminal)
VALUES (910101, 1, 20, 9101, zenta.sysdate() - interval '5 minutes', 'ESTACAO09'),
       (910201, 1, 20, 9102, zenta.sysdate() - interval '1 day', 'ESTACAO10');
)SQL";

// Runs the event loop as the application does: it waits, so it becomes idle.
void esperar(int ms)
{
    // exec() blocks between events, whereas processEvents returns as soon as nothing is pending.
    // The single-shot timer ends the wait after ms milliseconds.
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

// The functions share one database. The stops are deleted after each of them, but a change to
// zenta_pcp.parametros stays, so a test that depends on the idle time must set it itself.
class TstParada : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

    // Chooses the station through the environment; the tests call it before they build the stop
    // window.
    void terminal(const char* nome) { qputenv("ClientName", nome); }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        banco->admin(QString::fromUtf8(fixture));
    }
    // Qt Test calls this after every function and every data row, also after a failure. An open
    // stop left behind would be found by the next test on the same station.
    void cleanup() { banco->admin("DELETE FROM zenta_pcp.controle_parada_producao"); }
    void cleanupTestCase() { banco.reset(); }

    // NULL and 0 both fall back to half a minute, 30000 ms; other values are minutes, so 2 gives 2
    // × 60000 = 120000 ms.
    void tempoOcioso_data()
    {
        QTest::addColumn<QString>("minutos");
        QTest::addColumn<int>("ms");
        QTest::newRow("nulo") << "NULL" << 30000;
        QTest::newRow("zero") << "0" << 30000;
        QTest::newRow("dois minutos") << "2" << 120000;
    }
    void tempoOcioso()
    {
        QFETCH(QString, minutos);
        QFETCH(int, ms);
        // The value is pasted in as SQL text, so that the word NULL arrives as a real null.
        banco->admin("UPDATE zenta_pcp.parametros SET tempo_ocioso_ctrl_paradas = " + minutos + " WHERE codigo_empresa = 1");
        ParadaProducao dados;
        QCOMPARE(dados.tempoOciosoMs(), ms);
    }

    void semOrdemAtivaNaoHaParada()
    {
        InteracaoTeste interacao;
        terminal("ESTACAO10"); // weighed only yesterday
        TF_ControleParadaProducao parada;
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        parada.ativaParadaProducao();
        QCOMPARE(interacao.textos(), QStringList{"ATENÇÃO! Não existe Ordem de Produção Ativa."});
        QCOMPARE(contar("select count(*) from zenta_pcp.controle_parada_producao"), 0);

        // the table the station works on counts whatever the day
        parada.setIdTabelaPCP(9102);
        // Rejecting the dialog returns at once without a motive, so the new stop stays open, which
        // the count below expects.
        interacao.aoExibirModal = [](QDialog&) { return int(QDialog::Rejected); };
        parada.ativaParadaProducao();
        QCOMPARE(contar("select count(*) from zenta_pcp.controle_parada_producao where id_tabela_pcp = 9102"
                        " and estacao_trabalho = 'ESTACAO10' and data_hora_final is null"), 1);
    }

    void paradaPorOciosidadeExigeMotivo()
    {
        banco->admin("UPDATE zenta_pcp.parametros SET tempo_ocioso_ctrl_paradas = 1 WHERE codigo_empresa = 1");
        InteracaoTeste interacao;
        terminal("ESTACAO09");
        TF_ControleParadaProducao parada;
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        QCOMPARE(parada.TimerOcioso.interval(), 60000);

        // Shows that the window really opened; if the handler never ran, the checks inside it
        // would be missed without a failure.
        bool conduzida = false;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& janela) {
            conduzida = true;
            janela.show();
            // the stop began when the activity ended: the chronometer already counts the idle minute
            QVERIFY2(parada.cronometro() == "00:01:00" || parada.cronometro() == "00:01:01", qPrintable(parada.cronometro()));
            QCOMPARE(parada.dados().parada("ID_TABELA_PCP").asFloat(), 9101.0);

            // Closing is tried twice without a motive, first with nothing chosen and then with
            // only a category. Each try must leave the window open and add one message, hence the
            // count of 2.
            janela.close(); // nothing chosen
            QVERIFY(janela.isVisible());
            parada.categoriaClick(0);
            janela.close(); // a category but no motive
            QVERIFY(janela.isVisible());
            QCOMPARE(interacao.textos().count(QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!")), 2);

            parada.motivoClick(0, 1);
            QVERIFY(parada.vUltimoMotivoParadaSelecioado != 0);
            parada.categoriaClick(1); // another category clears the motive
            QCOMPARE(parada.vUltimoMotivoParadaSelecioado, 0.0);
            // This motive belongs to category 1, chosen just before, so the saved row must show
            // that category and not category 0 from the first try.
            parada.motivoClick(0, 0);
            janela.close();
            QVERIFY(!janela.isVisible());
        });
        // Called directly, so the test does not wait the 60 seconds. The modal window runs inside
        // the call, so the stop is already closed when it returns.
        parada.TimerOciosoTimer();
        QVERIFY(conduzida);

        db::Query q;
        // The inner join drops a stop without a motive, so finding one record also proves that the
        // motive was saved. The category is read through the motive.
        q.setSql("select c.*, zenta.sysdate() - c.data_hora_inicio as desde, m.id_categoria_parada"
                 "  from zenta_pcp.controle_parada_producao c"
                 "  join zenta_pcp.categoria_parada_motivo m using (id_categoria_parada_motivo)");
        q.open();
        QCOMPARE(q.recordCount(), 1);
        QVERIFY(!q.fieldByName("DATA_HORA_FINAL").isNull());
        QCOMPARE(q.fieldByName("OPERADOR").asString(), QString("operador"));
        QCOMPARE(q.fieldByName("ORIGEM_PARADA").asInteger(), 0);
        QCOMPARE(q.fieldByName("ID_CATEGORIA_PARADA_MOTIVO").asFloat(), parada.vUltimoMotivoParadaSelecioado);
        QCOMPARE(q.fieldByName("ID_CATEGORIA_PARADA").asFloat(), parada.vUltimaCategoriaParadaSelecionada);
    }

    void paradaDeixadaAbertaVoltaComOOperador()
    {
        // The open stop belongs to another operator and began two hours ago. gerenciarParada must
        // find it by itself, since ativaParadaProducao is not called here.
        banco->admin("INSERT INTO zenta_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
                     " id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada)"
                     " VALUES (9101, 9101, 9101, 'ESTACAO09', zenta.sysdate() - interval '2 hours', 'supervisor', 0)");
        InteracaoTeste interacao;
        terminal("ESTACAO09");
        TF_ControleParadaProducao parada;
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ControleParadaProducao"});
        QCOMPARE(contar("select count(*) from zenta_pcp.controle_parada_producao where operador = 'operador'"
                        " and data_hora_final is null"), 1);
        // The original start is kept. Integer division drops the seconds the test itself takes:
        // 7200 to 7259 seconds all give 120.
        QCOMPARE(parada.dataInicial.secsTo(QDateTime::currentDateTime()) / 60, 120);
    }

    // The stop window covers the screen, and every tile shows its whole
    // caption word-wrapped, in the tile's type or smaller only as it needs.
    void janelaMaximizadaComLegendasInteiras()
    {
        InteracaoTeste interacao;
        terminal("ESTACAO09");
        TF_ControleParadaProducao parada;
        QMap<QString, int> tamanhos; // caption: pixel size of its type
        // Works out area and font for each tile that has a caption and records the size used. It
        // needs a window already laid out, because visualRect depends on the grid's current
        // geometry.
        auto conferirTiles = [&](QDialog& janela, const char* nome) {
            auto* grade = janela.findChild<QTableView*>(nome);
            QAbstractItemModel* modelo = grade->model();
            for (int l = 0; l < modelo->rowCount(); ++l) {
                for (int c = 0; c < modelo->columnCount(); ++c) {
                    const QModelIndex tile = modelo->index(l, c);
                    const QString legenda = tile.data().toString();
                    if (legenda.isEmpty())
                        continue;
                    const QRect area = AreaTextoTile(grade->visualRect(tile));
                    const QFont fonte = FonteDoTile(grade->font(), area, legenda);
                    // boundingRect returns the space the wrapped text needs, which can be larger
                    // than the area given. If the area contains it, no part of the caption is cut
                    // off.
                    const QRect ocupada = QFontMetrics(fonte).boundingRect(area, kAlinhamentoTile, legenda);
                    QVERIFY2(area.contains(ocupada), qPrintable(legenda));
                    QVERIFY(fonte.bold());
                    tamanhos[legenda] = fonte.pixelSize();
                }
            }
        };
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& janela) {
            janela.show();
            QVERIFY(QTest::qWaitForWindowExposed(&janela));
            QVERIFY(janela.isMaximized());
            // The window system may apply the maximised size after show() returns, so the
            // comparison is retried.
            QTRY_COMPARE(janela.geometry(), janela.screen()->availableGeometry());
            const int categorias = janela.findChild<QTableView*>("cxGridCategoria")->model()->rowCount();
            // The motive grid shows one category at a time, so every category is selected in turn
            // to reach all the motives.
            for (int categoria = 0; categoria < categorias; ++categoria) {
                parada.categoriaClick(categoria); // its motives
                conferirTiles(janela, "cxGridCategoria");
                conferirTiles(janela, "cxGridMotivo");
            }
            parada.motivoClick(0, 0);
            janela.close();
        });
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        parada.ativaParadaProducao();
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ControleParadaProducao"});
        // Proves that the loop met these captions; with empty grids the tile checks would pass
        // without testing anything.
        for (const char* cortada : {"CONTAMINAÇÃO", "HIGIENIZAÇÃO PROGRAMADA", "FALTA DE MATÉRIA-PRIMA"})
            QVERIFY(tamanhos.contains(QString::fromUtf8(cortada)));
        // value() gives 0 for a caption that was not met, so this also fails if the tile is
        // missing.
        QCOMPARE(tamanhos.value("BALANÇA"), 24); // a caption that fits keeps the tile's type
    }

    // A unit of work open on the connection (a weighing waiting on its
    // prompt, a hook rack being read) is the line working: the idle stop
    // starts only after it, never with its row inside the unit.
    void paradaPorOciosidadeEsperaAUnidade()
    {
        InteracaoTeste interacao;
        interacao.aoExibirModal = [](QDialog&) { return int(QDialog::Rejected); };
        terminal("ESTACAO09");
        TF_ControleParadaProducao parada;
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        const QString abertas = "select count(*) from zenta_pcp.controle_parada_producao"
                                " where estacao_trabalho = 'ESTACAO09' and data_hora_final is null";
        {
            db::Transaction unidade;
            parada.TimerOciosoTimer();
            // The count after the block could not show this alone, because the rollback would also
            // undo a stop written inside the unit. The empty window list shows that none was
            // started.
            QVERIFY(interacao.janelasModais().isEmpty());
        } // the unit rolled back
        QCOMPARE(contar(abertas), 0);
        // The same call now starts the stop, so the open unit was the only thing holding it back.
        parada.TimerOciosoTimer();
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ControleParadaProducao"});
        QCOMPARE(contar(abertas), 1);
    }

    void ociosidadeContadaPelaAtividade()
    {
        terminal("ESTACAO09");
        banco->admin("UPDATE zenta_pcp.parametros SET tempo_ocioso_ctrl_paradas = 1 WHERE codigo_empresa = 1");
        QWidget janela;
        auto* campo = new QLineEdit(&janela);
        janela.show();
        TF_ControleParadaProducao parada;
        parada.gerenciarParada(TPrograma::EntradaProducao, 9101);
        esperar(20);
        QVERIFY(parada.TimerOcioso.isActive()); // idle: counting

        esperar(1000);
        // Counting began within the first 20 ms and another 1000 ms have passed, so of the 60000
        // ms less than 59000 remain.
        QVERIFY(parada.TimerOcioso.remainingTime() < 59000);
        QTest::keyClick(campo, Qt::Key_A); // a key press starts the count again
        esperar(10);
        // After a restart about 59990 ms remain; without one it would be about 58970, well below
        // the limit.
        QVERIFY(parada.TimerOcioso.remainingTime() > 59500);

        esperar(1000);
        SinalizarAtividadeProducao(); // a weighing counts as activity
        esperar(10);
        QVERIFY(parada.TimerOcioso.remainingTime() > 59500);

        QTimer outro; // other timers firing do not count
        // Fires up to some 200 times during the wait. If that counted as activity, the remaining
        // time would stay near 60000 ms.
        outro.start(5);
        esperar(1000);
        QVERIFY(parada.TimerOcioso.remainingTime() < 59000);

        parada.atualizaLinhaProducao(1); // another line stops the count until the next idle moment
        QVERIFY(!parada.TimerOcioso.isActive());
        QCOMPARE(parada.vIdLinhaProducaoAtiva, 1.0);
    }
};

QTEST_MAIN(TstParada)
#include "tst_parada.moc"
