// The weighing screen on the demo plant, through its widgets: what it opens
// with, the entry modes and who may use them, the terminal's configuration
// each mode needs, F1, "Pesagem Manual", the function keys and their rules,
// sounds, "Peso Confirmado!", the stop button and closing.
#include "common/TF_PesquisaGlobal5.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "TelaPesagemTeste.h"
#include "common/ConfiguracaoModulo.h"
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

namespace {

// The demo plant as the tests below expect it before each of them.
const char* plantaDemo =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 2, utiliza_rendimento = 1;"
    "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = 'B' WHERE id_linha_producao = 1;"
    "UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 1, pesagem_desossa_manual = 1,"
    "       permitir_pesagem_desossa_aut = 1, pesagem_desossa_leitor = 1 WHERE username = 'operador';"
    "UPDATE zenta_pcp.parametro_balanca SET porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S'"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 0,"
    "       porta = CASE id_parametro_balanca_item WHEN 1 THEN 'COM1' END,"
    "       ip = CASE id_parametro_balanca_item WHEN 2 THEN '127.0.0.1' END,"
    "       padrao = CASE id_parametro_balanca_item WHEN 1 THEN 1 ELSE 0 END"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametros SET utiliza_controle_producao = 0 WHERE codigo_empresa = 1;"
    "UPDATE zenta_pcp.ordem_producao SET situacao = 'P' WHERE data >= current_date;";

const QString terminal = "Terminal: DESOSSA01";

QStringList dlgs(const InteracaoTeste& interacao)
{
    QStringList t;
    for (const auto& r : interacao.registros)
        if (r.tipo == InteracaoTeste::Tipo::Dlg)
            t << r.texto;
    return t;
}

// The messages other than the missing demo devices (nothing is on COM1 or COM2 here).
QStringList mensagens(const InteracaoTeste& interacao)
{
    QStringList t;
    for (const QString& texto : dlgs(interacao))
        if (!texto.startsWith("Leitor Serial parametrizado") && !texto.startsWith("Porta de Comunicação parametrizada"))
            t << texto;
    return t;
}

} // namespace

class TstTelaPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<ConfiguracaoTeste> configuracao;
    std::unique_ptr<BancoTeste> banco;

    void admin(const QString& sql) { banco->admin(sql); }
    // The screen of the beef line's order of that product, as the list shows it now.
    void abrirProduto(AberturaTela& a, const QString& produto)
    {
        QVERIFY2(a.irParaProduto(produto), qPrintable(produto));
        a.abrir();
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        configuracao = std::make_unique<ConfiguracaoTeste>();
        banco = std::make_unique<BancoTeste>();
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5(); // made by the module when it loads
    }
    void cleanupTestCase()
    {
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
        banco.reset();
    }
    void init() { admin(plantaDemo); }

    void abreDoIniciarComCadaControle()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        QStringList faltando;
        bool maximizada = false;
        interacao.aoExibirModal = [&](QDialog& janela) {
            janela.show();
            maximizada = janela.windowState() & Qt::WindowMaximized;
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
        QCOMPARE(a.w<QLabel>("Label19")->text(), QString("-3.300"));
        QCOMPARE(a.w<TNumEdit>("NumEdit1")->Value(), 3.3);
        QVERIFY(a.w<TNumEdit>("Edit2")->isReadOnly());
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
        QTest::newRow("B sem data de abate") << 2 << "B" << "1001" << true << int(feBalanca);
        QTest::newRow("B com data de abate") << 2 << "B" << "1002" << true << int(feLeitor);
        QTest::newRow("M com data de abate") << 1 << "M" << "1002" << true << int(feLeitor);
        QTest::newRow("M sem data de abate") << 1 << "M" << "1001" << true << int(feManual);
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
        if (!direitoManual)
            admin("UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 0 WHERE username = 'operador'");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, produto);
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QCOMPARE(a.modo(), modo);
        QCOMPARE(a.w("rbManual")->isEnabled(), direitoManual);
        QCOMPARE(a.w("Panel9")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel3")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel_Etiqueta")->isVisibleTo(&t), modo == feLeitor || modo == feLeitorBalanca);
        QCOMPARE(a.w("Panel_Enderecamento")->isVisibleTo(&t), modo == feBalanca || modo == feManual);
        QCOMPARE(a.w("pnlQtdManual")->isVisibleTo(&t), modo == feManual);
        QCOMPARE(a.w<TNumEdit>("Edit2")->isReadOnly(), modo != feManual);
        QCOMPARE(a.w("B_Confirma")->isEnabled(), modo == feManual);
        QCOMPARE(a.w("SpeedButton10")->isEnabled(), modo == feBalanca);
        QCOMPARE(a.w("cmbBalanca")->isVisibleTo(&t), modo == feBalanca || modo == feLeitorBalanca);
        QCOMPARE(t.estado.verifica_forma_entrada, modo != feManual);
        QCOMPARE(t.estado.indexFormaEntradaAntigo, modo);
        QVERIFY(t.estado.Nova_Pesagem);
        QVERIFY(!t.estado.Pesando);
        QCOMPARE(mensagens(interacao), QStringList());

        // Without the rights the manual mode cannot be chosen.
        a.w<QRadioButton>("rbManual")->click();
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
        admin(QString("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
                      "UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = %1;")
                  .arg(protocolo));
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        a.tela->cxRadioGroup1->button(modo)->click();
        QCOMPARE(a.modo(), modo);
        auto* automatica = a.w<QCheckBox>("CheckBox1");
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
        const char* semPortaBalanca = "UPDATE zenta_pcp.parametro_balanca SET porta = NULL;"
                                      "UPDATE zenta_pcp.parametro_balanca_item SET porta = NULL;";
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
        QTest::newRow("leitor de teclado sem porta")
            << QString(semPortaLeitor) + "UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'L';" << "1001"
            << int(feLeitor) << "";
        QTest::newRow("manual não usa balança") << semPortaBalanca << "1002" << int(feManual) << "";
    }
    void verificaConfiguracaoDoModo()
    {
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
        QCOMPARE(t.estado.indexFormaEntradaAntigo, modo);
    }

    void leitorDeTecladoFicaProntoNosModosDeLeitor()
    {
        admin("UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'L', porta_leitor = NULL;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002");
        QCOMPARE(a.modo(), int(feLeitor));
        QVERIFY(a.w<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(!a.w("CheckBox2")->isVisibleTo(a.tela.get()));
        QVERIFY(a.w("Panel_Etiqueta")->isVisibleTo(a.tela.get()));
        QCOMPARE(dlgs(interacao), QStringList()); // a keyboard reader has no port to open
    }

    void f1AbreEEncerraAPesagem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        auto* f1 = a.w<QToolButton>("SpeedButton10");
        auto* balanca = a.w<QPushButton>("b_Liga");
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Verde);
        QVERIFY(!balanca->isChecked() && !t.estado.Pesando);

        QTest::keyClick(a.w("Edit3"), Qt::Key_F1);
        QCOMPARE(f1->text(), QString("F1-E&ncerrar"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Vermelho);
        QVERIFY(balanca->isChecked() && t.estado.Pesando);

        f1->click();
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Verde);
        QVERIFY(!balanca->isChecked() && !t.estado.Pesando);
        QVERIFY(a.w("cbGancheira")->isEnabled());

        // F2 closes the weighing too, from any control, and focuses the product.
        QTest::keyClick(a.w("DBLookupComboBox3"), Qt::Key_F1);
        QVERIFY(t.estado.Pesando);
        QTest::keyClick(a.w("DBLookupComboBox3"), Qt::Key_F2);
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QVERIFY(!balanca->isChecked());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        QCOMPARE(mensagens(interacao), QStringList());
    }

    void f1NoModoManualPreparaAEntrada()
    {
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        a.w<QRadioButton>("rbManual")->click();
        QCOMPARE(a.modo(), int(feManual));
        auto* f1 = a.w<QToolButton>("SpeedButton10");
        // F1 disables itself here, but the lot left on the way to the weight
        // passes its check and enables F1 again, as the lot rules say; in
        // "Manual" F1 only prepares the entry again and never opens.
        QVERIFY(!a.w<TNumEdit>("Edit2")->isReadOnly());
        QVERIFY(a.w("B_Confirma")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit2"));
        QVERIFY(!a.w<QCheckBox>("cbGancheira")->isChecked());
        QVERIFY(a.w("cbGancheira")->isEnabledTo(a.w("Panel3"))); // the operator may weigh by hand
        QTest::keyClick(a.w("Edit2"), Qt::Key_F1);
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QVERIFY(!a.w<QPushButton>("b_Liga")->isChecked());
        QVERIFY(!a.tela->estado.Pesando);
        QVERIFY(!a.w<TNumEdit>("Edit2")->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit2"));
    }

    void ordemEncerradaNaoAbre_data()
    {
        QTest::addColumn<int>("controleProducao");
        QTest::newRow("sem controle da produção") << 0;
        QTest::newRow("com controle da produção") << 1;
    }
    void ordemEncerradaNaoAbre()
    {
        QFETCH(int, controleProducao);
        admin(QString("UPDATE zenta_pcp.parametros SET utiliza_controle_producao = %1 WHERE codigo_empresa = 1;"
                      "UPDATE zenta_pcp.ordem_producao o SET situacao = 'A' FROM zenta_pcp.tabela_pcp t"
                      " WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 1"
                      "   AND o.sequencial_produto = 1 AND o.data >= current_date;")
                  .arg(controleProducao));
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        const QString aviso = "Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! ";
        if (controleProducao == 1) {
            QCOMPARE(mensagens(interacao), QStringList());
            a.w<QToolButton>("SpeedButton10")->click();
            QVERIFY(t.estado.Pesando);
            return;
        }
        // The mode applied on show ran F1: the screen is locked but may be closed.
        QCOMPARE(mensagens(interacao), QStringList{aviso});
        QCOMPARE(interacao.registros.last().icone, Interacao::Icone::Aviso);
        QVERIFY(!a.w("B_Confirma")->isEnabled());
        QVERIFY(!a.w("SpeedButton10")->isEnabled());
        QVERIFY(!a.w("DBLookupComboBox1")->isEnabled());
        QVERIFY(a.w<QLineEdit>("Edit3")->isReadOnly());
        QVERIFY(a.w("B_Sair")->isEnabled());
        QVERIFY(!t.estado.Pesando);
    }

    void teclasNadaFazemComOrdemEncerrada()
    {
        admin("UPDATE zenta_pcp.ordem_producao o SET situacao = 'A' FROM zenta_pcp.tabela_pcp t"
              " WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 1"
              "   AND o.sequencial_produto = 2 AND o.data >= current_date;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002"); // "Leitor": its mode does not run F1 on show
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QCOMPARE(mensagens(interacao), QStringList());
        a.w("Edit3")->setFocus();
        const int registros = interacao.registros.size();
        const QString f1 = a.w<QToolButton>("SpeedButton10")->text();
        for (QWidget* controle : {a.w("Edit3"), a.w("DBLookupComboBox2"), static_cast<QWidget*>(&t)}) {
            for (int tecla : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7,
                              Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12})
                QTest::keyClick(controle, Qt::Key(tecla));
            QTest::keyClick(controle, Qt::Key_F12, Qt::AltModifier);
            QTest::keyClick(controle, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(interacao.registros.size(), registros);
        QCOMPARE(a.w<QToolButton>("SpeedButton10")->text(), f1);
        QVERIFY(!a.w<QCheckBox>("CheckBox2")->isChecked());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        QVERIFY(!t.estado.Pesando);
    }

    void f4FocaATipificacaoMesmoSemPoderReceberFoco()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        QWidget* inicio = a.w("Edit1"); // a field that sends the focus nowhere when left
        QWidget* especie = a.w("DBLookupComboBox1");
        QWidget* tipificacao = a.w("DBLookupComboBox2");
        QWidget* qualidade = a.w("DBLookupComboBox3");
        auto tecla = [&](Qt::Key k) {
            inicio->setFocus();
            QTest::keyClick(inicio, k);
            return QApplication::focusWidget();
        };
        QCOMPARE(tecla(Qt::Key_F3), especie);
        QCOMPARE(tecla(Qt::Key_F4), tipificacao);
        QCOMPARE(tecla(Qt::Key_F6), qualidade);

        for (QWidget* campo : {especie, tipificacao, qualidade})
            campo->setFocusPolicy(Qt::NoFocus);
        QCOMPARE(tecla(Qt::Key_F3), inicio);
        QCOMPARE(tecla(Qt::Key_F4), tipificacao);
        QCOMPARE(tecla(Qt::Key_F6), inicio);

        // The focus keys close the weighing first.
        QTest::keyClick(inicio, Qt::Key_F1);
        QVERIFY(a.tela->estado.Pesando || a.w<QPushButton>("b_Liga")->isChecked());
        tecla(Qt::Key_F4);
        QCOMPARE(a.w<QToolButton>("SpeedButton10")->text(), QString("F1-&Abrir"));
        QVERIFY(!a.w<QPushButton>("b_Liga")->isChecked());
    }

    void ctrlF2ECtrlF3FocamLoteEProduto()
    {
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        QWidget* inicio = a.w("Edit1"); // a field that sends the focus nowhere when left
        inicio->setFocus();
        QTest::keyClick(inicio, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit4"));
        QTest::keyClick(a.w("Edit4"), Qt::Key_F3, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        // A lot that cannot take the focus: Ctrl+F2 acts as F2.
        a.w("Edit4")->setEnabled(false);
        inicio->setFocus();
        QTest::keyClick(inicio, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        // F11 focuses the lot.
        a.w("Edit4")->setEnabled(true);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F11);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit4"));

        // F3 in the product and lot fields also runs their searches, while their buttons are enabled.
        QSignalSpy produto(a.w<QToolButton>("SpeedButton1"), &QToolButton::clicked);
        QSignalSpy lote(a.w<QToolButton>("SpeedButton12"), &QToolButton::clicked);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F3);
        QTest::keyClick(a.w("Edit4"), Qt::Key_F3);
        QCOMPARE(produto.count(), 1);
        QCOMPARE(lote.count(), 1);
        a.w("SpeedButton1")->setEnabled(false);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F3);
        QCOMPARE(produto.count(), 1);
    }

    void pesagemManualNoLeitorEBalanca_data()
    {
        QTest::addColumn<int>("direitoLeitor");
        QTest::newRow("com o direito") << 1;
        QTest::newRow("sem o direito") << 0;
    }
    void pesagemManualNoLeitorEBalanca()
    {
        QFETCH(int, direitoLeitor);
        admin(QString("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
                      "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = 'A' WHERE id_linha_producao = 1;"
                      "UPDATE zenta_rh.funcionario SET pesagem_desossa_leitor = %1 WHERE username = 'operador';")
                  .arg(direitoLeitor));
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QCOMPARE(a.modo(), int(feLeitorBalanca));
        auto* chk = a.w<QCheckBox>("ChkPesagemManual");
        QCOMPARE(chk->text(), QString("Pesagem Manual"));
        QCOMPARE(chk->isVisibleTo(&t), direitoLeitor == 1);
        if (direitoLeitor == 0)
            return;
        t.estado.Pesando = true;
        a.w<QPushButton>("b_Liga")->setChecked(true);
        chk->click();
        QVERIFY(!a.w<TNumEdit>("Edit2")->isReadOnly());
        QVERIFY(a.w("B_Confirma")->isEnabled());
        QVERIFY(!a.w<QPushButton>("b_Liga")->isChecked());
        QVERIFY(!a.w("Panel9")->isVisibleTo(&t));
        QVERIFY(!t.estado.Pesando);

        // Leaving the weight with a weight runs the confirmation; a weighing
        // that did not pass gets the tare shown back into the weight.
        auto* peso = a.w<TNumEdit>("Edit2");
        peso->setFocus();
        peso->setValue(12.5);
        a.w("Edit1")->setFocus(); // a field that sends the focus nowhere when left
        QCOMPARE(peso->Value(), a.w<QLabel>("Label19")->text().toDouble());
        QVERIFY(!peso->isReadOnly()); // still in manual weighing

        chk->click();
        QVERIFY(a.w<TNumEdit>("Edit2")->isReadOnly());
        QVERIFY(!a.w("B_Confirma")->isEnabled());
        QVERIFY(a.w<QPushButton>("b_Liga")->isChecked());
        QVERIFY(a.w("Panel9")->isVisibleTo(&t));
        QVERIFY(t.estado.Pesando);
    }

    void prosseguePosLeitura_data()
    {
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("pesagemManual");
        QTest::addColumn<bool>("lendoGancheira");
        QTest::newRow("leitor e balança: abre a pesagem") << "A" << false << false;
        QTest::newRow("leitor e balança, pesagem manual: o peso") << "A" << true << false;
        QTest::newRow("leitor, etiquetas da gancheira: confirma") << "B" << false << true;
    }
    void prosseguePosLeitura()
    {
        QFETCH(QString, padrao);
        QFETCH(bool, pesagemManual);
        QFETCH(bool, lendoGancheira);
        admin(QString("UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
                      "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = '%1' WHERE id_linha_producao = 1;")
                  .arg(padrao));
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        auto* f1 = a.w<QToolButton>("SpeedButton10");
        if (pesagemManual)
            a.w<QCheckBox>("ChkPesagemManual")->click();
        a.w("Edit3")->setFocus();
        t.estado.Nova_Pesagem = false;
        t.estado.lendo_gancheira = lendoGancheira;
        QVERIFY(!f1->isEnabled());
        QCOMPARE(a.w("B_Confirma")->isEnabled(), pesagemManual);
        t.modos.ProsseguePosLeitura();
        QVERIFY(!a.w("pnlMensagem")->isVisibleTo(&t)); // stock control version 1
        if (lendoGancheira) {
            QCOMPARE(a.modo(), int(feLeitor));
            QVERIFY(a.w("B_Confirma")->isEnabled());
        } else if (pesagemManual) {
            QCOMPARE(QApplication::focusWidget(), a.w("Edit2"));
            QVERIFY(t.estado.Nova_Pesagem && !t.estado.Pesando);
        } else {
            QVERIFY(f1->isEnabled());
            QCOMPARE(f1->text(), QString("F1-E&ncerrar"));
            QVERIFY(t.estado.Pesando && a.w<QPushButton>("b_Liga")->isChecked());
        }
    }

    void codigoDeBarrasPedidoSoNosModosDeLeitor_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<bool>("pede");
        QTest::newRow("leitor") << "1002" << true;
        QTest::newRow("balança") << "1001" << false;
    }
    void codigoDeBarrasPedidoSoNosModosDeLeitor()
    {
        QFETCH(QString, produto);
        QFETCH(bool, pede);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, produto);
        interacao.registros.clear();
        QTest::keyClick(a.w("Edit3"), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList esperado = pede ? QStringList{"Entrada da Desossa - Código de Barras|Código de Barras:"}
                                          : QStringList();
        QCOMPARE(interacao.textos(), esperado);
    }

    void sons_data()
    {
        QTest::addColumn<bool>("arquivosExistem");
        QTest::newRow("arquivos") << true;
        QTest::newRow("sem arquivos: bipe") << false;
    }
    void sons()
    {
        QFETCH(bool, arquivosExistem);
        const QString ausente = configuracao->pasta.filePath("nao-existe.wav");
        ConfiguracaoModulo::gravar("sons/ok", arquivosExistem ? QString(":/sons/ok.wav") : ausente);
        ConfiguracaoModulo::gravar("sons/erro", arquivosExistem ? QString(":/sons/Erro.wav") : ausente);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        interacao.sons.clear();
        a.tela->ciclo.TocarSom(0);
        a.tela->ciclo.TocarSom(1);
        a.tela->ciclo.TocarSom(7);
        if (arquivosExistem) {
            QCOMPARE(interacao.sons, (QList<Interacao::Som>{Interacao::Som::Ok, Interacao::Som::Erro, Interacao::Som::Erro}));
            QCOMPARE(interacao.bipes, 0);
        } else {
            QVERIFY(interacao.sons.isEmpty());
            QCOMPARE(interacao.bipes, 3);
        }
        ConfiguracaoModulo::gravar("sons/ok", ":/sons/ok.wav");
        ConfiguracaoModulo::gravar("sons/erro", ":/sons/Erro.wav");
    }

    void pesoConfirmadoSomePeloTimer1()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        auto* aviso = a.w<QLabel>("Label28");
        auto* timer = a.tela->findChild<QTimer*>("Timer1");
        QCOMPARE(timer->interval(), 3000);
        QCOMPARE(aviso->text(), QString("Peso Confirmado!"));
        QVERIFY(!aviso->isVisible() && !timer->isActive());
        a.tela->ciclo.MostraPesoConfirmado();
        QVERIFY(aviso->isVisible() && timer->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!aviso->isVisible(), 15000);
        QVERIFY(!timer->isActive());
    }

    void pararEncerraAPesagemEPassaAOrdem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QTest::keyClick(a.w("Edit3"), Qt::Key_F1);
        QVERIFY(t.estado.Pesando);
        interacao.registros.clear();
        QTest::keyClick(a.w("Edit3"), Qt::Key_F12, Qt::AltModifier);
        QCOMPARE(a.w<QToolButton>("SpeedButton10")->text(), QString("F1-&Abrir"));
        QVERIFY(!a.w<QPushButton>("b_Liga")->isChecked());
        QCOMPARE(a.lista.F_ControleParadaProducao->vIdTabelaPCP, a.lista.lista().ordem("ID_TABELA_PCP").asFloat());
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ControleParadaProducao"});
        QVERIFY(!a.w<QCheckBox>("CheckBox2")->isChecked()); // Alt+F12 is not F12
    }

    void semControleDeParadasOBotaoNadaFaz()
    {
        admin("UPDATE zenta_pcp.parametros SET utiliza_controle_paradas = 0 WHERE codigo_empresa = 1;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        admin("UPDATE zenta_pcp.parametros SET utiliza_controle_paradas = 1 WHERE codigo_empresa = 1;");
        QVERIFY(!a.w("pnlParar")->isVisibleTo(a.tela.get()));
        interacao.registros.clear();
        QTest::keyClick(a.w("Edit3"), Qt::Key_F12, Qt::AltModifier);
        QVERIFY(interacao.registros.isEmpty());
    }

    void fecharParaAPesagem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        QTest::keyClick(a.w("Edit3"), Qt::Key_F1);
        QVERIFY(a.tela->estado.Pesando);
        a.tela->close();
        QVERIFY(!a.tela->estado.Pesando);
    }
};

QTEST_MAIN(TstTelaPesagem)
#include "tst_tela_pesagem.moc"
