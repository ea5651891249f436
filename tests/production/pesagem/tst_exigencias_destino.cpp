// The destination checks of the weighing screen on the demo plant's picanha
// order: the box and carcass that pass, each refusal with its message and
// flags, the reader re-armed, a label's own keys, and the recording that runs
// only when the label passes (fixture: TelaRequisitosDestino.h).
#include "TelaRequisitosDestino.h"

// Drives the weighing screen's destination check against a real database and judges it by its
// return value, the messages shown and the screen's error flags. The table-driven cases share one
// path: choose the order's sales items, alter the tables with the row's SQL, reload the list, set
// the flags, read the box and validate side "1". The later cases take other entries to the same
// check: by label, with a reader armed, and through the recording, whose rows are then counted.
// The cases spoil shared tables without repairing them, so each depends on init() to rebuild its
// starting point.
class TstExigenciasDestino : public QObject, TelaRequisitosDestino {
    Q_OBJECT

    // A piece of the screen's order with that label, side A, its key and number drawn.
    ParametrosGravacao pecaDaOrdem(const QString& etiqueta)
    {
        ParametrosGravacao p;
        // Key and number are drawn anew on each call, so two pieces built in one case never reuse
        // a key. A piece that ends up refused has still used up its sequence value.
        p.ID_PESAGEM_DESOSSA = ProximoValorSequencia("ZENTA_PEC.SQ_PESAGEM_DESOSSA");
        p.NUMERO = gravacao::ProximoNumeroPesagem(ordemTela);
        p.PESO = 10.5;
        p.ID_ORDEM_PRODUCAO = ordemTela;
        p.SEQUENCIAL_PRODUTO = 1;
        p.USUARIO = QStringLiteral("operador");
        p.DATA_MOVIMENTO = QDateTime::currentDateTime();
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        p.ETIQUETA_RASTREABILIDADE = etiqueta;
        p.BANDA = 1;
        return p;
    }

private slots:
    void initTestCase() { iniciarPrograma(); }
    void cleanupTestCase() { encerrarProgramaDestino(); }
    // Qt Test runs init() before each data row, not just once per function. The rows need that: R1
    // deletes the quartering that R2 and the rows after it rely on.
    void init() { prepararCaso(); }

