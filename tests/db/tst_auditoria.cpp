// The plant's integrity audit (db/auditoria.sql): the demo plant is whole,
// and each breach built on a copy of it is found, alone, in one line that
// names it; what a sound plant does (the pieces of one confirmation sharing
// their box, a reversal and a new weighing of the box) is not a breach.
#include "Auditoria.h"
#include "BancoTeste.h"

#include <QProcess>
#include <QtTest>

namespace {

// The order the demo's box 901 was deboned into: every fixture weighs there.
const char* const ordem =
    "(SELECT p.id_ordem_producao FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l USING (id_lote_entrada)"
    " WHERE l.numero_caixa = '00000901001')";

QString idCaixa(const QString& caixa)
{
    return QStringLiteral("(SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1')").arg(caixa);
}

// A weighing of 10 kg on that order, of the box given (none when empty),
// numbered next unless a number is given.
QString pesagem(const QString& caixa, const QString& numero = QStringLiteral("NULL"))
{
    return QStringLiteral(
               "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
               " data_movimento, forma_entrada, id_lote_entrada)"
               " SELECT nextval('zenta_pec.sq_pesagem_desossa'),"
               "        coalesce(%2, (SELECT max(numero) + 1 FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = o.id)),"
               "        10, o.id, zenta.sysdate(), 'L', %3 FROM (SELECT %1 AS id) o;")
        .arg(QString::fromLatin1(ordem), numero, caixa.isEmpty() ? QStringLiteral("NULL") : idCaixa(caixa));
}

// The box leaves stock, as the recording statement consumes it.
QString consumo(const QString& caixa)
{
    return QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 1, data_cancelamento = zenta.sysdate(),"
                          " usuario_cancelamento = 'operador' WHERE numero_caixa = '%1';")
        .arg(caixa);
}

// A movement of the box's own account.
QString contaCaixa(const QString& caixa, char operacao)
{
    return QStringLiteral(
               "INSERT INTO zenta_pcp.lote_entrada_conta_corrente (id_lote_entrada_conta_corrente, data_movimento,"
               " id_lote_entrada, peso, codigo_empresa, entrada_saida)"
               " SELECT nextval('zenta_pcp.sq_lote_entrada_conta_corrente'), zenta.sysdate(), l.id_lote_entrada, l.peso, 1, '%2'"
               "   FROM zenta_pcp.lote_entrada l WHERE l.numero_caixa = '%1';")
        .arg(caixa)
        .arg(QChar::fromLatin1(operacao));
}

// A movement of the product's stock for the newest weighing (or for a key
// no weighing has), pointed at by that weighing when it exists.
QString contaProduto(char operacao, const QString& quantidade, bool pesagemExiste = true)
{
    const QString pesagem = pesagemExiste ? QStringLiteral("(SELECT max(id_pesagem_desossa) FROM zenta_pec.pesagem_desossa)")
                                          : QStringLiteral("999999999");
    QString sql = QStringLiteral(
                      "INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, codigo_empresa,"
                      " sequencial_produto, id_pesagem_desossa, operacao, quantidade)"
                      " VALUES (nextval('zenta_ven.sq_conta_corrente_produto'), zenta.sysdate(), 1, 24, %1, '%2', %3);")
                      .arg(pesagem)
                      .arg(QChar::fromLatin1(operacao))
                      .arg(quantidade);
    if (pesagemExiste)
        sql += QStringLiteral("UPDATE zenta_pec.pesagem_desossa SET sq_conta_corrente_%1 = currval('zenta_ven.sq_conta_corrente_produto')"
                              " WHERE id_pesagem_desossa = %2;")
                   .arg(operacao == 'E' ? QStringLiteral("entrada") : QStringLiteral("saida"), pesagem);
    return sql;
}

QString retorno(const QString& caixa, const QString& peso)
{
    return QStringLiteral(
               "INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso)"
               " VALUES (nextval('zenta_pcp.sq_lote_entrada'), 'RET' || currval('zenta_pcp.sq_lote_entrada'), 24, %2);"
               "INSERT INTO zenta_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao,"
               " id_lote_entrada_lido, peso_retorno, id_lote_entrada_retorno)"
               " VALUES (nextval('zenta_pec.sq_entrada_desossa_retorno'), %3, %1, %2, currval('zenta_pcp.sq_lote_entrada'));")
        .arg(idCaixa(caixa), peso, QString::fromLatin1(ordem));
}

} // namespace

