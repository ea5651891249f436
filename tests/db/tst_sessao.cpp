// The per-session tables: their row-security policies ask for the session's
// key once per statement, not once per row.
#include "BancoTeste.h"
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
};

QTEST_GUILESS_MAIN(TstSessao)
#include "tst_sessao.moc"
