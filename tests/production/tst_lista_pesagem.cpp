// The weighing list's rules against the database: which orders it lists,
// their realised quantities, the date check and the supervisor actions.
#include "BancoTeste.h"
#include "db/Query.h"
#include "production/ListaPesagemDesossa.h"

#include <QtTest>

namespace {

// A small plant beside the demo one: one line of each type, one table per
// line for today, orders with known weighings.
const char* fixture = R"SQL(
-- Stock control version 2 unless a test says otherwise.
UPDATE zenta.config_zenta SET versao_controle_estoque = 2;
INSERT INTO zenta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, forma_entrada_padrao, possui_etapas_producao)
VALUES (9001, 1, 'ZT TUNEL', 'T', 'B', 0), (9002, 1, 'ZD DESOSSA', 'D', 'B', 0),
       (9003, 1, 'ZI INDUSTRIA', 'I', 'B', 1), (9004, 1, 'ZM MANUAL', 'M', 'M', 0),
       (9005, 1, 'ZX SEM USUARIO', 'D', 'B', 0), (9006, 1, 'ZY INATIVA', 'D', 'B', 0);
UPDATE zenta_pcp.linha_producao SET ativa = 0 WHERE id_linha_producao = 9006;
INSERT INTO zenta_pcp.usuario_linha_producao VALUES (9001, 'operador'), (9002, 'operador'), (9003, 'operador'),
       (9004, 'operador'), (9006, 'operador');
INSERT INTO zenta_pcp.linha_producao_processo VALUES (9001, 9003, 1, 1, 'A', 'A', 0, 1), (9002, 9003, 2, 2, 'M', 'M', 0, 1);
INSERT INTO zenta_ven.produto (sequencial_produto, codigo_produto, descricao, forma_movimentacao, codigo_unidade_medida)
VALUES (9001, '9', 'NOVE', 'P', 'KG'), (9002, '10', 'DEZ', 'P', 'KG'), (9003, 'A1', 'LETRA', 'U', 'UN');
INSERT INTO zenta_pcp.tabela_pcp (id_tabela_pcp, descricao, id_linha_producao, data_programacao, operacao, prioridade, data_inicio)
VALUES (9001, 'T REALIZADA', 9001, zenta.sysdate()::date, 'R', 1, zenta.sysdate()),
       (9002, 'T OUTRA', 9001, zenta.sysdate()::date, 'E', 1, zenta.sysdate()),
       (9003, 'D HOJE', 9002, zenta.sysdate()::date, 'E', 1, zenta.sysdate()),
       (9004, 'I ATIVA', 9003, zenta.sysdate()::date, 'R', 1, zenta.sysdate()),
       (9005, 'I PROGRAMADA', 9003, zenta.sysdate()::date, 'R', 2, NULL),
       (9006, 'I DESATIVADA', 9003, zenta.sysdate()::date, 'R', 3, zenta.sysdate());
INSERT INTO zenta_pcp.historico_horas_tabela_pcp VALUES
       (9001, 9004, zenta.sysdate() - interval '1 minute', 'E', NULL, 'x'),
       (9002, 9006, zenta.sysdate() - interval '1 hour', 'E', NULL, 'x'),
       (9003, 9006, zenta.sysdate(), 'D', NULL, 'x'),
       (9004, 9003, zenta.sysdate(), 'E', NULL, 'x');
INSERT INTO zenta_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, data, quantidade, situacao,
       codigo_unidade_medida, sequencial_produto, id_processo)
