// The access layer against the private PostgreSQL: binds, reads,
// transactions, errors and the connection registry.
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QtTest>
#include <libpq-fe.h>
#include <thread>

// Exercises the access layer on one private database shared by the cases, which Qt Test runs in
// declaration order. Queries that name no connection go to the one registered as Data_Base, so
// they share its session, and what a case leaves there (a temporary table, prepared statements) is
// still present in the next. Cases about foreign sessions open their own with novaSessao, lend it
// to a scoped db::Database and close it themselves.
class TstQuery : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void nomeRepetidoUmValor()
    {
        db::Query q;
        // Names match without regard to case, so the single 20 serves both places: 20 + 1 = 21 and
        // 20 * 2 = 40. The '::x' inside the literal must stay text, not become a parameter.
        q.setSql("select :v + 1 as a, :V * 2 as \"B\", :texto || '::x' as c");
        q.paramByName("v").setInteger(20);
        q.paramByName("TEXTO").setString("a'b");
        q.open();
        QCOMPARE(q.fieldByName("A").asInteger(), 21);
        QCOMPARE(q.fieldByName("b").asInteger(), 40);
        QCOMPARE(q.fieldByName("C").asString(), QString("a'b::x"));
    }

    void tiposExplicitos()
    {
        db::Query q;
        // pg_typeof reports the type the server received for each bind. The text also mixes :d
        // with :dt and parameters with :: casts, which must be told apart.
        q.setSql("select pg_typeof(:i)::text ti, pg_typeof(:f)::text tf, pg_typeof(:t)::text tt,"
                 " pg_typeof(:d)::text td, pg_typeof(:dt)::text tdt, :n is null nulo, pg_typeof(:n)::text tn,"
                 " :f as f, :dt as dt, :d as d");
        q.paramByName("i").setInteger(7);
        q.paramByName("f").setFloat(10.5);
        q.paramByName("t").setString("x");
        q.paramByName("d").setDate(QDate(2026, 12, 15));
        q.paramByName("dt").setDateTime(QDateTime(QDate(2026, 12, 15), QTime(13, 45, 10, 250)));
        // A null still carries a type: without a value to look at, the server must see bigint
        // here.
        q.paramByName("n").clear(db::ValueType::Integer);
        q.open();
        QCOMPARE(q.fieldByName("ti").asString(), QString("bigint"));
        QCOMPARE(q.fieldByName("tf").asString(), QString("numeric"));
        QCOMPARE(q.fieldByName("tt").asString(), QString("text"));
        QCOMPARE(q.fieldByName("td").asString(), QString("date"));
        QCOMPARE(q.fieldByName("tdt").asString(), QString("timestamp without time zone"));
        QCOMPARE(q.fieldByName("nulo").asInteger(), 1);
        QCOMPARE(q.fieldByName("tn").asString(), QString("bigint"));
        QCOMPARE(q.fieldByName("f").asFloat(), 10.5);
        QCOMPARE(q.fieldByName("dt").asDateTime(), QDateTime(QDate(2026, 12, 15), QTime(13, 45, 10, 250)));
        // A date read as a date-time comes back at midnight.
        QCOMPARE(q.fieldByName("d").asDateTime(), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    }

    void valoresLidos()
    {
        db::Query q;
        q.setSql("select null::numeric n, 30.5::numeric(12,3) peso, 2::int4 i, 'São Paulo'::varchar t,"
                 " '\\x00ff10'::bytea b");
        q.open();
        QVERIFY(q.fieldByName("N").isNull());
        // A null reads as an empty string, so only isNull tells the two apart.
        QCOMPARE(q.fieldByName("N").asString(), QString());
        QCOMPARE(q.fieldByName("peso").type(), db::ValueType::Float);
        QCOMPARE(q.fieldByName("peso").asFloat(), 30.5);
        QCOMPARE(q.fieldByName("i").type(), db::ValueType::Integer);
        QCOMPARE(q.fieldByName("t").asString(), QString("São Paulo"));
        // The length is explicit because the first byte is zero; without it the expected array
        // would end there, empty.
        QCOMPARE(q.fieldByName("b").asBytes(), QByteArray("\x00\xff\x10", 3));
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.fieldByName("inexistente"));
    }

    void iteracaoAteEof()
    {
        db::Query q;
        q.setSql("select g from generate_series(1, :n) g order by g");
        q.paramByName("n").setInteger(3);
        q.open();
        QCOMPARE(q.recordCount(), 3);
        qint64 soma = 0;
        // open leaves the cursor on the first row, so the loop reads before it advances: 1 + 2 + 3
        // = 6.
        for (; !q.eof(); q.next())
            soma += q.fieldByName("g").asInteger();
        QCOMPARE(soma, 6);
        QVERIFY(q.fieldByName("g").isNull()); // past the end
    }

    void parametroSemValor()
    {
        db::Query q;
        q.setSql("select :faltando");
        // A parameter never given a value is an error, unlike one set to null through clear.
        QVERIFY_THROWS_EXCEPTION(db::DbError, q.open());
    }

    void erroDoServidorComSqlstate()
    {
        db::Query q;
        q.setSql("select 1/0");
        try {
            q.open();
            QFAIL("sem erro");
        } catch (const db::DbError& e) {
            QCOMPARE(e.sqlState(), QString("22012"));
            // The text match needs a server that answers in English; the SQLSTATE above does not
            // depend on language.
            QVERIFY(e.message().contains("division by zero"));
        }
    }

    void transacaoDesfeitaNaoDeixaNada()
    {
        auto& d = banco->database();
        // Created before the transaction starts, so the rollback takes away the row and not the
        // table the count reads.
        d.execute("create temp table t_tr (v numeric)");
        d.startTransaction();
        QVERIFY(d.inTransaction());
        db::Query q;
        q.setSql("insert into t_tr values (:v)");
        q.paramByName("v").setFloat(1.5);
        q.execSql();
        QCOMPARE(q.rowsAffected(), 1);
        d.rollback();
        QVERIFY(!d.inTransaction());
        q.setSql("select count(*) c from t_tr");
        q.open();
        QCOMPARE(q.fieldByName("c").asInteger(), 0);

        d.startTransaction();
        q.setSql("insert into t_tr values (2)");
        q.execSql();
        d.commit();
        q.setSql("select count(*) c from t_tr");
        q.open();
        // Only the committed 2 is counted; the 1.5 rolled back earlier must not reappear.
        QCOMPARE(q.fieldByName("c").asInteger(), 1);
    }

    void conexaoPorNomeSemCaixa()
    {
        QCOMPARE(db::Database::find("data_base"), &banco->database());
        QCOMPARE(db::Database::find("DATA_BASE"), &banco->database());
        db::Query q("DATA_BASE");
        q.setSql("select 1 um");
        q.open();
        QCOMPARE(q.fieldByName("um").asInteger(), 1);
        // Naming an unregistered connection is accepted here and when the text is set; the error
        // comes at open.
        db::Query outra("Nenhuma");
        outra.setSql("select 1");
        QVERIFY_THROWS_EXCEPTION(db::DbError, outra.open());
    }

    void conexaoAlheiaNaoEFechada()
    {
        PGconn* alheia = banco->novaSessao();
        {
            db::Database d("Host_Base");
            d.attach(alheia);
            db::Query q("Host_Base");
            q.setSql("select 1 um");
            q.open();
        }
        QCOMPARE(PQstatus(alheia), CONNECTION_OK);
        // PQstatus only tells what the client last knew, so a real statement proves the session
        // still answers.
        PGresult* r = PQexec(alheia, "select 1");
        QCOMPARE(PQresultStatus(r), PGRES_TUPLES_OK);
        PQclear(r);
        PQfinish(alheia);
    }

    // A prepared statement: planned once per session and shared by every
    // query of the same text and parameter types; prepared again when the
    // host discarded it or the session is new; and taken out of a host's
    // session when we let go of it.
    void preparadaPorSessao()
    {
        // Not prepared itself, so counting does not change the count; the view lists only the
        // current session's statements.
        auto preparadas = [](const char* base) {
            db::Query q(base);
            q.setSql("select count(*) n from pg_prepared_statements where name like 'desossa_q%'");
            q.open();
            return q.fieldByName("n").asInteger();
        };
        // Each call builds a new query, so any reuse must come from the session and not from the
        // query object.
        auto dobro = [](int i, const char* base = "Data_Base") {
            db::Query q(base);
            q.setPrepared(true);
            q.setSql("select :i::int8 * 2 dobro");
            q.paramByName("i").setInteger(i);
            q.open();
            return q.fieldByName("dobro").asInteger();
        };
        const qint64 antes = preparadas("Data_Base");
        QCOMPARE(dobro(1), 2);
        QCOMPARE(dobro(21), 42);
        QCOMPARE(preparadas("Data_Base"), antes + 1);

        banco->database().execute("DEALLOCATE ALL");
        QCOMPARE(dobro(5), 10);

        // The backend gone: the statement runs on a new session, which prepares it again.
        const int pid = PQbackendPID(banco->database().handle());
        // The timeout, in milliseconds, makes the call wait for the backend to end, so the next
        // statement really meets a lost connection.
        banco->admin(QStringLiteral("SELECT pg_terminate_backend(%1, 60000)").arg(pid));
        QCOMPARE(dobro(7), 14);
        QVERIFY(PQbackendPID(banco->database().handle()) != pid);
        // An absolute 1, with no earlier count added: the new session started with nothing
        // prepared.
        QCOMPARE(preparadas("Data_Base"), 1);

        PGconn* alheia = banco->novaSessao();
        {
            db::Database d("Host_Base");
            d.attach(alheia);
            QCOMPARE(dobro(4, "Host_Base"), 8);
            QCOMPARE(preparadas("Host_Base"), 1);
        }
        // Asked after the Database is destroyed and without the name filter: nothing at all may
        // remain in the host's session.
        PGresult* r = PQexec(alheia, "select count(*) from pg_prepared_statements");
        QCOMPARE(QByteArray(PQgetvalue(r, 0, 0)), QByteArray("0"));
        PQclear(r);
        PQfinish(alheia);
    }

    void usoConcorrenteSerializado()
    {
        // Two threads on the one connection: the lock keeps each statement whole.
        auto trabalho = [] {
            // Both threads walk the same numbers at their own pace, so a swapped answer shows as a
            // mismatch: 12 where i = 5 expects 10.
            for (int i = 0; i < 200; ++i) {
                db::Query q;
                q.setSql("select :i::int8 * 2 dobro");
                q.paramByName("i").setInteger(i);
                q.open();
                if (q.fieldByName("dobro").asInteger() != i * 2)
                    throw std::runtime_error("resultado trocado");
            }
        };
        std::exception_ptr falha;
        std::thread t([&] {
            // An exception leaving a thread's function would end the process, so it is kept and
            // checked after the join.
            try { trabalho(); } catch (...) { falha = std::current_exception(); }
        });
        trabalho();
        t.join();
        QVERIFY(!falha);
    }
};

QTEST_GUILESS_MAIN(TstQuery)
#include "tst_query.moc"
