// A product quartered automatically weighed through the screen on the demo
// plant (the alcatra, with a rail production table running, stock-control
// version 1 weighing a box of the alcatra): on the scale
// alone the quartering's new box is the one the weighing consumes; with a box
// read ("Leitor", "Leitor e Balança") the weighing consumes the box read and
// the quartering makes its box under a key of its own, consumed with it.
#include "PlantaDemoTela.h"
#include "common/TNumEdit.h"
#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
// Runs before each data row, so it has to be repeatable: fixed ids are inserted with ON CONFLICT
// DO NOTHING, and box 990901 is deleted before it is made again. The box is a copy of 00000003001
// in which the right-hand jsonb object overrides id, number and product, while every other column
// keeps the source's value. If the source box is absent, the INSERT adds no row and raises no
// error.
const char* const quarteioAutomatico =
    "UPDATE zenta.config_zenta SET gerar_estoque_abate = 'X', versao_controle_estoque = 1;"
    "INSERT INTO zenta_pcp.regra_quarteio_automatico VALUES (2) ON CONFLICT DO NOTHING;"
    // A box of the alcatra in stock, as the demo's boxes are.
    "DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = 990901;"
    "INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(NULL::zenta_pcp.lote_entrada, to_jsonb(c) ||"
    " jsonb_build_object('id_lote_entrada', 990901, 'numero_caixa', '00000099001', 'sequencial_produto', 2))).*"
    " FROM zenta_pcp.lote_entrada c WHERE c.numero_caixa = '00000003001';"
    "UPDATE zenta_pcp.parametros SET limite_peso_minimo = 0, limite_peso_maximo = 1000;"
    "UPDATE zenta_ven.produto SET peso_bruto = 20 WHERE codigo_produto = '1002';"
    "INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, origem, prioridade)"
    " VALUES (99901, 'TENDAL', 1, current_date, 'T', 9) ON CONFLICT DO NOTHING;"
    "INSERT INTO zenta_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, data_hora, situacao, usuario)"
    " VALUES (99901, 99901, now(), 'A', 'supervisor') ON CONFLICT DO NOTHING;";
// The history row is deleted before the table row whose id it carries. Box 990901 is left in place
// here, since the setup script deletes it before inserting it again.
const char* const semQuarteioAutomatico =
    "UPDATE zenta.config_zenta SET gerar_estoque_abate = NULL;"
    "DELETE FROM zenta_pcp.regra_quarteio_automatico;"
    "UPDATE zenta_pcp.parametros SET limite_peso_minimo = 25, limite_peso_maximo = 100;"
    "DELETE FROM zenta_pcp.historico_horas_tabela_pcp WHERE id_historico_horas_tabela_pcp = 99901;"
    "DELETE FROM zenta_pcp.tabela_pcp WHERE id_tabela_pcp = 99901;";
// Must equal the numero_caixa given to box 990901 in the setup script, because the test finds the
// box's id through this number.
const QString caixaLida = QStringLiteral("00000099001");
} // namespace

class TstQuarteioAutomatico : public QObject, PlantaDemoTela {
    Q_OBJECT
    double ordem = 0;

