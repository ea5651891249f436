// What a database failure tells: the server's message for the user, the
// rest for whoever investigates, a plain word when the connection is gone,
// and a line in the desossa.db log that never holds a secret.
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QLoggingCategory>
#include <QtTest>
#include <libpq-fe.h>
#include <thread>

namespace {

// Turns the exception into a value that the test can examine. When the action does not fail, the
// returned "sem erro" makes the comparisons fail, so a missing error cannot pass unnoticed. Other
// exception types go through.
db::DbError falhaDe(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const db::DbError& e) {
        return e;
    }
    return db::DbError("sem erro");
}

// banco is the name of a registered connection, not of a database. The rows are dropped on return;
// the callers only care whether opening fails.
void abrir(const QString& banco, const QString& sql)
{
    db::Query q(banco);
    q.setSql(sql);
    q.open();
}

// Kept outside the class because Qt takes the message handler as a plain function pointer, which
// cannot carry any state.
QStringList registro;
QtMessageHandler anterior = nullptr;
void registrar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    // Lines of this category are collected, and the rest go to the previous handler so that
    // QtTest's own output still appears.
    if (QByteArray(contexto.category) == "desossa.db")
        registro << texto;
    else
        if (anterior)
            anterior(tipo, contexto, texto);
}

} // namespace

class TstErros : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void detalhesDoServidorNoTextoTecnico()
    {
        // A raise without an error code gets P0001 from PostgreSQL, the state checked below.
        const db::DbError e = falhaDe([] {
            abrir("Data_Base", "do $$ begin raise exception 'Lote bloqueado' using detail = 'Lote 42 em inventário',"
                               " hint = 'Libere o lote'; end $$");
        });
        QCOMPARE(e.message(), QString("Lote bloqueado")); // what the error window translates
        QCOMPARE(e.sqlState(), QString("P0001"));
        QVERIFY2(e.technical().contains("DETAIL: Lote 42 em inventário"), qPrintable(e.technical()));
        QVERIFY2(e.technical().contains("HINT: Libere o lote"), qPrintable(e.technical()));
        QVERIFY2(e.technical().contains("CONTEXT: PL/pgSQL function inline_code_block"), qPrintable(e.technical()));
    }

    void conexaoPerdida()
    {
        // A session of its own, so that ending it does not disturb the connection the other tests
        // use.
        PGconn* sessao = banco->novaSessao();
        const int pid = PQbackendPID(sessao);
        db::Database perdida("Conexao_Perdida");
        perdida.adopt(sessao);
        // Begun while the connection still works, and held in an optional so that the test can end
        // it at a chosen moment.
        std::optional<db::Transaction> transacao(std::in_place, "Conexao_Perdida");
        abrir("Conexao_Perdida", "select 1");
        // The second argument makes the server wait up to 60000 ms for the session to end. Without
        // it the next select could still reach a living session and succeed.
        banco->admin(QStringLiteral("select pg_terminate_backend(%1, 60000)").arg(pid));

        const db::DbError e = falhaDe([] { abrir("Conexao_Perdida", "select 1"); });
        QCOMPARE(e.message(), QString("Conexão com o banco de dados perdida"));
        QVERIFY(!e.technical().isEmpty()); // libpq's own words
        transacao.reset();                 // nothing to roll back; must not throw or hang

        // The unit gave the connection back: another thread gets the same plain answer.
        QString outra;
        // Joined at once, so outra is written before it is read and the captured reference stays
        // valid.
        std::thread([&] { outra = falhaDe([] { abrir("Conexao_Perdida", "select 1"); }).message(); }).join();
        QCOMPARE(outra, QString("Conexão com o banco de dados perdida"));
    }

    void falhasVaoAoRegistroSemSegredos()
    {
        // Turned on explicitly, so the test does not depend on the logging rules of the
        // environment. The empty rules set afterwards undo it.
        QLoggingCategory::setFilterRules("desossa.db.warning=true");
        registro.clear();
        anterior = qInstallMessageHandler(registrar);
        const db::DbError e = falhaDe([] {
            db::Query q;
            q.setSql("select 1/0 where :senha <> ''");
            // This value and the password below both contain the word "segredo", so the single
            // search at the end covers both ways of leaking.
            q.paramByName("senha").setString("segredo-do-parametro");
            q.open();
        });
        db::Database outra("Registro_Senha");
        const db::DbError login = falhaDe([&] { outra.open(banco->conninfoTcp("supervisor", "segredo-da-conexao")); });
        // Restored before the checks, so that their failures are reported through the usual
        // handler.
        qInstallMessageHandler(anterior);
        QLoggingCategory::setFilterRules(QString());

        QCOMPARE(e.sqlState(), QString("22012"));
        // 08001 is the standard state for a connection that could not be established.
        QCOMPARE(login.sqlState(), QString("08001"));
        const QString texto = registro.join(u'\n');
        QVERIFY2(texto.contains("22012") && texto.contains("division by zero"), qPrintable(texto));
        QVERIFY2(texto.contains("password authentication failed"), qPrintable(texto));
        QVERIFY2(!texto.contains("segredo"), qPrintable(texto));
    }
};

QTEST_GUILESS_MAIN(TstErros)
#include "tst_erros.moc"