    // The demo box passes every requirement of the European Union; so do
    // the boxes no requirement concerns.
    void passa_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QString>("forma");     // vFormaMovimentacao
        // The sales items handed to itensDaTela(). In these rows 9002 goes with destination 2 (UE)
        // and 9003 with destination 3, while 0 stands for an item judged by the internal market,
        // destination 1.
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<bool>("ue");
        QTest::newRow("caixa do quarteio da carcaça") << "" << "P" << QList<int>{9002} << false;
        QTest::newRow("UE habilitada") << "" << "P" << QList<int>{9002} << true;
        // The bound is inclusive: the destination asks for 24 hours and the chamber opens exactly
        // 24 hours after closing. R13 below holds the other side of it, at 23 hours 59 minutes.
        QTest::newRow("maturação igual à exigida")
            << "UPDATE zenta_pec.historico_abertura_camara SET data_abertura_camara = data_fechamento_camara + interval '24 hours'"
            << "P" << QList<int>{9002} << false;
        // Takes away the link from the box to its carcass, which alone is refused as R1 for sale
        // 9002. Each row using it adds one circumstance that excuses the box. The trailing
        // semicolon must stay, because further SQL is appended to it.
        const QString semQuarteio = "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001');";
        QTest::newRow("ordem de retorno") << semQuarteio + "UPDATE zenta_pcp.tabela_pcp SET operacao = 'R'" << "P"
                                          << QList<int>{9002} << false;
        // The same tables as R1 and the same sale; only the movement form differs, "S" instead of
        // "P", and that is enough to let the box through.
        QTest::newRow("produto movimentado 'S'") << semQuarteio << "S" << QList<int>{9002} << false;
        QTest::newRow("caixa de item da tabela, sem quarteio")
            << semQuarteio + "UPDATE zenta_pcp.lote_entrada SET id_item_tabela_pcp = 1 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << "P"
            << QList<int>{9002} << false;
        // The reception is inserted before its item, and the item before the box points to it, so
        // each reference finds its target. ON CONFLICT DO NOTHING lets the row run again when key
        // 990 is left from an earlier run.
        QTest::newRow("caixa de recepção, sem quarteio")
            << semQuarteio + "INSERT INTO zenta_ven.recepcao_produto (id_recepcao_produto) VALUES (990) ON CONFLICT DO NOTHING;"
                             "INSERT INTO zenta_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto)"
                             " VALUES (990, 990) ON CONFLICT DO NOTHING;"
                             "UPDATE zenta_pcp.lote_entrada SET id_item_recepcao_produto = 990 WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')"
            << "P" << QList<int>{9002} << false;
        // With sale 0 no destination asks anything of the carcass, so not finding it is no
        // refusal. The same deletion with sale 9002 gives R1.
        QTest::newRow("sem exigência: carcaça desconhecida não é R1") << semQuarteio << "P" << QList<int>{0} << false;
        // With two destinations the pH must satisfy both, so the highest minimum and the lowest
        // limit count: 5.5 to 6.0 and 5.8 to 6.2 leave 5.8 to 6.0. The carcass at 6.0 sits on the
        // upper limit and passes. Chronology is switched off for destination 3 so that only the pH
        // decides.
        QTest::newRow("UE e Chile: janela cruzada, pH no limite")
            << "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0 WHERE id_destino_abate = 2;"
               "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.8, limite_ph_maturado = 6.2,"
               "       exigencia_cronologia = 0 WHERE id_destino_abate = 3;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 6.0"
            << "P" << QList<int>{9002, 9003} << true;
    }

    void passa()
    {
        QFETCH(QString, preparo);
        QFETCH(QString, forma);
        QFETCH(QList<int>, vendas);
        QFETCH(bool, ue);
        // The order matters: sales items first, then the row's SQL, then releLista(), so that what
        // the screen reloads already reflects the row. The form and the UE flag are set last, just
        // before the check reads them.
        itensDaTela(vendas);
        if (!preparo.isEmpty())
            admin(preparo);
        releLista();
        tela().estado.vFormaMovimentacao = forma;
        tela().estado.habilitadoUE = ue;
        leCaixa(caixa1);
        QVERIFY(destino().ValidarExigenciasDestino("1"));
        // A true result is not enough: a check that passes must also have shown no message and
        // left the error flag down.
        QCOMPARE(mostradas(), QStringList());
        QVERIFY(!tela().estado.v_erro);
    }

    // Each refusal, with its message, font and sound, spoiling one thing of the fixture.
    void recusa_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<QList<int>>("vendas");
        QTest::addColumn<bool>("ue");
        // The carcass's highest age in months, given to leCaixa() beside a fixed lowest of 24.
        // With 30 the messages read "24 - 30".
        QTest::addColumn<int>("mesesMaximo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("fonte");
        // Whether the refusal sounds beyond the message window's own sound. recusa() adds sounds
        // and beeps and takes one off: the window alone gives 1 - 1 = 0, so false; one extra beep
        // gives 2 - 1 = 1, so true.
        QTest::addColumn<bool>("som");
        // This list is the sales item, not the "ue" column. In a row reading "ue << false", the
        // list fills vendas and the bool after it fills the UE flag.
        const QList<int> ue{9002};
        // The order's slaughter date in the demo is yesterday, and the R7 rows move the carcass to
        // current_date - 2. These texts are fixed when the rows are built, before init() runs for
        // them, as are ordemTela and registro1, which must already hold their values here.
        const QString ontem = QDate::currentDate().addDays(-1).toString("dd/MM/yyyy");
        const QString anteontem = QDate::currentDate().addDays(-2).toString("dd/MM/yyyy");
        QTest::newRow("R1 sem registro de abate")
            << "DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')" << ue << false << 30
            << "A etiqueta lida não foi gerada pela pesagem de Quarteio!\rNão é possível obter dados necessários para "
               "validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\rEsta etiqueta "
               "não pode ser lida nesta O.P.!"
            << 16 << true;
        QTest::newRow("R2 lote desclassificado")
            << "INSERT INTO zenta_pec.lote_abate_desclassificado VALUES (1, 2, 'TUBERCULOSE')" << ue << false << 30
            << "Operação não permitida!\rEsta carcaça pertence a um lote desclassificado para o Mercado de Destino UE!" << 18
            << false;
        // No origin is registered at all for the destination, which is a different refusal from
        // R4, where the origins exist but are not permitted. This is also the one row that expects
        // erroEtqGancheira.
        QTest::newRow("R3 procedências não parametrizadas")
            << "DELETE FROM zenta_pec.destino_abate_procedencia WHERE id_destino_abate = 2" << ue << true << 30
            << "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.\r"
               "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!"
            << 18 << false;
        QTest::newRow("R4 procedência não permitida")
            << "UPDATE zenta_pec.destino_abate_procedencia SET permitir = 0 WHERE id_destino_abate = 2" << ue << true << 30
            << "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"BR-UE\" - "
               "BRASIL - LISTA TRACES"
            << 18 << false;
        // Only the box's origin changes, and the message turns from "BR-UE" to "BR": an origin
        // written on the box is the one judged.
        QTest::newRow("R4 procedência da caixa")
            << "UPDATE zenta_pcp.lote_entrada SET procedencia = '11' WHERE numero_caixa = '00000001001'" << ue << true << 30
            << "O Mercado Destino \"UE\" - UNIÃO EUROPEIA da O.V. não permite carcaças habilitada para \"BR\" - "
               "BRASIL - NÃO HABILITADO"
            << 18 << false;
        // The permitted classes are a list split by semicolons, and a repeated entry does no harm.
        // The carcass's side A is "V", which "A;B;A" does not contain.
        QTest::newRow("R5 classificação Chile")
            << "UPDATE zenta_pec.destino_abate_procedencia SET exige_classificacao_chile = 1,"
               " classificacoes_permitidas = 'A;B;A' WHERE id_destino_abate = 2"
            << ue << false << 30 << "O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"V\""
            << 18 << false;
        QTest::newRow("R6 ordem sem data de abate")
            << QStringLiteral("UPDATE zenta_pcp.ordem_producao SET data_abate = NULL WHERE id_ordem_producao = %1").arg(ordemTela)
            << ue << false << 30
            << "Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "
               "\"Lote Matéria-Prima\"."
            << 20 << true;
        QTest::newRow("R7 datas diferentes, ordem de venda")
            << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 2" << ue << false << 30
            << "A data de abate da ordem de produção (" + ontem + ") não é a mesma do abate da carcaça (" + anteontem +
                   "). \rE o destino informado na Ordem de Venda exige que essas datas sejam iguais!"
            << 20 << true;
        // Sale 0 brings in destination 1, which must first be told to demand equal dates. The
        // message then names "M.I." instead of the sales order.
        QTest::newRow("R7 datas diferentes, mercado interno")
            << "UPDATE zenta_pec.registro_abate SET data_abate = current_date - 2;"
               "UPDATE zenta_pec.destino_abate SET data_abate = 1 WHERE id_destino_abate = 1"
            << QList<int>{0} << false << 30
            << "A data de abate da ordem de produção (" + ontem + ") não é a mesma do abate da carcaça (" + anteontem +
                   "). \rE o destino M.I. exige que essas datas sejam iguais!"
            << 20 << true;
        QTest::newRow("R8 sem leitura de pH")
            << "DELETE FROM zenta_pec.historico_abertura_camara_item WHERE id_registro_abate = " + registro1 << ue << false
            << 30 << "PH não informado para esta Carcaça!\rData Abate: " + ontem + "\rSequência: 1" << 22 << true;
        // For a matured chamber the window is 5.4 to 6.2, so 6.3 falls just above it.
        QTest::newRow("R9 pH fora da janela de maturada")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 6.3" << ue << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 6.3\rPH Mercado Destino = 5.4 a 6.2" << 22 << true;
        // An unmatured chamber switches to the window 5.5 to 5.9. The value 5.45 would have passed
        // the matured window of 5.4 to 6.2, so the row proves which of the two is used. The pH
        // message is the only one expected, although R12 also refuses such a chamber.
        QTest::newRow("R9 pH abaixo, janela de não maturada")
            << "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.45"
            << ue << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.45\rPH Mercado Destino = 5.5 a 5.9" << 22 << true;
        // The crossed window is again 5.8 to 6.0. At 5.79 the carcass suits destination 2 but not
        // destination 3, so one failing destination refuses it. The limit is written "6", without
        // a trailing zero.
        QTest::newRow("R9 janelas cruzadas de dois destinos")
            << "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.5, limite_ph_maturado = 6.0 WHERE id_destino_abate = 2;"
               "UPDATE zenta_pec.destino_abate SET minimo_ph_maturado = 5.8, limite_ph_maturado = 6.2,"
               "       exigencia_cronologia = 0 WHERE id_destino_abate = 3;"
               "UPDATE zenta_pec.historico_abertura_camara_item SET valor_ph = 5.79"
            << QList<int>{9002, 9003} << true << 30
            << "Esta carcaça não está classificada por PH!\rPH Carcaça = 5.79\rPH Mercado Destino = 5.8 a 6" << 22 << true;
        QTest::newRow("R10 modelo S/B exige EX")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET resultado_classificacao = 'NR'" << ue << false << 30
            << "Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de PH. \rE o destino informado na "
               "Ordem de Venda exige que o PH seja verificado.!!"
            << 20 << true;
        // Model "N" is the looser one: it accepts "EX" and "NR", so it takes "NE" to be refused.
        // Under the destination's unchanged model, "NR" is already refused, as R10 shows.
        QTest::newRow("R11 modelo N recusa NE")
            << "UPDATE zenta_pec.historico_abertura_camara_item SET resultado_classificacao = 'NE';"
               "UPDATE zenta_pec.destino_abate SET modelo_rastreabilidade = 'N' WHERE id_destino_abate = 2"
            << ue << false << 30
            << "Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não Exportável na Digitação de PH. "
               "\rE o destino informado na Ordem de Venda exige que o PH seja verificado.!!"
            << 20 << true;
        QTest::newRow("R12 câmara não maturada")
            << "UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0" << ue << false << 30
            << "A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!" << 22 << true;
        // The interval is counted in whole hours, cut and not rounded: 23 hours 59 minutes counts
        // as 23, which is below 24.
        QTest::newRow("R13 maturação curta")
            << "UPDATE zenta_pec.historico_abertura_camara SET data_abertura_camara = data_fechamento_camara + interval '23 hours 59 minutes'"
            << ue << false << 30
            << "A quantidade de tempo de maturação - 24 hora(s) -  é maior que o intervalo entre o fechamento e a abertura "
               "da câmara (03 - MATURAÇÃO) - 23 hora(s) -. \rE o destino informado na Ordem de Venda exige que seja maior ou "
               "igual.!!"
            << 20 << true;
        // Four anomalies give only two reasons in the message. Anomaly 31 is recorded for "AB" and
        // again for "B" but is named once, and anomaly 40 adds no reason until a destination lists
        // it, as the next row does.
        QTest::newRow("R14 carcaça desclassificada")
            << "INSERT INTO zenta_pec.historico_anomalia VALUES (1, " + registro1 + ", 31, 'AB', NULL), (2, " + registro1 +
                   ", 32, 'A', NULL), (3, " + registro1 + ", 40, 'A', NULL), (4, " + registro1 + ", 31, 'B', NULL)"
            << ue << false << 30
            << "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino UE\rMotivo(s) :ABSCESSO , CONTUSÃO"
            << 18 << false;
        // Anomaly 40 is listed as disqualifying only for destination 1, yet the order sells only
        // to export: a carcass barred from the internal market is refused there too. The deletion
        // first frees key 90, so the insertion can be repeated.
        QTest::newRow("R14 desclassificada para o mercado interno, ordem só de exportação")
            << "DELETE FROM zenta_pec.destino_abate_motivo WHERE id_destino_abate_motivo >= 90;"
               "INSERT INTO zenta_pec.destino_abate_motivo (id_destino_abate_motivo, id_destino_abate, id_anomalia,"
               " motivo_desclassificacao, desclassifica) VALUES (90, 1, 40, 'TUBERCULOSE', 1);"
               "INSERT INTO zenta_pec.historico_anomalia VALUES (1, " + registro1 + ", 40, 'A', NULL)"
            << ue << false << 30 << "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino MI\rMotivo(s) :TUBERCULOSE"
            << 18 << false;
        // The carcass runs from 24 to 30 months and the minimum rises to 25, so its lower end
        // falls out of range. The next row fails at the upper end instead, 36 against a limit of
        // 30.
        QTest::newRow("R15 cronologia fora da faixa")
            << "UPDATE zenta_pec.destino_abate SET mes_minino_cronologia = 25 WHERE id_destino_abate = 2" << ue << false << 30
            << "Esta carcaça possui uma cronologia(24 - 30) não válida para o Destino da Ordem de Venda que prevê Cronologia "
               "de \"25 à 30\". \rO destino informado na Ordem de Venda exige que a Cronologia seja válida!!"
            << 18 << true;
        QTest::newRow("R15 animal mais velho")
            << "" << ue << false << 36
            << "Esta carcaça possui uma cronologia(24 - 36) não válida para o Destino da Ordem de Venda que prevê Cronologia "
               "de \"0 à 30\". \rO destino informado na Ordem de Venda exige que a Cronologia seja válida!!"
            << 18 << true;
    }

    void recusa()
    {
        QFETCH(QString, preparo);
        QFETCH(QList<int>, vendas);
        QFETCH(bool, ue);
        QFETCH(int, mesesMaximo);
        QFETCH(QString, mensagem);
        QFETCH(int, fonte);
        QFETCH(bool, som);
        itensDaTela(vendas);
        if (!preparo.isEmpty())
            admin(preparo);
        releLista();
        tela().estado.habilitadoUE = ue;
        // Set so that a refusal happens while a hook label is being read; the last check then
        // tells which refusal also raises that reading's own error flag.
        tela().estado.lendo_gancheira = true;
        leCaixa(caixa1, 24, mesesMaximo);
        QVERIFY(!destino().ValidarExigenciasDestino("1"));
        // The whole list is compared, so a refusal must show exactly one message: the check stops
        // at the first requirement that fails.
        QCOMPARE(mostradas(), QStringList{mensagem});
        const auto& r = interacao->registros.first();
        QCOMPARE(r.fonte, fonte);
        QVERIFY(r.linhas);
        QVERIFY(!r.botaoSim && !r.botaoNao);
        // the message window's own sound aside
        QCOMPARE(interacao->sons.size() + interacao->bipes - 1 > 0, som);
        QVERIFY(tela().estado.v_erro);
        // Comparing with a QByteArray compares the text and not the pointers. The expectation
        // hangs on the row's name, so renaming the R3 row means changing it here as well.
        QCOMPARE(tela().estado.erroEtqGancheira, QTest::currentDataTag() == QByteArray("R3 procedências não parametrizadas"));
        // These beeps have been judged, so they are cleared and cannot count towards anything
        // after this row. A failed comparison above returns before reaching this line.
        interacao->bipes = 0;
    }

    // A refusal with the keyboard reader ticked in a reader mode re-arms it.
    void recusaRearmaLeitor()
    {
        admin("DELETE FROM zenta_pcp.quarteio WHERE id_lote_entrada = (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000001001')");
        // Blocks the group's signals, so choosing the mode does not set off what the screen has
        // connected to them. Both blockers last until the end of the function and so cover the
        // restoring lines too.
        QSignalBlocker modo(tela().cxRadioGroup1);
        tela().cxRadioGroup1->button(feLeitorBalanca)->setChecked(true);
        tela().estado.parametroPeriferico.TipoLeitor = QStringLiteral("L");
        auto* caixa = abertura->w<QCheckBox>("CheckBox2");
        QSignalBlocker bloqueio(caixa);
        caixa->setChecked(true);
        // Lowered first, so that finding it raised afterwards can only come from the box reading
        // or the refusal.
        tela().estado.erroUSB = false;
        leCaixa(caixa1);
        QVERIFY(!destino().ValidarExigenciasDestino("1"));
        QVERIFY(tela().estado.erroUSB);
        caixa->setChecked(false);
        tela().cxRadioGroup1->button(feBalanca)->setChecked(true);
    }

    // The label's keys replace the screen's; side B reads its own classification.
    void validaEtiqueta()
    {
        // Only class "V" is permitted and side B is made "X", while side A keeps its "V". The same
        // carcass must therefore pass on one side and fail on the other.
        admin("UPDATE zenta_pec.destino_abate_procedencia SET exige_classificacao_chile = 1,"
              " classificacoes_permitidas = 'V' WHERE id_destino_abate = 2;"
              "UPDATE zenta_pec.registro_abate SET classificacao_chile_b = 'X'");
        leCaixa(caixa1);
        QVERIFY(destino().ValidarExigenciasDestinoEtiqueta(caixa1, 0, "1", 0));
        // The call gave only the label, the side and zeros, so these keys were found by way of the
        // box.
        QCOMPARE(tela().leitura.id_registro_abate, registro1.toDouble());
        QCOMPARE(tela().leitura.id_carcaca_pesagem, 5001.0);
        // A longer label: the box number sits behind two leading characters and is followed by
        // nine more digits. The last comparison of this case shows that the number was cut out of
        // it correctly, even though side "2" is refused.
        QVERIFY(!destino().ValidarExigenciasDestinoEtiqueta("01" + caixa1 + "123456789", 0, "2", 0));
        QCOMPARE(mostradas(), QStringList{"O Mercado Destino \"UNIÃO EUROPEIA\" da O.V. não permite a Classificação Chile \"X\""});
        QCOMPARE(tela().leitura.caixa("NUMERO_CAIXA").asString(), caixa1);
    }

    // The carcass found through the box's quartering is the screen's, which
    // the weighing records; a carcass label whose reading found the carcass
    // is checked at recording with that carcass (the piece binds none).
    void carcacaNaTela()
    {
        leCaixa(caixa1);
        QVERIFY(destino().ValidarExigenciasDestino("1"));
        QCOMPARE(tela().estado.id_registro_abate, registro1.toDouble());
        QCOMPARE(tela().estado.id_carcaca_pesagem, 5001.0);

        // Starts the order without pieces, so that the count at the end sees only the one recorded
        // here.
        admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + QString::number(ordemTela));
        leCaixa(caixa1);
        // Puts the carcass on the reading itself, as a carcass label would. The piece below
        // carries the slaughter record but no carcass key, so the check has to take the carcass
        // from here.
        tela().leitura.defineCarcaca(registro1.toDouble(), 5001);
        ParametrosGravacao p = pecaDaOrdem("R0" + registro1 + "11");
        p.ID_REGISTRO_ABATE = registro1.toDouble();
        QVERIFY2(destino().GravarComExigenciasDestino(p), qPrintable(mostradas().join('|')));
        // Counts by slaughter record and not by order, so a piece of another order on the same
        // record would count as well; the demo must hold none.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_registro_abate = " + registro1), 1);
    }

    // A piece is recorded only when its label passes.
    void gravaComExigencias()
    {
        admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + QString::number(ordemTela));
        // A function and not one shared piece, so the second attempt gets its own key and number.
        auto peca = [&] { return pecaDaOrdem(caixa1); };
        const QString contagem = "SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " +
                                 QString::number(ordemTela);
        admin("UPDATE zenta_pec.historico_abertura_camara SET maturacao = 0");
        leCaixa(caixa1);
        // The refusal must come before the insertion: the result is false, no row exists and the
        // error flag is up.
        QVERIFY(!destino().GravarComExigenciasDestino(peca()));
        QCOMPARE(contar(contagem), 0);
        QVERIFY(tela().estado.v_erro);
        // The table is corrected without reloading the list, so the second attempt passes only if
        // the check reads the chamber again.
        admin("UPDATE zenta_pec.historico_abertura_camara SET maturacao = 1");
        leCaixa(caixa1);
        QVERIFY(destino().GravarComExigenciasDestino(peca()));
        QCOMPARE(contar(contagem), 1);
        // The flag was up after the first attempt and nothing in this case lowers it directly; the
        // new reading or the successful recording has to.
        QVERIFY(!tela().estado.v_erro);
    }
};

// Supplies a main() with a QApplication, which the screen's widgets need. The .moc file is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TstExigenciasDestino)
#include "tst_exigencias_destino.moc"
