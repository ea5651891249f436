// Lookups read ahead together: a check takes the rows read ahead only for
// the same statement bound with the same values, once; a check bound
// otherwise (the screen changed meanwhile), a second read of the same
// statement, or a read after the rows were dropped, reads the database as it
// is then, never rows read for something else.
#include "BancoTeste.h"
#include "production/pesagem/LeiturasAntecipadas.h"

#include <QtTest>

namespace {

void bindLeitura(db::Query& q, const db::Value& chave)
{
    q.setSql("select v from t_antecipada where k = :k");
    q.paramByName("k").setValue(chave);
}

} // namespace

class TstLeiturasAntecipadas : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

    // The value a check reads for the key, the table changed after the read ahead.
    QString le(LeiturasAntecipadas& l, const db::Value& chave)
    {
        db::Query propria;
        bindLeitura(propria, chave);
        const db::Query& q = l.abre(propria);
        return q.eof() ? QStringLiteral("-") : q.field(0).asString();
    }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        banco->admin("create table t_antecipada (k int8, v text); grant all on t_antecipada to public");
    }
    void cleanupTestCase() { banco.reset(); }

    void tomadaSoParaAMesmaLeitura_data()
    {
        QTest::addColumn<int>("chave");            // bound by the check
        QTest::addColumn<bool>("real");            // as a float, not an integer
        QTest::addColumn<bool>("descartada");      // dropped before the check
        QTest::addColumn<QStringList>("lidos");    // two checks in turn
        QTest::newRow("a mesma") << 1 << false << false << QStringList{"antes", "depois"};
        QTest::newRow("outra chave") << 2 << false << false << QStringList{"dois", "dois"};
        QTest::newRow("outro tipo") << 1 << true << false << QStringList{"depois", "depois"};
        QTest::newRow("descartada") << 1 << false << true << QStringList{"depois", "depois"};
    }
    void tomadaSoParaAMesmaLeitura()
    {
        QFETCH(int, chave);
        QFETCH(bool, real);
        QFETCH(bool, descartada);
        QFETCH(QStringList, lidos);
        banco->admin("truncate t_antecipada; insert into t_antecipada values (1, 'antes'), (2, 'dois')");
        LeiturasAntecipadas l;
        bindLeitura(l.antecipa(), db::Value(qint64(1)));
        l.le();
        banco->admin("update t_antecipada set v = 'depois' where k = 1");
        if (descartada)
            l.descarta();
        const db::Value valor = real ? db::Value(double(chave)) : db::Value(qint64(chave));
        QCOMPARE(le(l, valor), lidos[0]);
        QCOMPARE(le(l, valor), lidos[1]);
    }
};

QTEST_MAIN(TstLeiturasAntecipadas)
#include "tst_leituras_antecipadas.moc"
