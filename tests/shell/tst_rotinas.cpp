// The shell's database and text routines against the demo plant.
#include "BancoTeste.h"
#include "common/Erro.h"
#include "db/Query.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <libpq-fe.h>

// Calls the shell's free functions and compares their results, and the rows they leave behind,
// with the demo plant. The database cases share one plant and one session held by banco and run in
// the order they are declared, so a case that moves the clock, the company or the configuration
// sets it back for those after it. Rows of zenta.clausula_in are kept apart by a different key in
// each case. The text and widget cases further down work on values built on the spot.
class TstRotinas : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    void usuarioEEmpresa()
    {
        QCOMPARE(RetornaUsuario(), QString("operador"));
        const db::Value empresa = RetornaEmpresaAtual();
        QCOMPARE(empresa.type(), db::ValueType::Integer);
        QCOMPARE(empresa.asInteger(), 1);
    }

    void dataHoraDoServidorDeslocavel()
    {
        const QDateTime antes = DataHoraServidor();
        // The server's and the machine's clocks are read one after the other, so up to five
        // seconds of difference is accepted.
        QVERIFY(qAbs(antes.secsTo(QDateTime::currentDateTime())) < 5);
        banco->executar("CALL zenta.deslocar_relogio('1 day')");
        QVERIFY(qAbs(DataHoraServidor().secsTo(QDateTime::currentDateTime().addDays(1))) < 5);
        // Takes the shift away again; the session is shared, and later cases would otherwise see
        // tomorrow's date.
        banco->executar("CALL zenta.deslocar_relogio('0')");
    }

    void sequencias()
    {
        // The new sequence belongs to the administrator, and the operator's session needs USAGE to
        // draw values from it.
        banco->admin("CREATE SEQUENCE zenta.seq_teste_rotinas; GRANT USAGE ON zenta.seq_teste_rotinas TO zenta_user");
        QCOMPARE(ProximoValorSequencia(" zenta.seq_teste_rotinas "), 1.0);
        // Getting 2 and not 1 shows that the upper-case name reached the same sequence as the
        // lower-case one with spaces around it.
        QCOMPARE(ProximoValorSequencia("ZENTA.SEQ_TESTE_ROTINAS"), 2.0);
        try {
            ProximoValorSequencia("  zenta.nao_existe ");
            // Reached just when nothing was thrown. The message expected below carries the name
            // without the spaces it was passed with.
            QFAIL("sem erro");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QString("Sequence zenta.nao_existe não existe!"));
        }
        // A name is never spliced into the statement.
        QVERIFY_THROWS_EXCEPTION(Erro, ProximoValorSequencia("zenta.seq_teste_rotinas; drop table zenta.config_zenta"));
        // The table is still there with its one row; had the second statement run, this query
        // would fail.
        QCOMPARE(contar("select count(*) from zenta.config_zenta"), 1);
    }

    void nomeDaEmpresa_data()
    {
        QTest::addColumn<double>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("todas 0") << 0.0 << "<Todas>";
        // Both 0 and -1 stand for all companies, while an unknown code such as 99 gives an empty
        // name and no error.
        QTest::newRow("todas -1") << -1.0 << "<Todas>";
        QTest::newRow("em maiusculas") << 1.0 << "FRIGORÍFICO VALE DO TAQUARI LTDA";
        QTest::newRow("inexistente") << 99.0 << "";
    }
    void nomeDaEmpresa()
    {
        QFETCH(double, codigo);
        QFETCH(QString, nome);
        QCOMPARE(RetornaNomeEmpresa(codigo), nome);
    }

    void logotipo()
    {
        const QImage logo = RetornaLogotipoEmpresa();
        QVERIFY(!logo.isNull());
        QCOMPARE(logo.width(), 240);
        banco->executar("CALL zenta.pkg_zenta__set_empresa(2)"); // company without a logo
        QVERIFY(RetornaLogotipoEmpresa().isNull());
        // Back to company 1, whose rows the cases below expect to read.
        banco->executar("CALL zenta.pkg_zenta__set_empresa(1)");
    }

    void buscaCampoNuloQuandoNaoHaLinha()
    {
        // The arguments are the table, the column to return, the key column and the key's value.
        QCOMPARE(BuscaCampo("ZENTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", db::Value(1.0)).asString(), QString("RS"));
        const db::Value nada = BuscaCampo("ZENTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", db::Value(99.0));
        QVERIFY(nada.isNull());
        // The optional last argument is a further condition: company 1 exists, but not with this
        // city, so the result is null as if there were no row.
        QVERIFY(BuscaCampo("ZENTA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", db::Value(1.0), "CIDADE = 'Outra'").isNull());
        QCOMPARE(BuscaCampo("ZENTA_FIS.EMPRESA", "CODIGO_EMPRESA", "CNPJ", db::Value("12.345.678/0001-90")).asInteger(), 1);
        // Another company is not the operator's to read.
        QVERIFY(BuscaCampo("ZENTA_FIS.EMPRESA", "CODIGO_EMPRESA", "CNPJ", db::Value("12.345.678/0002-71")).isNull());
    }

    void configuracao()
    {
        QCOMPARE(BuscaConfiguracao("VERSAO_CONTROLE_ESTOQUE").asInteger(), 1); // the demo plant's
        // With the table empty the result is null instead of an error. The insert below puts a row
        // back for the cases that follow.
        banco->admin("DELETE FROM zenta.config_zenta");
        QVERIFY(BuscaConfiguracao("VERSAO_CONTROLE_ESTOQUE").isNull());
        banco->admin("INSERT INTO zenta.config_zenta (versao_controle_estoque, utiliza_rendimento) VALUES (1, 1)");
    }

    void clausulaInPorTipo()
    {
        LimpaClausulaIn(7);
        InsereClausulaIn(7, QVariant(int(10)));
        InsereClausulaIn(7, QVariant(2.5));
        InsereClausulaIn(7, QVariant(QDateTime(QDate(2026, 12, 15), QTime(8, 0))));
        InsereClausulaIn(7, QVariant(QString("CX-1")));
        // A row under another key, there to show at the end that clearing key 7 leaves key 8
        // alone.
        InsereClausulaIn(8, QVariant(int(1)));
        // The value's type chooses the column: int and double go to numero, a date and time to
        // data, a string to caracter.
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 7 and numero in (10, 2.5)"), 2);
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 7 and data = '2026-12-15 08:00'"), 1);
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 7 and caracter = 'CX-1'"), 1);
        LimpaClausulaIn(7);
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 7"), 0);
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 8"), 1);
    }

    void clausulaInRecusaTipos_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("booleano") << QVariant(true);
        // The type decides, not the value: 5 would fit an int, yet as a 64-bit integer it is
        // refused.
        QTest::newRow("inteiro 64") << QVariant(qint64(5));
        QTest::newRow("nulo") << QVariant();
    }
    void clausulaInRecusaTipos()
    {
        QFETCH(QVariant, valor);
        LimpaClausulaIn(9);
        try {
            InsereClausulaIn(9, valor);
            QFAIL("sem erro");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QString("Tipo de dado inválido!"));
        }
        // The refusal comes without leaving a partly filled row behind.
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 9"), 0);
    }

    void clausulaInIsoladaPorSessao()
    {
        LimpaClausulaIn(11);
        InsereClausulaIn(11, QVariant(int(1)));
        // A raw connection of its own, closed by hand with PQfinish; each result is likewise freed
        // with PQclear.
        PGconn* outra = banco->novaSessao();
        PGresult* r = PQexec(outra, "select count(*) from zenta.clausula_in");
        QCOMPARE(QByteArray(PQgetvalue(r, 0, 0)), QByteArray("0"));
        PQclear(r);
        // The same key is used on purpose: the other session's row must not add to the count of 1
        // expected in this one.
        r = PQexec(outra, "insert into zenta.clausula_in (chave, numero) values (11, 2)");
        QCOMPARE(PQresultStatus(r), PGRES_COMMAND_OK);
        PQclear(r);
        PQfinish(outra);
        QCOMPARE(contar("select count(*) from zenta.clausula_in where chave = 11"), 1);
    }

    void parametrosDaSessaoLidosUmaVez()
    {
        // Inserted out of order: the result follows n_value, so LANGUAGE (1) comes before DEFAULT
        // COMPANY (2) and USER NAME (3). The "*BDE*" prefix is cut off, and 'XBDE*NAO' shows that
        // its first character has to be a real asterisk.
        banco->executar("insert into zenta.zenta_session (name, c_value, n_value) values"
                        " ('*BDE*DEFAULT COMPANY', '1', 2), ('*BDE*LANGUAGE', '3', 1),"
                        " ('*BDE*USER NAME', 'operador', 3), ('XBDE*NAO', 'x', 0), ('OUTRO', 'y', 0)");
        QCOMPARE(ParametrosSessaoBDE(), QString("LANGUAGE=3\nDEFAULT COMPANY=1\nUSER NAME=operador"));
        // The first call consumed its rows, so the second returns nothing; the two rows without
        // the prefix remain and are deleted below.
        QCOMPARE(ParametrosSessaoBDE(), QString());
        QCOMPARE(contar("select count(*) from zenta.zenta_session"), 2);
        banco->executar("delete from zenta.zenta_session");
    }

    void utilizacaoDoLayout()
    {
        RegistraUtilizacaoLayout("data_base", 1);
        QCOMPARE(contar("select count(*) from zenta_ven.layout_exp where id_layout_exp = 1 and data_utilizacao is not null"), 1);
        // The same count without the id shows that no other layout was marked.
        QCOMPARE(contar("select count(*) from zenta_ven.layout_exp where data_utilizacao is not null"), 1);
    }

    void nomeEstacao_data()
    {
        QTest::addColumn<QString>("clientName");
        QTest::addColumn<QString>("esperado");
        // An unusable client name falls back to the machine's: "maquina-local-computador" is cut
        // to 15 characters and put in upper case.
        QTest::newRow("vazio") << "" << "MAQUINA-LOCAL-C";
        QTest::newRow("console com espacos") << " Console " << "MAQUINA-LOCAL-C";
        QTest::newRow("fonte") << "MS Sans Serif" << "MAQUINA-LOCAL-C";
        // Together with "term" below this marks the limit: three letters are refused, four
        // accepted.
        QTest::newRow("tres letras") << "ABC" << "MAQUINA-LOCAL-C";
        QTest::newRow("interrogacao") << "TERM?01" << "MAQUINA-LOCAL-C";
        QTest::newRow("y com trema") << QString("TERM") + QChar(0xFF) << "MAQUINA-LOCAL-C";
        QTest::newRow("cliente") << "desossa01" << "DESOSSA01";
        QTest::newRow("quatro letras") << "term" << "TERM";
    }
    void nomeEstacao()
    {
        QFETCH(QString, clientName);
        QFETCH(QString, esperado);
        QCOMPARE(NomeEstacao(clientName, "maquina-local-computador"), esperado);
    }

    void nomeEstacaoDoAmbiente()
    {
        qputenv("ClientName", "terminal07");
        QCOMPARE(NomeEstacao(), QString("TERMINAL07"));
        qunsetenv("ClientName");
        // With the variable gone the real host name is used, under the same cut to 15 characters
        // and upper case.
        QCOMPARE(NomeEstacao(), QSysInfo::machineHostName().left(15).toUpper());
    }

    void substituiTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("busca");
        QTest::addColumn<QString>("troca");
        QTest::addColumn<QString>("esperado");
        // Each of the three letters becomes two, which gives six; the inserted text isn't searched
        // again, or the replacement would never end.
        QTest::newRow("sem reprocessar") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("busca vazia") << "abc" << "" << "x" << "abc";
        QTest::newRow("maiusculas contam") << "Aa" << "a" << "b" << "Ab";
        QTest::newRow("marcador") << "where x in (/* ClausulaIN */)" << "/* ClausulaIN */" << "1,2"
                                  << "where x in (1,2)";
    }
    void substituiTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, busca);
        QFETCH(QString, troca);
        QFETCH(QString, esperado);
        QCOMPARE(SubstituiTexto(texto, busca, troca), esperado);
    }

    void substituiTextoSQL()
    {
        db::Query q;
        // The marker stands on two lines, so the case covers several replacements and the line
        // breaks that have to survive. The query is never run.
        q.setSql("select 1\nwhere x in (/* ClausulaIN */)\nand y in (/* ClausulaIN */)");
        SubstituiTextoSQL(q, "/* ClausulaIN */", "3");
        QCOMPARE(q.text(), QString("select 1\nwhere x in (3)\nand y in (3)"));
    }

    void hexParaTexto_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("esperado");
        // Four digits make one character, low byte first: 4100 is 0x0041, "A", and E700 is 0x00E7.
        QTest::newRow("utf16le") << "41004200E700" << QString("AB") + QChar(0xE7);
        // Nine digits: the odd last one is dropped and the remaining eight give two characters.
        QTest::newRow("impar") << "410042000" << "AB";
        // The result keeps the two characters that eight digits call for, and the one with the
        // invalid digits is zero.
        QTest::newRow("para no invalido") << "4100zz00" << QString("A") + QChar(0);
        QTest::newRow("vazio") << "" << "";
    }
    void hexParaTexto()
    {
        QFETCH(QString, hex);
        QFETCH(QString, esperado);
        QCOMPARE(HexParaTexto(hex), esperado);
    }

    void habilitaControles()
    {
        QWidget janela;
        auto* edit = new QLineEdit(&janela);
        auto* painel = new QWidget(&janela);
        // Nested one level down, so the case also shows that the function goes into containers.
        auto* editNoPainel = new QLineEdit(painel);
        auto* botao = new QPushButton(painel);
        auto* check = new QCheckBox(&janela);
        auto* spin = new QSpinBox(&janela);
        auto* combo = new QComboBox(&janela);
        auto* rotulo = new QLabel(&janela);
        auto* grupo = new QGroupBox(&janela);
        auto* opcao = new QRadioButton(grupo);
        HabilitaControles(&janela, false);
        QVERIFY(edit->isEnabled() && edit->isReadOnly());
        QVERIFY(editNoPainel->isReadOnly());
        // A plain container has to stay enabled: in Qt disabling a parent disables its children,
        // and the line edit inside would no longer be merely read-only.
        QVERIFY(painel->isEnabled() && rotulo->isEnabled());
        QVERIFY(!botao->isEnabled() && !check->isEnabled() && !spin->isEnabled() && !combo->isEnabled());
        // A group box, unlike the panel, is itself disabled, and its radio button with it.
        QVERIFY(!grupo->isEnabled() && !opcao->isEnabled());
        HabilitaControles(&janela, true);
        QVERIFY(!edit->isReadOnly() && botao->isEnabled() && spin->isEnabled() && grupo->isEnabled());
    }
};

QTEST_MAIN(TstRotinas)
#include "tst_rotinas.moc"
