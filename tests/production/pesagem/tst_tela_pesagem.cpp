// The weighing screen on the demo plant, through its widgets: "Pesagem Manual",
// what follows a label read, the barcode prompt, sounds, "Peso Confirmado!",
// the stop button and closing.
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

// Operates the open weighing screen by clicks, key presses and a few direct calls to its modos and
// ciclo objects, then checks the widgets, the values in estado and what InteracaoTeste recorded.
// Each test sets its rows or settings first and opens the screen afterwards. Records from the
// opening are cleared where a test must see the effect of one action alone. Product 1002 opens the
// screen with the label reader and 1001 with the scale, unless the line's default letter says
// otherwise.
class TstTelaPesagem : public QObject, PlantaDemoTela {
    Q_OBJECT

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    // Runs before each test and each data row, so every case begins by running the plantaDemo
    // script again.
    void init() { admin(plantaDemo); }

    void pesagemManualNoLeitorEBalanca_data()
    {
        QTest::addColumn<int>("direitoLeitor");
        QTest::newRow("com o direito") << 1;
        QTest::newRow("sem o direito") << 0;
    }
    // Switches manual weighing on and off in feLeitorBalanca and checks that the second click
    // undoes the first. The line's default A makes the screen open in that mode.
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
        // Without the right the box is hidden and there is nothing to operate, so the row ends
        // here.
        if (direitoLeitor == 0)
            return;
        // A running weighing is imitated by setting the flag and the button by hand; both start
        // on, so the click can be seen to turn them off.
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
        // The weight field needs the focus first, since moving it to Edit1 below is what makes the
        // screen treat the weight as entered.
        peso->setFocus();
        peso->setValue(12.5);
        a.w("Edit1")->setFocus(); // a field that sends the focus nowhere when left
        // (A refusal after the confirmation's early checks keeps PermiteGravar
        // as those checks left it, and with it the weight typed.)
        QVERIFY(!interacao.registros.isEmpty());
        QCOMPARE(peso->Value(), t.estado.PermiteGravar ? 12.5 : a.w<QLabel>("Label19")->text().toDouble());
        QVERIFY(!peso->isReadOnly()); // still in manual weighing

        // The second click restores the scale: the field is locked again, the panel returns, and
        // the weighing is running once more without F1 being pressed.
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
    // Calls ProsseguePosLeitura directly, in place of reading a real label, and checks the three
    // ways it can go on. The state before the call is asserted too, so that a change afterwards
    // can be put down to it.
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
        // Manual weighing is chosen before the flags are set below, so that the click cannot
        // overwrite them.
        if (pesagemManual)
            a.w<QCheckBox>("ChkPesagemManual")->click();
        a.w("Edit3")->setFocus();
        // Forced to false so that the manual row, which expects true after the call, proves that
        // the call sets it.
        t.estado.Nova_Pesagem = false;
        t.estado.lendo_gancheira = lendoGancheira;
        QVERIFY(!f1->isEnabled());
        QCOMPARE(a.w("B_Confirma")->isEnabled(), pesagemManual);
        t.modos.ProsseguePosLeitura();
        QVERIFY(!a.w("pnlMensagem")->isVisibleTo(&t)); // stock control version 1
        // With hanger labels being read, the mode stays feLeitor and B_Confirma goes from off to
        // on. In manual weighing the focus moves from Edit3 to the weight and no weighing starts.
        // Otherwise the weighing opens by itself and the F1 button changes to its closing caption.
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
    // Ctrl+Shift+E asks for a barcode when the screen opened with the reader (1002) and does
    // nothing when it opened with the scale (1001).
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
        // A path in the test's own folder with no file behind it, so the setting is filled in but
        // cannot be played.
        const QString ausente = configuracao->pasta.filePath("nao-existe.wav");
        ConfiguracaoModulo::gravar("sons/ok", arquivosExistem ? QString(":/sons/ok.wav") : ausente);
        ConfiguracaoModulo::gravar("sons/erro", arquivosExistem ? QString(":/sons/Erro.wav") : ausente);
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        // Discards sounds from the opening, leaving the three calls below to be counted.
        interacao.sons.clear();
        a.tela->ciclo.TocarSom(0);
        a.tela->ciclo.TocarSom(1);
        a.tela->ciclo.TocarSom(7);
        if (arquivosExistem) {
            // 0 gives the Ok sound, 1 the error sound, and 7, which has no sound of its own, falls
            // to the error sound too.
            QCOMPARE(interacao.sons, (QList<Interacao::Som>{Interacao::Som::Ok, Interacao::Som::Erro, Interacao::Som::Erro}));
            QCOMPARE(interacao.bipes, 0);
        } else {
            QVERIFY(interacao.sons.isEmpty());
            // One beep replaces each of the three sounds that cannot be played.
            QCOMPARE(interacao.bipes, 3);
        }
        // Puts both settings back to the built-in sounds for the tests that follow.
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
        // isVisible is used here, not isVisibleTo, so the notice must really be on display after
        // the call, which requires the screen to be shown.
        QVERIFY(!aviso->isVisible() && !timer->isActive());
        a.tela->ciclo.MostraPesoConfirmado();
        QVERIFY(aviso->isVisible() && timer->isActive());
        // Keeps the event loop running until the notice is gone, which lets Timer1 fire. The limit
        // is five times its 3000 ms, so a slow machine does not fail the test.
        QTRY_VERIFY_WITH_TIMEOUT(!aviso->isVisible(), 15000);
        // The timer must stop after firing, otherwise it would go on running with nothing to hide.
        QVERIFY(!timer->isActive());
    }

    // Alt+F12 during a weighing must do two things: end the weighing, seen in the F1 caption and
    // b_Liga, and open the stop window with the order's ID_TABELA_PCP already handed over.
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
        // Set back as soon as the screen is open, before a check can return early. The checks
        // below therefore also show that the screen goes by the value it read on opening, not by
        // the row as it stands now.
        admin("UPDATE zenta_pcp.parametros SET utiliza_controle_paradas = 1 WHERE codigo_empresa = 1;");
        QVERIFY(!a.w("pnlParar")->isVisibleTo(a.tela.get()));
        interacao.registros.clear();
        QTest::keyClick(a.w("Edit3"), Qt::Key_F12, Qt::AltModifier);
        // With stop control on, the same keys would have recorded a modal window, so an empty list
        // shows that the shortcut is off along with the hidden panel.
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
        // The AberturaTela still holds the screen after close(), so its estado can be read here.
        QVERIFY(!a.tela->estado.Pesando);
    }
};

// Builds this test as a program of its own, with its own main(); the .moc include must follow
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TstTelaPesagem)
#include "tst_tela_pesagem.moc"
