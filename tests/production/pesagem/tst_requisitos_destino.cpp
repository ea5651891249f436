// What the destinations of an order require, in one row: the sales orders
// behind the table's items and the domestic market for items without one,
// the strictest destination winning. The demo destinations: MI (domestic,
// nothing required), UE (slaughter date, pH 5.5-5.9 / matured 5.4-6.2, 24 h
// maturation, age 0-30, model 'S') and CHI (pH 5.6-5.8 / 5.5-6.0, age 6-24, model 'B').
//
// Then the checks of the weighing screen on the demo plant's picanha order,
// whose table's one item is sold to the European Union: box 00000001001 is
// a hindquarter of side A of carcass 100000000001 (yesterday, matured 30 h
// in chamber 03, pH 5.7 'EX', procedence BR-UE), which passes; each refusal
// spoils one thing of that fixture.
#include "PlantaDemoTela.h"
#include "db/Query.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/ConsultasRequisitosDestino.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "shell/RotinasBanco.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

namespace {
// The fixture's quarteio row ties this box to record 100000000001 and weighing key 5001, which is
// how a check that starts without carcass keys can find the carcass. The last three digits are the
// factory part: cortarNumeroCaixa expects 00000001 once they are left off.
const QString caixa1 = QStringLiteral("00000001001");
// Kept as text because it is spliced into SQL. validaEtiqueta compares it as a double, which is
// exact because a twelve-digit integer is far below 2^53.
const QString registro1 = QStringLiteral("100000000001");

// The fixture every screen check starts from (after the demo plant).
const char* const fixtureDestino =
    "DELETE FROM zenta_pec.historico_anomalia;"
    "DELETE FROM zenta_pec.lote_abate_desclassificado;"
    "DELETE FROM zenta_pcp.ordem_producao_procedencia;"
    "DELETE FROM zenta_pec.destino_abate WHERE id_destino_abate >= 90;"
    "DELETE FROM zenta_pec.destino_abate_procedencia;"
    "INSERT INTO zenta_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,"
    "       exige_classificacao_chile, classificacoes_permitidas)"
    " VALUES (1, 10, 1, 0, NULL), (1, 11, 1, 0, NULL), (2, 10, 1, 0, NULL), (2, 11, 0, 0, NULL), (3, 10, 1, 1, 'V;A;B');"
    "UPDATE zenta_pec.destino_abate SET data_abate = 0, ph = 0, tempo_maturacao = 0, classificado_abate = 0,"
    "       exigencia_cronologia = 0, modelo_rastreabilidade = 'N' WHERE id_destino_abate = 1;"
    "UPDATE zenta_pec.destino_abate SET data_abate = 1, ph = 1, minimo_ph = 5.5, limite_ph = 5.9,"
    "       minimo_ph_maturado = 5.4, limite_ph_maturado = 6.2, tempo_maturacao = 1, quantidade_tempo = 24,"
    "       classificado_abate = 1, exigencia_cronologia = 1, mes_minino_cronologia = 0, mes_maximo_cronologia = 30,"
    "       modelo_rastreabilidade = 'S' WHERE id_destino_abate = 2;"
    "UPDATE zenta_pec.destino_abate SET data_abate = 1, ph = 1, minimo_ph = 5.6, limite_ph = 5.8,"
    "       minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0, tempo_maturacao = 0, classificado_abate = 1,"
    "       exigencia_cronologia = 1, mes_minino_cronologia = 6, mes_maximo_cronologia = 24,"
    "       modelo_rastreabilidade = 'B' WHERE id_destino_abate = 3;"
    "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 1, classificacao_chile_a = 'V',"
    "       procedencia_final = 10, procedencia_final_b = 10;"
    "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 1,"
    "       data_fechamento_camara = current_date - 1 + time '14:00', data_abertura_camara = current_date + time '20:00';"
    "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.7, resultado_classificacao = 'EX';"
    "UPDATE zenta_pcp.lote_entrada SET expedido = 0, id_item_pedido_lote = NULL, id_item_tabela_pcp = NULL, id_item_recepcao_produto = NULL,"
    "       procedencia = NULL,"
    "       data_abate = current_date - 1 WHERE cancelado = 0;"
    "UPDATE zenta_pcp.linha_producao SET ativar_validacao_procedencia = 0;"
    "UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = 0;"
    "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1;"
    "INSERT INTO zenta_pcp.quarteio (id_quarteio, data_movimentacao, id_registro_abate, banda, id_lote_entrada,"
    "       id_carcaca_pesagem)"
    " SELECT 990001, current_date, 100000000001, 1, l.id_lote_entrada, 5001"
    "  FROM zenta_pcp.lote_entrada l WHERE l.numero_caixa = '00000001001'"
    "   AND NOT EXISTS (SELECT 1 FROM zenta_pcp.quarteio q WHERE q.id_lote_entrada = l.id_lote_entrada);"
    "INSERT INTO zenta_pec.historico_abertura_camara_item (id_historico_abertura_camara_item, id_historico_abertura_camara,"
    "       id_registro_abate, valor_ph, resultado_classificacao)"
    " SELECT n, 1, 100000000000 + n, 5.7, 'EX' FROM generate_series(1, 3) n ON CONFLICT DO NOTHING;";
} // namespace

// Runs the destination checks against one database and one screen, both kept for the whole run.
// The ordem/tabela pair serves the tests that open the requirements query directly,
// ordemTela/tabelaTela those that go through the screen. Qt Test calls init before each test
// function and each data row, so a row may spoil the data freely, provided that init puts back
// what it touched. A screen test then sets the items, spoils the data, reopens the datasets that
// hold old rows, reads the box and calls the check, in that order.
class TstRequisitosDestino : public QObject, PlantaDemoTela {
    Q_OBJECT
    double ordem = 0, tabela = 0;
    // Records the messages, sounds and beeps that the checks produce. It is created before the
    // screen opens and released after it.
    std::unique_ptr<InteracaoTeste> interacao;
    // Owns the one open screen. tela() and destino() dereference it unchecked, so they are valid
    // only from abrirTela until cleanupTestCase.
    std::unique_ptr<AberturaTela> abertura;
    // The order is read from the open screen and its table from the database, so the tests don't
    // depend on particular demo ids.
    double ordemTela = 0, tabelaTela = 0;

    // Returns a reference into abertura, so state set through it stays on the screen for the
    // following tests unless init or the test itself resets it.
    TF_PesagemDesossaDetalhe& tela() { return *abertura->tela; }
    RequisitosDestino& destino() { return tela().destino; }

