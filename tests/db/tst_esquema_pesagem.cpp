// The host schema and the demo plant as the weighing screen finds them: the
// statements the screen opens run and find their rows, and the demo offers
// every entry mode, an operator with and one without the manual rights, a
// serial and a network scale, and species through the lot parameters.
#include "BancoTeste.h"
#include "db/Query.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "production/ListaPesagemDesossa.h"

#include <QtTest>

namespace {

// The stable box of the demo scale (tools/roteiros/demo-balanca.txt) and the
// network scale's weight (scripts/demo.sh).
const double PesoCaixaBalancaSerial = 12.345;
// Both constants are gross weights: primeiraOrdemDaListaNaBalanca takes the product's tare off
// each before holding it against the plant's limits.
const double PesoBalancaRede = 8.75;

// Today's started production table of the beef line, as a statement's value.
const char* tabelaDoDia =
    "(SELECT t.id_tabela_pcp FROM zenta_pcp.tabela_pcp t"
    "  WHERE t.id_linha_producao = %1 AND t.data_programacao = zenta.sysdate()::date AND t.data_inicio IS NOT NULL"
    "  ORDER BY t.prioridade LIMIT 1)";

// Opens the statement; a server error (a missing table or column) fails the
// test row with its text instead of ending the test program.
#define ABRIR(q)                                                                                                       \
    do {                                                                                                               \
        try {                                                                                                          \
            (q).open();                                                                                                \
        } catch (const std::exception& e) {                                                                            \
            QFAIL(e.what());                                                                                           \
        }                                                                                                              \
    } while (0)

// Gives a scalar subquery in its own parentheses, to be set right after an equals sign. When the
// line has no started table today the subquery is null, the comparison matches no row, and the
// test row that uses it fails as empty. With several started tables the lowest prioridade is
// taken.
QString tabela(int linha) { return QString::fromLatin1(tabelaDoDia).arg(linha); }

// The caller opens the query first; c counts the selected columns from 0. An empty result gives an
// empty list.
QStringList coluna(db::Query& q, int c)
{
    // Starts again from the first row, so an earlier read of the query doesn't shorten the list,
    // and leaves the query past its last row.
    QStringList valores;
    for (q.first(); !q.eof(); q.next())
        valores << q.field(c).asString();
    return valores;
}

} // namespace

// Two logins look at one demo plant: the default session, which a query without a name uses and
// the data rows call "Data_Base", and a second one named "Supervisor". Apart from
// demoTrazidaParaHoje, the tests' own statements are reads, so the tests before it find the dates
// as they were loaded.
class TstEsquemaPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    // The connection that db::Query finds under the name "Supervisor". It must stay alive as long
    // as a test row may ask for that name.
    std::unique_ptr<db::Database> supervisor;

