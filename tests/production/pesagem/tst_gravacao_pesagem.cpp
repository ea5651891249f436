// The weighing record on the demo plant: the recording statement with each of
// its switches, what it stores for null values, the session modes of the box
// consumption, the numbering, the quartering box number, the log of a
// questioned weighing, and the unit of a weighing: a failure anywhere inside
// it, or the loss of the connection in the middle of it, leaves nothing.
// The pieces are recorded for today's picanha order of the beef line; each
// case makes the boxes it needs.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/ConsultasCicloTela.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"

#include <QTableView>
#include <QtTest>
#include <atomic>
#include <libpq-fe.h>
#include <thread>

namespace {

// Keys are held as doubles, so they are written with no exponent and no decimals before they go
// into SQL or an expected string: 700001.0 gives "700001". A fraction would be rounded away, so
// weights and tares do not pass through here.
QString n(double v) { return QString::number(v, 'f', 0); }

// The first value of a statement run as the cluster's superuser (checks that
// see every session's committed rows, never the module's open unit).
QString valorAdmin(const BancoTeste& banco, const QString& sql)
{
    // A connection of its own for this one statement, so what it reads is what other sessions have
    // committed by now. If the connection fails, PQexec gives no tuples and the call ends in
    // qFatal below, like a refused statement.
    PGconn* c = PQconnectdb(banco.conninfoAdmin().toUtf8().constData());
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
    // The value is copied before PQclear, which frees the memory PQgetvalue points into. No row
    // and a NULL value both come back as an empty string, so a caller that must tell them apart
    // has to do it in the SQL, for instance with coalesce.
    const QString v = ok && PQntuples(r) > 0 && !PQgetisnull(r, 0, 0) ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    PQfinish(c);
    // A check that cannot run stops the whole program with the statement and the server's message,
    // rather than handing back an empty string that some comparison might accept.
    if (!ok)
        qFatal("%s: %s", qPrintable(sql), qPrintable(erro));
    return v;
}

// A stored procedure replaced by one that fails, put back at the end of the
// scope: the original is renamed aside, so its definition stays untouched.
class RotinaQueFalha {
public:
    // assinatura: "schema.name(argument types)".
    RotinaQueFalha(const BancoTeste& banco, const QString& assinatura) : banco_(banco), assinatura_(assinatura)
    {
        // The signature is split at its first parenthesis:
        // "zenta_pec.pkg_pesagem_desossa__inserir_registro_capote(numeric)" gives the name before
        // it and "numeric)" after it, and guardada_ becomes the same name with "_original" before
        // "(numeric)". The argument types must stay, because PostgreSQL tells overloaded
        // procedures apart by them.
        const QString nome = assinatura.section(u'(', 0, 0);
        guardada_ = nome + QStringLiteral("_original(") + assinatura.section(u'(', 1);
        // RENAME TO takes a name without its schema, hence the section after the dot. The rename
        // has to come first, since it frees the name and signature that the failing procedure then
        // takes. Its message starts with "falha injetada", the text atomicidade looks for to know
        // that the failure came from here.
        banco.admin(QStringLiteral("ALTER PROCEDURE %1 RENAME TO %2_original;"
                                   "CREATE PROCEDURE %1 LANGUAGE plpgsql AS $$ BEGIN"
                                   " RAISE EXCEPTION 'falha injetada em %3' USING ERRCODE = 'P0001'; END $$")
                        .arg(assinatura, nome.section(u'.', 1), nome));
    }
    // The failing procedure is dropped before the rename, because the name is taken until then.
    // The guarded signature is used to find the procedure and the bare name, without schema or
    // arguments, to give it back.
    ~RotinaQueFalha()
    {
        banco_.admin(QStringLiteral("DROP PROCEDURE %1; ALTER PROCEDURE %2 RENAME TO %3")
                         .arg(assinatura_, guardada_, assinatura_.section(u'(', 0, 0).section(u'.', 1)));
    }

private:
    // Held by reference and used again in the destructor, so the database object must outlive this
    // one.
    const BancoTeste& banco_;
    QString assinatura_;
    QString guardada_;
};

} // namespace