    // The items of the screen's table: the sales orders given, 0 for an item without one.
    void itensDaTela(const QList<int>& vendas)
    {
        // All the table's items are replaced, so the list passed is the complete set of
        // destinations. For {9002, 0} the rows are (991001, table, 9002) and (991002, table,
        // NULL): the literal NULL, not the number 0, is what makes an item domestic. An empty list
        // leaves the table without items.
        QString sql = QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;").arg(tabelaTela);
        // Ids count up from 991001, clear of the 990001 and 990101 ranges that the query tests
        // insert, so the two sets can exist side by side.
        int id = 991000;
        for (int ov : vendas)
            sql += QStringLiteral("INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda)"
                                  " VALUES (%1, %2, %3);").arg(++id).arg(tabelaTela).arg(ov ? QString::number(ov) : "NULL");
        admin(sql);
    }
    // The list's order rows read again, the screen's order still current.
    void releLista()
    {
        // The open dataset keeps the rows it fetched, so a change made through admin shows up only
        // after closing and opening it. Reopening loses the current row, hence the search for
        // ordemTela afterwards. A failed QVERIFY here marks the test as failed but returns only
        // from this helper, not from the test that called it.
        auto& l = abertura->lista.lista();
        l.Q_PesagemDesossa.close();
        l.Q_PesagemDesossa.open();
        QVERIFY(abertura->irParaOrdem([&](ListaPesagemDesossa& x) {
            return x.ordem("ID_ORDEM_PRODUCAO").asFloat() == ordemTela;
        }));
    }
    // Needed after every change to zenta_pcp.parametros that a check must see, because the screen
    // reads the parameters from a dataset that stays open.
    void releParametros()
    {
        tela().ciclo.Q_Parametros.close();
        tela().ciclo.Q_Parametros.open();
    }
    // The screen as a box label read leaves it: the box, no carcass keys yet, the animal's age.
    void leCaixa(const QString& numero, double mesesMinimo = 24, double mesesMaximo = 30)
    {
        // The box row is fetched here, so any change to lote_entrada has to be made before this
        // call.
        auto& leitura = tela().leitura;
        leitura.abreLoteEntrada(numero);
        // With both keys at zero the check has to find the carcass by itself through the box,
        // which is what the R1 row of recusa_data relies on. A test that needs a key already
        // present sets it after this call, as conferirProcedencia does.
        leitura.id_registro_abate = 0;
        leitura.id_carcaca_pesagem = 0;
        leitura.minimoMesesCronologia = mesesMinimo;
        leitura.maximoMesesCronologia = mesesMaximo;
        // The error flags and the recorded messages and sounds are cleared last, so what a test
        // finds afterwards comes from the check and not from an earlier read. The beep counter
        // isn't among them; recusa resets that itself.
        tela().estado.v_erro = false;
        tela().estado.erroEtqGancheira = false;
        interacao->registros.clear();
        interacao->sons.clear();
    }
    // The picanha order's screen, opened once for the screen checks.
    void abrirTela()
    {
        // The screen is opened on product 1001 and then asked which order it shows. Everything
        // that later rewrites items or dates uses these two keys.
        abertura = std::make_unique<AberturaTela>();
        abrirProduto(*abertura, "1001");
        ordemTela = tela().ordem.Q_OrdemProducao.fieldByName("ID_ORDEM_PRODUCAO").asFloat();
        db::Query q;
        q.setSql("SELECT id_tabela_pcp FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = :o");
        q.paramByName("o").setFloat(ordemTela);
        q.open();
        tabelaTela = q.fieldByName("ID_TABELA_PCP").asFloat();
        // A zero key would make the later updates match no row and the tests fail far from the
        // cause, so it is caught here.
        QVERIFY(ordemTela > 0);
    }
    // The message texts in the order they were shown. Comparing the whole list also proves that no
    // further message followed, and an empty list that none was shown.
    QStringList mostradas() const
    {
        QStringList t;
        for (const auto& r : interacao->registros)
            t << r.texto;
        return t;
    }

    // Q_VerificaDestino of the order, opened again.
    void verifica(db::Query& q)
    {
        // Closing first lets a test pass the same query again after changing the data, as
        // layoutDoDestino does; the reopened query then reads the new values.
        q.close();
        q.setSql(consultas::destino::verificaDestino());
        q.paramByName("ID_ORDEM_PRODUCAO").setFloat(ordem);
        q.open();
    }

private slots:
    void initTestCase()
    {
        // The order matters: the program is prepared first, the recorder exists before any screen
        // can show a message, and the demo data is loaded before the screen opens on it.
        prepararPrograma();
        interacao = std::make_unique<InteracaoTeste>();
        admin(plantaDemo);
        abrirTela();
        db::Query q;
        // The query tests need just some order with a table, so the one with the lowest id is
        // taken. It may or may not be the screen's.
        q.setSql("SELECT id_ordem_producao, id_tabela_pcp FROM zenta_pcp.ordem_producao ORDER BY id_ordem_producao LIMIT 1");
        q.open();
        ordem = q.fieldByName("ID_ORDEM_PRODUCAO").asFloat();
        tabela = q.fieldByName("ID_TABELA_PCP").asFloat();
        // Sales order 9002 leads to destination 2 (UE) and 9003 to destination 3 (CHI); these are
        // the numbers used in the item lists of the data rows. They are inserted once, while init
        // runs the demo script again before each row, so that script has to leave them in place.
        admin("INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)"
                     " VALUES (9002, 'UE', 2), (9003, 'CHI', 3)");
    }
    void cleanupTestCase()
    {
        // Taken down in the reverse order of initTestCase: the screen goes while the recorder
        // still exists, and the program is closed last.
        abertura.reset();
        interacao.reset();
        encerrarPrograma();
    }

