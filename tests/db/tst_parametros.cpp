// Named parameters become positional ones without touching literals,
// comments, quoted identifiers or casts.
#include "db/NamedParameters.h"

#include <QtTest>

// Feeds SQL texts to db::parseNamedParameters and compares both results, the rewritten text and
// the list of names. The _data slot fills a table whose columns QFETCH reads back by name, so a
// column name or type changed in one slot must change in the other. Rows where text and input
// agree outside one :sim show what the scanner has to step over. No database connection is
// involved.
class TstParametros : public QObject {
    Q_OBJECT
private slots:
    void conversao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<QStringList>("nomes");
        // Names are folded to lower case and listed once, in order of first appearance: both
        // spellings of empresa share $1, and linha gets $2.
        QTest::newRow("nome repetido, caixa diferente")
            << "select :Empresa, :EMPRESA, :linha" << "select $1, $1, $2" << QStringList{"empresa", "linha"};
        QTest::newRow("cast") << "select x::numeric from t where y = :y::int"
                              << "select x::numeric from t where y = $1::int" << QStringList{"y"};
        // The doubled quote in 'a''b:c' does not end the literal, so :c stays text.
        QTest::newRow("dois-pontos em literal") << "select ':nao', 'a''b:c', :sim"
                                                << "select ':nao', 'a''b:c', $1" << QStringList{"sim"};
        // In an E literal the backslash escapes the quote. A scanner that closed the literal there
        // would take :nao for a parameter.
        QTest::newRow("literal E com barra") << "select E'it\\'s :nao', :sim"
                                             << "select E'it\\'s :nao', $1" << QStringList{"sim"};
        QTest::newRow("comentario de linha") << "select 1 -- :nao\n, :sim"
                                             << "select 1 -- :nao\n, $1" << QStringList{"sim"};
        QTest::newRow("comentario de bloco aninhado") << "/*PRG #5107*/ /* a /* :nao */ b */ select :sim"
                                                      << "/*PRG #5107*/ /* a /* :nao */ b */ select $1"
                                                      << QStringList{"sim"};
        QTest::newRow("identificador entre aspas") << "select 1 as \":nao\", :sim"
                                                   << "select 1 as \":nao\", $1" << QStringList{"sim"};
        QTest::newRow("dollar quote") << "do $f$ begin x := :nao; end $f$; select :sim"
                                      << "do $f$ begin x := :nao; end $f$; select $1" << QStringList{"sim"};
        // Numbering starts at $1 even when the text already holds a $1, so here both refer to the
        // same bind.
        QTest::newRow("atribuicao e posicional") << "select $1, :=, :a" << "select $1, :=, $1"
                                                 << QStringList{"a"};
        QTest::newRow("nome numerico") << "select zenta.pkg_erro__mensagem_erro(:1)"
                                       << "select zenta.pkg_erro__mensagem_erro($1)" << QStringList{"1"};
        QTest::newRow("sem parametros") << "select 1" << "select 1" << QStringList{};
    }
    void conversao()
    {
        QFETCH(QString, sql);
        QFETCH(QString, esperado);
        QFETCH(QStringList, nomes);
        const auto r = db::parseNamedParameters(sql);
        QCOMPARE(r.text, esperado);
        QCOMPARE(r.names, nomes);
    }
};

QTEST_GUILESS_MAIN(TstParametros)
#include "tst_parametros.moc"
