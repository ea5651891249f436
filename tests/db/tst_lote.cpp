// Statements sent together: a batch of lookups and a unit's writes cost one
// round trip, each statement still answers for itself, and a failure in the
// middle is neither lost nor taken for a success.
#include "BancoTeste.h"
#include "db/Batch.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "tools/comum/IdasEVoltas.h"

#include <QtTest>
#include <libpq-fe.h>

namespace {

int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho) { return contarIdasEVoltas(conexao, trabalho); }

void inserirDepois(int valor)
{
    db::Query q;
    q.setSql("insert into t_lote values (:v)");
    q.paramByName("v").setInteger(valor);
    q.execDeferred();
}

qint64 gravadas(const BancoTeste& banco)
{
    PGconn* outra = banco.novaSessao();
    PGresult* r = PQexec(outra, "select count(*) from t_lote");
    const qint64 n = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    PQclear(r);
    PQfinish(outra);
    return n;
}

} // namespace

class TstLote : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        banco->admin("create table t_lote (v int check (v > 0)); grant all on t_lote to public");
    }
    void cleanupTestCase() { banco.reset(); }
    void init() { banco->admin("truncate t_lote"); }

    void loteNumaIdaEVolta()
    {
        // Each query answers as if it had run alone, the prepared one too
        // (prepared in the same round trip, reused in the next).
        db::Query dobro, texto, insercao;
        dobro.setPrepared(true);
        dobro.setSql("select :i::int8 * 2 dobro");
        texto.setSql("select :t || '!' t, generate_series(1, 3) n");
        texto.paramByName("t").setString("olá");
        insercao.setSql("insert into t_lote select generate_series(1, :n)");
        insercao.paramByName("n").setInteger(4);
        db::Batch lote;
        lote.open(dobro);
        lote.open(texto);
        lote.exec(insercao);
        for (int i : {21, 5}) {
            dobro.paramByName("i").setInteger(i);
            QCOMPARE(idasEVoltas(banco->database().handle(), [&] { lote.run(); }), 1);
            QCOMPARE(dobro.fieldByName("dobro").asInteger(), 2 * i);
            QCOMPARE(texto.recordCount(), 3);
            QCOMPARE(texto.fieldByName("t").asString(), QString("olá!"));
            QCOMPARE(insercao.rowsAffected(), 4);
        }
        QCOMPARE(gravadas(*banco), 8);

        // The host discarded what we prepared: prepared again, once.
        banco->database().execute("DEALLOCATE ALL");
        dobro.paramByName("i").setInteger(50);
        lote.run();
        QCOMPARE(dobro.fieldByName("dobro").asInteger(), 100);

        // On its own, a statement prepares and runs in one round trip as well.
        db::Query triplo;
        triplo.setPrepared(true);
        triplo.setSql("select :i::int8 * 3 triplo");
        for (int i : {3, 4}) {
            triplo.paramByName("i").setInteger(i);
            QCOMPARE(idasEVoltas(banco->database().handle(), [&] { triplo.open(); }), 1);
            QCOMPARE(triplo.fieldByName("triplo").asInteger(), 3 * i);
        }
    }

    void falhaNoMeioDoLote_data()
    {
        QTest::addColumn<bool>("naUnidade");
        QTest::newRow("sem unidade") << false;
        QTest::newRow("na unidade") << true;
    }
    void falhaNoMeioDoLote()
    {
        // The failing statement's own message; what follows it did not run,
        // and outside a unit nothing of the batch stays.
        QFETCH(bool, naUnidade);
        std::optional<db::Transaction> unidade;
        if (naUnidade)
            unidade.emplace();
        db::Query antes, ruim, depois;
        antes.setSql("insert into t_lote values (1)");
        ruim.setSql("insert into t_lote values (-1)");
        depois.setSql("select 7 sete");
        db::Batch lote;
        lote.exec(antes);
        lote.exec(ruim);
        lote.open(depois);
        try {
            lote.run();
            QFAIL("lote aceito");
        } catch (const db::DbError& e) {
            QCOMPARE(e.sqlState(), QString("23514"));
        }
        QVERIFY(!depois.active());
        if (unidade) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, unidade->commit());
        }
        QCOMPARE(gravadas(*banco), 0);
        QVERIFY(!banco->database().inTransaction());
        depois.open(); // the connection is usable again
        QCOMPARE(depois.fieldByName("sete").asInteger(), 7);
    }

    void escritasAdiadasVaoComOCommit()
    {
        // BEGIN, the writes and COMMIT: one round trip. Nothing is visible
        // to others before the commit, and the unit's own reads see its writes.
        auto& d = banco->database();
        QCOMPARE(idasEVoltas(d.handle(), [&] {
                     db::Transaction unidade;
                     inserirDepois(1);
                     inserirDepois(2);
                     inserirDepois(3);
                     QCOMPARE(gravadas(*banco), 0);
                     unidade.commit();
                 }),
                 1);
        QCOMPARE(gravadas(*banco), 3);

        QCOMPARE(idasEVoltas(d.handle(), [&] {
                     db::Transaction unidade;
                     inserirDepois(4);
                     db::Query soma;
                     soma.setSql("select sum(v) s from t_lote");
                     soma.open();
                     QCOMPARE(soma.fieldByName("s").asInteger(), 10);
                     inserirDepois(5);
                     unidade.commit();
                 }),
                 2);
        QCOMPARE(gravadas(*banco), 5);

        // A unit undone before anything was sent costs nothing and leaves nothing.
        QCOMPARE(idasEVoltas(d.handle(), [&] {
                     db::Transaction unidade;
                     inserirDepois(6);
                 }),
                 0);
        QCOMPARE(gravadas(*banco), 5);
        QVERIFY(!d.inTransaction());
    }

    void escritaAdiadaQueFalha_data()
    {
        QTest::addColumn<bool>("noCommit");
        QTest::newRow("descoberta no commit") << true;
        QTest::newRow("descoberta na leitura seguinte") << false;
    }
    void escritaAdiadaQueFalha()
    {
        // A deferred write that fails fails the unit whole, with its own
        // message; the connection then works in autocommit again.
        QFETCH(bool, noCommit);
        auto& d = banco->database();
        try {
            db::Transaction unidade;
            inserirDepois(1);
            inserirDepois(-1);
            inserirDepois(2);
            if (!noCommit) {
                db::Query q;
                q.setSql("select 1");
                q.open();
            }
            unidade.commit();
            QFAIL("unidade aceita");
        } catch (const db::DbError& e) {
            QCOMPARE(e.sqlState(), QString("23514"));
        }
        QVERIFY(!d.inTransaction());
        QCOMPARE(PQtransactionStatus(d.handle()), PQTRANS_IDLE);
        QCOMPARE(gravadas(*banco), 0);
        inserirDepois(9); // outside a unit it runs at once
        QCOMPARE(gravadas(*banco), 1);
    }

    void conexaoPerdidaComEscritasAdiadas_data() { CorteConexao::casosNoCommit(); }
    void conexaoPerdidaComEscritasAdiadas()
    {
        // The connection goes while the writes and COMMIT travel together:
        // never a success; once COMMIT was on its way the outcome is unknown
        // (08007), and the terminal goes on on a new session.
        QFETCH(bool, gravado);
        auto& d = banco->database();
        CorteConexao corte(*banco);
        corte.cortarNoCommit(gravado, [&] {
            try {
                db::Transaction unidade;
                inserirDepois(1);
                inserirDepois(2);
                unidade.commit();
                QFAIL("commit aceito");
            } catch (const db::DbError& e) {
                QCOMPARE(e.sqlState(), QString("08007"));
            }
        });
        QVERIFY(!d.inTransaction());
        QCOMPARE(gravadas(*banco), gravado ? 2 : 0); // all or nothing
        db::Query q;
        q.setSql("select 1 um");
        db::Batch lote;
        lote.open(q);
        lote.run();
        QCOMPARE(q.fieldByName("um").asInteger(), 1);
        q.open();
        QCOMPARE(q.fieldByName("um").asInteger(), 1);
    }
};

QTEST_GUILESS_MAIN(TstLote)
#include "tst_lote.moc"
