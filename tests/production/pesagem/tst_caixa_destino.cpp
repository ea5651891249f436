// The box read as the destination checks see it: its slaughter date against
// the order's, its procedence, the procedence list and band letters, the box
// number inside a code, and the boxes in stock the screen finds
// (fixture: TelaRequisitosDestino.h).
#include "TelaRequisitosDestino.h"

// Runs the destination checks against a demo box with the plant's rows altered case by case. Qt
// Test calls init before each data row, so prepararCaso runs ahead of every case. A typical case
// changes the database through admin, loads the box into the screen's reading state with leCaixa,
// calls one check and compares both its result and the messages shown. The database change has to
// come before the box is read, because the check works on what that reading left behind. The list,
// band and number-cutting tests call their function directly, without reading a box.
class TstCaixaDestino : public QObject, TelaRequisitosDestino {
    Q_OBJECT

private slots:
    void initTestCase() { iniciarPrograma(); }
    void cleanupTestCase() { encerrarProgramaDestino(); }
    void init() { prepararCaso(); }

    // The box's slaughter date against the list's.
    void conferirDataAbateCaixa_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("passa");
        QTest::newRow("mesma data") << "" << true;
        // Only the box's own date moves here and its quarteio row stays, yet the check passes. The
        // rows below that expect a refusal or a missing date delete the quarteio row first,
        // otherwise the date set on lote_entrada would not decide the result.
        QTest::newRow("caixa de quarteio com registro") << "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3"
                                                        << true;
        // With no quarteio row and a null date there is nothing to compare, and the box is
        // accepted.
        QTest::newRow("caixa sem data") << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
                                           "UPDATE zenta_pcp.lote_entrada SET data_abate = NULL" << true;
        QTest::newRow("data diferente") << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
                                           "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3" << false;
        // Same three-day difference as the refused row above; the two added updates, on the
        // parameters and on destination 2, are what turn the refusal into a pass.
        QTest::newRow("data diferente, destino não exige")
            << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');"
               "UPDATE zenta_pcp.lote_entrada SET data_abate = current_date - 3;"
               "UPDATE zenta_pcp.parametros SET data_abate_mercado_destino = 1;"
               "UPDATE zenta_pec.destino_abate SET data_abate = 0 WHERE id_destino_abate = 2"
            << true;
    }

    void conferirDataAbateCaixa()
    {
        QFETCH(QString, preparo);
        QFETCH(bool, passa);
        if (!preparo.isEmpty())
            admin(preparo);
        // The parameters are read again because a row may have just changed them, and the box is
        // read after that so that it carries the altered dates.
        releParametros();
        leCaixa(caixa1);
        QCOMPARE(destino().ConferirDataAbateCaixa(), passa);
        if (passa) {
            QCOMPARE(mostradas(), QStringList());
            return;
        }
        // The 3 days must match the interval in the rows' SQL: a box dated current_date - 3 has to
        // be named in the message with that same day, as dd/MM/yyyy.
        QCOMPARE(mostradas(), QStringList{"Data de Abate lido(" + QDate::currentDate().addDays(-3).toString("dd/MM/yyyy") +
                                          ") diferente da Matéria-Prima Informada na OP!"});
        QCOMPARE(interacao->registros.first().fonte, 15);
        QVERIFY(!interacao->registros.first().linhas);
    }

    // The line's procedence restriction, with the list of what the order accepts.
    void conferirProcedencia_data()
    {
        QTest::addColumn<int>("ativa");
        QTest::addColumn<QString>("permitidas");  // destinations' keys the order accepts
        QTest::addColumn<QString>("mensagem");     // empty: accepted
        const QString inicio = "Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"BR-UE\" e não está "
                               "permitida para esta Ordem de Produção! Procedências permitidas: (";
        // Nothing is permitted here and the box still passes, so the line's flag alone turns the
        // check off; the same empty list with the flag at 1 is refused two rows down.
        QTest::newRow("linha sem validação") << 0 << "" << "";
        QTest::newRow("procedência da ordem") << 1 << "11,10" << "";
        QTest::newRow("ordem sem procedências")
            << 1 << "" << inicio + "Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.)!";
        // Key 90 is stored as ' BR UE ' and comes out trimmed, then quoted for its inner space;
        // key 91 is quoted for its comma; BR needs no quotes. Since key 11 is permitted in the
        // accepted row too, key 10 is what makes the difference there.
        QTest::newRow("outras procedências, com aspas") << 1 << "11,90,91" << inicio + "BR,\"BR UE\",\"SIF, 12\")!";
    }

    void conferirProcedencia()
    {
        QFETCH(int, ativa);
        QFETCH(QString, permitidas);
        QFETCH(QString, mensagem);
        admin(QStringLiteral("UPDATE zenta_pcp.linha_producao SET ativar_validacao_procedencia = %1;"
                             "INSERT INTO zenta_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino)"
                             " VALUES (90, ' BR UE ', 'COM ESPAÇO', 'P'), (91, 'SIF, 12', 'COM VÍRGULA', 'P')")
                  .arg(ativa));
        // Splitting an empty string would otherwise give one empty part and an INSERT with a
        // missing value; skipping it leaves the order with no procedence.
        for (const QString& d : permitidas.split(',', Qt::SkipEmptyParts))
            admin(QStringLiteral("INSERT INTO zenta_pcp.ordem_producao_procedencia VALUES (%1, %2)").arg(ordemTela).arg(d));
        leCaixa(caixa1);
        tela().leitura.id_carcaca_pesagem = 5001;
        // The field starts disabled so that finding it enabled afterwards proves the refusal gave
        // it back to the operator; an accepted box leaves it disabled.
        abertura->w<QLineEdit>("Edit6")->setEnabled(false);
        // The result is the reverse of ConferirDataAbateCaixa: true means the box was refused.
        QCOMPARE(destino().ConferirProcedencia(), !mensagem.isEmpty());
        QCOMPARE(dlgs(*interacao), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(abertura->w<QLineEdit>("Edit6")->isEnabled(), !mensagem.isEmpty());
    }

    void listaProcedencias_data()
    {
        QTest::addColumn<QStringList>("siglas");
        QTest::addColumn<QString>("lista");
        QTest::newRow("simples") << QStringList{"BR", "UE"} << "BR,UE";
        QTest::newRow("espaço") << QStringList{"BR UE"} << "\"BR UE\"";
        // A quote inside an item is doubled and the item wrapped, so C"D becomes "C""D"; the comma
        // between items stays outside the quotes.
        QTest::newRow("vírgula e aspas") << QStringList{"A,B", "C\"D"} << "\"A,B\",\"C\"\"D\"";
    }

    void listaProcedencias()
    {
        QFETCH(QStringList, siglas);
        QFETCH(QString, lista);
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        QCOMPARE(::listaProcedencias(siglas), lista);
    }

    void bandas()
    {
        // Only 1 and 2 are turned into letters here; 0 and a value that is already a letter come
        // back unchanged.
        QCOMPARE(letraBanda("1"), QString("A"));
        QCOMPARE(letraBanda("2"), QString("B"));
        QCOMPARE(letraBanda("0"), QString("0"));
        QCOMPARE(letraBanda("B"), QString("B"));
    }

    // The box number inside a code, by its length and the company's flag.
    void cortarNumeroCaixa_data()
    {
        QTest::addColumn<int>("imprimeEmpresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("número com a fábrica") << 1 << caixa1 << caixa1 << 11;
        // With the flag off only the first 8 of the 11 characters are kept, dropping the last
        // three.
        QTest::newRow("número sem a fábrica") << 0 << caixa1 << "00000001" << 8;
        // The long label has 2 + 11 + 9 = 22 characters: the number starts after the two-character
        // prefix and the last nine are ignored.
        QTest::newRow("etiqueta longa") << 1 << "01" + caixa1 + "123456789" << caixa1 << 11;
        QTest::newRow("etiqueta longa sem a fábrica") << 0 << "01" + caixa1 + "123456789" << "00000001" << 8;
        QTest::newRow("comprimento sem parâmetros") << 1 << "12345" << "" << 0;
    }

    void cortarNumeroCaixa()
    {
        QFETCH(int, imprimeEmpresa);
        QFETCH(QString, codigo);
        QFETCH(QString, numero);
        QFETCH(int, tamanho);
        admin(QStringLiteral("UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = %1 WHERE codigo_empresa = 1")
                  .arg(imprimeEmpresa));
        QCOMPARE(tela().leitura.CortarNumeroCaixa(codigo), numero);
        // The length is left in the reading state by the call above, so it can only be checked
        // after it; an unknown code length leaves 0.
        QCOMPARE(tela().leitura.tamanhoNumeroCaixa, tamanho);
    }

    // Only boxes in stock of the company are found.
    void loteEntrada_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("numero");
        QTest::addColumn<bool>("encontrada");
        QTest::newRow("em estoque") << "" << caixa1 << true;
        QTest::newRow("cancelada") << "" << "00000007001" << false;
        // This row and the next two each change one condition on the same box that the first row
        // finds, so a miss can be put down to that condition.
        QTest::newRow("expedida") << "UPDATE zenta_pcp.lote_entrada SET expedido = 1 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << caixa1
                                  << false;
        QTest::newRow("de um pedido") << "UPDATE zenta_pcp.lote_entrada SET id_item_pedido_lote = 5 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')"
                                      << caixa1 << false;
        // The box itself is untouched: its company follows from the warehouse it is in.
        QTest::newRow("de outra empresa") << "UPDATE zenta_mat.almoxarifado SET codigo_empresa = 2 WHERE codigo_almoxarifado = 10"
                                          << caixa1 << false;
    }

    void loteEntrada()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, numero);
        QFETCH(bool, encontrada);
        if (!preparo.isEmpty())
            admin(preparo);
        tela().leitura.abreLoteEntrada(numero);
        QCOMPARE(tela().leitura.temCaixa(), encontrada);
        // Put back ahead of the early return, because the row that moves the warehouse expects no
        // box. It sets every warehouse to company 1, not just number 10.
        admin("UPDATE zenta_mat.almoxarifado SET codigo_empresa = 1");
        if (!encontrada)
            return;
        const auto& q = tela().leitura.Q_LoteEntrada;
        QCOMPARE(q.fieldByName("QUANTIDADE").asFloat(), 1.0);
        QCOMPARE(q.fieldByName("BLOQUEADO").asFloat(), 0.0);
        QCOMPARE(q.fieldByName("CODIGO_PRODUTO").asString(), QString("9001"));
        QVERIFY(!q.fieldByName("ID_QUARTEIO").isNull());
        QCOMPARE(q.fieldByName("PRODUTO_COMPOSTO").asFloat(), 0.0);
    }
};

QTEST_MAIN(TstCaixaDestino)
#include "tst_caixa_destino.moc"
