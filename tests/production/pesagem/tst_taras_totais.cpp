// The weighing screen's tares and running totals on the demo plant: the
// screen is opened once on the list's first order of today (beef line,
// picanha 1001, scale mode); each case arranges the rows it needs.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/TNumEdit.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QAbstractItemModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

// The tests share one list window, one weighing screen and one database, all built in
// initTestCase, so whatever a case leaves in a field or a table is what the next one starts from.
// init() resets just the recorded messages and sounds, the error flag and the mode. A case that
// changes tares, the product or company parameters therefore has to put back what later cases
// count on. The cases call the screen's handlers directly or send keys, then read the result from
// the labels, the state object or the database.
class TstTarasTotais : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<InteracaoTeste> interacao;
    std::unique_ptr<TF_PesagemDesossa> lista;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    double ordem = 0;   // the screen's order
    double tabela = 0;  // its production table
    // Incremented before use, so the first row gets 900001, and after an insert it still holds the
    // id of the row just written; sugereRecipiente relies on that. It isn't wound back when
    // weighings are deleted, so an id is not used twice in a run.
    int proximoId = 900000;

    // Looks a widget up by object name and exact kind of widget. A name that exists with another
    // type is also a miss, and a miss aborts the whole run, which is why callers use the result
    // without a null check.
    template <class T>
    T* campo(const char* nome)
    {
        T* w = tela->findChild<T*>(QLatin1String(nome));
        if (!w)
            qFatal("no widget %s", nome);
        return w;
    }
    QString texto(const char* label) { return campo<QLabel>(label)->text(); }

    // Writes one weighing straight into the table, dated now, bypassing the screen. The product is
    // copied from the order by the SELECT, so an order id that doesn't exist inserts nothing and
    // raises no error. The weight and location are pasted in as SQL text: the weight needs a
    // decimal point ("10.5") and the location is a number or the word NULL.
    void inserePesagem(double idOrdem, int numero, const QString& peso, const QString& local = QStringLiteral("NULL"))
    {
        banco->admin(QStringLiteral(
                         "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                         " sequencial_produto, data_movimento, id_local_producao)"
                         " SELECT %1, %2, %3, o.id_ordem_producao, o.sequencial_produto, localtimestamp(0), %4"
                         "   FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao = %5")
                         .arg(++proximoId)
                         .arg(numero)
                         .arg(peso, local)
                         .arg(idOrdem, 0, 'f', 0));
    }
    // The argument goes inside IN (...), so it may be one id, a comma-separated list or a SELECT.
    // Order matters: the boxes are found through the weighings, so they are restored to stock
    // before those weighings are deleted; the other way round the subquery would find none.
    void limpaPesagens(const QString& ordens)
    {
        banco->admin(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa_log WHERE id_ordem_producao IN (%1)").arg(ordens));
        // The boxes those weighings consumed go back to stock with them.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL,"
                                    " usuario_cancelamento = NULL WHERE id_lote_entrada IN (SELECT id_lote_entrada"
                                    " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao IN (%1));"
                                    "DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao IN (%1)")
                         .arg(ordens));
    }
    // Ids are held as doubles. Format 'f' with 0 decimals keeps every digit, whereas the default
    // format would turn 1234567 into 1.23457e+06 and match no row.
    QString ordemDaTabela() const { return QStringLiteral("%1").arg(ordem, 0, 'f', 0); }
    // Returns the text of a query, not a list of ids; it is run wherever it is pasted, so it sees
    // the orders the table has at that moment.
    QString ordensDaTabela() const
    {
        return QStringLiteral("SELECT id_ordem_producao FROM zenta_pcp.ordem_producao WHERE id_tabela_pcp = %1")
            .arg(tabela, 0, 'f', 0);
    }
    // Only the scale mode's rules, without the mode change's own handling.
    void modoSemAplicar(int modo)
    {
        // Blocks the button group's signals until the end of the function, so the button becomes
        // checked while handlers connected to the group don't run. Panels that depend on the mode
        // keep their old state until something recomputes them, for example produto().
        QSignalBlocker bloqueio(tela->cxRadioGroup1);
        tela->cxRadioGroup1->button(modo)->setChecked(true);
    }
    // setText doesn't count as the operator leaving the field, so the tare panels are recomputed
    // by an explicit call. The mode must already be the wanted one, because it helps decide which
    // panel appears.
    void produto(const QString& codigo)
    {
        campo<QLineEdit>("Edit3")->setText(codigo);
        tela->taras.AtualizaPaineisTara();
    }

