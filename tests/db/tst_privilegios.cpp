// What a terminal may do in the plant's database: the operator's login over
// TCP, as a terminal connects (with the host's session, and with the
// application role a connection of the module's own sets), is refused
// whatever would change what another terminal runs or what another company
// owns, and still does what a weighing needs. The supervisor releases; the
// administration is nobody's at a terminal.
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QtTest>

namespace {

const QString Login = QStringLiteral("Terminal_Login");
const QString Papel = QStringLiteral("Terminal_Papel");

// The statement's answer on the session: its SQLSTATE when refused ("" when
// it ran) and the rows it touched or returned.
struct Resposta {
    QString estado;
    int linhas = 0;
};

Resposta rodar(const QString& sessao, const QString& sql)
{
    db::Transaction unidade(sessao); // rolled back: every case starts from the demo plant
    db::Query q(sessao);
    q.setSql(sql);
    try {
        q.open();
    } catch (const db::DbError& e) {
        return {e.sqlState().isEmpty() ? QStringLiteral("?") : e.sqlState(), 0};
    }
    return {QString(), q.rowsAffected() > 0 ? q.rowsAffected() : q.recordCount()};
}

QString valorAdmin(BancoTeste& banco, const QString& sql)
{
    db::Database admin(QStringLiteral("Privilegios_Admin"));
    admin.open(banco.conninfoAdmin());
    db::Query q(QStringLiteral("Privilegios_Admin"));
    q.setSql(sql);
    q.open();
    return q.field(0).asString();
}

// Company 2's orders, lot parameters, weighings and rights as the
// superuser sees them: what a refused statement must leave as it was.
const QString EstadoOutraEmpresa = QStringLiteral(
    "SELECT md5(string_agg(x, '|' ORDER BY x)) FROM ("
    "  SELECT 'o' || id_ordem_producao || situacao FROM zenta_pcp.ordem_producao WHERE codigo_empresa = 2"
    "  UNION ALL SELECT 'l' || id_parametro_lote FROM zenta_pcp.parametro_lote WHERE codigo_empresa = 2"
    "  UNION ALL SELECT 'p' || p.id_pesagem_desossa || p.peso FROM zenta_pec.pesagem_desossa p"
    "    JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao) WHERE o.codigo_empresa = 2"
    "  UNION ALL SELECT 'u' || usuario || codigo_empresa FROM zenta.usuario_empresa"
    "  UNION ALL SELECT 's' || last_value FROM zenta_pcp.sq_numero_caixa"
    "  UNION ALL SELECT 'y' || coalesce(sql, '') FROM zenta_ven.layout_exp) t(x)");

using Casos = QList<QPair<const char*, QString>>;

// Each case on the login's own session and on the application role's.
void nasDuasSessoes(const Casos& casos)
{
    QTest::addColumn<QString>("sessao");
    QTest::addColumn<QString>("sql");
    for (const auto& [nome, sql] : casos) {
        QTest::addRow("%s, login", nome) << Login << sql;
        QTest::addRow("%s, papel da aplicacao", nome) << Papel << sql;
    }
}

} // namespace