// The cases share one database that is created once and not emptied between them. They therefore
// compare counts before and after, or look up rows by keys drawn for the case, and a case that
// changes a trigger, a procedure or a company parameter must restore it or leave it for the next
// user to set. The audit in cleanupTestCase then goes over what all of them left.
class TstGravacaoPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    double ordem = 0;        // today's picanha order of the beef line
    double ordemVazia = 0;   // tomorrow's picanha order: no weighings yet
    // Counts the boxes made without a number of their own, which are called T1, T2 and so on, so
    // that they do not share a number.
    int proximaCaixa = 0;

    double chave(const char* sequencia) { return ProximoValorSequencia(QLatin1String(sequencia)); }

    // A raw-material box of the demo plant's kind; returns its key.
    double novaCaixa(const QString& numero = {}, double taraTotal = 9)
    {
        // The key is drawn first because the caller needs it to find the box again. The box is
        // inserted with cancelado 0, meaning still in stock, and holds product 24, not the piece's
        // product 1, so a check can tell from which of the two a value was taken.
        const double id = chave("ZENTA_PCP.SQ_LOTE_ENTRADA");
        banco->admin(QStringLiteral(
                         "INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                         " quantidade, tipo_movimento, especie_movimento, tara_total, codigo_almoxarifado, id_linha_producao,"
                         " id_parametro_lote, cancelado) VALUES (%1, '%2', 24, 98.45, 1, 30, 'EQA', %3, 10, 1, 60, 0)")
                         .arg(n(id), numero.isEmpty() ? QStringLiteral("T%1").arg(++proximaCaixa) : numero)
                         .arg(taraTotal));
        return id;
    }

    // A piece with nothing but what every weighing has.
    ParametrosGravacao peca(double caixa = 0)
    {
        // Fields not set here stay without a value, and the cases rely on that: semChaves needs
        // the switches off and nulos needs the tares and the entry form null.
        ParametrosGravacao p;
        p.ID_PESAGEM_DESOSSA = chave("ZENTA_PEC.SQ_PESAGEM_DESOSSA");
        // The number is worked out from the weighings already recorded for the order. Two pieces
        // built before either is recorded would get the same number, so a case records one piece
        // before it builds the next.
        p.NUMERO = gravacao::ProximoNumeroPesagem(ordem);
        p.PESO = 12.345;
        p.ID_ORDEM_PRODUCAO = ordem;
        p.SEQUENCIAL_PRODUTO = 1;
        p.USUARIO = QStringLiteral("operador");
        p.DATA_MOVIMENTO = QDateTime::currentDateTime();
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        // Zero means a piece without a box: the field is then left null and not set to the key 0.
        if (caixa)
            p.ID_LOTE_ENTRADA = caixa;
        return p;
    }

    // The pieces of a quartering: its key, a new box for it, the box consumed at once.
    void quartear(ParametrosGravacao& p)
    {
        // This replaces any box the piece already had with the key of the box the quartering is to
        // create, so ID_LOTE_ENTRADA afterwards names a row that does not exist until the
        // recording has run. It touches none of the fields composto sets, so the two can be
        // applied in either order.
        p.INSERE_QUARTEIO = 1;
        p.id_quarteio = chave("ZENTA_PCP.SQ_QUARTEIO");
        p.ID_LOTE_ENTRADA = chave("ZENTA_PCP.SQ_LOTE_ENTRADA");
        p.codigo_almoxarifado = 10;
        p.id_carcaca_pesagem = 555;
        p.tara = -2.5;
        p.id_linha_producao = 1;
        p.forma_pesagem = QStringLiteral("Q");
        p.tipo_peca = 1;
        // The same box number serves every quartering made here. The checks find the box by its
        // key, which is new each time.
        p.numero_caixa = QStringLiteral("000042001");
        p.tipo_movimento = 30;
        p.especie_movimento = QStringLiteral("EQA");
        p.data_validade = QDate::currentDate().addDays(7);
        p.quantidade = 1;
        p.tipo_embalagem = 1;
        // The total is the sum of the two tares below it, 0.4 + 1.6 = 2.0. It also differs from
        // the 9 that novaCaixa gives a box, which lets taraGancheira tell the two boxes apart.
        p.tara_total = 2.0;
        p.tara_embalagem = 0.4;
        p.tara_caixa = 1.6;
        p.codigo_sif = QStringLiteral("1234");
        p.id_tabela_pcp_tendal = 77;
        p.ID_REGISTRO_ABATE = 9001;
        p.BANDA = 2;
        p.ID_ENDERECO_ALMOXARIFADO = 101;
    }

    // The composite box read with the piece.
    void composto(ParametrosGravacao& p, double caixaComposta)
    {
        // Switches the composite exit on and gives the values its movement is to carry. They go in
        // as parameters next to the box key, so they are written out here to match what novaCaixa
        // stores, such as 98.45 for the weight and 60 for the lot parameter.
        p.PRODUTO_COMPOSTO = 1;
        p.ID_LOTE_ENTRADA_COMPOSTO = caixaComposta;
        p.especie_movimento_composicao = QStringLiteral("SPC");
        p.peso_composicao = 98.45;
        p.tipo_movimento_composicao = QStringLiteral("30");
        p.numero_caixa_composicao = QStringLiteral("C-1");
        p.id_parametro_lote_composicao = 60;
        p.quantidade_composicao = 1;
        p.id_linha_producao_composicao = 1;
        p.codigo_almoxarifado_composicao = 10;
    }

    // An empty result converts to 0, so the statements passed here are counts, which return a row
    // even when nothing matches.
    qint64 contaAdmin(const QString& sql) { return valorAdmin(*banco, sql).toLongLong(); }
    QString caixa(double id, const QString& colunas)
    {
        // concat_ws leaves NULL columns out together with their separator. A null column therefore
        // shortens the string instead of showing as an empty place: "cancelado, data_cancelamento"
        // of a box in stock reads "0". Where a null has to show, the column list needs a coalesce.
        return valorAdmin(*banco, QStringLiteral("SELECT concat_ws('|', %1) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %2")
                                      .arg(colunas, n(id)));
    }
    QString pesagem(double id, const QString& colunas)
    {
        // Works as caixa does, including the dropped nulls. An id that was not recorded gives an
        // empty string.
        return valorAdmin(*banco, QStringLiteral("SELECT concat_ws('|', %1) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %2")
                                      .arg(colunas, n(id)));
    }
    // The two session modes of the box consumption, on the module's connection.
    QString modosDaSessao()
    {
        // The query runs on the module's connection because both modes belong to a session. Asked
        // through valorAdmin, a new session would answer with its own modes. "0/0" means both are
        // off.
        db::Query q;
        q.setSql(QStringLiteral("SELECT zenta.pkg_rpl__replication_mode() || '/' ||"
                                " zenta_pcp.pkg_lote_entrada__v_setando_expedido_cancelado()"));
        q.open();
        return q.field(0).asString();
    }
    // A weighing as the confirmation writes it, in one unit: its log row, the
    // recording statement and the capote registration, then commit. The
    // database's refusal, or empty.
    QString gravarNaUnidade(const ParametrosGravacao& p)
    {
        // The log row goes first, so a failure in either later step has something earlier to undo.
        // When a step throws, the transaction object is destroyed without its commit before the
        // handler runs, and that rolls the unit back. The connection is thus out of the unit when
        // the message is returned.
        try {
            db::Transaction unidade;
            gravacao::GravaLog(*p.ID_PESAGEM_DESOSSA, QStringLiteral("operador"), QStringLiteral("na unidade"), ordem);
            gravacao::PrincipalGrava(p);
            gravacao::PesagemCapote(*p.ID_PESAGEM_DESOSSA);
            unidade.commit();
        } catch (const db::DbError& e) {
            return e.message();
        }
        return {};
    }

    void reconecta()
    {
        // Opening gives a new server session that has none of the settings of the old one, so it
        // has to be prepared again before the module uses it.
        banco->database().open(banco->conninfo());
        prepararSessaoHost(banco->database().handle());
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        banco = std::make_unique<BancoTeste>();
        // One statement for both orders: %1 is the number of days from today, 0 for the order that
        // takes the pieces and 1 for the one used to test numbering from the start.
        const QString picanha = QStringLiteral(
            "SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
            " WHERE t.id_linha_producao = 1 AND t.prioridade = 1 AND o.sequencial_produto = 1"
            "   AND t.data_programacao = current_date + %1");
        ordem = valorAdmin(*banco, picanha.arg(0)).toDouble();
        ordemVazia = valorAdmin(*banco, picanha.arg(1)).toDouble();
        // A missing order gives an empty string and so the key 0, which stops the run here rather
        // than letting every case fail on an order that does not exist.
        QVERIFY(ordem > 0 && ordemVazia > 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1").arg(n(ordemVazia))), 0);
    }
    void cleanupTestCase()
    {
        // The audit needs the database, so it runs before banco is released.
        auditoria::verificar(*banco);
        banco.reset();
    }

    void init()
    {
        // Qt Test calls this before each data row too. PQstatus only reports what the client
        // library has already noticed, and a connection that broke during a statement shows as bad
        // there, which is the state conexaoPerdidaNaUnidade leaves behind.
        if (PQstatus(banco->database().handle()) != CONNECTION_OK)
            reconecta();
    }

    // All switches 0: one weighing row, its box consumed by the database user
    // at the server's time, no other box, quartering or stock movement.
    void semChaves_data()
    {
        QTest::addColumn<bool>("comCaixa");
        QTest::newRow("com caixa") << true;
        QTest::newRow("sem caixa") << false;
    }
    void semChaves()
    {
        QFETCH(bool, comCaixa);
        const double caixaPeca = comCaixa ? novaCaixa() : 0;
        // A bystander: a box in stock that the piece does not name. It must still be in stock
        // afterwards, which would catch a consumption that reaches too many rows.
        const double outra = novaCaixa();
        // The counts are taken after both boxes exist, so the only differences left to see are
        // those made by PrincipalGrava.
        const qint64 pesagens = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa"));
        const qint64 quarteios = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.quarteio"));
        const qint64 caixas = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada"));
        const qint64 canceladas = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE cancelado = 1"));
        const qint64 movimentos = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente"));
        const ParametrosGravacao p = peca(caixaPeca);
        gravacao::PrincipalGrava(p);

        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa")), pesagens + 1);
        QCOMPARE(pesagem(*p.ID_PESAGEM_DESOSSA, QStringLiteral("peso, id_ordem_producao, coalesce(id_lote_entrada, 0)")),
                 QStringLiteral("12.345|%1|%2").arg(n(ordem), n(caixaPeca)));
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.quarteio")), quarteios);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada")), caixas);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente")), movimentos);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE cancelado = 1")),
                 canceladas + (comCaixa ? 1 : 0));
        // The expected "0" says two things: cancelado is 0, and data_cancelamento is null, since
        // concat_ws drops it.
        QCOMPARE(caixa(outra, QStringLiteral("cancelado, data_cancelamento")), QStringLiteral("0"));
        if (comCaixa) {
            QCOMPARE(caixa(caixaPeca, QStringLiteral("cancelado, usuario_cancelamento")), QStringLiteral("1|operador"));
            // The time is compared inside the server with its own clock, so a difference between
            // the clocks of the two machines does not matter. A minute either way leaves room for
            // a slow run.
            QVERIFY(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1"
                                              " AND data_cancelamento BETWEEN localtimestamp(0) - interval '1 minute'"
                                              " AND localtimestamp(0) + interval '1 minute'").arg(n(caixaPeca))) == 1);
        }
    }

    // Every column of the weighing record gets the parameter of its name.
    void registroCompleto()
    {
        ParametrosGravacao p = peca(novaCaixa());
        p.ID_QUALIDADE_CARCACA = 2;
        p.ID_TIPIFICACAO_GADO = 3;
        p.ID_ESPECIE_GADO = 1;
        p.ID_PARAMETRO_LOTE = 60;
        p.ID_ENDERECO_ALMOXARIFADO = 104;
        p.ID_REGISTRO_ABATE = 700001;
        // The tag, the address and the four tares below have values of their own, so two of those
        // columns exchanged in the statement would show in the comparison.
        p.ETIQUETA_RASTREABILIDADE = QStringLiteral("R0700001-2");
        p.BANDA = 2;
        p.TARA_GANCHEIRA = 1.1;
        p.TARA_CARRETILHA = 2.2;
        p.TARA_GANCHEIRA_PRODUTO = 3.3;
        p.TARA_CARRETILHA_PRODUTO = 4.4;
        p.ID_RECIPIENTE_INDUSTRIAL = 2;
        p.PESO_RECIPIENTE = 2.8;
        p.QTDE_VARA = 3;
        p.TARA_TOTAL_VARA = 1.5;
        p.TARA_BALANCIM = 0.7;
        p.FORMA_ENTRADA = QStringLiteral("A");
        p.ID_LOCAL_PRODUCAO = 2;
        // Yesterday, two seconds before midnight: a record that took the server's time instead of
        // the parameter, or shifted the time by a zone, would show another day.
        p.DATA_MOVIMENTO = QDateTime(QDate::currentDate().addDays(-1), QTime(23, 59, 58));
        gravacao::PrincipalGrava(p);
        // The columns and the expected list must keep the same order. The numbers are compared as
        // the server prints them, with the column's three decimals, so 1.1 is expected as "1.100".
        // Since nulls are dropped, one lost parameter shortens the whole string and the comparison
        // fails.
        QCOMPARE(pesagem(*p.ID_PESAGEM_DESOSSA,
                         QStringLiteral("numero, peso, id_ordem_producao, id_qualidade_carcaca, id_tipificacao_gado,"
                                        " id_especie_gado, usuario, sequencial_produto, id_parametro_lote,"
                                        " to_char(data_movimento, 'YYYY-MM-DD HH24:MI:SS'), id_local_producao, forma_entrada,"
                                        " id_lote_entrada, id_endereco_almoxarifado, id_registro_abate,"
                                        " etiqueta_rastreabilidade, banda, tara_gancheira, tara_carretilha,"
                                        " tara_gancheira_produto, tara_carretilha_produto, nome_terminal,"
                                        " id_recipiente_industrial, peso_recipiente, qtde_vara, tara_total_vara, tara_balancim")),
                 QStringList({n(*p.NUMERO), "12.345", n(ordem), "2", "3", "1", "operador", "1", "60",
                              QDate::currentDate().addDays(-1).toString(Qt::ISODate) + " 23:59:58", "2", "A",
                              n(*p.ID_LOTE_ENTRADA), "104", "700001", "R0700001-2", "2", "1.100", "2.200", "3.300",
                              "4.400", "DESOSSA01", "2", "2.800", "3", "1.500", "0.700"})
                     .join(u'|'));
    }

    // FORMA_ENTRADA null is stored as 'B', the four tares null as 0.
    void nulos_data()
    {
        QTest::addColumn<QString>("forma");
        QTest::addColumn<double>("tara");
        QTest::addColumn<QString>("gravado");
        // A null text and a negative tare are the marks for "leave this parameter unset"; neither
        // is sent to the database.
        QTest::newRow("tudo nulo") << QString() << -1.0 << "B|0.000|0.000|0.000|0.000";
        QTest::newRow("leitor, taras") << "L" << 1.5 << "L|1.500|1.500|1.500|1.500";
    }
    void nulos()
    {
        QFETCH(QString, forma);
        QFETCH(double, tara);
        QFETCH(QString, gravado);
        ParametrosGravacao p = peca();
        if (!forma.isNull())
            p.FORMA_ENTRADA = forma;
        // One value goes into all four tares, so the second row expects 1.500 four times; with -1
        // the assignment is skipped and the four stay null.
        if (tara >= 0)
            p.TARA_GANCHEIRA = p.TARA_CARRETILHA = p.TARA_GANCHEIRA_PRODUTO = p.TARA_CARRETILHA_PRODUTO = tara;
        gravacao::PrincipalGrava(p);
        QCOMPARE(pesagem(*p.ID_PESAGEM_DESOSSA, QStringLiteral("forma_entrada, tara_gancheira, tara_carretilha,"
                                                               " tara_gancheira_produto, tara_carretilha_produto")),
                 gravado);
    }

    // The composite box leaves stock with one exit movement of its values;
    // the next piece, bound afresh, moves nothing.
    void produtoComposto()
    {
        const double composta = novaCaixa(QStringLiteral("C-1"));
        const double caixaPeca = novaCaixa();
        ParametrosGravacao p = peca(caixaPeca);
        composto(p, composta);
        gravacao::PrincipalGrava(p);
        QCOMPARE(caixa(composta, QStringLiteral("cancelado")), QStringLiteral("1"));
        QCOMPARE(caixa(caixaPeca, QStringLiteral("cancelado")), QStringLiteral("1"));
        // The movement carries the product of the piece, 1, and not the box's own 24. The last
        // column counts the box's movements, so a second exit would turn the final 1 into 2. The
        // missing note is made visible as "nulo", because concat_ws would otherwise leave it out.
        QCOMPARE(valorAdmin(*banco, QStringLiteral(
                     "SELECT concat_ws('|', (data_movimento BETWEEN localtimestamp(0) - interval '1 minute'"
                     " AND localtimestamp(0) + interval '1 minute'), especie_movimento, id_lote_entrada, peso,"
                     " sequencial_produto, tipo_movimento, numero_caixa, id_documento, id_item_documento, valor,"
                     " codigo_empresa, id_parametro_lote, quantidade, id_linha_producao, codigo_almoxarifado,"
                     " id_endereco_almoxarifado, id_camara, entrada_saida, coalesce(observacao, 'nulo'), count(*) OVER ())"
                     "  FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada = %1").arg(n(composta))),
                 QStringLiteral("t|SPC|%1|98.450|1|30|C-1|0|0|0.00|1|60|1|1|10|0|0|S|nulo|1").arg(n(composta)));

        // The second piece sets none of the composite fields. If the recording kept values from
        // the run before, it would write another movement here, and the count would no longer
        // match.
        const QString movimentos = QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente");
        const qint64 antes = contaAdmin(movimentos);
        gravacao::PrincipalGrava(peca(novaCaixa()));
        QCOMPARE(contaAdmin(movimentos), antes);
    }

    // A quartering: its row with the listed values, its box, the automatic
    // quartering made, and the new box consumed by the piece at once. The
    // slaughter address, when given, goes before the weighing's.
    void quarteio_data()
    {
        QTest::addColumn<double>("enderecoAbate");
        QTest::addColumn<QString>("endereco");
        QTest::newRow("endereço da pesagem") << 0.0 << "101";
        QTest::newRow("endereço do abate") << 104.0 << "104";
    }
    void quarteio()
    {
        QFETCH(double, enderecoAbate);
        QFETCH(QString, endereco);
        // quartear sets the weighing's address to 101. With a slaughter address of 104, the
        // quartering row and the new box are expected at 104, while the weighing itself stays at
        // 101, as the last comparison of this case checks.
        ParametrosGravacao p = peca();
        quartear(p);
        if (enderecoAbate)
            p.id_endereco_almoxarifado_abate = enderecoAbate;
        gravacao::PrincipalGrava(p);
        const QString id = n(*p.id_quarteio), caixaNova = n(*p.ID_LOTE_ENTRADA);
        // The tail of a condition, put after a column name inside the column lists below, so that
        // a time of "now" prints as t and can stand in a fixed expected string.
        const QString agora = QStringLiteral(" BETWEEN localtimestamp(0) - interval '1 minute' AND localtimestamp(0) + interval '1 minute'");

        QCOMPARE(valorAdmin(*banco, QStringLiteral(
                     "SELECT concat_ws('|', codigo_almoxarifado, id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem,"
                     " data_movimentacao %1, peso, tara, usuario_criacao, id_linha_producao, forma_pesagem, tipo_peca,"
                     " id_registro_abate, banda, origem, nome_terminal, id_tabela_pcp, id_lote_entrada, automatico)"
                     "  FROM zenta_pcp.quarteio WHERE id_quarteio = %2").arg(agora, id)),
                 QStringLiteral("10|%1|1|555|t|12.345|-2.500|operador|1|Q|1|9001|2|D|DESOSSA01|77|%2|1").arg(endereco, caixaNova));
        // The box is new and already consumed: near the end of the list liberado is 0 and
        // cancelado is 1, with the user who consumed it. A quartering that made its box but did
        // not let the piece take it would show cancelado 0.
        QCOMPARE(caixa(*p.ID_LOTE_ENTRADA,
                       QStringLiteral("numero_caixa, data_producao = current_date, sequencial_produto, peso, tipo_movimento,"
                                      " especie_movimento, data_validade = current_date + 7, quantidade, tipo_embalagem,"
                                      " tara_total, reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa,"
                                      " data_impressa %1, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado,"
                                      " quarteio, desossa, origem, data_etiqueta %1, nome_terminal, id_tabela_pcp, liberado,"
                                      " cancelado, usuario_cancelamento").arg(agora)),
                 QStringLiteral("000042001|t|1|12.345|30|EQA|t|1|1|2.000|0|1|0|0.400|1.600|t|1234|10|%1|1|1|QA|t|"
                                "DESOSSA01|77|0|1|operador").arg(endereco));
        QCOMPARE(pesagem(*p.ID_PESAGEM_DESOSSA, QStringLiteral("id_lote_entrada, id_endereco_almoxarifado")),
                 caixaNova + QStringLiteral("|101"));
    }

    // Without a quartering, the hook-rack switch writes the tare share into the
    // box (0 for a null share); with a quartering or the switch off it is left alone.
    void taraGancheira_data()
    {
        QTest::addColumn<int>("atualiza");
        QTest::addColumn<double>("tara");
        QTest::addColumn<bool>("comQuarteio");
        QTest::addColumn<QString>("taraTotal");
        QTest::newRow("atualiza") << 1 << 1.25 << false << "1.250";
        QTest::newRow("atualiza sem tara") << 1 << -1.0 << false << "0.000";
        QTest::newRow("desligada") << 0 << 1.25 << false << "9.000";
        // The switch is on here and a share is given, yet the first box keeps its 9.000, since the
        // piece no longer names it. The quartering's box is checked separately and must keep its
        // own 2.000.
        QTest::newRow("com quarteio") << 1 << 1.25 << true << "9.000";
    }
    void taraGancheira()
    {
        QFETCH(int, atualiza);
        QFETCH(double, tara);
        QFETCH(bool, comQuarteio);
        QFETCH(QString, taraTotal);
        // Starts at 9, a value that none of the rows writes, so an untouched box can be told from
        // one set to 1.250 or to 0.000.
        const double caixaGancheira = novaCaixa(QString(), 9);
        ParametrosGravacao p = peca(caixaGancheira);
        if (comQuarteio)
            quartear(p); // the piece's box is then the quartering's new one
        p.ATUALIZA_TARA_GANCHEIRA = atualiza;
        if (tara >= 0)
            p.TARA_GANCHEIRA = tara;
        gravacao::PrincipalGrava(p);
        QCOMPARE(caixa(caixaGancheira, QStringLiteral("tara_total")), taraTotal);
        if (comQuarteio)
            QCOMPARE(caixa(*p.ID_LOTE_ENTRADA, QStringLiteral("tara_total")), QStringLiteral("2.000"));
    }

    // The box is consumed in replication mode with the package variable set,
    // and the session leaves both after the recording, also when it failed there.
    void modosDaBaixa()
    {
        // The modes are set and cleared inside the recording, so they cannot be read from outside
        // while they matter. This trigger copies them into the updated box's procedencia, where
        // they can be read afterwards. It also refuses to consume the box numbered FALHA. Inserts
        // do not fire it, so novaCaixa works as usual.
        banco->admin(QStringLiteral(
            "CREATE FUNCTION zenta_pcp.teste_modos() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
            "  IF NEW.numero_caixa = 'FALHA' AND NEW.cancelado = 1 THEN RAISE EXCEPTION 'caixa recusada'; END IF;"
            "  NEW.procedencia := zenta.pkg_rpl__replication_mode() || '/' ||"
            "                     zenta_pcp.pkg_lote_entrada__v_setando_expedido_cancelado();"
            "  RETURN NEW; END $$;"
            "CREATE TRIGGER teste_modos BEFORE UPDATE ON zenta_pcp.lote_entrada"
            "  FOR EACH ROW EXECUTE FUNCTION zenta_pcp.teste_modos()"));
        const double composta = novaCaixa();
        const double caixaPeca = novaCaixa();
        ParametrosGravacao p = peca(caixaPeca);
        composto(p, composta);
        gravacao::PrincipalGrava(p);
        // The composite box is updated with both modes off, and the piece's own box with both on.
        // The trigger in atomicidade uses this difference to refuse just the second of them.
        QCOMPARE(caixa(composta, QStringLiteral("procedencia")), QStringLiteral("0/0"));
        QCOMPARE(caixa(caixaPeca, QStringLiteral("procedencia")), QStringLiteral("1/1"));
        QCOMPARE(modosDaSessao(), QStringLiteral("0/0"));

        const double recusada = novaCaixa(QStringLiteral("FALHA"));
        {
            // The block ends the unit before the modes are read. After an error PostgreSQL refuses
            // further statements until the transaction is rolled back, so modosDaSessao could not
            // run inside it.
            db::Transaction unidade;
            QVERIFY_THROWS_EXCEPTION(db::DbError, gravacao::PrincipalGrava(peca(recusada)));
        }
        QCOMPARE(modosDaSessao(), QStringLiteral("0/0"));
        QCOMPARE(caixa(recusada, QStringLiteral("cancelado")), QStringLiteral("0"));
        // Later cases update boxes as well, so the trigger goes first and then the function it
        // depends on.
        banco->admin(QStringLiteral("DROP TRIGGER teste_modos ON zenta_pcp.lote_entrada;"
                                    "DROP FUNCTION zenta_pcp.teste_modos()"));
    }

    // The next number of an order: 1 without weighings, then the highest + 1.
    void numeroPesagem_data()
    {
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<double>("proximo");
        QTest::newRow("sem pesagens") << QList<int>{} << 1.0;
        // The gap is deliberate: the highest number plus one is 8, while the number of weighings
        // plus one would be 4.
        QTest::newRow("1, 2, 7") << QList<int>{1, 2, 7} << 8.0;
    }
    void numeroPesagem()
    {
        QFETCH(QList<int>, numeros);
        QFETCH(double, proximo);
        // The order starts empty again, and the boxes its weighings consumed are back in stock.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 0 WHERE id_lote_entrada IN"
                                    " (SELECT id_lote_entrada FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1);"
                                    "DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                         .arg(n(ordemVazia)));
        // peca works out a number for the other order, so both the order and the number are
        // replaced. The pieces have no box, so no stock is used up.
        for (int numero : numeros) {
            ParametrosGravacao p = peca();
            p.ID_ORDEM_PRODUCAO = ordemVazia;
            p.NUMERO = numero;
            gravacao::PrincipalGrava(p);
        }
        QCOMPARE(gravacao::ProximoNumeroPesagem(ordemVazia), proximo);
    }

    // The quartering box number: the next box sequence value in the company's
    // mask ("00000000" without one), the line key after it as "000" when the
    // company prints it.
    void numeroCaixaQuarteio_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<int>("imprimeEmpresa");
        QTest::addColumn<QString>("numero");
        QTest::newRow("máscara, linha") << "000000" << 1 << "000042007";
        QTest::newRow("sem máscara") << QString() << 0 << "00000042";
        // An empty mask is a different value in the database from the NULL of the row above, but
        // both must fall back to eight digits.
        QTest::newRow("máscara vazia, linha") << "" << 1 << "00000042007";
        // Text between single quotes in the mask is copied as it stands, and the digits follow it:
        // "Q" and then "0042".
        QTest::newRow("máscara com texto") << "'Q'0000" << 0 << "Q0042";
    }
    void numeroCaixaQuarteio()
    {
        QFETCH(QString, mascara);
        QFETCH(int, imprimeEmpresa);
        QFETCH(QString, numero);
        // setval to 41 makes the next value 42, whatever earlier cases drew. A null QString
        // becomes SQL NULL while an empty one becomes '', and the quotes inside a mask are doubled
        // so that 'Q'0000 survives as a literal.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_numero_etiqueta SET formato_numero_caixa = %1,"
                                    " imprime_empresa = %2 WHERE codigo_empresa = 1;"
                                    "SELECT setval('zenta_pcp.sq_numero_caixa', 41)")
                         .arg(mascara.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(QString(mascara).replace("'", "''")))
                         .arg(imprimeEmpresa));
        // The function takes the opened query and reads the company's mask and switch from it, so
        // the parameter must be set and the query opened before the call.
        db::Query parametros;
        parametros.setSql(consultas::ciclo::parametrosNumeroEtiqueta());
        parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(1);
        parametros.open();
        QCOMPARE(gravacao::NumeroCaixaQuarteio(parametros, 7), numero);
    }

    // The screen's own: the weighing prompt's cancel logs the screen's text
    // against the weighing of the grid's current row and the screen's order;
    // the quartering box number takes the screen's parameters and its line.
    void telaGravaLogENumeroCaixa()
    {
        // The mask is set again because numeroCaixaQuarteio leaves the one of its last row in the
        // table.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_numero_etiqueta SET formato_numero_caixa = '00000000',"
                                    " imprime_empresa = 1 WHERE codigo_empresa = 1"));
        InteracaoTeste interacao;
        // The list screen comes first: the detail screen is built on it and works on the order
        // selected there, which must be the one the other cases record into.
        TF_PesagemDesossa lista;
        lista.show();
        QVERIFY(lista.lista().temOrdem());
        TF_PesagemDesossaDetalhe tela(&lista);
        tela.show();
        const double ordemTela = tela.ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        QCOMPARE(ordemTela, ordem);
        auto* grade = tela.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grade && grade->model()->rowCount() > 2);
        // The third row rather than the first, so that logging the newest weighing instead of the
        // selected one would fail the comparison. The row count checked just above makes sure that
        // the row exists.
        grade->setCurrentIndex(grade->model()->index(2, 0));
        // The grid lists the newest number first.
        const QString escolhida = valorAdmin(*banco, QStringLiteral(
            "SELECT id_pesagem_desossa FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1"
            " ORDER BY numero DESC OFFSET 2 LIMIT 1").arg(n(ordem)));

        // The text itself says ID_PESAGEM 0. The log row must still carry the key of the selected
        // weighing, and the text must arrive unchanged, including the space at its end.
        tela.estado.Mensagem = QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: 0 NÚMERO: 3 PESO: 9.99 ");
        const qint64 antes = contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa_log"));
        Interacao::atual().mensagemPesagemDesossa(QStringLiteral("Peso Inválido !!!"), 16, tela);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa_log")), antes + 1);
        QCOMPARE(valorAdmin(*banco, QStringLiteral(
                     "SELECT concat_ws('|', id_pesagem_desossa, username, descricao, liberacao, id_ordem_producao,"
                     " data BETWEEN localtimestamp(0) - interval '1 minute' AND localtimestamp(0) + interval '1 minute')"
                     "  FROM zenta_pec.pesagem_desossa_log ORDER BY id_pesagem_desossa_log DESC LIMIT 1")),
                 QStringLiteral("%1|operador|PESO INVÁLIDO - ID_PESAGEM: 0 NÚMERO: 3 PESO: 9.99 |1|%2|t").arg(escolhida, n(ordem)));

        banco->admin(QStringLiteral("SELECT setval('zenta_pcp.sq_numero_caixa', 41)"));
        QCOMPARE(tela.confirmacao.NumeroCaixaQuarteio(), QStringLiteral("00000042001"));
    }

    // The unit of a weighing as the confirmation runs it (log, recording,
    // capote), each stored step made to fail in turn: the error reaches the
    // caller and, rolled back, nothing of the unit is left.
    void atomicidade_data()
    {
        QTest::addColumn<QString>("falha");
        QTest::newRow("conta corrente") << "conta corrente";
        QTest::newRow("quarteio automático") << "quarteio";
        QTest::newRow("baixa da caixa") << "baixa";
        QTest::newRow("registro da pesagem") << "pesagem";
        QTest::newRow("capote") << "capote";
    }
    void atomicidade()
    {
        QFETCH(QString, falha);
        const double composta = novaCaixa();
        // The piece gets both a composite box and a quartering, so that each step that is made to
        // fail below is really reached by the unit.
        ParametrosGravacao p = peca();
        composto(p, composta);
        quartear(p);
        std::unique_ptr<RotinaQueFalha> rotina;
        if (falha == u"conta corrente")
            rotina = std::make_unique<RotinaQueFalha>(
                *banco, "zenta_pcp.pkg_lote_entrada__incluir_conta_corrente(timestamp, varchar, numeric, numeric, numeric,"
                        " numeric, varchar, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric, numeric,"
                        " numeric, varchar, varchar)");
        else if (falha == u"quarteio")
            rotina = std::make_unique<RotinaQueFalha>(
                *banco, "zenta_pcp.pkg_quarteio__gerar_quarteio_automatico(numeric, numeric, numeric, numeric)");
        else if (falha == u"capote")
            rotina = std::make_unique<RotinaQueFalha>(*banco, "zenta_pec.pkg_pesagem_desossa__inserir_registro_capote(numeric)");
        else if (falha == u"baixa")
            banco->admin(QStringLiteral(
                "CREATE FUNCTION zenta_pcp.teste_recusa_baixa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
                "  IF zenta_pcp.pkg_lote_entrada__v_setando_expedido_cancelado() = 1 THEN"
                "    RAISE EXCEPTION 'falha injetada na baixa da caixa'; END IF;"
                "  RETURN NEW; END $$;"
                "CREATE TRIGGER teste_recusa_baixa BEFORE UPDATE ON zenta_pcp.lote_entrada"
                "  FOR EACH ROW EXECUTE FUNCTION zenta_pcp.teste_recusa_baixa()"));
        else if (falha == u"pesagem")
            p.NUMERO.reset(); // NUMERO is required

        const QString erro = gravarNaUnidade(p);
        // The real procedure has to be back before the second attempt below. Doing it ahead of the
        // checks also restores it when one of them ends the case early.
        rotina.reset();
        if (falha == u"baixa")
            banco->admin(QStringLiteral("DROP TRIGGER teste_recusa_baixa ON zenta_pcp.lote_entrada;"
                                        "DROP FUNCTION zenta_pcp.teste_recusa_baixa()"));
        // Without this check a step that was never called would pass: nothing would have failed,
        // and the case would not be testing a rollback.
        QVERIFY2(!erro.isEmpty(), "a falha não chegou ao módulo");
        if (falha != u"pesagem")
            QVERIFY2(erro.contains(QStringLiteral("falha injetada")), qPrintable(erro));

        const QString idPesagem = n(*p.ID_PESAGEM_DESOSSA);
        // The following checks go through every table the unit writes to, each from another
        // session, so they see what was really committed. The new box must be missing altogether,
        // while the composite box, which existed before the unit, must be back in stock.
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1").arg(idPesagem)), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa_log WHERE id_pesagem_desossa = %1").arg(idPesagem)), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.registro_capote WHERE id_pesagem_desossa = %1").arg(idPesagem)), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.quarteio WHERE id_quarteio = %1").arg(n(*p.id_quarteio))), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(n(*p.ID_LOTE_ENTRADA))), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada = %1").arg(n(composta))), 0);
        QCOMPARE(caixa(composta, QStringLiteral("cancelado")), QStringLiteral("0"));
        QCOMPARE(modosDaSessao(), QStringLiteral("0/0"));

        // The same unit, nothing failing, records all of it.
        p.ID_PESAGEM_DESOSSA = chave("ZENTA_PEC.SQ_PESAGEM_DESOSSA");
        // The "pesagem" row cleared the number, so it is given again along with a new weighing
        // key. The quartering's key and its box key are used a second time, which works only
        // because the failed attempt left no rows under them.
        p.NUMERO = gravacao::ProximoNumeroPesagem(ordem);
        {
            // Written out instead of calling gravarNaUnidade, which would turn a refusal into a
            // returned text; here an error has to come out as an exception and fail the case.
            db::Transaction unidade;
            gravacao::GravaLog(*p.ID_PESAGEM_DESOSSA, QStringLiteral("operador"), QStringLiteral("na unidade"), ordem);
            gravacao::PrincipalGrava(p);
            gravacao::PesagemCapote(*p.ID_PESAGEM_DESOSSA);
            unidade.commit();
        }
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.registro_capote WHERE id_pesagem_desossa = %1")
                                .arg(n(*p.ID_PESAGEM_DESOSSA))), 1);
        QCOMPARE(caixa(*p.ID_LOTE_ENTRADA, QStringLiteral("cancelado")), QStringLiteral("1"));
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada = %1").arg(n(composta))), 1);
    }

    // The server's session ends in the middle of the recording (it waits in
    // the quartering generator while another session ends it): the module
    // reports the failure and nothing of the unit was written.
    void conexaoPerdidaNaUnidade()
    {
        const double composta = novaCaixa();
        ParametrosGravacao p = peca();
        composto(p, composta);
        quartear(p);
        // pg_get_functiondef returns a complete CREATE OR REPLACE statement, so running this text
        // again later restores the procedure.
        const QString gerador = valorAdmin(*banco, QStringLiteral(
            "SELECT pg_get_functiondef('zenta_pcp.pkg_quarteio__gerar_quarteio_automatico(numeric, numeric, numeric, numeric)'::regprocedure)"));
        // The parameter names are repeated as they are because PostgreSQL does not let CREATE OR
        // REPLACE rename input parameters. The body does nothing but wait for advisory lock 4242,
        // which holds the unit at a known point, after it has begun to write.
        banco->admin(QStringLiteral(
            "CREATE OR REPLACE PROCEDURE zenta_pcp.pkg_quarteio__gerar_quarteio_automatico("
            "  p_id_registro_abate numeric, p_banda numeric, p_id_quarteio numeric, p_sequencial_produto numeric)"
            " LANGUAGE plpgsql AS $$ BEGIN PERFORM pg_advisory_xact_lock(4242); END $$"));

        // This session takes the lock before the recording starts and keeps it until it is closed,
        // so the module's session cannot get past the generator.
        PGconn* trava = PQconnectdb(banco->conninfoAdmin().toUtf8().constData());
        PQclear(PQexec(trava, "SELECT pg_advisory_lock(4242)"));
        // Read before the unit starts: afterwards the connection is busy in the main thread, and a
        // libpq connection must not be used by two threads at once.
        const int pid = PQbackendPID(banco->database().handle());
        std::atomic<bool> terminou{false};
        std::thread encerrador([&] {
            // Ends the module's session once it waits for the lock.
            PGconn* c = PQconnectdb(banco->conninfoAdmin().toUtf8().constData());
            // The condition on the wait makes it one step: the session is ended only if it is
            // waiting for a lock at that moment, and otherwise no row comes back and nothing
            // happens.
            const QByteArray sql = QStringLiteral(
                "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid = %1 AND wait_event_type = 'Lock'").arg(pid).toUtf8();
            // Up to 600 tries 50 ms apart, about 30 seconds. The flag ends the loop as soon as a
            // try has hit.
            for (int tentativa = 0; tentativa < 600 && !terminou; ++tentativa) {
                PGresult* r = PQexec(c, sql.constData());
                terminou = PQntuples(r) == 1;
                PQclear(r);
                if (!terminou)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            PQfinish(c);
        });

        // Blocks in the generator until the other thread ends the session; the broken connection
        // then comes back as a database error with its message.
        const QString erro = gravarNaUnidade(p);
        // The thread is joined before anything else, since it uses variables of this function and
        // its result is read below. Closing the other session then releases the lock, and the
        // generator is restored before the first check that can leave the case.
        encerrador.join();
        PQfinish(trava);
        banco->admin(gerador);
        // Shows that the session was ended while it waited in the generator, so the error below
        // comes from the lost connection and not from an earlier refusal.
        QVERIFY(terminou);
        QVERIFY2(!erro.isEmpty(), "a conexão perdida não chegou ao módulo");

        // No rollback could be sent over the lost connection, so these checks rest on the server
        // discarding the open transaction when its session ends. They look at the same rows as
        // atomicidade, apart from the capote record, which the unit had not reached.
        const QString idPesagem = n(*p.ID_PESAGEM_DESOSSA);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1").arg(idPesagem)), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa_log WHERE id_pesagem_desossa = %1").arg(idPesagem)), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.quarteio WHERE id_quarteio = %1").arg(n(*p.id_quarteio))), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(n(*p.ID_LOTE_ENTRADA))), 0);
        QCOMPARE(contaAdmin(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada = %1").arg(n(composta))), 0);
        QCOMPARE(caixa(composta, QStringLiteral("cancelado")), QStringLiteral("0"));
    }
};

// The version of the macro with a GUI application is needed because one case shows real screens.
QTEST_MAIN(TstGravacaoPesagem)
#include "tst_gravacao_pesagem.moc"
