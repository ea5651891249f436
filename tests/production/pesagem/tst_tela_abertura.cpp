// The weighing screen on the demo plant as it opens: every control, what the
// line and the order ask for, the entry mode and who may use it, and the
// terminal's configuration each mode needs.
#include "PlantaDemoTela.h"
#include "common/TNumEdit.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/pesagem/AparenciaPesagem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Opens the weighing dialog on a seeded demo database and checks what it shows, enables and stores
// in its state. A test first changes the database through admin(), because the screen reads its
// settings and rights when it is shown. It then creates an InteracaoTeste, which records windows
// and messages, and an AberturaTela, which selects a product's order and opens the screen.
// Controls are looked up by object name, so renaming one breaks these tests. The data-driven tests
// pair a product and some SQL with the entry mode or message expected.
class TstTelaAbertura : public QObject, PlantaDemoTela {
    Q_OBJECT

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    // QtTest calls this before each test function and before each data row as well, so rows of one
    // table do not build on each other's updates. Whatever plantaDemo does not put back, a test
    // has to undo itself.
    void init() { admin(plantaDemo); }

    void abreDoIniciarComCadaControle()
    {
        // Declared before the screen, so it is destroyed after it and can still record while the
        // screen is torn down. The other tests keep the same order.
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        QStringList faltando;
        bool maximizada = false;
        // The callback stands in for the operator while the dialog is modal. It only collects
        // results in the locals captured by reference: QVERIFY and QCOMPARE expand to a plain
        // return, which does not compile in a lambda that returns an int.
        interacao.aoExibirModal = [&](QDialog& janela) {
            janela.show();
            maximizada = janela.windowState() & Qt::WindowMaximized;
            // Looks each name up as a QObject rather than a QWidget, since Timer1 is not a widget.
            // Missing names are gathered instead of stopping at the first, so one failure reports
            // them all.
            for (const char* nome :
                 {"B_ConfLeitor", "b_Impressora", "btnRetornarMateriaPrima", "B_CarregarGRF", "Edit3", "SpeedButton1",
                  "Label13", "Edit4", "Label16", "SpeedButton12", "SpeedButton13", "cmbOrdemProducao",
                  "txtOrdemProducao", "lblTerminal", "txtTerminal", "cxRadioGroup1", "B_Confirma", "b_Liga",
                  "CheckBox1", "ChkPesagemManual", "cmbBalanca", "lblBalanca", "Panel9", "Label8", "Label19", "Label22",
                  "lblAguardandoPesagem", "Panel3", "NumEdit1", "cbGancheira", "SpinGancheira", "edtTaraGancheira",
                  "chkBalancim", "edtTaraBalancim", "pnlRecipienteIndustrial", "cmbRecipienteIndustrial", "edtVaras",
                  "lblTaraCarrinho", "lblTaraVara", "lblTaraTotalRecipiente", "pnlDadosEspecie", "DBLookupComboBox1",
                  "DBLookupComboBox2", "DBLookupComboBox3", "Edit1", "Edit2", "pnlQtdManual", "nEdtQtdManual",
                  "Panel_Etiqueta", "Edit6", "CheckBox2", "btnOp", "Panel_Enderecamento", "DBLookupComboBox4",
                  "pnlMensagem", "lblMensagem", "pnlProgresso", "Label28", "DBGrid1", "ToolBar2", "SpeedButton10",
                  "SpeedButton9", "SpeedButton8", "SpeedButton7", "SpeedButton6", "SpeedButton5", "SpeedButton4",
                  "SpeedButton2", "SpeedButton11", "btnEstornarEtiquetas", "pnlParar", "b_parar", "Timer1"})
                if (!janela.findChild<QObject*>(nome))
                    faltando << nome;
            janela.close();
            return int(QDialog::Rejected);
        };
        a.lista.btnIniciarClick();
        // Proves that the callback ran for this one window. Without it the empty faltando list
        // further down would also pass if no dialog had opened.
        QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemDesossaDetalhe"});
        QCOMPARE(interacao.registros.first().texto, QString("Detalhes Entrada Produção"));
        QVERIFY(maximizada);
        QCOMPARE(faltando, QStringList());
        QVERIFY(interacao.erros.isEmpty());
    }