class TstAuditoria : public QObject {
    Q_OBJECT

private slots:
    // Each case on its own copy of the demo: statements in a list are
    // committed one by one (separate transactions: separate confirmations);
    // one element holding several statements is one transaction.
    void encontraCadaViolacao_data()
    {
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("esperadas"); // the start of each line, in the audit's order

        const QString caixa1 = QStringLiteral("00000001001");
        QTest::newRow("planta de demonstração") << QStringList{} << QStringList{};
        QTest::newRow("duas peças de uma confirmação na mesma caixa")
            << QStringList{"BEGIN;" + pesagem(caixa1) + pesagem(caixa1) + consumo(caixa1) + "COMMIT;"} << QStringList{};
        QTest::newRow("pesada, estornada e pesada outra vez")
            << QStringList{pesagem(caixa1) + consumo(caixa1),
                           "DELETE FROM zenta_pec.pesagem_desossa WHERE id_lote_entrada = " + idCaixa(caixa1) + ";"
                           "UPDATE zenta_pcp.lote_entrada SET cancelado = 0 WHERE numero_caixa = '" + caixa1 + "';",
                           pesagem(caixa1) + consumo(caixa1)}
            << QStringList{};
        QTest::newRow("caixa consumida por duas confirmações")
            << QStringList{pesagem(caixa1) + consumo(caixa1), pesagem(caixa1)}
            << QStringList{"caixa consumida duas vezes: caixa 00000001001 (id 1) consumida por 2 confirmações: pesagem "};
        // A plant's database without the stand-in's unique index on the numbers.
        QTest::newRow("número repetido na ordem")
            << QStringList{"DROP INDEX zenta_pec.pesagem_desossa_ordem;", pesagem({}),
                           pesagem({}, "(SELECT max(numero) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = o.id)")}
            << QStringList{"número repetido: número "};
        QTest::newRow("pesagem cuja caixa ficou em estoque")
            << QStringList{pesagem(caixa1)} << QStringList{"pesagem sem movimento de estoque: pesagem "};
        QTest::newRow("pesagem de uma caixa que sumiu")
            << QStringList{pesagem(caixa1) + consumo(caixa1),
                           "UPDATE zenta_pec.pesagem_desossa SET id_lote_entrada = 999999999 WHERE id_pesagem_desossa ="
                           " (SELECT max(id_pesagem_desossa) FROM zenta_pec.pesagem_desossa);"
                           "UPDATE zenta_pcp.lote_entrada SET estorno = 1 WHERE numero_caixa = '" + caixa1 + "';"}
            << QStringList{"pesagem sem movimento de estoque: pesagem "};
        QTest::newRow("pesagem que aponta o movimento de outra")
            << QStringList{pesagem({}) + contaProduto('E', "10"), pesagem({}),
                           "UPDATE zenta_pec.pesagem_desossa SET sq_conta_corrente_entrada = (SELECT max(id_conta_corrente_produto)"
                           " FROM zenta_ven.conta_corrente_produto) WHERE id_pesagem_desossa = (SELECT max(id_pesagem_desossa)"
                           " FROM zenta_pec.pesagem_desossa);"}
            << QStringList{"pesagem sem movimento de estoque: pesagem "};
        QTest::newRow("movimento de uma pesagem que sumiu")
            << QStringList{contaProduto('S', "10", false)} << QStringList{"movimento sem pesagem: movimento de estoque "};
        QTest::newRow("retorno de uma caixa que a ordem não pesou")
            << QStringList{retorno(caixa1, "5")} << QStringList{"movimento sem pesagem: retorno "};
        QTest::newRow("caixa consumida sem pesagem")
            << QStringList{consumo(caixa1)} << QStringList{"caixa consumida sem pesagem: caixa 00000001001 (id 1)"};
        // The quarter an automatic quartering makes beside a box read leaves
        // stock with the weighing its quartering names (box 2's quarter here,
        // with a weighing of no box of its own); once that weighing is gone,
        // nothing consumed the quarter.
        const QString quarteioDaPesagem = pesagem({}) + consumo(QStringLiteral("00000002001")) +
                                          "UPDATE zenta_pcp.quarteio SET id_pesagem_desossa = (SELECT max(id_pesagem_desossa)"
                                          " FROM zenta_pec.pesagem_desossa) WHERE id_lote_entrada = " + idCaixa("00000002001") + ";";
        QTest::newRow("quarto consumido com a pesagem do seu quarteio") << QStringList{quarteioDaPesagem} << QStringList{};
        QTest::newRow("quarto cuja pesagem sumiu")
            << QStringList{quarteioDaPesagem,
                           "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = (SELECT id_pesagem_desossa"
                           " FROM zenta_pcp.quarteio WHERE id_lote_entrada = " + idCaixa("00000002001") + ");"}
            << QStringList{"caixa consumida sem pesagem: caixa 00000002001 (id 2)"};
        QTest::newRow("caixa em estoque com saída na conta")
            << QStringList{contaCaixa(caixa1, 'S')} << QStringList{"saldo que não fecha: caixa 00000001001 (id 1) em estoque"};
        QTest::newRow("caixa que entrou duas vezes")
            << QStringList{contaCaixa(caixa1, 'S'), contaCaixa(caixa1, 'E'), contaCaixa(caixa1, 'E')}
            << QStringList{"saldo que não fecha: caixa 00000001001 (id 1): entrou duas vezes"};
        QTest::newRow("entrada do produto de outro peso")
            << QStringList{pesagem({}) + contaProduto('E', "9.5")} << QStringList{"saldo que não fecha: pesagem "};
        QTest::newRow("retornos além do peso da etiqueta")
            << QStringList{retorno("00000901001", "50"), retorno("00000901001", "45.401")}
            << QStringList{"saldo que não fecha: caixa 00000901001 (id 43): retornados 95.401 kg de 95.400 kg"};
        QTest::newRow("retornos até o peso da etiqueta")
            << QStringList{retorno("00000901001", "50"), retorno("00000901001", "45.4")} << QStringList{};
    }
    void encontraCadaViolacao()
    {
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, esperadas);
        BancoTeste banco(QStringLiteral("tst_auditoria_caso"));
        for (const QString& sql : fixture)
            banco.admin(sql);
        const QStringList achadas = auditoria::violacoes(banco);
        const QByteArray relato = achadas.join(QStringLiteral("\n")).toUtf8();
        QCOMPARE(achadas.size(), esperadas.size());
        for (int i = 0; i < esperadas.size(); ++i)
            QVERIFY2(achadas[i].startsWith(esperadas[i]), relato.constData());
    }

    // make audit's script: the lines, the count, and the exit status, on
    // the database it is given.
    void scriptContaEFalha()
    {
        BancoTeste banco(QStringLiteral("tst_auditoria_script"));
        auto rodar = [&](QString& saida) {
            QProcess p;
            p.start(QStringLiteral("bash"), {QStringLiteral(DESOSSA_SOURCE_DIR "/scripts/auditoria.sh"), banco.conninfo()});
            p.waitForFinished(60000);
            saida = QString::fromUtf8(p.readAllStandardOutput());
            return p.exitCode();
        };
        QString saida;
        QCOMPARE(rodar(saida), 0);
        QCOMPARE(saida, QStringLiteral("0 violações\n"));
        banco.admin(consumo("00000001001") + consumo("00000002001"));
        QCOMPARE(rodar(saida), 1);
        const QStringList linhas = saida.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 3);
        QVERIFY(linhas[0].startsWith("caixa consumida sem pesagem: caixa 00000001001"));
        QVERIFY(linhas[1].startsWith("caixa consumida sem pesagem: caixa 00000002001"));
        QCOMPARE(linhas[2], QStringLiteral("2 violações"));
    }
};

QTEST_GUILESS_MAIN(TstAuditoria)
#include "tst_auditoria.moc"