    // items: the sales orders of the table's items, 0 for an item without one.
    void destinosDaOrdem_data()
    {
        QTest::addColumn<QList<int>>("itens");
        QTest::addColumn<QString>("esperado");   // data_abate ph exportacao modelo ph(min-max) maturado(min-max) idade(min-max) horas
        // Even without items the query gives one row, so its callers can read the fields without
        // testing for an empty result.
        QTest::newRow("sem itens: uma linha de zeros") << QList<int>{} << "0 0 0 0 0-0 0-0 0-0 0";
        // The windows are 0-99 where the destination requires nothing, which leaves them open when
        // they are crossed with a stricter destination. Model 'N' comes out as 1 and 'S' as 3.
        QTest::newRow("mercado interno") << QList<int>{0} << "0 0 0 1 0-99 0-99 0-99 0";
        QTest::newRow("UE") << QList<int>{9002} << "1 1 1 3 5.5-5.9 5.4-6.2 0-30 24";
        // The domestic item loosens nothing: flags, windows and hours equal those of the UE row
        // alone.
        QTest::newRow("UE e mercado interno") << QList<int>{9002, 0} << "1 1 1 3 5.5-5.9 5.4-6.2 0-30 24";
        // The highest minimum and the lowest maximum win. For pH that is 5.6 from CHI and 5.8 from
        // CHI, for matured pH 5.5 and 6, for age 6 and 24. The 24 hours and model 3 come from UE.
        QTest::newRow("UE e Chile: as janelas se cruzam") << QList<int>{9002, 9003} << "1 1 1 3 5.6-5.8 5.5-6 6-24 24";
    }
    void destinosDaOrdem()
    {
        QFETCH(QList<int>, itens);
        QFETCH(QString, esperado);
        // Works on the table of the first order, not through itensDaTela, which writes to the
        // screen's table.
        QString insere = QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;").arg(tabela);
        int id = 990000;
        for (int ov : itens)
            insere += QStringLiteral("INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda)"
                                     " VALUES (%1, %2, %3);").arg(++id).arg(tabela).arg(ov ? QString::number(ov) : "NULL");
        admin(insere);

        db::Query q;
        verifica(q);
        // Two destinations must still come back merged into one row, not as one row each.
        QCOMPARE(q.recordCount(), 1);
        // QString::number drops trailing zeros, so a limit of 6.0 reads "6". That is why the
        // expected text has "5.5-6".
        auto n = [&](const char* coluna) { return QString::number(q.fieldByName(coluna).asFloat()); };
        const QString obtido = QStringList{n("DATA_ABATE"), n("PH"), n("ORDEM_EXPORTACAO"), n("MODELO_RASTREABILIDADE"),
                                           n("MINIMO_PH") + "-" + n("MAXIMO_PH"),
                                           n("MINIMO_PH_MATURADO") + "-" + n("MAXIMO_PH_MATURADO"),
                                           n("MES_MININO_CRONOLOGIA") + "-" + n("MES_MAXIMO_CRONOLOGIA"),
                                           n("QTDE_TEMPO_MATURACAO")}.join(' ');
        QCOMPARE(obtido, esperado);
        // The order's slaughter date comes along only when there is at least one item; in the row
        // of zeros it is null.
        QCOMPARE(q.fieldByName("DATA_ABATE_OP").isNull(), itens.isEmpty());
        // No destination has a label layout at this point, so LAYOUT stays null and ATIVO reads as
        // zero.
        QVERIFY(q.fieldByName("LAYOUT").isNull());
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 0.0);
    }

    // The highest layout of the destinations, and whether it is active.
    void layoutDoDestino()
    {
        // Setting layout to id minus one gives UE layout 1 and CHI layout 2. Only UE is on the
        // table, beside a domestic item, so the expected 1 also shows that the higher layout of a
        // destination outside the order is not picked up.
        admin(QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;"
                                    "INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda)"
                                    " VALUES (990101, %1, 9002), (990102, %1, NULL);"
                                    "UPDATE zenta_pec.destino_abate SET layout_etiqueta = id_destino_abate - 1"
                                    " WHERE id_destino_abate IN (2, 3);"
                                    "UPDATE zenta_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 1;")
                         .arg(tabela));
        db::Query q;
        verifica(q);
        QCOMPARE(q.fieldByName("LAYOUT").asFloat(), 1.0);
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 1.0);
        // Only the flag of the layout changes, and the query is opened again to see it. ATIVO
        // follows the layout's own row, not the mere presence of a layout.
        admin("UPDATE zenta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1");
        verifica(q);
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 0.0);
    }

    // Puts the data and the shared screen back to the passing state. The demo script comes first
    // because the fixture updates the rows it loads; the screen's own order and table follow, and
    // the open datasets are reread last, when all the data is in place.
    void init()
    {
        admin(plantaDemo);
        admin(fixtureDestino);
        // Undoes what single rows change on the order: the return operation 'R' and the missing
        // slaughter date of R6. Yesterday is also the carcass's date in the fixture, so the two
        // agree.
        admin(QStringLiteral("UPDATE zenta_pcp.tabela_pcp SET operacao = NULL WHERE id_tabela_pcp = %1;"
                             "UPDATE zenta_pcp.ordem_producao SET data_abate = current_date - 1 WHERE id_ordem_producao = %2")
                  .arg(tabelaTela).arg(ordemTela));
        itensDaTela({9002});
        releLista();
        releParametros();
        // The screen outlives each test, so flags set by one row would otherwise still hold in the
        // next.
        tela().estado.habilitadoUE = false;
        tela().estado.vFormaMovimentacao = "P";
        tela().estado.lendo_gancheira = false;
    }

    // The demo box passes every requirement of the European Union; so do
    // the boxes no requirement concerns.
    void passa_data()
    {
        // Each row names the SQL that changes the fixture, the movement form, the sales orders of
        // the items and the habilitadoUE flag. An empty preparo leaves the fixture as it is.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("forma");     // vFormaMovimentacao
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<bool>("ue");
        QTest::newRow("caixa do quarteio da carcaça") << "" << "P" << QList<int>{9002} << false;
        QTest::newRow("UE habilitada") << "" << "P" << QList<int>{9002} << true;
        // The limit is inclusive: closed and opened exactly 24 hours apart passes a requirement of
        // 24. The R13 row of recusa_data, one minute shorter, is the other side of this limit.
        QTest::newRow("maturação igual à exigida")
            << "UPDATE zenta_pec.historico_abertura_camara SET data_abertura_camara = data_fechamento_camara + interval '24 hours'"
            << "P" << QList<int>{9002} << false;
        // Removing the quarteio row cuts the box off from its carcass, which is refusal R1 for an
        // ordinary box. The rows built on it are the cases where the missing link is accepted. The
        // text ends in a semicolon so that another statement can be appended.
        const QString semQuarteio = "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');";
        // The operation belongs to the table of the order, so the list has to be reread before the
        // check; passa does that after running preparo.
        QTest::newRow("ordem de retorno") << semQuarteio + "UPDATE zenta_pcp.tabela_pcp SET operacao = 'R'" << "P"
                                          << QList<int>{9002} << false;
        // The same box without its quarteio row is refused under form "P", so it is the form "S"
        // alone that lets it through here.
        QTest::newRow("produto movimentado 'S'") << semQuarteio << "S" << QList<int>{9002} << false;
        QTest::newRow("caixa de item da tabela, sem quarteio")
            << semQuarteio + "UPDATE zenta_pcp.lote_entrada SET id_item_tabela_pcp = 1 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << "P"
            << QList<int>{9002} << false;
        // The reception and its item are inserted before the box refers to them. ON CONFLICT lets
        // the row run again on a database that still has them.
        QTest::newRow("caixa de recepção, sem quarteio")
            << semQuarteio + "INSERT INTO zenta_ven.recepcao_produto (id_recepcao_produto) VALUES (990) ON CONFLICT DO NOTHING;"
                             "INSERT INTO zenta_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto)"
                             " VALUES (990, 990) ON CONFLICT DO NOTHING;"
                             "UPDATE zenta_pcp.lote_entrada SET id_item_recepcao_produto = 990 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')"
            << "P" << QList<int>{9002} << false;
        // The only item is domestic and requires nothing, so there is nothing to look up and the
        // unknown carcass is no reason to refuse.
        QTest::newRow("sem exigência: carcaça desconhecida não é R1") << semQuarteio << "P" << QList<int>{0} << false;
        // UE allows 5.5 to 6.0 and CHI 5.8 to 6.2, which cross to 5.8 to 6.0, and a pH of 6.0 sits
        // on the upper limit and passes. The age requirement of CHI is switched off because its
        // maximum of 24 months would refuse the default animal of 24 to 30.
        QTest::newRow("UE e Chile: janela cruzada, pH no limite")
            << "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0 WHERE id_destino_abate = 2;"
               "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.8, limite_ph_maturado = 6.2,"
               "       exigencia_cronologia = 0 WHERE id_destino_abate = 3;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 6.0"
            << "P" << QList<int>{9002, 9003} << true;
    }
    void passa()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, forma);
        QFETCH(QList<int>, vendas);
        QFETCH(bool, ue);
        // Items and preparo come before releLista and leCaixa, since these two fetch the rows that
        // the check then works with.
        itensDaTela(vendas);
        if (!preparo.isEmpty())
            admin(preparo);
        releLista();
        tela().estado.vFormaMovimentacao = forma;
        tela().estado.habilitadoUE = ue;
        leCaixa(caixa1);
        // The argument is the side of the carcass, "1" for A.
        QVERIFY(destino().ValidarExigenciasDestino("1"));
        // Passing means silence as well as a true result: no message and no error flag.
        QCOMPARE(mostradas(), QStringList());
        QVERIFY(!tela().estado.v_erro);
    }

    // Each refusal, with its message, font and sound, spoiling one thing of the fixture.
    void recusa_data()
    {
        // mensagem is compared whole, including its \r line breaks. som says whether the refusal
        // makes a sound of its own besides that of the message window.
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<bool>("ue");
        QTest::addColumn<int>("mesesMaximo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("fonte");
        QTest::addColumn<bool>("som");
        // This is the item list with sales order 9002, not the boolean column of the same name. In
        // "<< ue << false" the first value fills vendas and the second fills the column ue.
        const QList<int> ue{9002};
        // The dates in the messages are computed here, while the data uses the server's
        // current_date, so both clocks have to be on the same day during the run.
        const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
        const QString anteontem = QDate::currentDate().addDays(-2).toString("dd/MM/yyyy");
        QTest::newRow("R1 sem registro de abate")
            << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << ue << false << 30
            << "A etiqueta lida não foi gerada pela pesagem de Quarteio!\rNão é possível obter dados necessários para "
               "validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\rEsta etiqueta "
               "não pode ser lida nesta O.P.!"
            << 16 << true;
        QTest::newRow("R2 lote desclassificado")
            << "INSERT INTO zenta_pec.lote_abate_desclassificado VALUES (1, 2, 'TUBERCULOSE')" << ue << false << 30
            << "Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o Mercado de Destino UE!" << 18
            << false;
        // With no procedence row at all for the destination the refusal is this one. A row that
        // exists but has permitir = 0 leads to R4 instead.
        QTest::newRow("R3 procedências não parametrizadas")
            << "DELETE FROM zenta_pec.destino_abate_procedencia WHERE id_destino_abate = 2" << ue << true << 30
            << "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.\r"
               "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"
            << 18 << false;
        // The carcass's procedence 10 is still listed for UE but no longer permitted. The message
        // names both sides by code and description.
        QTest::newRow("R4 procedência não permitida")
            << "UPDATE zenta_pec.destino_abate_procedencia SET permitir = 0 WHERE id_destino_abate = 2" << ue << true << 30
            << "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"BR-UE\" - "
               "BRASIL - LISTA TRACES"
            << 18 << false;
        // The carcass keeps procedence 10, which UE permits, but the box now carries 11, which the
        // fixture forbids for UE. The refusal shows that the box's own procedence takes precedence
        // over the carcass's.
        QTest::newRow("R4 procedência da caixa")
            << "UPDATE zenta_pcp.lote_entrada SET procedencia = '11' WHERE numero_caixa = '00000001001'" << ue << true << 30
            << "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"BR\" - "
               "BRASIL - NÃO HABILITADO"
            << 18 << false;
        // The permitted classes are a list separated by semicolons, here with a repeated entry.
        // Side A of the carcass is 'V', which is not among them.
        QTest::newRow("R5 classificação Chile")
            << "UPDATE zenta_pec.destino_abate_procedencia SET exige_classificacao_chile = 1,"
               " classificacoes_permitidas = 'A;B;A' WHERE id_destino_abate = 2"
            << ue << false << 30 << "O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"V\""
            << 18 << false;
        QTest::newRow("R6 ordem sem data de abate")
            << QStringLiteral("UPDATE zenta_pcp.ordem_producao SET data_abate = NULL WHERE id_ordem_producao = %1").arg(ordemTela)
            << ue << false << 30
            << "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "
               "\"Lote Matéria-Prima\"."
            << 20 << true;
        // The order keeps yesterday while the carcass moves to the day before, so both dates
        // appear in the message, the order's first.
        QTest::newRow("R7 datas diferentes, ordem de venda")
            << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 2" << ue << false << 30
            << "A data de abate da ordem de produção (" + ontem + ") não é a mesma do abate da carcaça (" + anteontem +
                   "). \rE o destino informado na Ordem de Venda exige que essas datas sejam iguais!"
            << 20 << true;
        // The domestic destination can require equal dates too. Its message says M.I. instead of
        // naming the sales order, since the item has none.
        QTest::newRow("R7 datas diferentes, mercado interno")
            << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 2;"
               "UPDATE zenta_pec.destino_abate SET data_abate = 1 WHERE id_destino_abate = 1"
            << QList<int>{0} << false << 30
            << "A data de abate da ordem de produção (" + ontem + ") não é a mesma do abate da carcaça (" + anteontem +
                   "). \rE o destino M.I. exige que essas datas sejam iguais!"
            << 20 << true;
        // A carcass without any pH reading gets its own refusal rather than being treated as pH 0
        // and failing the window.
        QTest::newRow("R8 sem leitura de pH")
            << "DELETE FROM zenta_pec.historico_abertura_camara_item WHERE id_registro_abate = " + registro1 << ue << false
            << 30 << "PH não informado para esta Carcaça!\rData Abate: " + ontem + "\rSequência: 1" << 22 << true;
        // The fixture's chamber is matured, so the window is 5.4 to 6.2 and 6.3 lies above it.
        QTest::newRow("R9 pH fora da janela de maturada")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 6.3" << ue << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 6.3\rPH Mercado Destino = 5.4 a 6.2" << 22 << true;
        // 5.45 would pass the matured window, which starts at 5.4, and fails only the unmatured
        // one, from 5.5. This proves that the chamber's flag picks the window. The chamber would
        // also fail R12, but pH is checked earlier and its message is the one shown.
        QTest::newRow("R9 pH abaixo, janela de não maturada")
            << "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.45"
            << ue << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.45\rPH Mercado Destino = 5.5 a 5.9" << 22 << true;
        // UE alone would accept 5.79, since its window is 5.5 to 6.0. Crossed with CHI the lower
        // limit becomes 5.8, so the value fails by 0.01. The message writes the upper limit 6.0 as
        // "6".
        QTest::newRow("R9 janelas cruzadas de dois destinos")
            << "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0 WHERE id_destino_abate = 2;"
               "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.8, limite_ph_maturado = 6.2,"
               "       exigencia_cronologia = 0 WHERE id_destino_abate = 3;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.79"
            << QList<int>{9002, 9003} << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.79\rPH Mercado Destino = 5.8 a 6" << 22 << true;
        QTest::newRow("R10 modelo S/B exige EX")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET resultado_classificacao = 'NR'" << ue << false << 30
            << "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \rE o destino informado na "
               "Ordem de Venda exige que o PH seja verificado.!!"
            << 20 << true;
        // Changing the model of UE to 'N' makes 'NR' acceptable beside 'EX', as the message says,
        // so a different result, 'NE', is needed to get a refusal.
        QTest::newRow("R11 modelo N recusa NE")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET resultado_classificacao = 'NE';"
               "UPDATE zenta_pec.destino_abate SET modelo_rastreabilidade = 'N' WHERE id_destino_abate = 2"
            << ue << false << 30
            << "Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação de PH. "
               "\rE o destino informado na Ordem de Venda exige que o PH seja verificado.!!"
            << 20 << true;
        // The pH of 5.7 also fits the unmatured window of 5.5 to 5.9, so the check gets past R9
        // and stops at the chamber itself.
        QTest::newRow("R12 câmara não maturada")
            << "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0" << ue << false << 30
            << "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!" << 22 << true;
        // The interval counts in whole hours: 23 hours 59 minutes becomes 23, which is below the
        // required 24 and is the figure shown in the message.
        QTest::newRow("R13 maturação curta")
            << "UPDATE zenta_pec.historico_abertura_camara SET data_abertura_camara = data_fechamento_camara + interval '23 hours 59 minutes'"
            << ue << false << 30
            << "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a abertura "
               "da câmara (03 - MATURAÇÃO) - 23 hora(s) -. \rE o destino informado na Ordem de Venda exige que seja maior ou "
               "igual.!!"
            << 20 << true;
        // Four anomaly rows with three different codes give only two reasons in the message, so
        // not every anomaly of the carcass counts against this side and destination, and a
        // repeated code doesn't repeat its reason.
        QTest::newRow("R14 carcaça desclassificada")
            << "INSERT INTO zenta_pec.historico_anomalia VALUES (1, " + registro1 + ", 31, 'AB', NULL), (2, " + registro1 +
                   ", 32, 'A', NULL), (3, " + registro1 + ", 40, 'A', NULL), (4, " + registro1 + ", 31, 'B', NULL)"
            << ue << false << 30
            << "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\rMotivo(s) :ABSCESSO , CONTUSÃO"
            << 18 << false;
        // The animal is 24 to 30 months old. Raising the minimum to 25 leaves most of that range
        // inside, yet it is refused, because the whole range has to fit.
        QTest::newRow("R15 cronologia fora da faixa")
            << "UPDATE zenta_pec.destino_abate SET mes_minino_cronologia = 25 WHERE id_destino_abate = 2" << ue << false << 30
            << "Esta carcaça possui uma cronologia(24 - 30) não válida para o Destino da Ordem de Venda que prevê Cronologia "
               "de \"25 à 30\". \rO destino informado na Ordem de Venda exige que a Cronologia seja válida!!"
            << 18 << true;
        // Nothing in the database changes here: the age of 24 to 36 is given to leCaixa through
        // mesesMaximo, and its upper end passes the limit of 30.
        QTest::newRow("R15 animal mais velho")
            << "" << ue << false << 36
            << "Esta carcaça possui uma cronologia(24 - 36) não válida para o Destino da Ordem de Venda que prevê Cronologia "
               "de \"0 à 30\". \rO destino informado na Ordem de Venda exige que a Cronologia seja válida!!"
            << 18 << true;
    }
    void recusa()
    {
        QFETCH(QString, preparo);
        QFETCH(QList<int>, vendas);
        QFETCH(bool, ue);
        QFETCH(int, mesesMaximo);
        QFETCH(QString, mensagem);
        QFETCH(int, fonte);
        QFETCH(bool, som);
        itensDaTela(vendas);
        if (!preparo.isEmpty())
            admin(preparo);
        releLista();
        tela().estado.habilitadoUE = ue;
        // Set so that the check can raise erroEtqGancheira; the test below then tells which
        // refusal does so.
        tela().estado.lendo_gancheira = true;
        leCaixa(caixa1, 24, mesesMaximo);
        QVERIFY(!destino().ValidarExigenciasDestino("1"));
        // Exactly one message, so the check stops at its first refusal and doesn't go on to
        // collect others.
        QCOMPARE(mostradas(), QStringList{mensagem});
        // first() is valid here because the comparison above has already left the test if nothing
        // was shown.
        const auto& r = interacao->registros.first();
        QCOMPARE(r.fonte, fonte);
        QVERIFY(r.linhas);
        // A refusal only informs the operator; there is no yes or no button with which to go on
        // regardless.
        QVERIFY(!r.botaoSim && !r.botaoNao);
        // the message window's own sound aside
        QCOMPARE(interacao->sons.size() + interacao->bipes - 1 > 0, som);
        QVERIFY(tela().estado.v_erro);
        // Among these refusals only the missing procedence setup raises the label error, so the
        // expected value is derived from the row's tag. Renaming that row means changing this line
        // too.
        QCOMPARE(tela().estado.erroEtqGancheira, QTest::currentDataTag() == QByteArray("R3 procedências não parametrizadas"));
        // leCaixa clears the messages and sounds but not the beeps, and a count carried over would
        // make a silent refusal in the next row look audible.
        interacao->bipes = 0;
    }

    // A refusal with the keyboard reader ticked in a reader mode re-arms it.
    void recusaRearmaLeitor()
    {
        // Any refusal would do here; R1 is the simplest to provoke.
        admin("DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')");
        // The group's signals are blocked so that choosing the reading mode here doesn't start
        // what the screen does when a user changes it. The check only has to find the mode
        // selected.
        QSignalBlocker modo(tela().cxRadioGroup1);
        tela().cxRadioGroup1->button(feLeitorBalanca)->setChecked(true);
        tela().estado.parametroPeriferico.TipoLeitor = QStringLiteral("L");
        auto* caixa = abertura->w<QCheckBox>("CheckBox2");
        // The tick box is blocked for the same reason: only its state matters to the test.
        QSignalBlocker bloqueio(caixa);
        caixa->setChecked(true);
        // Cleared beforehand, so that finding it true afterwards can only come from the refusal.
        tela().estado.erroUSB = false;
        leCaixa(caixa1);
        QVERIFY(!destino().ValidarExigenciasDestino("1"));
        QVERIFY(tela().estado.erroUSB);
        // init doesn't touch these controls, so the box is unticked and the scale mode selected
        // again while the blockers are still in force.
        caixa->setChecked(false);
        tela().cxRadioGroup1->button(feBalanca)->setChecked(true);
    }

    // The label's keys replace the screen's; side B reads its own classification.
    void validaEtiqueta()
    {
        // UE now accepts only class 'V'. Side A has it from the fixture and side B becomes 'X', so
        // one carcass passes by one side and is refused by the other.
        admin("UPDATE zenta_pec.destino_abate_procedencia SET exige_classificacao_chile = 1,"
              " classificacoes_permitidas = 'V' WHERE id_destino_abate = 2;"
              "UPDATE zenta_pec.registro_abate SET classificacao_chile_b = 'X'");
        leCaixa(caixa1);
        // leCaixa left both keys at zero, so the values checked below can only have been filled in
        // by this call.
        QVERIFY(destino().ValidarExigenciasDestinoEtiqueta(caixa1, 0, "1", 0));
        QCOMPARE(tela().leitura.id_registro_abate, registro1.toDouble());
        QCOMPARE(tela().leitura.id_carcaca_pesagem, 5001.0);
        // A long label of 22 characters: two leading ones, the 11 of the box number and nine more.
        // The side "2" selects the classification of side B.
        QVERIFY(!destino().ValidarExigenciasDestinoEtiqueta("01" + caixa1 + "123456789", 0, "2", 0));
        QCOMPARE(mostradas(), QStringList{"O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"X\""});
        // The long label has been cut to the box number and that box is the one left open.
        QCOMPARE(tela().leitura.caixa("NUMERO_CAIXA").asString(), caixa1);
    }

    // A piece is recorded only when its label passes.
    void gravaComExigencias()
    {
        // The pieces of the order are removed first so that the counts below start at zero.
        admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + QString::number(ordemTela));
        // Each call draws a new key from the sequence and the order's next number, so the refused
        // piece and the recorded one are separate attempts and not the same parameters used twice.
        auto peca = [&] {
            ParametrosGravacao p;
            p.ID_PESAGEM_DESOSSA = ProximoValorSequencia("ZENTA_PEC.SQ_PESAGEM_DESOSSA");
            p.NUMERO = gravacao::ProximoNumeroPesagem(ordemTela);
            p.PESO = 10.5;
            p.ID_ORDEM_PRODUCAO = ordemTela;
            p.SEQUENCIAL_PRODUTO = 1;
            p.USUARIO = QStringLiteral("operador");
            p.DATA_MOVIMENTO = QDateTime::currentDateTime();
            p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
            // The label and side the requirements are checked against travel with the piece
            // itself.
            p.ETIQUETA_RASTREABILIDADE = caixa1;
            p.BANDA = 1;
            return p;
        };
        const QString contagem = "SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " +
                                 QString::number(ordemTela);
        // An unmatured chamber gives refusal R12, and nothing may be written then: the count stays
        // at 0.
        admin("UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0");
        leCaixa(caixa1);
        QVERIFY(!destino().GravarComExigenciasDestino(peca()));
        QCOMPARE(contar(contagem), 0);
        QVERIFY(tela().estado.v_erro);
        admin("UPDATE zenta_pec.historico_abertura_camara SET maturacao = 1");
        // Reading the box again also clears v_erro, which the refusal set, so the final check of
        // the flag speaks for the second attempt.
        leCaixa(caixa1);
        QVERIFY(destino().GravarComExigenciasDestino(peca()));
        QCOMPARE(contar(contagem), 1);
        QVERIFY(!tela().estado.v_erro);
    }

    // Slaughter date required: always unless DATA_ABATE_MERCADO_DESTINO is 1;
    // then as the sales orders' destinations say, or the domestic ones.
    void destinoExigeDataAbate_data()
    {
        QTest::addColumn<int>("parametro");
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<int>("dataAbateMI");
        QTest::addColumn<bool>("exige");
        // With the parameter at 0 the date is required even though the only item is domestic and
        // its destination doesn't ask for it.
        QTest::newRow("parâmetro 0, nada exige") << 0 << QList<int>{0} << 0 << true;
        QTest::newRow("parâmetro 1, UE exige") << 1 << QList<int>{9002} << 0 << true;
        QTest::newRow("parâmetro 1, mercado interno não exige") << 1 << QList<int>{0} << 0 << false;
        QTest::newRow("parâmetro 1, mercado interno exige") << 1 << QList<int>{0} << 1 << true;
        // Sales order 9001 leads to destination 1, which doesn't ask for the date, so having a
        // sales order isn't enough by itself to require it.
        QTest::newRow("parâmetro 1, ordem de venda sem exigência") << 1 << QList<int>{9001} << 0 << false;
    }
    void destinoExigeDataAbate()
    {
        QFETCH(int, parametro);
        QFETCH(QList<int>, vendas);
        QFETCH(int, dataAbateMI);
        QFETCH(bool, exige);
        // Sales order 9001 is inserted again for every data row, hence ON CONFLICT DO NOTHING.
        admin(QStringLiteral("UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = %1;"
                             "UPDATE zenta_pec.destino_abate SET data_abate = %2 WHERE id_destino_abate = 1;"
                             "INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)"
                             " VALUES (9001, 'MI', 1) ON CONFLICT DO NOTHING")
                  .arg(parametro).arg(dataAbateMI));
        itensDaTela(vendas);
        // Without this the method would still see the parameter value that init loaded.
        releParametros();
        QCOMPARE(destino().DestinoExigeDataAbate(), exige);
    }

    // The box's slaughter date against the list's.
    void conferirDataAbateCaixa_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("passa");
        QTest::newRow("mesma data") << "" << true;
        // The box's own date is three days old, yet it passes: when the quarteio row links the box
        // to a slaughter record, this date doesn't cause a refusal. The rows that test the date
        // therefore delete that link first.
        QTest::newRow("caixa de quarteio com registro") << "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3"
                                                        << true;
        // A box without a date has nothing to compare and passes.
        QTest::newRow("caixa sem data") << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
                                           "UPDATE zenta_pcp.lote_entrada SET data_abate = NULL" << true;
        QTest::newRow("data diferente") << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
                                           "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3" << false;
        // The same differing date as in the row before, but with the parameter at 1 the
        // destination decides, and UE has been set not to require it.
        QTest::newRow("data diferente, destino não exige")
            << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
               "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3;"
               "UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = 1;"
               "UPDATE zenta_pec.destino_abate SET data_abate = 0 WHERE id_destino_abate = 2"
            << true;
    }
    void conferirDataAbateCaixa()
    {
        QFETCH(QString, preparo);
        QFETCH(bool, passa);
        if (!preparo.isEmpty())
            admin(preparo);
        // One row changes the parameter, so the dataset is reread in all of them before the box is
        // opened.
        releParametros();
        leCaixa(caixa1);
        QCOMPARE(destino().ConferirDataAbateCaixa(), passa);
        if (passa) {
            QCOMPARE(mostradas(), QStringList());
            return;
        }
        // The message gives the date read from the box, three days ago, not the order's.
        QCOMPARE(mostradas(), QStringList{"Data de Abate lido(" + QDate::currentDate().addDays(-3).toString("dd/MM/yyyy") +
                                          ") diferente da Matéria-Prima Informada na OP!"});
        QCOMPARE(interacao->registros.first().fonte, 15);
        QVERIFY(!interacao->registros.first().linhas);
    }

    // The line's procedence restriction, with the list of what the order accepts.
    void conferirProcedencia_data()
    {
        QTest::addColumn<int>("ativa");
        QTest::addColumn<QString>("permitidas");  // destinations' keys the order accepts
        QTest::addColumn<QString>("mensagem");     // empty: accepted
        const QString inicio = "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"BR-UE\" e não está "
                               "permitida para esta Ordem de Produção! Procedências permitidas: (";
        // With validation off on the line the procedence is accepted even though the order lists
        // none.
        QTest::newRow("linha sem validação") << 0 << "" << "";
        // One match is enough, wherever it stands in the list: the carcass's 10 comes second here.
        QTest::newRow("procedência da ordem") << 1 << "11,10" << "";
        // When the order accepts nothing, a sentence takes the place of the list inside the
        // parentheses.
        QTest::newRow("ordem sem procedências")
            << 1 << "" << inicio + "Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.)!";
        // Code 11 is written plainly as BR. The code of 90 loses its outer spaces and is quoted
        // for the inner one, and that of 91 is quoted for its comma, so the commas between entries
        // stay distinguishable.
        QTest::newRow("outras procedências, com aspas") << 1 << "11,90,91" << inicio + "BR,\"BR UE\",\"SIF, 12\")!";
    }
    void conferirProcedencia()
    {
        QFETCH(int, ativa);
        QFETCH(QString, permitidas);
        QFETCH(QString, mensagem);
        // Destinations 90 and 91 can be inserted without a conflict clause because the fixture
        // deletes every id from 90 up before each row.
        admin(QStringLiteral("UPDATE zenta_pcp.linha_producao SET ativar_validacao_procedencia = %1;"
                             "INSERT INTO zenta_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino)"
                             " VALUES (90, ' BR UE ', 'COM ESPAÇO', 'P'), (91, 'SIF, 12', 'COM VÍRGULA', 'P')")
                  .arg(ativa));
        // Splitting an empty text would otherwise give one empty part and an incomplete INSERT;
        // skipping it leaves the order without procedences.
        for (const QString& d : permitidas.split(',', Qt::SkipEmptyParts))
            admin(QStringLiteral("INSERT INTO zenta_pcp.ordem_producao_procedencia VALUES (%1, %2)").arg(ordemTela).arg(d));
        leCaixa(caixa1);
        // Set after leCaixa, which zeroes it.
        tela().leitura.id_carcaca_pesagem = 5001;
        // Disabled beforehand so that the last line can tell whether the refusal enabled it again;
        // on acceptance it must stay disabled.
        abertura->w<QLineEdit>("Edit6")->setEnabled(false);
        // The result is reversed compared with the other checks: true means that the procedence
        // was refused and the message shown.
        QCOMPARE(destino().ConferirProcedencia(), !mensagem.isEmpty());
        QCOMPARE(dlgs(*interacao), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(abertura->w<QLineEdit>("Edit6")->isEnabled(), !mensagem.isEmpty());
    }

    void listaProcedencias_data()
    {
        QTest::addColumn<QStringList>("siglas");
        QTest::addColumn<QString>("lista");
        QTest::newRow("simples") << QStringList{"BR", "UE"} << "BR,UE";
        QTest::newRow("espaço") << QStringList{"BR UE"} << "\"BR UE\"";
        // A quote inside a code is doubled and the code quoted as a whole, as in CSV: C"D becomes
        // "C""D".
        QTest::newRow("vírgula e aspas") << QStringList{"A,B", "C\"D"} << "\"A,B\",\"C\"\"D\"";
    }
    void listaProcedencias()
    {
        QFETCH(QStringList, siglas);
        QFETCH(QString, lista);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::listaProcedencias(siglas), lista);
    }

    // Only "1" and "2" are translated. Anything else comes back unchanged, including a side that
    // is already a letter.
    void bandas()
    {
        QCOMPARE(letraBanda("1"), QString("A"));
        QCOMPARE(letraBanda("2"), QString("B"));
        QCOMPARE(letraBanda("0"), QString("0"));
        QCOMPARE(letraBanda("B"), QString("B"));
    }

    // The destination label: layout of the order's destination, lot and day of the current carcass.
    void destinoDaEtiqueta()
    {
        // UE gets an active layout, which the fixture alone doesn't give it, so that the label has
        // one to report.
        admin("UPDATE zenta_pec.destino_abate SET layout_etiqueta = 1 WHERE id_destino_abate = 2;"
              "UPDATE zenta_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 1");
        leCaixa(caixa1);
        // The validation has to pass first: it finds the carcass whose lot, day and slaughter date
        // the label then shows.
        QVERIFY(destino().ValidarExigenciasDestino("1"));
        const DestinoEtiqueta e = destino().destinoEtiqueta();
        QCOMPARE(e.layout.asFloat(), 1.0);
        QCOMPARE(e.ativo.asFloat(), 1.0);
        // Trimmed before comparing, so padding around the lot text doesn't matter to the test.
        QCOMPARE(e.loteEtiqueta.asString().trimmed(), QString("0001"));
        QCOMPARE(e.dia.asString(), QString("1"));
        QCOMPARE(e.dataAbate, QDate::currentDate().addDays(-1));
        QCOMPARE(e.dataProducao, QDate::currentDate());
    }

    // The box number inside a code, by its length and the company's flag.
    void cortarNumeroCaixa_data()
    {
        QTest::addColumn<int>("imprimeEmpresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("número com a fábrica") << 1 << caixa1 << caixa1 << 11;
        // The company's flag decides whether the factory digits belong to the number: without them
        // 11 digits shrink to the first 8.
        QTest::newRow("número sem a fábrica") << 0 << caixa1 << "00000001" << 8;
        // From the 22 characters the first two are skipped and the next 11 taken, or the next 8
        // when the factory is left out, as in the following row.
        QTest::newRow("etiqueta longa") << 1 << "01" + caixa1 + "123456789" << caixa1 << 11;
        QTest::newRow("etiqueta longa sem a fábrica") << 0 << "01" + caixa1 + "123456789" << "00000001" << 8;
        // A length with no cutting rule gives an empty number and size 0, not the code as it was
        // read.
        QTest::newRow("comprimento sem parâmetros") << 1 << "12345" << "" << 0;
    }
    void cortarNumeroCaixa()
    {
        QFETCH(int, imprimeEmpresa);
        QFETCH(QString, codigo);
        QFETCH(QString, numero);
        QFETCH(int, tamanho);
        admin(QStringLiteral("UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = %1 WHERE codigo_empresa = 1")
                  .arg(imprimeEmpresa));
        // The call comes before the size is compared because it sets tamanhoNumeroCaixa as a side
        // effect.
        QCOMPARE(tela().leitura.CortarNumeroCaixa(codigo), numero);
        QCOMPARE(tela().leitura.tamanhoNumeroCaixa, tamanho);
    }

    // Only boxes in stock of the company are found.
    void loteEntrada_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("encontrada");
        QTest::newRow("em estoque") << "" << caixa1 << true;
        // This box is cancelled in the demo data itself, so the row needs no preparation.
        QTest::newRow("cancelada") << "" << "00000007001" << false;
        QTest::newRow("expedida") << "UPDATE zenta_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << caixa1
                                  << false;
        QTest::newRow("de um pedido") << "UPDATE zenta_pcp.lote_entrada SET id_item_pedido_lote = 5 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')"
                                      << caixa1 << false;
        // The company is that of the warehouse, so moving warehouse 10 to company 2 hides the box
        // without touching the box's own row.
        QTest::newRow("de outra empresa") << "UPDATE zenta_mat.almoxarifado SET codigo_empresa = 2 WHERE codigo_almoxarifado = 10"
                                          << caixa1 << false;
    }
    void loteEntrada()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, numero);
        QFETCH(bool, encontrada);
        if (!preparo.isEmpty())
            admin(preparo);
        tela().leitura.abreLoteEntrada(numero);
        QCOMPARE(tela().leitura.temCaixa(), encontrada);
        // Put back before the early return, so that the rows with and without a box both leave the
        // warehouses with company 1.
        admin("UPDATE zenta_mat.almoxarifado SET codigo_empresa = 1");
        if (!encontrada)
            return;
        const auto& q = tela().leitura.Q_LoteEntrada;
        QCOMPARE(q.fieldByName("QUANTIDADE").asFloat(), 1.0);
        QCOMPARE(q.fieldByName("BLOQUEADO").asFloat(), 0.0);
        QCOMPARE(q.fieldByName("CODIGO_PRODUTO").asString(), QString("9001"));
        // The link comes from the quarteio row that the fixture inserts for this box.
        QVERIFY(!q.fieldByName("ID_QUARTEIO").isNull());
        QCOMPARE(q.fieldByName("PRODUTO_COMPOSTO").asFloat(), 0.0);
    }
};

// Supplies main() with the application object that the widgets need. The .moc include below must
// stay, because a Q_OBJECT class defined in a .cpp file gets its meta-object code from there.
QTEST_MAIN(TstRequisitosDestino)
#include "tst_requisitos_destino.moc"