private slots:
    // Runs once before all rows, so the whole class shares one database and a change made by one
    // test is seen by those after it.
    void initTestCase()
    {
        // The station name goes into the environment before any connection or screen object is
        // made. It is the same name the scale parameters are looked up by in balancasDoTerminal.
        qputenv("ClientName", "DESOSSA01");
        banco = std::make_unique<BancoTeste>();
        // A real login is needed here, not just another parameter: the employee statement filters
        // by SESSION_USER, which the server takes from the session itself.
        supervisor = std::make_unique<db::Database>(QStringLiteral("Supervisor"));
        supervisor->adopt(banco->novaSessao(QStringLiteral("supervisor")));
    }
    // Reverse order of creation: the supervisor's session came from banco, so it is let go while
    // banco still exists.
    void cleanupTestCase()
    {
        supervisor.reset();
        banco.reset();
    }

    // What the screen reads when it opens, and the candidate sets of its
    // product check, as the operator's session finds them on the demo plant.
    void leiturasDaTela_data()
    {
        // A row passes when its statement runs and returns at least one row; the values themselves
        // are not compared. A condition on the data therefore has to stand in the WHERE or HAVING,
        // where breaking it leaves the result empty.
        QTest::addColumn<QString>("sql");
        QTest::newRow("configurações") << "SELECT versao_controle_estoque, coalesce(utiliza_rendimento, 0),"
                                          " imprimir_etq_quarteio, arquivo_balanca_desossa FROM zenta.config_zenta";
        // The condition on pecas_maxima_gancheira is part of the test: a null or a 0 there removes
        // the row and fails the case, even though every column exists.
        QTest::newRow("parâmetros de produção")
            << "SELECT limite_peso_minimo, limite_peso_maximo, hora_inicio_dia, tipo_mov_quarteio_entrada,"
               " especie_relacionada_quarteio, utiliza_quebra_frio_desossa, exige_produto_materia_prima_op,"
               " utiliza_controle_producao, pecas_maxima_gancheira, tara_fixa_desossa, tara_carretilha, tara_gancheira"
               " FROM zenta_pcp.parametros WHERE codigo_empresa = 1 AND pecas_maxima_gancheira >= 1";
        // The inner join asks for more than the parameter row: almoxarifado_devolucao must be
        // filled in and name an existing almoxarifado.
        QTest::newRow("parâmetros de vendas")
            << "SELECT p.almoxarifado_devolucao, a.descricao, a.devolucao FROM zenta_ven.parametros p"
               " JOIN zenta_mat.almoxarifado a ON a.codigo_almoxarifado = p.almoxarifado_devolucao"
               " WHERE p.codigo_empresa = 1";
        // Without a SIF on the company no row comes back, so this fails for a company that is
        // registered but lacks the number.
        QTest::newRow("numeração de etiquetas com o SIF")
            << "select p.*, e.sif, p.imprime_empresa from zenta_pcp.parametro_numero_etiqueta p, zenta_fis.empresa e"
               " where p.codigo_empresa = e.codigo_empresa and e.codigo_empresa = 1 and e.sif is not null";
        // Asks for the company's row and the column; a null or 0 in habilitado_ue passes too.
        QTest::newRow("habilitado UE") << "SELECT habilitado_ue FROM zenta_pec.parametros WHERE codigo_empresa = 1";
        QTest::newRow("tipificação") << "SELECT id_tipificacao_gado, descricao, desconto, sigla FROM zenta_pec.tipificacao_gado";
        QTest::newRow("qualidade") << "SELECT id_qualidade_carcaca, descricao FROM zenta_pec.qualidade_carcaca";
        QTest::newRow("recipientes") << "SELECT codigo, descricao, peso, id_recipiente_industrial"
                                        " FROM zenta_pcp.recipiente_industrial ORDER BY codigo";
        // A double negation that reads as "no line lacks its address". One line whose address is
        // null, or belongs to another almoxarifado, makes the outer NOT EXISTS false and the
        // result empty.
        QTest::newRow("endereço de cada linha no seu almoxarifado")
            << "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM zenta_pcp.linha_producao l WHERE NOT EXISTS ("
               " SELECT 1 FROM zenta_mat.endereco_almoxarifado e WHERE e.codigo_almoxarifado = l.codigo_almoxarifado_producao"
               "    AND e.id_endereco_almoxarifado = l.id_endereco_almoxarifado))";
        // A product with a null or zero peso_bruto doesn't count: primeiraOrdemDaListaNaBalanca
        // works out its weight limits as percentages of that weight.
        QTest::newRow("produto com peso médio e taras")
            << "SELECT forma_movimentacao, sequencial_produto, descricao, codigo_produto, tara_carretilha, tara_gancheira,"
               " apuracao_quantidade_expedida, tara_balancim, utiliza_recipiente_industrial, tara_vara"
               " FROM zenta_ven.produto WHERE peso_bruto > 0";
        QTest::newRow("produto em recipiente com varas")
            << "SELECT 1 FROM zenta_ven.produto WHERE utiliza_recipiente_industrial = 1 AND tara_vara > 0";
        QTest::newRow("matérias-primas da família")
            << "SELECT p.codigo_produto FROM zenta_ven.produto p WHERE p.codigo_material IN"
               " (SELECT f.codigo_material FROM zenta_pcp.familia_materia_prima f WHERE f.id_familia = 1)";
        QTest::newRow("composição de um só filho com ordem")
            << "SELECT p.codigo_produto FROM zenta_ven.produto p WHERE p.romaneio_composicao = 0"
               " AND (SELECT count(*) FROM zenta_ven.composicao c WHERE c.sequencial_produto = p.sequencial_produto) = 1"
               " AND EXISTS (SELECT 1 FROM zenta_ven.composicao c JOIN zenta_pcp.ordem_producao o"
               "              ON o.sequencial_produto = c.sequencial_produto_filho"
               "             WHERE c.sequencial_produto = p.sequencial_produto AND o.id_tabela_pcp = " + tabela(1) + ")";
        QTest::newRow("substitutos da ficha técnica")
            << "SELECT s.codigo_material FROM zenta_pcp.item_tabela_pcp i"
               " JOIN zenta_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = i.id_ficha_tecnica AND fi.alteracao_producao = 1"
               " JOIN zenta_pcp.ficha_tecnica_item_sub s ON s.id_ficha_tecnica_item = fi.id_ficha_tecnica_item"
               " WHERE i.id_tabela_pcp = " + tabela(4);
        // Pallets and grouped lots (db/demo/091_pallets.sql).
        QTest::newRow("pallet do tendal: todas as caixas de linha 'T'")
            << "SELECT 1 FROM zenta_pcp.pallet pa JOIN zenta_pcp.lote_entrada le ON le.id_pallet = pa.id_pallet"
               " JOIN zenta_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto"
               " JOIN zenta_ven.linha li ON li.sequencial_linha = pr.sequencial_linha"
               " GROUP BY pa.id_pallet HAVING bool_and(li.origem = 'T') AND count(*) = 3";
        // DISTINCT counts products, not boxes: three boxes of products A, A and B give 2 and pass,
        // three boxes of A give 1 and don't.
        QTest::newRow("pallet de dois produtos")
            << "SELECT le.id_pallet FROM zenta_pcp.lote_entrada le WHERE le.id_pallet IS NOT NULL"
               " GROUP BY le.id_pallet HAVING count(DISTINCT le.sequencial_produto) = 2";
        // Count and sum are both exact, so adding a box to this lot, changing a weight or
        // consuming a box (cancelado = 1 takes it out of the WHERE) breaks the row. For example,
        // cancelling one of the three leaves a count of 2.
        QTest::newRow("lote agrupado de uma OP, produto movido por lote")
            << "SELECT le.id_tabela_pcp FROM zenta_pcp.lote_entrada le"
               " JOIN zenta_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto AND pr.forma_movimentacao = 'L'"
               " WHERE le.cancelado = 0 GROUP BY le.id_tabela_pcp HAVING count(*) = 3 AND sum(le.peso) = 37";
        // HAVING without GROUP BY treats the joined rows as one group, so the result is one row
        // when exactly two boxes match and none otherwise. A box matches by item and by box number
        // together; an item whose box carries another number is not counted.
        QTest::newRow("recepção com itens e caixas")
            << "SELECT 1 FROM zenta_ven.item_recepcao_produto i JOIN zenta_pcp.lote_entrada le"
               " ON le.id_item_recepcao_produto = i.id_item_recepcao_produto AND le.numero_caixa = i.numero_caixa"
               " WHERE i.id_recepcao_produto = 70001 HAVING count(*) = 2";
        // Runs both numbering functions under the operator's login, so a missing function or right
        // fails the row as surely as a wrong shape. The first result is checked by its length, the
        // second by its ending.
        QTest::newRow("a numeração de caixas da linha e da recepção")
            << "SELECT 1 WHERE length(zenta_pcp.pkg_lote_entrada__gera_numero_caixa(1)) = 11"
               " AND zenta_ven.pkg_item_recepcao_produto__gera_numero_caixa(1) LIKE '%001'";
        // The last RIGHT JOIN keeps the single row of x even when both tables are empty. The row
        // thus proves that the tables exist and can be read, whatever they hold; ON FALSE keeps
        // their rows from being paired.
        QTest::newRow("as ligações de saída automática e os itens de pedido")
            << "SELECT 1 FROM zenta_pec.pesagem_desossa_saida_auto RIGHT JOIN zenta_ven.item_pedido_lote ON FALSE"
               " RIGHT JOIN (SELECT 1) x ON TRUE";
        // Again "no order without": the same lot must belong to the family of the order's table
        // and be assigned to the operator. A lot that meets one condition and another that meets
        // the second don't add up, and an order with a null lot fails.
        QTest::newRow("lote de cada ordem do dia na sua família e do operador")
            << "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM zenta_pcp.ordem_producao o"
               "  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
               " WHERE o.codigo_empresa = 1 AND t.data_programacao = zenta.sysdate()::date AND NOT EXISTS ("
               "   SELECT 1 FROM zenta_pcp.familia_lote f"
               "     JOIN zenta_pcp.parametro_lote_usuario u ON u.id_parametro_lote = f.id_parametro_lote"
               "    WHERE f.id_parametro_lote = o.id_parametro_lote AND f.id_familia = t.id_familia"
               "      AND u.usuario LIKE 'operador'))";
    }
    // Runs on the default session, so the statements are tried with the operator's rights.
    void leiturasDaTela()
    {
        QFETCH(QString, sql);
        db::Query q;
        q.setSql(sql);
        // ABRIR is a macro because QFAIL returns from the function it stands in; here that leaves
        // the slot before the unopened query is read.
        ABRIR(q);
        QVERIFY2(!q.isEmpty(), qPrintable(sql));
    }

    // Q_Funcionario: each login finds its own employee row and rights.
    void operadores_data()
    {
        // The expected rights stand in the order of the columns in the SELECT of operadores;
        // changing one order means changing the other.
        QTest::addColumn<QString>("sessao");
        QTest::addColumn<QStringList>("direitos");
        QTest::newRow("operador: manual") << "Data_Base" << QStringList{"1", "1", "1", "1"};
        QTest::newRow("supervisor: sem manual") << "Supervisor" << QStringList{"0", "0", "1", "0"};
    }
    void operadores()
    {
        QFETCH(QString, sessao);
        QFETCH(QStringList, direitos);
        db::Query q(sessao);
        // The login is not passed in: each connection finds its own row through SESSION_USER,
        // which is why the session's name alone tells the two cases apart.
        q.setSql("SELECT /*PRG #5107*/ PERMITE_PESAGEM_DESOSSA_MANUAL, PESAGEM_DESOSSA_MANUAL,"
                 " PERMITIR_PESAGEM_DESOSSA_AUT, PESAGEM_DESOSSA_LEITOR"
                 " FROM ZENTA_RH.FUNCIONARIO WHERE USERNAME LIKE TRIM(SESSION_USER)");
        ABRIR(q);
        // Two employee rows matching one login would make the rights ambiguous, so the count is
        // checked before any value is read.
        QCOMPARE(q.recordCount(), 1);
        QStringList lidos;
        // Goes by fieldCount, so a column added to the statement makes the lists differ in length
        // and fails the comparison.
        for (int c = 0; c < q.fieldCount(); ++c)
            lidos << q.field(c).asString();
        QCOMPARE(lidos, direitos);
    }

    // The species the screen offers: those of the lots assigned to the login,
    // within the order's family.
    void especiesDoOperador_data()
    {
        // The lists are in the order of the statement's ORDER BY, and they are compared as lists:
        // a right set in another order fails.
        QTest::addColumn<QString>("sessao");
        QTest::addColumn<QStringList>("especies");
        QTest::newRow("operador") << "Data_Base" << QStringList{"BOVINO", "BUBALINO", "SUÍNO"};
        QTest::newRow("supervisor") << "Supervisor" << QStringList{"BOVINO", "SUÍNO"};
    }
    void especiesDoOperador()
    {
        QFETCH(QString, sessao);
        QFETCH(QStringList, especies);
        db::Query q(sessao);
        // The lots are tested inside EXISTS and not joined, so a species found in two of the
        // login's lots is still listed once.
        q.setSql("SELECT e.descricao FROM zenta_pec.especie_gado e"
                 " WHERE EXISTS (SELECT 1 FROM zenta_pcp.parametro_lote pl"
                 "   JOIN zenta_pcp.parametro_lote_usuario u ON u.id_parametro_lote = pl.id_parametro_lote"
                 "   JOIN zenta_pcp.parametro_lote_especie pe ON pe.id_parametro_lote = pl.id_parametro_lote"
                 "  WHERE pl.codigo_empresa = 1 AND u.usuario LIKE :usuario AND pe.id_especie_gado = e.id_especie_gado"
                 "    AND (EXISTS (SELECT 1 FROM zenta_pcp.familia_lote fl"
                 "                  WHERE fl.id_parametro_lote = pl.id_parametro_lote AND fl.id_familia = :familia)"
                 "         OR :utiliza_rendimento = 0))"
                 " ORDER BY e.descricao");
        // The session and this parameter have to agree: the session decides what may be read,
        // while the parameter decides whose lots are searched.
        q.paramByName("usuario").setString(sessao == "Supervisor" ? "supervisor" : "operador");
        q.paramByName("familia").setFloat(1);
        // With 1 the second half of the OR is false and the lot must belong to the family given.
        // With 0 it would be true for every lot, and species of other families would be listed
        // too.
        q.paramByName("utiliza_rendimento").setFloat(1);
        ABRIR(q);
        QCOMPARE(coluna(q, 0), especies);
    }

    // "I&niciar" on the list as it opens (the default line, today, its first
    // order) gives the scale mode, and the demo box can be recorded there.
    void primeiraOrdemDaListaNaBalanca()
    {
        // Goes through the list's own class and not through a copy of its statements, in the order
        // line, filter, search; the later checks read the order that search leaves current.
        ListaPesagemDesossa lista;
        // The value abrirLinhas returns goes straight to selecionarLinha, so the line is the one
        // the list proposes on opening and no line number is fixed here.
        QVERIFY(lista.selecionarLinha(lista.abrirLinhas()));
        QCOMPARE(lista.linha("FORMA_ENTRADA_PADRAO").asString(), QString("B"));
        ListaPesagemDesossa::Filtro f;
        f.idLinha = lista.linha("ID_LINHA_PRODUCAO").asFloat();
        f.data = QDate::currentDate();
        lista.buscar(f);
        QVERIFY(lista.temOrdem());
        // No slaughter date and a default of 'B' are also what the "Balança" row of
        // modosDasOrdensDoDia asks for.
        QVERIFY(lista.ordem("DATA_ABATE").isNull());
        QCOMPARE(lista.ordem("SITUACAO_TABELA_PCP").asString(), QString("Iniciada"));

        db::Query q;
        // Reads the settings of the very order the list stands on, so the weight check below
        // follows the list if its first order changes.
        q.setSql("SELECT coalesce(o.ignora_leitura_etiqueta, 0), p.peso_bruto, p.tara_carretilha,"
                 "       pa.limite_peso_minimo, pa.limite_peso_maximo"
                 "  FROM zenta_pcp.ordem_producao o"
                 "  JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                 "  JOIN zenta_pcp.parametros pa ON pa.codigo_empresa = o.codigo_empresa"
                 " WHERE o.id_ordem_producao = :ordem");
        q.paramByName("ordem").setFloat(lista.ordem("ID_ORDEM_PRODUCAO").asFloat());
        ABRIR(q);
        QCOMPARE(q.field(0).asInteger(), 1); // no label reading: the plant's stock control keeps "Balança"
        const double medio = q.field(1).asFloat(), tara = q.field(2).asFloat();
        // The two limits are percentages of different kinds: the minimum is a share of the
        // average, the maximum an allowance on top of it. With an average of 10 kg, a minimum of
        // 80 and a maximum of 20 would give 8 to 12 kg.
        const double minimo = q.field(3).asFloat() * medio / 100, maximo = medio + q.field(4).asFloat() * medio / 100;
        // The net weight is what has to fit, with both ends included. Changing a demo scale's
        // weight, the product's average, its tara_carretilha or the limits can push one of the two
        // out.
        for (double bruto : {PesoCaixaBalancaSerial, PesoBalancaRede}) {
            QVERIFY2(bruto - tara >= minimo && bruto - tara <= maximo,
                     qPrintable(QString("%1 kg fora de %2..%3").arg(bruto - tara).arg(minimo).arg(maximo)));
        }
    }

    // Today's started orders of company 1 offer each entry mode: by the
    // slaughter date and the line's default when the screen opens, then by
    // the order's entry settings (stock control version 2).
    void modosDasOrdensDoDia_data()
    {
        // Each condition is SQL added to the end of the statement below and relies on its aliases:
        // l the line, o the order, p the product.
        QTest::addColumn<QString>("condicao");
        QTest::newRow("Balança") << "l.forma_entrada_padrao = 'B' AND o.data_abate IS NULL AND o.ignora_leitura_etiqueta = 1";
        QTest::newRow("Balança, recipiente com varas")
            << "o.data_abate IS NULL AND o.ignora_leitura_etiqueta = 1 AND p.utiliza_recipiente_industrial = 1";
        // coalesce makes a null setting count as 0; a bare comparison with <> 1 would be null and
        // lose the orders where it was left blank.
        QTest::newRow("Leitor") << "l.forma_entrada_padrao = 'B' AND o.data_abate IS NOT NULL"
                                   " AND coalesce(o.ignora_leitura_etiqueta, 0) <> 1 AND o.ignora_pesagem_conferencia = 1";
        // Differs from "Leitor" in ignora_pesagem_conferencia: 1 there, anything else or null
        // here. One order therefore can't serve both rows.
        QTest::newRow("Leitor e Balança")
            << "o.data_abate IS NOT NULL AND coalesce(o.ignora_leitura_etiqueta, 0) <> 1"
               " AND coalesce(o.ignora_pesagem_conferencia, 0) <> 1";
        QTest::newRow("Leitor e Balança, recipiente com varas")
            << "o.data_abate IS NOT NULL AND coalesce(o.ignora_leitura_etiqueta, 0) <> 1"
               " AND coalesce(o.ignora_pesagem_conferencia, 0) <> 1 AND p.utiliza_recipiente_industrial = 1";
        QTest::newRow("Manual (controle de estoque versão 1)") << "l.forma_entrada_padrao = 'M' AND o.data_abate IS NULL";
    }
    void modosDasOrdensDoDia()
    {
        QFETCH(QString, condicao);
        db::Query q;
        // The order must be reachable by the operator: a line of company 1 assigned to that user,
        // with a table of today whose situation the server's function gives as 'Iniciada'. Each
        // mode's condition then narrows the same set.
        q.setSql("SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o"
                 "  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
                 "  JOIN zenta_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"
                 "  JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                 " WHERE l.codigo_empresa = 1 AND l.id_linha_producao IN"
                 "       (SELECT u.id_linha_producao FROM zenta_pcp.usuario_linha_producao u WHERE u.usuario = 'operador')"
                 "   AND t.data_programacao = zenta.sysdate()::date"
                 "   AND zenta_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'"
                 "   AND " + condicao);
        ABRIR(q);
        QVERIFY(!q.isEmpty());
    }

    // The demo terminal's scale items: its default serial scale and the network one.
    void balancasDoTerminal_data()
    {
        // What endereco holds depends on the first column: a port name for "S", host and port
        // joined by a colon for the other.
        QTest::addColumn<QString>("comunicacao");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("serial, padrão") << "S" << "COM1";
        QTest::newRow("rede") << "I" << "127.0.0.1:40123";
    }
    void balancasDoTerminal()
    {
        QFETCH(QString, comunicacao);
        QFETCH(QString, endereco);
        db::Query q;
        // Default items come first, with a null padrao counting as 1. The first row supplies the
        // item number used below for the network scale.
        q.setSql("SELECT pbi.id_parametro_balanca_item FROM zenta_pcp.parametro_balanca_item pbi"
                 "  JOIN zenta_pcp.parametro_balanca p ON p.id_parametro_balanca = pbi.id_parametro_balanca"
                 " WHERE p.codigo_empresa = 1 AND p.estacao = 'DESOSSA01' AND pbi.comunicacao = :comunicacao"
                 " ORDER BY coalesce(pbi.padrao, 1) DESC");
        q.paramByName("comunicacao").setString(comunicacao);
        ABRIR(q);
        QVERIFY(!q.isEmpty());
        // The serial case asks for item 0 and not for the id just found, so it also tests that the
        // loader picks the default by itself; the query has still shown that a serial item exists.
        const qint32 item = comunicacao == "S" ? 0 : qint32(q.field(0).asInteger()); // the serial one is the default
        const TParametrizacaoPeriferico p = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), item);
        // Checked ahead of the fields, so a station that isn't found fails here and not on a field
        // comparison.
        QVERIFY(p.Parametrizado);
        QCOMPARE(p.balancaComunicacao, comunicacao);
        QCOMPARE(comunicacao == "S" ? p.PortaComunicacao : p.balancaIP + ':' + QString::number(p.balancaIpPorta), endereco);
    }

    // The demo plant loaded on an earlier day is brought to today: its
    // production tables (timestamps), orders (dates) and weighings move by
    // the days gone by, and again on the same day nothing moves.
    void demoTrazidaParaHoje()
    {
        // Adds the latest date of each of the three tables, in seconds, so one number shows
        // whether all moved. If one table stayed behind in a move of two days, the sum would grow
        // by 345600 instead of 518400.
        const char* datas = "SELECT (SELECT extract(epoch FROM max(data_programacao)) FROM zenta_pcp.tabela_pcp)"
                            "     + (SELECT extract(epoch FROM max(data)) FROM zenta_pcp.ordem_producao)"
                            "     + (SELECT extract(epoch FROM max(data_movimento)) FROM zenta_pec.pesagem_desossa)";
        const double antes = numero(QString::fromLatin1(datas));
        // Setting the base date two days back makes the demo look as if it had been loaded then,
        // while its rows keep their dates; the procedure has to push them two days on. From here
        // the rows dated today lie two days ahead, so tests that look for today's orders must be
        // declared before this one, as Qt Test runs slots in order of declaration.
        banco->admin(QStringLiteral("UPDATE zenta.demo_base SET data = data - 2; CALL zenta.demo_trazer_para_hoje()"));
        QCOMPARE(numero(QString::fromLatin1(datas)) - antes, 3 * 2 * 86400.0);
        // A second run must find no days left to make up: measured against the same starting value
        // the difference stays 518400, where another move of two days would double it.
        banco->admin(QStringLiteral("CALL zenta.demo_trazer_para_hoje()"));
        QCOMPARE(numero(QString::fromLatin1(datas)) - antes, 3 * 2 * 86400.0);
    }
};

// Runs without a GUI application, so what the tests use, ListaPesagemDesossa included, has to work
// without windows.
QTEST_GUILESS_MAIN(TstEsquemaPesagem)
#include "tst_esquema_pesagem.moc"