private slots:
    // Runs once before the cases. If a check here fails, Qt Test skips them all, so none runs
    // without an order on the screen.
    void initTestCase()
    {
        // Set before the database and the windows are created, so the terminal name is in the
        // environment for anything that reads it while they are being built.
        qputenv("ClientName", "DESOSSA01");
        banco = std::make_unique<BancoTeste>();
        interacao = std::make_unique<InteracaoTeste>();
        lista = std::make_unique<TF_PesagemDesossa>();
        lista->show();
        QVERIFY(lista->lista().temOrdem());
        QCOMPARE(lista->lista().ordem(QStringLiteral("CODIGO_PRODUTO")).asString(), QString("1001"));
        // The screen is given a pointer to the list, so the list has to be created first and
        // destroyed after it.
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(lista.get());
        tela->show();
        ordem = tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        tabela = tela->ordem.ordemAtual(QStringLiteral("ID_TABELA_PCP")).asFloat();
        // An id of zero would make the later updates and deletes match no rows, and the cases
        // would fail far from the cause.
        QVERIFY(ordem > 0);
    }
    // Tears down in reverse order of creation: the screen before the list it points to. The audit
    // needs the database, so it runs once the windows are gone and before the connection is
    // released.
    void cleanupTestCase()
    {
        tela.reset();
        lista.reset();
        interacao.reset();
        auditoria::verificar(*banco);
        banco.reset();
    }
    // Runs before every case and before each data row. Several cases compare the complete list of
    // messages, so leftovers from the previous one would break them. The error flag is cleared
    // because taraNegativa ends with it set.
    void init()
    {
        interacao->registros.clear();
        interacao->sons.clear();
        tela->estado.v_erro = false;
        modoSemAplicar(feBalanca);
    }

    // The gap in 1, 2, 7 separates the two possible rules: highest plus one gives 8, while
    // counting rows would give 4 and filling gaps would give 3.
    void numeracao_data()
    {
        QTest::addColumn<QList<int>>("numeros");
        QTest::addColumn<double>("proximo");
        QTest::newRow("sem pesagens") << QList<int>{} << 1.0;
        QTest::newRow("1, 2, 7") << QList<int>{1, 2, 7} << 8.0;
    }
    // Numbers run per order: the highest number of the order plus one.
    void numeracao()
    {
        QFETCH(QList<int>, numeros);
        QFETCH(double, proximo);
        limpaPesagens(ordemDaTabela());
        for (int n : numeros)
            inserePesagem(ordem, n, QStringLiteral("10"));
        QCOMPARE(tela->taras.AtualizaNumeroCarcaca(), proximo);
        QCOMPARE(tela->estado.numero_carcaca, proximo);
        // The number reaches the Edit1 field from the state value just computed; limpaDados shows
        // the same copy with an arbitrary 42.
        tela->taras.LimpaDados();
        QCOMPARE(campo<TNumEdit>("Edit1")->Value(), proximo);
    }

    // Two rods of 0.5 on a 1.2 container: 2.2, and the trolley and hook-rack tares cleared.
    void recipienteComVaras()
    {
        // A trolley tare is put in beforehand so that the zero expected further down proves that
        // it was cleared, not that it had been empty all along.
        campo<TNumEdit>("NumEdit1")->setValue(3.3);
        produto(QStringLiteral("1011"));
        QVERIFY(campo<QFrame>("pnlRecipienteIndustrial")->isVisibleTo(tela.get()));
        QVERIFY(!campo<QFrame>("pnlTaraGancheira")->isVisibleTo(tela.get()));
        auto* recipiente = campo<QComboBox>("cmbRecipienteIndustrial");
        // An unknown name gives index -1, which deselects the combo; the tare checks below would
        // then fail.
        recipiente->setCurrentIndex(recipiente->findText(QStringLiteral("BANDEJA INOX")));
        // Choosing an index in code is not the operator closing the drop-down, so the handler is
        // called by hand. The same goes for leaving the rods field below.
        tela->taras.cmbRecipienteIndustrialCloseUp();
        campo<TNumEdit>("edtVaras")->setValue(2);
        tela->taras.edtVarasExit();
        // The container weighs 1.2 and the rods 2 x 0.5 = 1.0, which makes 2.2. Label19 shows the
        // same total as a deduction, with the minus sign.
        QCOMPARE(texto("lblTaraCarrinho"), QString("1.200"));
        QCOMPARE(texto("lblTaraVara"), QString("1.000"));
        QCOMPARE(texto("lblTaraTotalRecipiente"), QString("2.200"));
        QCOMPARE(texto("Label19"), QString("-2.200"));
        QCOMPARE(campo<TNumEdit>("NumEdit1")->Value(), 0.0);
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->Value(), 0.0);
        QVERIFY(qAbs(tela->taras.TaraTotal() - 2.2) < 1e-9);

        // In "Leitor" the same product shows the hook-rack tare panel.
        modoSemAplicar(feLeitor);
        // The mode was changed without its handling, so the product is entered again to make the
        // panels follow it. The container total must drop to zero along with its panel, or the 2.2
        // would still be deducted.
        produto(QStringLiteral("1011"));
        QVERIFY(!campo<QFrame>("pnlRecipienteIndustrial")->isVisibleTo(tela.get()));
        QVERIFY(campo<QFrame>("pnlTaraGancheira")->isVisibleTo(tela.get()));
        QCOMPARE(tela->estado.vTaraTotalRecipiente, 0.0);
        // Product 1001 takes no container, so the cases that follow start without one.
        produto(QStringLiteral("1001"));
    }

    // The container and rods of the product's newest weighing of today on the line are suggested.
    void sugereRecipiente()
    {
        // The parentheses let the same text serve both as a query to run and as a value inside
        // another statement.
        const QString costela = QStringLiteral("(SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o"
                                               "   JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                                               "  WHERE o.id_tabela_pcp = %1 AND p.codigo_produto = '1011')")
                                    .arg(tabela, 0, 'f', 0);
        const double idCostela = double(contar(costela));
        QVERIFY(idCostela > 0);
        inserePesagem(idCostela, 900, QStringLiteral("30"));
        // proximoId is still the id of the weighing inserted just above, so this gives that row
        // container 2 and three rods.
        banco->admin(QStringLiteral("UPDATE zenta_pec.pesagem_desossa SET id_recipiente_industrial = 2, qtde_vara = 3"
                                    " WHERE id_pesagem_desossa = %1").arg(proximoId));
        produto(QStringLiteral("1011"));
        QCOMPARE(campo<QComboBox>("cmbRecipienteIndustrial")->currentText(), QString("CAIXA PLÁSTICA 60L"));
        QCOMPARE(campo<TNumEdit>("edtVaras")->Value(), 3.0);
        // With rods at 0.5 each, three make 1.5; the remaining 2.8 is the container's own tare.
        QCOMPARE(texto("lblTaraTotalRecipiente"), QString("4.300"));
        // The suggestion comes from stored weighings, so the row is removed before any later case
        // enters 1011 again.
        limpaPesagens(QString::number(idCostela, 'f', 0));
        produto(QStringLiteral("1001"));
        QCOMPARE(tela->estado.vTaraTotalRecipiente, 0.0);
    }

    // A company that fixes the tares: the fields take its values and are closed;
    // F8 and F9 by key say that the tare is fixed.
    void taraFixa()
    {
        // Changes the parameters of company 1 in the database. The screen doesn't notice until
        // CarregaTaraParametros is called, so each change is followed by that call.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametros SET tara_fixa_desossa = 1, tara_carretilha = 2.5,"
                                    " tara_gancheira = 1.5 WHERE codigo_empresa = 1"));
        tela->taras.CarregaTaraParametros();
        QVERIFY(tela->estado.tara_fixa);
        QCOMPARE(campo<TNumEdit>("NumEdit1")->Value(), 2.5);
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->Value(), 1.5);
        QVERIFY(!campo<TNumEdit>("NumEdit1")->isEnabled());
        QVERIFY(!campo<TNumEdit>("edtTaraGancheira")->isEnabled());
        QCOMPARE(tela->estado.tara_carretilha_produto, 2.5);
        QCOMPARE(tela->estado.tara_gancheira_produto, 1.5);
        QCOMPARE(tela->taras.LeParametroPCP(QStringLiteral("TARA_GANCHEIRA")), 1.5);
        // The argument has to be a plain column name. Pasted as it stands into a SELECT, this text
        // would read the column and comment out the rest, giving 1.5; the expected 0.0 shows that
        // it is not used that way.
        QCOMPARE(tela->taras.LeParametroPCP(QStringLiteral("TARA_GANCHEIRA FROM ZENTA_PCP.PARAMETROS --")), 0.0);

        // The two keys differ when the tare is fixed. F9 just shows its message, while F8 also
        // ticks the hook rack with the fixed 1.5 and unticks it when pressed again.
        QTest::keyClick(tela.get(), Qt::Key_F9);
        QCOMPARE(interacao->textos(), QStringList{TarasTotais::MsgTaraCarretilhaFixa()});
        interacao->registros.clear();
        QTest::keyClick(tela.get(), Qt::Key_F8);
        QVERIFY(campo<QCheckBox>("cbGancheira")->isChecked());
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->Value(), 1.5);
        QCOMPARE(interacao->textos(), QStringList{TarasTotais::MsgTaraGancheiraFixa()});
        QTest::keyClick(tela.get(), Qt::Key_F8);
        QVERIFY(!campo<QCheckBox>("cbGancheira")->isChecked());

        // Just the flag is switched off; the company's 2.5 stays in the row. The 3.3 surviving the
        // reload shows that the stored values are ignored when the tares are not fixed.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametros SET tara_fixa_desossa = 0 WHERE codigo_empresa = 1"));
        campo<TNumEdit>("NumEdit1")->setValue(3.3);
        tela->taras.CarregaTaraParametros();
        QVERIFY(!tela->estado.tara_fixa);
        QCOMPARE(campo<TNumEdit>("NumEdit1")->Value(), 3.3);
        QVERIFY(campo<TNumEdit>("NumEdit1")->isEnabled());
        // The second F8 above may have left messages, so the record is emptied to make the silence
        // of F9 meaningful.
        interacao->registros.clear();
        QTest::keyClick(tela.get(), Qt::Key_F9);
        QVERIFY(interacao->registros.isEmpty());
    }

    // Each row pairs a field with its own message; the field name also decides which exit handler
    // the test calls.
    void taraNegativa_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("carretilha") << "NumEdit1" << TarasTotais::MsgTaraCarretilhaNegativa();
        QTest::newRow("gancheira") << "edtTaraGancheira" << TarasTotais::MsgTaraGancheiraNegativa();
    }
    // A negative tare is refused in the large message window and stops the flow.
    void taraNegativa()
    {
        QFETCH(QString, nome);
        QFETCH(QString, mensagem);
        auto* tara = campo<TNumEdit>(nome.toLatin1());
        tara->setValue(-1);
        // A marker in the net weight label: if the handler went on to compute the net after
        // refusing the tare, this text would be overwritten.
        campo<QLabel>("Label22")->setText(QStringLiteral("antes"));
        nome == u"NumEdit1" ? tela->taras.NumEdit1Exit() : tela->taras.edtTaraGancheiraExit();
        QVERIFY(tela->estado.v_erro);
        // Exactly one message is expected, so a refusal must not be followed by a second window.
        // The message has to offer OK alone, leaving the operator no way to accept the value.
        QCOMPARE(interacao->registros.size(), 1);
        const auto& r = interacao->registros.first();
        QCOMPARE(int(r.tipo), int(InteracaoTeste::Tipo::Mensagem));
        QCOMPARE(r.texto, mensagem);
        QCOMPARE(r.fonte, 20);
        QVERIFY(r.botaoOk && !r.botaoSim && !r.botaoNao);
        QVERIFY(interacao->sons.contains(Interacao::Som::Erro));
        QCOMPARE(texto("Label22"), QString("antes"));
        // init() clears the error flag but not the field, and a tare of -1 would upset the totals
        // of the following cases.
        tara->setValue(0);
    }

    // Net = gross - total tare; the tare shows with a minus sign.
    void liquidoETara()
    {
        // Total tare is 3.3 + 1.5 + 0.25 = 5.05, and 12.345 - 5.05 = 7.295. The gross weight is
        // read from the text of Label8, so setting the label stands for a reading from the scale.
        produto(QStringLiteral("1001"));
        campo<QCheckBox>("cbGancheira")->setChecked(true);
        campo<TNumEdit>("NumEdit1")->setValue(3.3);
        campo<TNumEdit>("edtTaraGancheira")->setValue(1.5);
        campo<TNumEdit>("edtTaraBalancim")->setValue(0.25);
        campo<QLabel>("Label8")->setText(QStringLiteral("12.345"));
        tela->taras.NumEdit1Exit();
        QVERIFY(!tela->estado.v_erro);
        QCOMPARE(texto("Label19"), QString("-5.050"));
        QCOMPARE(texto("Label22"), QString("7.295"));
        // Leaving the second field gives the same net but in the zero-padded form, and the Edit2
        // weight field is checked as well, as a number.
        tela->taras.edtTaraGancheiraExit();
        QCOMPARE(texto("Label22"), QString("0007.295"));
        QCOMPARE(campo<TNumEdit>("Edit2")->Value(), 7.295);
        // The beam tare, the tick and the gross weight are put back because the next case expects
        // the trolley to be the sole tare.
        campo<TNumEdit>("edtTaraBalancim")->setValue(0);
        campo<QCheckBox>("cbGancheira")->setChecked(false);
        campo<QLabel>("Label8")->setText(QStringLiteral("0.0"));
    }

    // No tare shows as "0.000", never "-0.000"; with the scale turned off the
    // net of the empty scale is less the tare, in red only when there is one.
    void taraZeroSemSinal_data()
    {
        // Showing the tare means negating it, and a floating-point zero negated is -0.0, which
        // would print as "-0.000"; the first row covers that.
        QTest::addColumn<double>("carretilha");
        QTest::addColumn<QString>("tara");
        QTest::addColumn<bool>("vermelho");
        QTest::newRow("sem tara") << 0.0 << "0.000" << false;
        QTest::newRow("carretilha") << 3.3 << "-3.300" << true;
    }
    void taraZeroSemSinal()
    {
        QFETCH(double, carretilha);
        QFETCH(QString, tara);
        QFETCH(bool, vermelho);
        produto(QStringLiteral("1001"));
        campo<TNumEdit>("NumEdit1")->setValue(carretilha);
        // Holds just when the hook rack, beam and container add nothing, so it also catches a tare
        // left behind by an earlier case.
        QCOMPARE(tela->taras.TaraTotal(), carretilha);
        tela->taras.MostraTaraTotal();
        QCOMPARE(texto("Label19"), tara);
        // With the scale off the gross is zero, so the net equals the negated tare: 0 - 3.3 gives
        // "-3.300" in red, and no tare gives "0.000" in green.
        tela->balancas.b_LigaOff();
        QCOMPARE(texto("Label22"), tara);
        QCOMPARE(aparencia::corTexto(campo<QLabel>("Label22")), vermelho ? aparencia::Vermelho : aparencia::Verde);
        campo<TNumEdit>("NumEdit1")->setValue(0);
    }

    // F8 toggles the hook rack; its piece count runs from 1 to the company's maximum.
    void f8Gancheira()
    {
        auto* gancheira = campo<QCheckBox>("cbGancheira");
        auto* pecas = campo<QSpinBox>("SpinGancheira");
        // The key toggles, so the sequence needs the rack to start unticked; an earlier case that
        // left it ticked would invert every step below.
        QVERIFY(!gancheira->isChecked());
        QCOMPARE(pecas->minimum(), 1);
        QCOMPARE(pecas->maximum(), 8); // pecas_maxima_gancheira of company 1

        QTest::keyClick(tela.get(), Qt::Key_F8);
        QVERIFY(gancheira->isChecked());
        QVERIFY(pecas->isEnabled());
        QVERIFY(campo<TNumEdit>("edtTaraGancheira")->isVisibleTo(tela.get()));
        // QSpinBox clamps to its range, so asking for 20 gives 8 instead of being refused.
        pecas->setValue(20);
        QCOMPARE(pecas->value(), 8);

        QTest::keyClick(tela.get(), Qt::Key_F8);
        QVERIFY(!gancheira->isChecked());
        QVERIFY(!pecas->isEnabled());
        // Switching off puts the count back to 1 and the tare to 0, so neither the 8 pieces nor an
        // old tare comes back at the next F8.
        QCOMPARE(pecas->value(), 1);
        QVERIFY(!campo<TNumEdit>("edtTaraGancheira")->isVisibleTo(tela.get()));
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->Value(), 0.0);
    }

    // A product with its own hook-rack tare fixes it, with the balance beam's.
    void f8TaraDoProduto()
    {
        // The code is typed without recomputing the panels, so the 4.5 and 1.25 checked below come
        // from the toggle itself looking up the product in the field.
        campo<QLineEdit>("Edit3")->setText(QStringLiteral("9001"));
        tela->taras.SpeedButton4Click(true);
        QVERIFY(campo<QCheckBox>("cbGancheira")->isChecked());
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->Value(), 4.5);
        QCOMPARE(campo<TNumEdit>("edtTaraBalancim")->Value(), 1.25);
        QVERIFY(interacao->textos().contains(TarasTotais::MsgTaraGancheiraProduto()));
        tela->taras.SpeedButton4Click(true);
        QVERIFY(!campo<QCheckBox>("cbGancheira")->isChecked());
        // The beam tare is zeroed by hand, and the product put back, because init() touches
        // neither.
        campo<TNumEdit>("edtTaraBalancim")->setValue(0);
        campo<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
    }

    // While the label summary is open the hook rack stays as it was.
    void gancheiraDuranteLeitura()
    {
        // A replaceable callback tells the tares whether the label summary is open; here it simply
        // answers yes, so no summary window is needed.
        tela->taras.LeituraEtiquetasAberta = [] { return true; };
        auto* gancheira = campo<QCheckBox>("cbGancheira");
        const bool antes = gancheira->isChecked();
        gancheira->click();
        // Removed before the checks: a failing QCOMPARE leaves the function at once, and the
        // callback would then block the hook rack in every later case.
        tela->taras.LeituraEtiquetasAberta = nullptr;
        QCOMPARE(gancheira->isChecked(), antes);
        QCOMPARE(campo<TNumEdit>("edtTaraGancheira")->isVisibleTo(tela.get()), antes);
        // One message for one click: undoing the tick must not start the handling a second time.
        QCOMPARE(interacao->registros.size(), 1);
        QCOMPARE(int(interacao->registros.first().tipo), int(InteracaoTeste::Tipo::Grande));
        QCOMPARE(interacao->registros.first().fonte, 25);
        QCOMPARE(interacao->registros.first().texto, TarasTotais::MsgGancheiraEmLeitura());
    }

    // Location 0 means no filter. Weighing 3 has no location and weighing 1 is at location 2, so
    // filtering by 1 leaves 7 and 2.
    void gradeDaOrdem_data()
    {
        QTest::addColumn<int>("local");
        QTest::addColumn<QStringList>("numeros");
        QTest::newRow("todos os locais") << 0 << QStringList{"0007", "0003", "0002", "0001"};
        QTest::newRow("local 1") << 1 << QStringList{"0007", "0002"};
    }
    // The order's weighings, newest number first, of the bound location only.
    void gradeDaOrdem()
    {
        QFETCH(int, local);
        QFETCH(QStringList, numeros);
        limpaPesagens(ordemDaTabela());
        // Inserted as 1, 2, 7, 3, so neither insertion order nor its reverse matches the expected
        // 7, 3, 2, 1; only sorting by number does.
        inserePesagem(ordem, 1, QStringLiteral("10.5"), QStringLiteral("2"));
        inserePesagem(ordem, 2, QStringLiteral("1234.5"), QStringLiteral("1"));
        inserePesagem(ordem, 7, QStringLiteral("3"), QStringLiteral("1"));
        inserePesagem(ordem, 3, QStringLiteral("4"));
        lista->lista().LocalProducao = local;
        tela->taras.AbrirGradePesagens();
        // The filter belongs to the shared list and is needed only while the grid is opened, so it
        // is reset before any check can leave the function.
        lista->lista().LocalProducao = 0;

        QAbstractItemModel* grade = campo<QTableView>("DBGrid1")->model();
        QStringList titulos;
        for (int c = 0; c < grade->columnCount(); ++c)
            titulos << grade->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(titulos, (QStringList{"Produto", "Espécie", "Número", "Peso", "Tipificação", "Qualidade", "Lote",
                                       "Entrada", TarasTotais::TituloEtiquetaReprocesso()}));
        QStringList lidos;
        for (int r = 0; r < grade->rowCount(); ++r)
            lidos << grade->index(r, 2).data().toString();
        QCOMPARE(lidos, numeros);
        // The 1234.5 weighing is number 2: third row in 7, 3, 2, 1 and second in 7, 2. It is used
        // to check the thousands separator.
        const int linha1234 = local == 0 ? 2 : 1;
        QCOMPARE(grade->index(linha1234, 3).data().toString(), QString("1,234.500"));
        QCOMPARE(grade->index(0, 7).data().toString(), QString("Balança"));
        QVERIFY(campo<QToolButton>("SpeedButton11")->isEnabled());

        // With no weighings left, the same call must empty the grid and disable the button that
        // was enabled above.
        limpaPesagens(ordemDaTabela());
        tela->taras.AbrirGradePesagens();
        QCOMPARE(grade->rowCount(), 0);
        QVERIFY(!campo<QToolButton>("SpeedButton11")->isEnabled());
    }

    void tituloEtiqueta_data()
    {
        QTest::addColumn<QString>("operacao");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("reprocesso") << "R" << TarasTotais::TituloEtiquetaReprocesso();
        QTest::newRow("rastreabilidade") << "E" << TarasTotais::TituloEtiquetaRastreabilidade();
    }
    // Column 9 of the grid is titled by the order's operation.
    void tituloEtiqueta()
    {
        QFETCH(QString, operacao);
        QFETCH(QString, titulo);
        banco->admin(QStringLiteral("UPDATE zenta_pcp.tabela_pcp SET operacao = '%1' WHERE id_tabela_pcp = %2")
                         .arg(operacao)
                         .arg(tabela, 0, 'f', 0));
        // The operation comes from the list's loaded rows, so the list is searched again after the
        // update. The check that follows makes sure the reload still stands on the same order,
        // since the title depends on the current one.
        lista->B_LocalizaClick();
        QCOMPARE(lista->lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat(), ordem);
        tela->taras.TituloColunaEtiqueta();
        QCOMPARE(campo<QTableView>("DBGrid1")->model()->headerData(8, Qt::Horizontal).toString(), titulo);
        // Puts back operation R and reloads, because gradeDaOrdem expects the reprocessing title.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.tabela_pcp SET operacao = 'R' WHERE id_tabela_pcp = %1")
                         .arg(tabela, 0, 'f', 0));
        lista->B_LocalizaClick();
        tela->taras.TituloColunaEtiqueta();
    }

    void totais_data()
    {
        QTest::addColumn<int>("substitui");
        QTest::addColumn<QStringList>("produtoEsperado");
        // registered qty, remaining qty, registered weight, remaining weight, unit
        QTest::newRow("produto do campo") << 0 << QStringList{"0003", "0007", "15.00", "185.00", "UN"};
        // With 1002 in the field: 3 of 10 units and 15 of 200 kg, leaving 7 and 185. With
        // substitution the order's own 1001 counts instead: 2 of 50 pieces and 30.75 of 1000 kg,
        // leaving 48 and 969.25.
        QTest::newRow("substituição: produto principal")
            << 1 << QStringList{"0002", "0048", "30.75", "969.25", "KG"};
    }
    // The totals of the production table and of the product, in their formats;
    // on a line with substitution the product level counts the order's own product.
    void totais()
    {
        QFETCH(int, substitui);
        QFETCH(QStringList, produtoEsperado);
        const QString ordens = ordensDaTabela();
        limpaPesagens(ordens);
        // Zeroes the planned quantity of every order in the table, so that only the two set up
        // below contribute to the totals.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET quantidade = 0 WHERE id_ordem_producao IN (%1)").arg(ordens));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET quantidade = 1000, codigo_unidade_medida = 'KG'"
                                    " WHERE id_ordem_producao = %1").arg(ordemDaTabela()));
        // The ribs' order: 10 units of 20 kg.
        const QString costela = QStringLiteral("(SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o"
                                               "   JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                                               "  WHERE o.id_tabela_pcp = %1 AND p.codigo_produto = '1002')")
                                    .arg(tabela, 0, 'f', 0);
        // The unit is stored in lower case on purpose: the label is expected to show "UN".
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET quantidade = 10, codigo_unidade_medida = 'un'"
                                    " WHERE id_ordem_producao = %1").arg(costela));
        // The gross weight per piece converts between the units: 1000 kg / 20 = 50 pieces for one
        // order, and 10 units x 20 = 200 kg for the other.
        banco->admin(QStringLiteral("UPDATE zenta_ven.produto SET peso_bruto = 20 WHERE codigo_produto IN ('1001', '1002')"));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.linha_producao SET permitir_subst_mp_ent_prod = %1"
                                    " WHERE id_linha_producao = 1").arg(substitui));
        const double idCostela = double(contar(costela));
        QVERIFY(idCostela > 0);
        inserePesagem(ordem, 1, QStringLiteral("10.5"));
        inserePesagem(ordem, 2, QStringLiteral("20.25"));
        for (int n = 1; n <= 3; ++n)
            inserePesagem(idCostela, n, QStringLiteral("5"));

        // The field has to hold 1002 while the totals are computed; putting 1001 back afterwards
        // doesn't recompute them, so the labels still show the 1002 result.
        campo<QLineEdit>("Edit3")->setText(QStringLiteral("1002"));
        tela->taras.AtualizaGrids();
        campo<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));

        // The table: 1000 kg of picanha (50 pieces) and 10 ribs (200 kg).
        QCOMPARE(texto("lblQtdeRegistradaOP"), QString("0005"));
        // Planned 50 + 10 = 60 pieces and 1200 kg. Registered are 2 + 3 = 5 pieces and 30.75 + 15
        // = 45.75 kg, leaving 55 and 1,154.25.
        QCOMPARE(texto("lblQtdeRestanteOP"), QString("0055"));
        QCOMPARE(texto("lblPesoRegistradoOP"), QString("45.75"));
        QCOMPARE(texto("lblPesoRestanteOP"), QString("1,154.25"));
        QCOMPARE(texto("lblUnidadeRegistradaOP"), QString("PC"));
        QCOMPARE(QStringList({texto("lblQtdeRegistradaProduto"), texto("lblQtdeRestanteProduto"),
                              texto("lblPesoRegistradoProduto"), texto("lblPesoRestanteProduto"),
                              texto("lblUnidadeRegistradaProduto")}),
                 produtoEsperado);
        QCOMPARE(texto("lblKgProduto"), QString("KG"));
        QVERIFY(campo<QGroupBox>("pnlTotalDia")->isVisibleTo(tela.get()));
        QVERIFY(campo<QGroupBox>("pnlTotalOP")->isVisibleTo(tela.get()));
        QCOMPARE(texto("lblUnidadeRegistradaDia"), QString("PC"));
        QCOMPARE(texto("txtOrdemProducao"), QString::number(tabela, 'f', 0));
    }

    // After a recorded weighing the order is set in production once per screen.
    void ordemEmProducao()
    {
        // The status is a letter but contar returns a number, so the query maps P to 1 and
        // anything else to 0.
        const QString situacao = QStringLiteral("SELECT CASE situacao WHEN 'P' THEN 1 ELSE 0 END"
                                                "  FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = %1")
                                     .arg(ordemDaTabela());
        limpaPesagens(ordemDaTabela());
        inserePesagem(ordem, 1, QStringLiteral("10"));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET situacao = 'A', quantidade = 1000"
                                    " WHERE id_ordem_producao = %1").arg(ordemDaTabela()));
        // The flag records that this screen has already updated its order. The combo is disabled
        // as well, so that finding it enabled afterwards proves that the call did it.
        tela->estado.AtualizouOrdem = false;
        campo<QComboBox>("DBLookupComboBox2")->setEnabled(false);
        tela->taras.TestaNumeracaoPecas();
        QCOMPARE(contar(situacao), qint64(1));
        QVERIFY(tela->estado.AtualizouOrdem);
        QVERIFY(campo<QComboBox>("DBLookupComboBox2")->isEnabled());

        // The status is set back behind the screen's back. With the flag still true, the second
        // call must leave it at A, hence the 0.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = %1")
                         .arg(ordemDaTabela()));
        tela->taras.TestaNumeracaoPecas();
        QCOMPARE(contar(situacao), qint64(0));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.ordem_producao SET situacao = 'P' WHERE id_ordem_producao = %1")
                         .arg(ordemDaTabela()));
    }

    // Clearing after a weighing: weight labels, the number, and (version 2) weight and quantity.
    void limpaDados()
    {
        campo<QLabel>("Label8")->setText(QStringLiteral("12.345"));
        campo<TNumEdit>("Edit2")->setValue(12.345);
        campo<TNumEdit>("nEdtQtdManual")->setValue(4);
        // Version 2 is what makes the clearing include the weight and the quantity; the quantity
        // returns to 1, not 0. Neither this version nor the number 42 is undone by init(), so a
        // case added after this one would inherit both.
        tela->estado.versaoControleEstoque = 2;
        tela->estado.numero_carcaca = 42;
        tela->taras.LimpaDados();
        QCOMPARE(texto("Label8"), QString("0.0"));
        QCOMPARE(texto("Label22"), QString("0.0"));
        QCOMPARE(campo<TNumEdit>("Edit1")->Value(), 42.0);
        QCOMPARE(campo<TNumEdit>("Edit2")->Value(), 0.0);
        QCOMPARE(campo<TNumEdit>("nEdtQtdManual")->Value(), 1.0);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it; without
// that the test's meta-object would be undefined at link time.
QTEST_MAIN(TstTarasTotais)
#include "tst_taras_totais.moc"
