// Units of work on the shared connection: a commit tells the truth, units
// do not nest, and a unit owns the connection until it ends.
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QtTest>
#include <atomic>
#include <libpq-fe.h>
#include <thread>

namespace {

void inserir(int valor)
{
    db::Query q;
    q.setSql("insert into t_unidade values (:v)");
    q.paramByName("v").setInteger(valor);
    q.execSql();
}

// Rows committed, as another session sees them.
qint64 gravadas(const BancoTeste& banco)
{
    PGconn* outra = banco.novaSessao();
    PGresult* r = PQexec(outra, "select count(*) from t_unidade");
    const qint64 n = QByteArray(PQgetvalue(r, 0, 0)).toLongLong();
    PQclear(r);
    PQfinish(outra);
    return n;
}

} // namespace

class TstTransacao : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        banco->admin("create table t_unidade (v int check (v > 0)); grant all on t_unidade to public");
    }
    void cleanupTestCase() { banco.reset(); }
    void init() { banco->admin("truncate t_unidade"); }

    void commitDepoisDeFalhaNaoGrava_data()
    {
        QTest::addColumn<bool>("comObjeto");
        QTest::newRow("db::Transaction") << true;
        QTest::newRow("Database") << false;
    }
    void commitDepoisDeFalhaNaoGrava()
    {
        // The caller swallowed the failure and went on: the server already
        // gave the unit up and answers COMMIT with ROLLBACK.
        QFETCH(bool, comObjeto);
        auto& d = banco->database();
        std::optional<db::Transaction> transacao;
        if (comObjeto)
            transacao.emplace();
        else
            d.startTransaction();
        inserir(1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, inserir(-1));
        try {
            comObjeto ? transacao->commit() : d.commit();
            QFAIL("commit aceito");
        } catch (const db::DbError& e) {
            QCOMPARE(e.sqlState(), QString("25P02"));
        }
        QVERIFY(!d.inTransaction());
        QCOMPARE(gravadas(*banco), 0);
        inserir(2); // the connection is usable again, in autocommit
        QCOMPARE(gravadas(*banco), 1);
    }

    void unidadeNaoSeAninha()
    {
        auto& d = banco->database();
        {
            db::Transaction externa;
            inserir(1);
            QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction());
            QVERIFY_THROWS_EXCEPTION(db::DbError, d.startTransaction());
            QCOMPARE(gravadas(*banco), 0); // nothing of the outer unit was committed
            inserir(2);                    // and it is still whole
            externa.commit();
        }
        QCOMPARE(gravadas(*banco), 2);

        // A transaction the host opened on its connection is not ours to take over.
        d.execute("BEGIN");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::Transaction());
        inserir(3);
        d.execute("ROLLBACK");
        QCOMPARE(gravadas(*banco), 2);
    }

    void commitSemUnidadeAberta()
    {
        QVERIFY_THROWS_EXCEPTION(db::DbError, banco->database().commit());
        banco->database().rollback(); // nothing to undo: no error
    }

    void unidadeDonaDaConexao()
    {
        // Another thread's statements wait until the unit ends: they neither
        // see it nor break it with their own errors.
        std::atomic<bool> tentando = false, terminou = false;
        QString vistaPeloOutro = "nada";
        std::jthread outro; // joined on every way out, also when a check fails
        {
            db::Transaction transacao;
            banco->database().execute("SET LOCAL desossa.marca = 'dentro'");
            inserir(1);
            outro = std::jthread([&] {
                tentando = true;
                db::Query q;
                q.setSql("select coalesce(current_setting('desossa.marca', true), '') marca");
                try {
                    q.open();
                    vistaPeloOutro = q.field(0).asString();
                    q.setSql("select 1/0");
                    q.open();
                } catch (const db::DbError&) {
                }
                terminou = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(tentando, 30000);
            QVERIFY(!QTest::qWaitFor([&] { return terminou.load(); }, 500));
            inserir(2); // this thread's statements still run inside the unit
            transacao.commit();
        }
        outro.join();
        QVERIFY(terminou);
        QCOMPARE(vistaPeloOutro, QString(""));
        QCOMPARE(gravadas(*banco), 2);
    }

    void unidadesDeDuasThreadsEmSequencia()
    {
        // A unit of another thread starts only after this one ended.
        std::atomic<bool> comecou = false;
        std::jthread outro; // joined on every way out, also when a check fails
        {
            db::Transaction transacao;
            inserir(1);
            outro = std::jthread([&] {
                try {
                    db::Transaction dela;
                    comecou = true;
                    inserir(10);
                    dela.commit();
                } catch (const db::DbError&) {
                }
            });
            QVERIFY(!QTest::qWaitFor([&] { return comecou.load(); }, 500));
            transacao.commit();
        }
        outro.join();
        QVERIFY(comecou);
        QCOMPARE(gravadas(*banco), 2);
    }
};

QTEST_GUILESS_MAIN(TstTransacao)
#include "tst_transacao.moc"
