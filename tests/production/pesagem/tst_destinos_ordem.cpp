// What the destinations of an order require, in one row: the sales orders
// behind the table's items and the domestic market for items without one,
// the strictest destination winning; the layout of its label, whether the
// raw material must come from the list's slaughter date, and the destination
// label of the current carcass (fixture: TelaRequisitosDestino.h).
#include "TelaRequisitosDestino.h"

class TstDestinosOrdem : public QObject, TelaRequisitosDestino {
    Q_OBJECT

private slots:
    void initTestCase() { iniciarPrograma(); }
    void cleanupTestCase() { encerrarProgramaDestino(); }
    void init() { prepararCaso(); }

    // items: the sales orders of the table's items, 0 for an item without one.
    void destinosDaOrdem_data()
    {
        QTest::addColumn<QList<int>>("itens");
        QTest::addColumn<QString>("esperado");   // data_abate ph exportacao modelo ph(min-max) maturado(min-max) idade(min-max) horas
        QTest::newRow("sem itens: uma linha de zeros") << QList<int>{} << "0 0 0 0 0-0 0-0 0-0 0";
        QTest::newRow("mercado interno") << QList<int>{0} << "0 0 0 1 0-99 0-99 0-99 0";
        QTest::newRow("UE") << QList<int>{9002} << "1 1 1 3 5.5-5.9 5.4-6.2 0-30 24";
        QTest::newRow("UE e mercado interno") << QList<int>{9002, 0} << "1 1 1 3 5.5-5.9 5.4-6.2 0-30 24";
        QTest::newRow("UE e Chile: as janelas se cruzam") << QList<int>{9002, 9003} << "1 1 1 3 5.6-5.8 5.5-6 6-24 24";
    }

    void destinosDaOrdem()
    {
        QFETCH(QList<int>, itens);
        QFETCH(QString, esperado);
        itensDaTabela(tabela, itens, 990001);

        db::Query q;
        verifica(q);
        QCOMPARE(q.recordCount(), 1);
        auto n = [&](const char* coluna) { return QString::number(q.fieldByName(coluna).asFloat()); };
        const QString obtido = QStringList{n("DATA_ABATE"), n("PH"), n("ORDEM_EXPORTACAO"), n("MODELO_RASTREABILIDADE"),
                                           n("MINIMO_PH") + "-" + n("MAXIMO_PH"),
                                           n("MINIMO_PH_MATURADO") + "-" + n("MAXIMO_PH_MATURADO"),
                                           n("MES_MININO_CRONOLOGIA") + "-" + n("MES_MAXIMO_CRONOLOGIA"),
                                           n("QTDE_TEMPO_MATURACAO")}.join(' ');
        QCOMPARE(obtido, esperado);
        QCOMPARE(q.fieldByName("DATA_ABATE_OP").isNull(), itens.isEmpty());
        QVERIFY(q.fieldByName("LAYOUT").isNull());
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 0.0);
    }

    // The highest layout of the destinations, and whether it is active.
    void layoutDoDestino()
    {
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
        admin("UPDATE zenta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1");
        verifica(q);
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 0.0);
    }

    // Slaughter date required: always unless DATA_ABATE_MERCADO_DESTINO is 1;
    // then as the sales orders' destinations say, or the domestic ones.
    void destinoExigeDataAbate_data()
    {
        QTest::addColumn<int>("parametro");
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<int>("dataAbateMI");
        QTest::addColumn<bool>("exige");
        QTest::newRow("parâmetro 0, nada exige") << 0 << QList<int>{0} << 0 << true;
        QTest::newRow("parâmetro 1, UE exige") << 1 << QList<int>{9002} << 0 << true;
        QTest::newRow("parâmetro 1, mercado interno não exige") << 1 << QList<int>{0} << 0 << false;
        QTest::newRow("parâmetro 1, mercado interno exige") << 1 << QList<int>{0} << 1 << true;
        QTest::newRow("parâmetro 1, ordem de venda sem exigência") << 1 << QList<int>{9001} << 0 << false;
    }

    void destinoExigeDataAbate()
    {
        QFETCH(int, parametro);
        QFETCH(QList<int>, vendas);
        QFETCH(int, dataAbateMI);
        QFETCH(bool, exige);
        admin(QStringLiteral("UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = %1;"
                             "UPDATE zenta_pec.destino_abate SET data_abate = %2 WHERE id_destino_abate = 1;"
                             "INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)"
                             " VALUES (9001, 'MI', 1) ON CONFLICT DO NOTHING")
                  .arg(parametro).arg(dataAbateMI));
        itensDaTela(vendas);
        releParametros();
        QCOMPARE(destino().DestinoExigeDataAbate(), exige);
    }

    // The destination label: layout of the order's destination, lot and day of the current carcass.
    void destinoDaEtiqueta()
    {
        admin("UPDATE zenta_pec.destino_abate SET layout_etiqueta = 1 WHERE id_destino_abate = 2;"
              "UPDATE zenta_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 1");
        leCaixa(caixa1);
        QVERIFY(destino().ValidarExigenciasDestino("1"));
        const DestinoEtiqueta e = destino().destinoEtiqueta();
        QCOMPARE(e.layout.asFloat(), 1.0);
        QCOMPARE(e.ativo.asFloat(), 1.0);
        QCOMPARE(e.loteEtiqueta.asString().trimmed(), QString("0001"));
        QCOMPARE(e.dia.asString(), QString("1"));
        QCOMPARE(e.dataAbate, QDate::currentDate().addDays(-1));
        QCOMPARE(e.dataProducao, QDate::currentDate());
    }
};

QTEST_MAIN(TstDestinosOrdem)
#include "tst_destinos_ordem.moc"
