// What the destinations of an order require, in one row: the sales orders
// behind the table's items and the domestic market for items without one,
// the strictest destination winning. The demo destinations: MI (domestic,
// nothing required), UE (slaughter date, pH 5.5-5.9 / matured 5.4-6.2, 24 h
// maturation, age 0-30, model 'S') and CHI (pH 5.6-5.8 / 5.5-6.0, age 6-24, model 'B').
#include "BancoTeste.h"
#include "db/Query.h"
#include "production/pesagem/ConsultasRequisitosDestino.h"

#include <QtTest>

class TstRequisitosDestino : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    double ordem = 0, tabela = 0;

    // Q_VerificaDestino of the order, opened again.
    void verifica(db::Query& q)
    {
        q.close();
        q.setSql(consultas::destino::verificaDestino());
        q.paramByName("ID_ORDEM_PRODUCAO").setFloat(ordem);
        q.open();
    }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        db::Query q;
        q.setSql("SELECT id_ordem_producao, id_tabela_pcp FROM zenta_pcp.ordem_producao ORDER BY id_ordem_producao LIMIT 1");
        q.open();
        ordem = q.fieldByName("ID_ORDEM_PRODUCAO").asFloat();
        tabela = q.fieldByName("ID_TABELA_PCP").asFloat();
        banco->admin("INSERT INTO zenta_ven.ordem_venda (id_ordem_venda, numero, id_destino_abate)"
                     " VALUES (9002, 'UE', 2), (9003, 'CHI', 3)");
    }
    void cleanupTestCase() { banco.reset(); }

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
        QString insere = QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;").arg(tabela);
        int id = 990000;
        for (int ov : itens)
            insere += QStringLiteral("INSERT INTO zenta_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, id_ordem_venda)"
                                     " VALUES (%1, %2, %3);").arg(++id).arg(tabela).arg(ov ? QString::number(ov) : "NULL");
        banco->admin(insere);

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
        banco->admin(QStringLiteral("DELETE FROM zenta_pcp.item_tabela_pcp WHERE id_tabela_pcp = %1;"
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
        banco->admin("UPDATE zenta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1");
        verifica(q);
        QCOMPARE(q.fieldByName("ATIVO").asFloat(), 0.0);
    }
};

QTEST_MAIN(TstRequisitosDestino)
#include "tst_requisitos_destino.moc"
