// The per-session tables: their row-security policies ask for the session's
// key once per statement, not once per row, and the key is the server's: no
// session reaches another's rows.
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QtTest>

class TstSessao : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Database> contada;
    static constexpr int linhas = 200;

    qint64 chamadasSessaoId()
    {
        db::Query q("Sessao_Contada");
        q.setSql("select coalesce(pg_stat_get_xact_function_calls('zenta.sessao_id'::regproc), 0)");
        q.open();
        return q.field(0).asInteger();
    }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        // Counting function calls needs the superuser; the policies apply to the operator.
        contada = std::make_unique<db::Database>("Sessao_Contada");
        contada->open(banco->conninfoAdmin());
        contada->execute("SET track_functions = 'all'");
        contada->execute("SELECT zenta.sessao_id()"); // the key reads the superuser's own session row
        contada->execute("SET ROLE operador");
        db::Query q("Sessao_Contada");
        q.setSql("insert into zenta.clausula_in (chave, numero) select 7, g from generate_series(1, :n) g");
        q.paramByName("n").setInteger(linhas);
        q.execSql();
    }
    void cleanupTestCase()
    {
        contada.reset();
        banco.reset();
    }

    void chaveDaSessaoUmaVezPorComando_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("linhasAfetadas");
        QTest::newRow("leitura") << "select * from zenta.clausula_in" << linhas;
        QTest::newRow("alteracao") << "update zenta.clausula_in set numero = numero + 1 where chave = 7" << linhas;
        QTest::newRow("exclusao") << "delete from zenta.clausula_in where chave = 7" << linhas;
    }
    void chaveDaSessaoUmaVezPorComando()
    {
        QFETCH(QString, sql);
        QFETCH(int, linhasAfetadas);
        db::Transaction transacao("Sessao_Contada"); // rolled back: the rows stay for the next case
        const qint64 antes = chamadasSessaoId();
        db::Query q("Sessao_Contada");
        q.setSql(sql);
        q.open();
        QCOMPARE(q.rowsAffected(), linhasAfetadas);
        const qint64 chamadas = chamadasSessaoId() - antes;
        // USING and WITH CHECK: at most one call each, whatever the number of rows.
        QVERIFY2(chamadas <= 2, qPrintable(QStringLiteral("%1 chamadas").arg(chamadas)));
    }

    // A session that takes another's key (the setting the key was once kept
    // in, or the column itself) neither reads nor replaces that session's
    // rows: the terminal still sees its 4242.
    void chaveDeOutraSessaoNaoAlcancaSuasLinhas()
    {
        db::Database terminal("Sessao_Terminal"), intrusa("Sessao_Intrusa");
        terminal.open(banco->conninfo());
        prepararSessaoHost(terminal.handle());
        intrusa.open(banco->conninfo());
        prepararSessaoHost(intrusa.handle());
        auto valor = [](const QString& sessao, const QString& sql) {
            db::Query q(sessao);
            q.setSql(sql);
            q.open();
            return q.field(0).asString();
        };
        terminal.execute("INSERT INTO zenta.clausula_in (chave, numero) VALUES (42, 4242)");
        terminal.execute("INSERT INTO zenta.zenta_session (name, n_value) VALUES ('chave_teste', 4242)");
        const QString chave = valor("Sessao_Terminal", "SELECT zenta.sessao_id()");
        QVERIFY(!chave.isEmpty());

        db::Query toma("Sessao_Intrusa");
        toma.setSql("SELECT set_config('zenta.sessao', :chave, false)");
        toma.paramByName("chave").setString(chave);
        toma.open();
        QVERIFY(valor("Sessao_Intrusa", "SELECT zenta.sessao_id()") != chave);
        for (const char* tabela : {"zenta.clausula_in", "zenta.zenta_session"}) {
            const QString t = QString::fromLatin1(tabela);
            QCOMPARE(valor("Sessao_Intrusa", "SELECT count(*) FROM " + t), QString("0"));
            db::Query troca("Sessao_Intrusa");
            troca.setSql("DELETE FROM " + t);
            troca.execSql();
            QCOMPARE(troca.rowsAffected(), 0);
        }
        db::Query forjada("Sessao_Intrusa");
        forjada.setSql("INSERT INTO zenta.clausula_in (chave, numero, sessao) VALUES (42, 9999, :chave)");
        forjada.paramByName("chave").setString(chave);
        QString recusa;
        try {
            forjada.execSql();
        } catch (const db::DbError& e) {
            recusa = e.sqlState();
        }
        QCOMPARE(recusa, QString("42501"));

        QCOMPARE(valor("Sessao_Terminal", "SELECT string_agg(numero::text, ',') FROM zenta.clausula_in WHERE chave = 42"),
                 QString("4242"));
        QCOMPARE(valor("Sessao_Terminal", "SELECT n_value FROM zenta.zenta_session WHERE name = 'chave_teste'"),
                 QString("4242"));
    }
};

QTEST_GUILESS_MAIN(TstSessao)
#include "tst_sessao.moc"