VALUES (9001, 9001, 1, zenta.sysdate()::date, 100, 'P', 'KG', 9001, NULL),
       (9002, 9002, 1, zenta.sysdate()::date, 100, 'P', 'KG', 9001, NULL),
       (9003, 9003, 1, zenta.sysdate()::date, 500, 'P', 'KG', 9002, NULL),
       (9004, 9003, 1, zenta.sysdate()::date, 10, 'P', 'UN', 9003, NULL),
       (9005, 9003, 1, zenta.sysdate()::date, 300, 'A', 'KG', 9001, NULL),
       (9006, 9004, 1, zenta.sysdate()::date, 50, 'P', 'KG', 9001, 1),
       (9007, 9005, 1, zenta.sysdate()::date, 50, 'P', 'KG', 9001, 2),
       (9008, 9006, 1, zenta.sysdate()::date, 50, 'P', 'KG', 9001, 1),
       (9009, 9003, 1, zenta.sysdate()::date, 10, 'P', NULL, 9003, NULL);
INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, data_movimento, id_local_producao)
VALUES (900001, 1, 10.5, 9003, zenta.sysdate(), NULL), (900002, 2, 20, 9003, zenta.sysdate(), NULL),
       (900003, 1, 10.5, 9004, zenta.sysdate(), NULL), (900004, 2, 20, 9004, zenta.sysdate(), NULL),
       (900005, 3, 99, 9003, zenta.sysdate(), 2), (900006, 1, NULL, 9009, zenta.sysdate(), NULL);
)SQL";

} // namespace

// Checks ListaPesagemDesossa against one database that the slots share. Qt Test runs the slots in
// the order they are declared, and what one writes stays for the next. The last two change the
// state of order 9003 and of table 9004 for good, so a slot that needs them as the fixture left
// them belongs above. Ids repeat between tables: 9004 is a line, a table and an order, and order
// 9004 belongs to table 9003, not to table 9004.
class TstListaPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

    // Searches a line of the fixture for today with the given filter.
    QList<double> ordens(ListaPesagemDesossa& lista, double linha, ListaPesagemDesossa::Filtro f = {})
    {
        // The filter is a copy, so the line and date set here do not reach the caller, who can
        // reuse one filter for several searches.
        f.idLinha = linha;
        // An invalid date means today by the client's clock, while the fixture dates its rows by
        // the server's zenta.sysdate(). The two have to fall on the same day for the rows to be
        // found.
        if (!f.data.isValid())
            f.data = QDate::currentDate();
        lista.buscar(f);
        QList<double> ids;
        // The walk leaves the query past its last row. Position i in the returned list is row i of
        // the query, so a test that reads fields or closes an order afterwards calls moveTo with
        // that position first.
        for (lista.Q_PesagemDesossa.first(); !lista.Q_PesagemDesossa.eof(); lista.Q_PesagemDesossa.next())
            ids << lista.ordem("ID_ORDEM_PRODUCAO").asFloat();
        return ids;
    }
    // Selects by line id where selecionarLinha wants a row index; the id is column 0 of Q_Linha.
    // It returns nothing because QVERIFY leaves the function with a plain return. An id that is
    // not in the list leaves the selection untouched.
    void irParaLinha(ListaPesagemDesossa& lista, double id)
    {
        for (int i = 0; i < lista.Q_Linha.recordCount(); ++i)
            if (lista.Q_Linha.valueAt(i, 0).asFloat() == id)
                QVERIFY(lista.selecionarLinha(i));
    }