    void abreComOQueALinhaEAOrdemPedem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        // isVisibleTo(&t) asks whether the control would show whenever the dialog does, taking
        // hidden parents below the dialog into account. The answer does not depend on the dialog
        // itself being on the screen.
        QVERIFY(!a.w<QToolButton>("B_Novo")->isVisibleTo(&t) && !a.w<QToolButton>("B_Grava")->isVisibleTo(&t));
        QVERIFY(a.w<QToolButton>("B_Sair")->isVisibleTo(&t));
        // stock control version 2: no mode selector, the lot read-only
        QVERIFY(!a.w("cxRadioGroup1")->isVisibleTo(&t));
        QVERIFY(a.w<QLineEdit>("Edit4")->isReadOnly());
        QVERIFY(!a.w("SpeedButton12")->isEnabled());
        // the line returns raw material, the company controls stops, the order is not industrial
        QVERIFY(a.w("btnRetornarMateriaPrima")->isVisibleTo(&t));
        QVERIFY(a.w("pnlParar")->isVisibleTo(&t));
        QVERIFY(a.w("pnlDadosEspecie")->isVisibleTo(&t));
        QVERIFY(!a.w("lblTerminal")->isVisibleTo(&t)); // no terminal control in company 1
        QVERIFY(!a.w("Label28")->isVisibleTo(&t) && !a.w("pnlMensagem")->isVisibleTo(&t));
        // the order's lot, the line's address, the operator's species
        QCOMPARE(a.w<QLineEdit>("Edit4")->text(), a.lista.lista().ordem("NUMERO_LOTE").asString());
        QCOMPARE(t.estado.id_parametro_lote, a.lista.lista().ordem("ID_PARAMETRO_LOTE").asFloat());
        QCOMPARE(a.w<QComboBox>("DBLookupComboBox4")->currentText(), QString("PRD.01.01"));
        QCOMPARE(a.w<QComboBox>("DBLookupComboBox1")->currentText(), QString("BOVINO"));
        QVERIFY(a.w<QComboBox>("DBLookupComboBox1")->findText("BUBALINO") >= 0); // a lot of its own
        // findText returns -1 for a text that is not in the list, so this checks absence, while
        // the BUBALINO line accepts any position.
        QCOMPARE(a.w<QComboBox>("DBLookupComboBox1")->findText("OVINO"), -1); // no lot lists sheep
        QCOMPARE(a.w<QComboBox>("DBLookupComboBox2")->count(), 5);
        QCOMPARE(a.w<QComboBox>("DBLookupComboBox3")->currentText(), QString("PRIMEIRA"));
        QCOMPARE(a.w<QSpinBox>("SpinGancheira")->maximum(), 8);
        // settings and rights read on show
        QCOMPARE(t.estado.versaoControleEstoque, 2);
        QCOMPARE(t.estado.utiliza_rendimento, 1);
        QVERIFY(t.estado.ProcessoEtiqueta);
        QVERIFY(t.estado.arquivo_balanca.isEmpty());
        QCOMPARE(t.estado.Usuario_conectado, QString("operador"));
        QCOMPARE(t.estado.v_tipo_classificacao, QString("CSO"));
        QVERIFY(t.estado.funcionario.modoManualPermitido());
        QCOMPARE(t.ciclo.Q_ParametrosVendas.fieldByName("NOME_ALMOXARIFADO_DEVOLUCAO").asString(),
                 QString("DEVOLUÇÃO - CONTROLE DE QUALIDADE"));
        QCOMPARE(t.ciclo.Q_ParametrosEtiqueta.fieldByName("SIF").asString(), QString("1234"));
        // the weights before any reading
        QCOMPARE(a.w<QLabel>("Label8")->text(), QString("0.0"));
        // The tare is already subtracted before the first reading: 0.0 in Label8 less the 3.3 in
        // NumEdit1 gives -3.300, so a negative value here is expected.
        QCOMPARE(a.w<QLabel>("Label19")->text(), QString("-3.300"));
        QCOMPARE(a.w<TNumEdit>("NumEdit1")->Value(), 3.3);
        QVERIFY(a.w<TNumEdit>("Edit2")->isReadOnly());
        QCOMPARE(mensagens(interacao), QStringList());
        QVERIFY(interacao.erros.isEmpty());
    }

    // The screen keeps the label layout of the order's destinations from its
    // show, and lists the layouts its labels use (the destination's, the
    // materials' of the boxes weighed in the order, the line's) with the
    // graphics packages linked to them.
    void guardaOsLayoutsDaOrdem()
    {
        // Gives each source a layout of its own: 3 for the destination, 2 for the line, while the
        // box's material has 1. Package 1 is linked to layout 1, package 2 to layout 3 and package
        // 3 to layout 4, which nothing in the order uses. Layout 2 has no package.
        admin("INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao) VALUES (3, 'Destino'), (4, 'Outro');"
              "UPDATE zenta_pec.destino_abate SET layout_etiqueta = 3;"
              "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2 WHERE id_linha_producao = 1;"
              "DELETE FROM zenta_ven.layout_exp_grf; DELETE FROM zenta_pcp.arquivos_grf; DELETE FROM zenta_pcp.pacote_grf;"
              "INSERT INTO zenta_pcp.pacote_grf VALUES (1, 'Logotipos'), (2, 'Carimbo SIF'), (3, 'Outros');"
              "INSERT INTO zenta_ven.layout_exp_grf VALUES (1, 1), (3, 2), (4, 3);");
        // A scope guard, so the clean-up also runs when a failed check returns early. Being
        // declared before the screen, it runs after the screen is gone. The references to layouts
        // 3 and 4 are removed before the layouts, and the weighing before the box it points to.
        auto desfaz = qScopeGuard([this] {
            admin("DELETE FROM zenta_ven.layout_exp_grf; DELETE FROM zenta_pcp.pacote_grf;"
                  "UPDATE zenta_pec.destino_abate SET layout_etiqueta = NULL;"
                  "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 1 WHERE id_linha_producao = 1;"
                  "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001;"
                  "DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = 990001;"
                  "DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp IN (3, 4);");
        });
        InteracaoTeste interacao;
        AberturaTela a;
        // Selecting and opening are separate steps here, unlike in the tests that call
        // abrirProduto. The insert below needs the id of the selected order, and its rows must
        // exist before abrir() shows the screen, which is when the layouts are collected.
        QVERIFY(a.irParaProduto("1001"));
        // a box of the product (material layout 1) consumed by a weighing of the order
        admin(QStringLiteral("INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso)"
                             " SELECT 990001, '990001', sequencial_produto, 10 FROM zenta_ven.produto WHERE codigo_produto = '1001';"
                             "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                             " data_movimento, id_lote_entrada) VALUES (990001, 9999, 10, %1, zenta.sysdate(), 990001);")
                  .arg(a.lista.lista().ordem("ID_ORDEM_PRODUCAO").asFloat()));
        a.abrir();
        TF_PesagemDesossaDetalhe& t = *a.tela;
        // The destination's layout is the one kept, although the line has layout 2 and the box's
        // material layout 1.
        QCOMPARE(t.estado.FpLayout, 3.0);
        db::Query lista33;
        lista33.setSql("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM zenta.clausula_in WHERE chave = 33");
        lista33.open();
        // The screen leaves its list under key 33: 1 from the weighed box's material, 2 from the
        // line, 3 from the destination. Layout 4 must stay out. The ORDER BY inside string_agg
        // makes the text comparable whatever the row order.
        QCOMPARE(lista33.field(0).asString(), QString("1,2,3"));
        QStringList pacotes;
        for (int i = 0; i < t.impressora.Q_Graficos.recordCount(); ++i) {
            t.impressora.Q_Graficos.moveTo(i);
            pacotes << t.impressora.Q_Graficos.fieldByName("DESCRICAO").asString();
        }
        // Layouts 1 and 3 bring one package each and layout 2 brings none. "Outros" hangs on
        // layout 4 alone, so seeing it here would mean the query is not limited to the order's
        // layouts. The comparison also fixes the row order.
        QCOMPARE(pacotes, (QStringList{"Logotipos", "Carimbo SIF"}));
        QCOMPARE(mensagens(interacao), QStringList());
        QVERIFY(interacao.erros.isEmpty());
    }

    void modoAoAbrir_data()
    {
        QTest::addColumn<int>("versao");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<bool>("direitoManual");
        QTest::addColumn<int>("modo");
        // The last column is the mode expected after opening. Product 1002 has a slaughter date
        // and 1001 has none, and this decides between modes under the same default: "B" gives the
        // scale for 1001 but the reader for 1002.
        QTest::newRow("B sem data de abate") << 2 << "B" << "1001" << true << int(feBalanca);
        QTest::newRow("B com data de abate") << 2 << "B" << "1002" << true << int(feLeitor);
        QTest::newRow("M com data de abate") << 1 << "M" << "1002" << true << int(feLeitor);
        QTest::newRow("M sem data de abate") << 1 << "M" << "1001" << true << int(feManual);
        // Same settings as the row above except for the operator's right: the manual default then
        // falls back to the scale.
        QTest::newRow("M, operador sem direito manual") << 1 << "M" << "1001" << false << int(feBalanca);
        QTest::newRow("A com data de abate") << 1 << "A" << "1002" << true << int(feLeitorBalanca);
    }
    void modoAoAbrir()
    {
        QFETCH(int, versao);
        QFETCH(QString, padrao);
        QFETCH(QString, produto);
        QFETCH(bool, direitoManual);
        QFETCH(int, modo);
        admin(QString("UPDATE zenta.config_zenta SET versao_controle_estoque = %1;"
                      "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = '%2' WHERE id_linha_producao = 1;")
                  .arg(versao)
                  .arg(padrao));
        // Takes the right from the user the screen reports as connected. It has to happen before
        // the screen opens, because the rights are read on show.
        if (!direitoManual)
            admin("UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 0 WHERE username = 'operador'");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, produto);
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QCOMPARE(a.modo(), modo);
        QCOMPARE(a.w("rbManual")->isEnabled(), direitoManual);
        // From here each control is checked against the set of modes that uses it. For
        // feLeitorBalanca, for example, the weight panels, the scale list and the label panel
        // show, while the address and manual quantity panels are hidden and Edit2 is read-only.
        QCOMPARE(a.w("Panel9")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel3")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel_Etiqueta")->isVisibleTo(&t), modo == feLeitor || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel_Enderecamento")->isVisibleTo(&t), modo == feBalanca || modo == feManual);
        QCOMPARE(a.w("pnlQtdManual")->isVisibleTo(&t), modo == feManual);
        QCOMPARE(a.w<TNumEdit>("Edit2")->isReadOnly(), modo != feManual);
        QCOMPARE(a.w("B_Confirma")->isEnabled(), modo == feManual);
        // Narrower than the weight panels: the reader-and-scale mode shows them too, yet F1's
        // button is enabled on opening only in the pure scale mode.
        QCOMPARE(a.w("SpeedButton10")->isEnabled(), modo == feBalanca);
        QCOMPARE(a.w("cmbBalanca")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(t.estado.verifica_forma_entrada, modo != feManual);
        QCOMPARE(t.estado.indexFormaEntradaAntigo, modo);
        // In the scale modes what lies on the scale when the screen opens is no new load.
        QCOMPARE(t.estado.Nova_Pesagem, modo != feBalanca && modo != feLeitorBalanca);
        QVERIFY(!t.estado.Pesando);
        QCOMPARE(mensagens(interacao), QStringList());

        // Without the rights the manual mode cannot be chosen.
        a.w<QRadioButton>("rbManual")->click();
        // click() does nothing on a disabled button, so without the right the mode stays as it
        // opened. Visibility does not matter to click(), so the rows with stock control version 2,
        // where the selector is hidden, switch to manual as well.
        QCOMPARE(a.modo() == feManual, direitoManual || modo == feManual);
    }

    void protocoloDeUmaMensagem_data()
    {
        QTest::addColumn<int>("protocolo");
        QTest::addColumn<int>("modo");
        QTest::newRow("balança") << 0 << int(feBalanca);
        QTest::newRow("leitor e balança") << 0 << int(feLeitorBalanca);
        QTest::newRow("uma mensagem, balança") << 1 << int(feBalanca);
        QTest::newRow("uma mensagem, leitor e balança") << 1 << int(feLeitorBalanca);
    }
    void protocoloDeUmaMensagem()
    {
        QFETCH(int, protocolo);
        QFETCH(int, modo);
        // There is no WHERE on the scale items, so the protocol holds for whichever scale the
        // terminal selects.
        admin(QString("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
                      "UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = %1;")
                  .arg(protocolo));
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        // The button ids of the group must equal the fe... mode values, as button() returns null
        // for an unknown id.
        a.tela->cxRadioGroup1->button(modo)->click();
        QCOMPARE(a.modo(), modo);
        auto* automatica = a.w<QCheckBox>("CheckBox1");
        // With protocol 0 the automatic box is shown and ticked and the confirm button is
        // disabled. With protocol 1 the box is hidden and unticked, and the confirm button is
        // enabled even in a scale mode.
        QCOMPARE(automatica->isVisibleTo(a.tela.get()), protocolo == 0);
        QCOMPARE(automatica->isChecked(), protocolo == 0);
        QCOMPARE(a.w("B_Confirma")->isEnabled(), protocolo == 1);
        QCOMPARE(mensagens(interacao), QStringList());
    }

    void verificaConfiguracaoDoModo_data()
    {
        QTest::addColumn<QString>("terminal");   // what the terminal's rows lack
        QTest::addColumn<QString>("produto");    // its order opens in...
        QTest::addColumn<int>("modo");           // ...and this mode is chosen
        QTest::addColumn<QString>("mensagem");
        // The port is stored both on the terminal's row and on each scale item, so both are
        // cleared to leave no port to fall back on.
        const char* semPortaBalanca = "UPDATE zenta_pcp.parametro_balanca SET porta = NULL;"
                                      "UPDATE zenta_pcp.parametro_balanca_item SET porta = NULL;";
        // 1 - padrao swaps a 0/1 flag, so the default moves to the items that were not default,
        // and these are left without an IP.
        const char* redeSemIp = "UPDATE zenta_pcp.parametro_balanca_item SET padrao = 1 - padrao, ip = NULL;";
        const char* semPortaLeitor = "UPDATE zenta_pcp.parametro_balanca SET porta_leitor = NULL;";
        QTest::newRow("balança serial sem porta")
            << semPortaBalanca << "1002" << int(feBalanca)
            << terminal + ". É necessário configurar a porta da Balança em Parâmetros de Produção!!";
        QTest::newRow("balança de rede sem IP")
            << redeSemIp << "1002" << int(feLeitorBalanca)
            << terminal + ". É necessário configurar o IP da Balança em Parâmetros de Produção!!";
        QTest::newRow("leitor sem porta")
            << semPortaLeitor << "1001" << int(feLeitor)
            << terminal + ". É necessário configurar a porta do Leitor em Parâmetros de Produção!!";
        // An empty message means the mode must be accepted silently: a keyboard reader, type 'L',
        // needs no port. The QString wrapper is there because two C strings cannot be joined with
        // +.
        QTest::newRow("leitor de teclado sem porta")
            << QString(semPortaLeitor) + "UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'L';" << "1001"
            << int(feLeitor) << "";
        QTest::newRow("manual não usa balança") << semPortaBalanca << "1002" << int(feManual) << "";
    }
    void verificaConfiguracaoDoModo()
    {
        // This local holds the row's SQL and hides the other terminal, the text the data function
        // puts in front of the expected messages.
        QFETCH(QString, terminal);
        QFETCH(QString, produto);
        QFETCH(int, modo);
        QFETCH(QString, mensagem);
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;" + terminal);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, produto);
        TF_PesagemDesossaDetalhe& t = *a.tela;
        const int aberto = a.modo();
        const bool painelPesos = a.w("Panel9")->isVisibleTo(&t);
        const bool painelEtiqueta = a.w("Panel_Etiqueta")->isVisibleTo(&t);
        // Drops whatever was recorded while opening, so the checks below see only what the click
        // caused.
        interacao.registros.clear();
        t.cxRadioGroup1->button(modo)->click();
        if (mensagem.isEmpty()) {
            QCOMPARE(mensagens(interacao), QStringList());
            return;
        }
        QCOMPARE(mensagens(interacao), QStringList{mensagem});
        QCOMPARE(interacao.registros.last().icone, Interacao::Icone::Erro);
        // The screen stays as the mode before had set it.
        QVERIFY(aberto != modo);
        QCOMPARE(a.w("Panel9")->isVisibleTo(&t), painelPesos);
        QCOMPARE(a.w("Panel_Etiqueta")->isVisibleTo(&t), painelEtiqueta);
        // The index moves to the refused mode even though the panels keep the former one, so it
        // does not tell which mode's panels are showing.
        QCOMPARE(t.estado.indexFormaEntradaAntigo, modo);
    }

    void leitorDeTecladoFicaProntoNosModosDeLeitor()
    {
        // Removes the port as well as changing the reader type, so the test fails if opening in a
        // reader mode still depends on a port.
        admin("UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'L', porta_leitor = NULL;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002");
        QCOMPARE(a.modo(), int(feLeitor));
        // The box is ticked by the screen itself. It is hidden for this reader type, so the
        // operator could not tick it.
        QVERIFY(a.w<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(!a.w("CheckBox2")->isVisibleTo(a.tela.get()));
        QVERIFY(a.w("Panel_Etiqueta")->isVisibleTo(a.tela.get()));
        QCOMPARE(dlgs(interacao), QStringList()); // a keyboard reader has no port to open
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstTelaAbertura)
#include "tst_tela_abertura.moc"