    qint64 valor(const QString& sql) const { return contar(sql); }
    // The column text goes into the SQL unquoted, so a caller can add a cast such as
    // id_lote_entrada::bigint. It needs ordem already set, and gives a single value only while the
    // order has exactly one weighing.
    QString daPesagem(const char* coluna) const
    {
        return QStringLiteral("SELECT %1 FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %2").arg(QLatin1String(coluna)).arg(qint64(ordem));
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    // The plant script goes first because the second one changes its settings and copies one of
    // its boxes.
    void init()
    {
        admin(plantaDemo);
        admin(quarteioAutomatico);
    }
    // Qt Test calls this after each data row, even when a failed check has left the test early, so
    // the settings don't leak into the next row.
    void cleanup() { admin(semQuarteioAutomatico); }

    // Each value serves both as the id of the button in cxRadioGroup1 and as the mode the screen
    // must then report.
    void pesagem_data()
    {
        QTest::addColumn<int>("modo");
        QTest::newRow("Balança") << int(feBalanca);
        QTest::newRow("Leitor") << int(feLeitor);
        QTest::newRow("Leitor e Balança") << int(feLeitorBalanca);
    }
    void pesagem()
    {
        QFETCH(int, modo);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, QStringLiteral("1002"));
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(configuracao->pasta.filePath(QStringLiteral("impressora")));
        ordem = a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        // The order starts empty; the boxes its weighings consumed (and the
        // quarters that went in with them) go back to stock with them.
        admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL,"
                             " usuario_cancelamento = NULL WHERE id_lote_entrada IN (SELECT id_lote_entrada"
                             " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1"
                             " UNION SELECT q.id_lote_entrada FROM zenta_pcp.quarteio q JOIN zenta_pec.pesagem_desossa p"
                             " ON p.id_pesagem_desossa = q.id_pesagem_desossa WHERE p.id_ordem_producao = %1);"
                             "DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                  .arg(qint64(ordem)));
        // A click takes the same path as the operator's choice; the comparison after it proves
        // that the screen accepted the mode.
        if (a.modo() != modo)
            a.tela->cxRadioGroup1->button(modo)->click();
        QCOMPARE(a.modo(), modo);
        const qint64 lida = valor("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '" + caixaLida + "'");
        if (modo == feBalanca) {
            // setText does not fire the edit's leaving event, so the exit handler is called by
            // hand.
            a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1002"));
            a.tela->ordem.Edit3Exit();
        } else {
            // The box must be held by the screen before the weight is confirmed, otherwise the
            // later comparison with the box read would prove nothing.
            a.tela->leitor.LerCodigoBarraAcumulado(caixaLida);
            QVERIFY2(!a.tela->estado.v_erro, tudo(interacao).constData());
            QCOMPARE(qint64(a.tela->estado.id_lote_entrada), lida);
        }
        // With the reader alone the weight is typed in; the two modes with a scale skip this.
        if (modo == feLeitor)
            a.w<TNumEdit>("Edit2")->setValue(12);
        // Drops what was recorded while preparing, so that the dialog check below covers the
        // confirmation alone.
        interacao.registros.clear();
        confirmar(a, 12);
        // The order was emptied above, so a count of 1 can only be this weighing, and daPesagem
        // then reads exactly one row.
        QVERIFY2(valor("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + QString::number(qint64(ordem))) == 1,
                 tudo(interacao).constData());
        QVERIFY2(interacao.textos(InteracaoTeste::Tipo::Dlg).isEmpty(), tudo(interacao).constData());
        const qint64 consumida = valor(daPesagem("id_lote_entrada::bigint"));
        // Takes the newest quartering whose box has origin 'QA', as rows from earlier weighings
        // may still be there.
        const qint64 doQuarteio = valor("SELECT q.id_lote_entrada::bigint FROM zenta_pcp.quarteio q"
                                        " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada"
                                        " WHERE l.origem = 'QA' ORDER BY q.id_quarteio DESC LIMIT 1");
        // Without a quartering box the comparisons below would have nothing real to compare.
        QVERIFY(doQuarteio > 0);
        if (modo == feBalanca) {
            QCOMPARE(consumida, doQuarteio);
        } else {
            QCOMPARE(consumida, lida);
            QVERIFY(doQuarteio != lida);
        }
        // Every box the weighing touched left stock, once.
        QCOMPARE(valor(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada IN (%1, %2) AND cancelado = 0")
                           .arg(consumida).arg(doQuarteio)),
                 0);
        // A confirmation must end its own transaction; one left open would keep its locks and hide
        // its changes from other connections.
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }
};

// Builds a full QApplication, which the screen's widgets need.
QTEST_MAIN(TstQuarteioAutomatico)
#include "tst_quarteio_automatico.moc"