private slots:
    // Runs once before the other slots, so the fixture is loaded a single time and not renewed
    // between tests.
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        banco->admin(QString::fromUtf8(fixture));
    }
    void cleanupTestCase() { banco.reset(); }

    // Column 2 of Q_Linha holds the description, which is what the names are checked by. The lines
    // left out differ from ZD DESOSSA in one respect apiece: no user assigned, inactive, or manual
    // entry.
    void linhasDoUsuario()
    {
        ListaPesagemDesossa lista;
        const int padrao = lista.abrirLinhas();
        QStringList nomes;
        for (int i = 0; i < lista.Q_Linha.recordCount(); ++i)
            nomes << lista.Q_Linha.valueAt(i, 2).asString();
        QVERIFY(nomes.contains("ZT TUNEL") && nomes.contains("ZI INDUSTRIA") && nomes.contains("ZD DESOSSA"));
        QVERIFY(!nomes.contains("ZX SEM USUARIO")); // not assigned to the user
        QVERIFY(!nomes.contains("ZY INATIVA"));
        QVERIFY(!nomes.contains("ZM MANUAL")); // stock control version 2 leaves manual-entry lines out
        QVERIFY(!nomes.contains("DESOSSA BOVINOS - ENCANTADO")); // another company's line, which the user may not work with
        // Compares the list with a sorted copy of itself, so the order is checked without naming
        // the lines the demo data adds.
        QCOMPARE(nomes, [&] { QStringList s = nomes; s.sort(); return s; }());
        // abrirLinhas returns a row index, not a line id. It is checked before use because a
        // negative index selects nothing, and the preselected line has to be a deboning one, type
        // D.
        QVERIFY(padrao >= 0);
        lista.selecionarLinha(padrao);
        QCOMPARE(lista.linha("TIPO_PROCESSO").asString(), QString("D"));

        banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        // Q_Linha keeps the rows of its last opening, so the lines are opened again for the
        // changed version to show.
        lista.abrirLinhas();
        bool manual = false;
        for (int i = 0; i < lista.Q_Linha.recordCount(); ++i)
            manual |= lista.Q_Linha.valueAt(i, 2).asString() == "ZM MANUAL";
        QVERIFY(manual);
        // Back to the version the fixture sets, which the later tests count on.
        banco->admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 2");
    }

    void linhaTSoOperacaoR()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        QCOMPARE(ordens(lista, 9001), QList<double>{9001});
        // the same kind of table on a deboning line is listed whatever its operation
        QVERIFY(ordens(lista, 9002).contains(9003));
    }

    void quantidadeRealizada()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        const QList<double> ids = ordens(lista, 9002);
        QMap<double, double> realizada;
        for (int i = 0; i < ids.size(); ++i) {
            // Puts the query back on the row that gave ids[i], so the quantity is stored under the
            // right order.
            lista.Q_PesagemDesossa.moveTo(i);
            realizada[ids[i]] = lista.ordem("PESADAS").asFloat();
        }
        // 10.5 + 20 = 30.5. The third weighing of 9003 is bound to location 2, while this list
        // works without a location.
        QCOMPARE(realizada[9003], 30.5); // KG: the weights; another location's 99 kg does not count
        // Order 9004 has the same two weights as 9003 but its unit is UN, so the result is 2 and
        // not 30.5.
        QCOMPARE(realizada[9004], 2.0);  // other units: the number of weighings
        // No weighing in the fixture belongs to 9005.
        QCOMPARE(realizada[9005], 0.0);
        QCOMPARE(realizada[9009], 1.0);  // no unit counts as units; a null weight is still a weighing
    }

    // Compared as text, "10" would come before "9" and put 9003 ahead of 9005. Orders 9004 and
    // 9009 share product A1 and are expected in id order. The closed order 9005 is listed too,
    // since the default filter does not look at the situation.
    void ordenadoPorCodigoNumerico()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        // same table and priority: product "9" before "10", letters last
        QCOMPARE(ordens(lista, 9002), (QList<double>{9005, 9003, 9004, 9009}));
    }

    void filtroDeSituacao_data()
    {
        QTest::addColumn<bool>("programada");
        QTest::addColumn<bool>("ativa");
        QTest::addColumn<bool>("desativada");
        QTest::addColumn<QList<double>>("esperado");
        // With the filter on and no situation ticked the list is empty; it does not fall back to
        // showing everything.
        QTest::newRow("nenhuma") << false << false << false << QList<double>{};
        QTest::newRow("todas") << true << true << true << QList<double>{9006, 9007, 9008};
        QTest::newRow("ativa") << false << true << false << QList<double>{9006};
        QTest::newRow("programada") << true << false << false << QList<double>{9007};
        QTest::newRow("desativada") << false << false << true << QList<double>{9008};
    }
    void filtroDeSituacao()
    {
        QFETCH(bool, programada);
        QFETCH(bool, ativa);
        QFETCH(bool, desativada);
        QFETCH(QList<double>, esperado);
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        ListaPesagemDesossa::Filtro f;
        // Switches the three flags on. Left false, as in situacoesCalculadas, the same line lists
        // its three orders although no flag is set.
        f.filtraSituacao = true;
        f.programada = programada;
        f.ativa = ativa;
        f.desativada = desativada;
        QCOMPARE(ordens(lista, 9003, f), esperado);
    }

    // Both texts follow the table's history. Table 9004 has a lone 'E' entry: started, order
    // active. Table 9005 has neither history nor start date: scheduled in both columns. Table 9006
    // has an 'E' from an hour ago and a later 'D': the table reads as scheduled again, while its
    // order shows as deactivated.
    void situacoesCalculadas()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        const QList<double> ids = ordens(lista, 9003);
        QStringList tabela, op;
        for (int i = 0; i < ids.size(); ++i) {
            lista.Q_PesagemDesossa.moveTo(i);
            tabela << lista.ordem("SITUACAO_TABELA_PCP").asString();
            op << lista.ordem("SITUACAO_OP").asString();
        }
        QCOMPARE(tabela, (QStringList{"Iniciada", "Programada", "Programada"}));
        QCOMPARE(op, (QStringList{"Ativa", "Programada", "Desativada"}));
    }

    // Orders 9006 and 9008 carry process 1 and order 9007 carries process 2. The situation filter
    // stays off, so the deactivated 9008 is still expected.
    void filtroDeProcesso()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        ListaPesagemDesossa::Filtro f;
        f.idProcesso = 1;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(ordens(lista, 9003, f), (QList<double>{9006, 9008}));
        f.idProcesso = 2;
        QCOMPARE(ordens(lista, 9003, f), QList<double>{9007});
    }

    // With control by terminal on, an order is listed if it is linked to this terminal. The
    // setting changes after abrirLinhas, and the next search already has to obey it.
    void controlePorTerminal()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        banco->admin("UPDATE zenta_pcp.parametros SET controla_producao_terminal = 1 WHERE codigo_empresa = 1");
        QCOMPARE(ordens(lista, 9002), QList<double>{});
        // The link is made from the scale parameters of this station. If the station has none, the
        // SELECT yields no row and nothing is inserted.
        banco->admin("INSERT INTO zenta_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)"
                     " SELECT 9004, id_parametro_balanca FROM zenta_pcp.parametro_balanca"
                     "  WHERE estacao = '" + lista.NomeTerminal + "' AND codigo_empresa = 1");
        // Counts what was really linked, so the expectation below fits both cases: order 9004
        // alone, or an empty list.
        const qint64 linhasTerminal = contar("select count(*) from zenta_pcp.ordem_producao_terminal where id_ordem_producao = 9004");
        QCOMPARE(ordens(lista, 9002), linhasTerminal ? QList<double>{9004} : QList<double>{});
        QVERIFY(lista.controlaProducaoTerminal());
        banco->admin("UPDATE zenta_pcp.parametros SET controla_producao_terminal = 0 WHERE codigo_empresa = 1");
    }

    // recusaData returns the message to show, and an empty string means the date is accepted.
    // Today passes and tomorrow is refused.
    void dataNaoPodeSerFutura()
    {
        ListaPesagemDesossa lista;
        const QDate hoje = QDate::currentDate();
        QCOMPARE(lista.recusaData(hoje), QString());
        QCOMPARE(lista.recusaData(hoje.addDays(1)), QString("Data ordem não pode ser maior que a atual !"));
        // With the server one day behind, the client's today is the server's tomorrow, so the date
        // accepted above is now refused.
        banco->executar("CALL zenta.deslocar_relogio('-1 day')"); // the server's clock decides
        QCOMPARE(lista.recusaData(hoje), QString("Data ordem não pode ser maior que a atual !"));
        // Removes the shift so that later tests run on the real date.
        banco->executar("CALL zenta.deslocar_relogio('0')");
    }

    // Covers the three values of LocalProducao: 0 when the company does not produce by location,
    // -1 when it does but the user has no location, and otherwise the id of the user's location.
    // The settings are read in configurarLocalProducao, so it is called again after each change.
    void localDeProducao()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        lista.configurarLocalProducao();
        QVERIFY(!lista.UsandoLocalProducao);
        QCOMPARE(lista.LocalProducao, 0);
        QCOMPARE(lista.recusaLocalProducao(), QString());
        banco->admin("UPDATE zenta_pcp.parametros SET producao_por_local = 1 WHERE codigo_empresa = 1");
        lista.configurarLocalProducao();
        QVERIFY(lista.UsandoLocalProducao);
        QCOMPARE(lista.LocalProducao, -1);
        QCOMPARE(lista.recusaLocalProducao(),
                 QString("Nenhum \"Local de Produção\" cadastrado para o usuário operador.\r Informe o Local de Produção nos Parâmetros para continuar !"));
        // The user is written in capitals here while the session's is "operador", so the match has
        // to ignore case.
        banco->admin("INSERT INTO zenta_pcp.local_producao VALUES (9001, 1, 'SALA Z');"
                     "INSERT INTO zenta_pcp.local_producao_usuario VALUES (9001, 1, 9001, 'OPERADOR')");
        lista.configurarLocalProducao();
        QCOMPARE(lista.LocalProducao, 9001);
        banco->admin("UPDATE zenta_pcp.parametros SET producao_por_local = 0 WHERE codigo_empresa = 1");
    }

    // "Procedência" shows the location the list is bound to when the company
    // produces by location, whatever location the order itself carries.
    void procedenciaPeloLocal_data()
    {
        QTest::addColumn<int>("porLocal");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<double>("local");
        // The text is the location's id and description joined by a dash. Order 9004 carries
        // location 1 itself, yet both cases expect the same values on every row.
        QTest::newRow("por local") << 1 << "9011 - SALA Y" << 9011.0;
        QTest::newRow("sem local") << 0 << "ABATE PRÓPRIO" << 0.0;
    }
    void procedenciaPeloLocal()
    {
        QFETCH(int, porLocal);
        QFETCH(QString, descricao);
        QFETCH(double, local);
        // Clears the user's locations first, because localDeProducao leaves one behind and the
        // list must bind to 9011. The origin goes to the four orders of table 9003, and the
        // differing location to 9004 alone.
        banco->admin("DELETE FROM zenta_pcp.local_producao_usuario WHERE id_parametros = 1;"
                     "INSERT INTO zenta_pcp.local_producao VALUES (9011, 1, 'SALA Y');"
                     "INSERT INTO zenta_pcp.local_producao_usuario VALUES (9011, 1, 9011, 'operador');"
                     "UPDATE zenta_pcp.ordem_producao SET id_procedencia = 1 WHERE id_tabela_pcp = 9003;"
                     "UPDATE zenta_pcp.ordem_producao SET id_local_producao = 1 WHERE id_ordem_producao = 9004;"
                     "UPDATE zenta_pcp.parametros SET producao_por_local = " + QString::number(porLocal) +
                     " WHERE codigo_empresa = 1");
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        irParaLinha(lista, 9002);
        lista.configurarLocalProducao();
        const QList<double> ids = ordens(lista, 9002);
        // Undone before the first comparison, since a failing QCOMPARE leaves the function at once
        // and would skip it. The second data row also inserts id 9011 again. The comparisons below
        // read the rows fetched before this.
        banco->admin("UPDATE zenta_pcp.parametros SET producao_por_local = 0 WHERE codigo_empresa = 1;"
                     "UPDATE zenta_pcp.ordem_producao SET id_procedencia = NULL, id_local_producao = NULL"
                     " WHERE id_tabela_pcp = 9003;"
                     "DELETE FROM zenta_pcp.local_producao_usuario WHERE id_local_producao_usuario = 9011;"
                     "DELETE FROM zenta_pcp.local_producao WHERE id_local_producao = 9011");
        QCOMPARE(lista.LocalProducao, int(local));
        // Makes sure the loop has rows to check; over an empty list it would pass without
        // comparing anything.
        QCOMPARE(ids.size(), 4);
        for (int i = 0; i < ids.size(); ++i) {
            lista.Q_PesagemDesossa.moveTo(i);
            QCOMPARE(lista.ordem("DESCRICAO_LOCAL").asString(), descricao);
            QCOMPARE(lista.ordem("ID_LOCAL_PRODUCAO").asFloat(), local);
        }
    }

    // encerrarOrdem acts on the query's current row, so moveTo comes before it. Its result tells
    // whether this call closed the order, and a log row is written just in that case.
    void encerrarOrdem()
    {
        ListaPesagemDesossa lista;
        lista.abrirLinhas();
        const QList<double> ids = ordens(lista, 9002);
        // The log is compared with its size at the start, so rows already in it do not matter.
        const qint64 logsAntes = contar("select count(*) from zenta_pec.pesagem_desossa_log");

        // Order 9005 has situation 'A' in the fixture, so nothing may be logged for it.
        lista.Q_PesagemDesossa.moveTo(int(ids.indexOf(9005))); // already closed
        QCOMPARE(lista.encerrarOrdem("supervisor"), ListaPesagemDesossa::Encerramento::JaEncerrada);
        QCOMPARE(contar("select count(*) from zenta_pec.pesagem_desossa_log"), logsAntes);

        lista.Q_PesagemDesossa.moveTo(int(ids.indexOf(9003)));
        QCOMPARE(lista.encerrarOrdem("supervisor"), ListaPesagemDesossa::Encerramento::Encerrada);
        QCOMPARE(contar("select count(*) from zenta_pcp.ordem_producao where id_ordem_producao = 9003 and situacao = 'A'"), 1);
        db::Query log;
        log.setSql("select * from zenta_pec.pesagem_desossa_log where id_ordem_producao = 9003");
        log.open();
        QCOMPARE(log.recordCount(), 1);
        // The log text keeps the situation the order had before closing, here 'P', with a trailing
        // space that is part of the expected value.
        QCOMPARE(log.fieldByName("DESCRICAO").asString(), QString("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P "));
        QCOMPARE(log.fieldByName("LIBERACAO").asInteger(), 0);
        QCOMPARE(log.fieldByName("ID_PESAGEM_DESOSSA").asInteger(), 0);
        QCOMPARE(log.fieldByName("USERNAME").asString(), QString("supervisor")); // who released, not the session

        // the row still says 'P', but the order was closed meanwhile: nothing more is written
        QCOMPARE(lista.encerrarOrdem("supervisor"), ListaPesagemDesossa::Encerramento::JaEncerrada);
        // One more than at the start: the successful closing logged once and the two refused calls
        // added nothing.
        QCOMPARE(contar("select count(*) from zenta_pec.pesagem_desossa_log"), logsAntes + 1);
    }

    // The argument is a table id, not an order id. Deactivating adds a 'D' entry to the history,
    // and as the latest entry it turns the table from started back to scheduled. The fixture dates
    // the 'E' of table 9004 a minute in the past, so the new entry is clearly the later one.
    void finalizarEntrada()
    {
        ListaPesagemDesossa lista;
        QCOMPARE(lista.situacaoAtualTabelaPcp(9004), QString("Iniciada"));
        lista.desativaEntradaOP(9004);
        QCOMPARE(lista.situacaoAtualTabelaPcp(9004), QString("Programada"));
        // Counting by reason as well tells this entry from a plain deactivation such as the
        // fixture's, whose reason is 'x'.
        QCOMPARE(contar("select count(*) from zenta_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 9004"
                        " and situacao = 'D' and motivo = 'Produção Finalizada'"), 1);
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TstListaPesagem)
#include "tst_lista_pesagem.moc"