class TstPrivilegios : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<db::Database> login, papel;
    QString ordemOutra; // an order of company 2, where the operator may not work

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        ordemOutra = valorAdmin(*banco, QStringLiteral("SELECT max(p.id_ordem_producao) FROM zenta_pec.pesagem_desossa p"
                                                       " JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao)"
                                                       " WHERE o.codigo_empresa = 2"));
        QVERIFY(!ordemOutra.isEmpty());
        const QString conninfo = banco->conninfoTcp(QStringLiteral("operador"),
                                                    senha("DESOSSA_OPERATOR_PASSWORD", "operador"));
        login = std::make_unique<db::Database>(Login);
        login->open(conninfo);
        prepararSessaoHost(login->handle());
        papel = std::make_unique<db::Database>(Papel);
        papel->open(conninfo);
        papel->execute(QStringLiteral("SET ROLE ZENTA_USER"));
        prepararSessaoHost(papel->handle());
    }
    void cleanupTestCase()
    {
        papel.reset();
        login.reset();
        banco.reset();
    }

    // Each attack of the security review, on both sessions: refused by the
    // server (insufficient privilege, or row security), or reaching no row.
    void recusado_data()
    {
        const Casos ataques = {
            {"layout reescrito",
             "UPDATE zenta_ven.layout_exp SET sql = '(SELECT setval(''zenta_pcp.sq_numero_caixa'', 7))'"},
            {"layout novo", "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, sql) VALUES (99, 'x', 'select 1')"},
            {"sequencia reposta", "SELECT setval('zenta_pcp.sq_numero_caixa', 7)"},
            {"empresa concedida a si", "INSERT INTO zenta.usuario_empresa (usuario, codigo_empresa) VALUES ('operador', 2)"},
            {"ordens de outra empresa alteradas", "UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE codigo_empresa = 2"},
            {"ordem de outra empresa pelo numero",
             QStringLiteral("UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = %1").arg(ordemOutra)},
            {"parametros de lote apagados", "DELETE FROM zenta_pcp.parametro_lote WHERE codigo_empresa = 2"},
            {"direitos do operador", "UPDATE zenta_rh.funcionario SET permite_impressao_2_via = 1"},
            {"parametros do terminal", "UPDATE zenta_pcp.parametro_balanca SET porta_impressora_1 = 'x'"},
            {"pesagens de outra empresa apagadas",
             QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1").arg(ordemOutra)},
            {"pesagem em ordem de outra empresa",
             QStringLiteral("INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                            " data_movimento) VALUES (nextval('zenta_pec.sq_pesagem_desossa'), 999, 1, %1, localtimestamp)")
                 .arg(ordemOutra)},
            {"movimento de estoque de outra empresa",
             "INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, codigo_empresa,"
             " sequencial_produto, operacao, quantidade) VALUES (nextval('zenta_ven.sq_conta_corrente_produto'),"
             " localtimestamp, 2, 1, 'E', 10)"},
            {"outra empresa lida", "SELECT 1 FROM zenta_pcp.ordem_producao WHERE codigo_empresa = 2"},
        };
        nasDuasSessoes(ataques);
    }
    void recusado()
    {
        QFETCH(QString, sessao);
        QFETCH(QString, sql);
        const QString antes = valorAdmin(*banco, EstadoOutraEmpresa);
        const Resposta r = rodar(sessao, sql);
        QVERIFY2((r.estado == "42501") || (r.estado.isEmpty() && r.linhas == 0),
                 qPrintable(QStringLiteral("estado '%1', %2 linhas").arg(r.estado).arg(r.linhas)));
        QCOMPARE(valorAdmin(*banco, EstadoOutraEmpresa), antes);
    }

    // What a weighing needs still runs: its company's rows, the sequences it
    // draws from, the stored code it calls, the scratch rows of its session.
    void permitido_data()
    {
        const Casos usos = {
            {"ordens da empresa", "SELECT 1 FROM zenta_pcp.ordem_producao WHERE codigo_empresa = 1"},
            {"numero da caixa", "SELECT zenta_pcp.pkg_lote_entrada__gera_numero_caixa(1)"},
            {"chave da pesagem", "SELECT nextval('zenta_pec.sq_pesagem_desossa')"},
            {"ordem encerrada", "UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE codigo_empresa = 1"},
            {"layout utilizado", "CALL zenta_ven.pkg_layout_exp__setar_data_utilizacao(1)"},
            {"lista da clausula IN", "INSERT INTO zenta.clausula_in (chave, numero) VALUES (1, 1)"},
            {"caixa trancada para consumo",
             "SELECT 1 FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001' FOR UPDATE"},
            {"pesagem trancada para estorno",
             "SELECT 1 FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao)"
             " WHERE o.codigo_empresa = 1 LIMIT 1 FOR UPDATE OF p"},
        };
        nasDuasSessoes(usos);
    }
    void permitido()
    {
        QFETCH(QString, sessao);
        QFETCH(QString, sql);
        const Resposta r = rodar(sessao, sql);
        QCOMPARE(r.estado, QString());
        QVERIFY(r.linhas > 0 || sql.startsWith("CALL"));
    }

    // The release is the supervisor's; the administration is no terminal's,
    // and it does keep the plant's layouts and sequences.
    void papeisPorFuncao()
    {
        auto membro = [&](const QString& quem, const QString& papel) {
            return valorAdmin(*banco, QStringLiteral("SELECT pg_has_role('%1', '%2', 'MEMBER')::int").arg(quem, papel)) == "1";
        };
        QVERIFY(membro("supervisor", "desossa_liberacao"));
        QVERIFY(!membro("operador", "desossa_liberacao"));
        for (const char* quem : {"operador", "supervisor", "zenta_user", "desossa_terminal", "desossa_liberacao"})
            QVERIFY2(!membro(quem, "desossa_admin"), quem);
        QVERIFY(membro("operador", "desossa_terminal"));

        db::Database admin(QStringLiteral("Privilegios_Administracao"));
        admin.open(banco->conninfoAdmin());
        admin.execute(QStringLiteral("SET ROLE desossa_admin"));
        const QString sessao = QStringLiteral("Privilegios_Administracao");
        QCOMPARE(rodar(sessao, "UPDATE zenta_ven.layout_exp SET descricao = descricao WHERE id_layout_exp = 1").estado,
                 QString());
        QCOMPARE(rodar(sessao, "SELECT setval('zenta_pcp.sq_numero_caixa', last_value) FROM zenta_pcp.sq_numero_caixa")
                     .estado,
                 QString());
        QVERIFY(rodar(sessao, "SELECT 1 FROM zenta_pcp.ordem_producao WHERE codigo_empresa = 2").linhas > 0);
    }
};

QTEST_GUILESS_MAIN(TstPrivilegios)
#include "tst_privilegios.moc"
