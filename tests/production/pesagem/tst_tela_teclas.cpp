// The weighing screen on the demo plant: F1 opening and closing the weighing,
// the function keys and their rules on a closed order.
#include "PlantaDemoTela.h"
#include "common/TNumEdit.h"
#include "production/TF_ControleParadaProducao.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/AparenciaPesagem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

class TstTelaTeclas : public QObject, PlantaDemoTela {
    Q_OBJECT

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { admin(plantaDemo); }

    void f1AbreEEncerraAPesagem()
    {
        // Declared before the window, so it is destroyed after it and is there for as long as the
        // window lives.
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        auto* f1 = a.w<QToolButton>("SpeedButton10");
        auto* balanca = a.w<QPushButton>("b_Liga");
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Verde);
        // The scale button and estado.Pesando have to change together, so each step checks both.
        QVERIFY(!balanca->isChecked() && !t.estado.Pesando);

        // The key goes to the product field, which shows that F1 works without the focus being on
        // its button.
        QTest::keyClick(a.w("Edit3"), Qt::Key_F1);
        QCOMPARE(f1->text(), QString("F1-E&ncerrar"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Vermelho);
        QVERIFY(balanca->isChecked() && t.estado.Pesando);

        // This time the button itself is clicked: the same control that opened the weighing closes
        // it.
        f1->click();
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QCOMPARE(aparencia::corTexto(f1), aparencia::Verde);
        QVERIFY(!balanca->isChecked() && !t.estado.Pesando);
        QVERIFY(a.w("cbGancheira")->isEnabled());

        // F2 closes the weighing too, from any control, and focuses the product.
        QTest::keyClick(a.w("DBLookupComboBox3"), Qt::Key_F1);
        // Without this check the F2 step could pass with no open weighing to close.
        QVERIFY(t.estado.Pesando);
        QTest::keyClick(a.w("DBLookupComboBox3"), Qt::Key_F2);
        QCOMPARE(f1->text(), QString("F1-&Abrir"));
        QVERIFY(!balanca->isChecked());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        // An empty list means that neither of the two rounds of opening and closing raised a
        // message.
        QCOMPARE(mensagens(interacao), QStringList());
    }

    void f1NoModoManualPreparaAEntrada()
    {
        // The setting is written before the window opens, so the window starts with it in place.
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
        // These checks describe the entry as prepared by the change of mode; those after F1 show
        // that the key leaves the weight field writable and focused.
        QVERIFY(a.w("B_Confirma")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), a.w("Edit2"));
        QVERIFY(!a.w<QCheckBox>("cbGancheira")->isChecked());
        // isEnabledTo() stops at Panel3, so the check box counts as enabled even if the panel
        // itself is disabled.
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
        // The order already has a weighing (F10 could reverse it) and the line returns raw material.
        admin(QString("UPDATE zenta_pcp.parametros SET utiliza_controle_producao = %1 WHERE codigo_empresa = 1;"
                      "UPDATE zenta_pcp.ordem_producao o SET situacao = 'A' FROM zenta_pcp.tabela_pcp t"
                      " WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 1"
                      "   AND o.sequencial_produto = 1 AND o.data >= current_date;"
                      "UPDATE zenta_pcp.linha_producao SET utiliza_retorno_materia_prima = 1 WHERE id_linha_producao = 1;"
                      "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                      " sequencial_produto, data_movimento)"
                      " SELECT nextval('zenta_pec.sq_pesagem_desossa'), 1, 12, o.id_ordem_producao, 1, localtimestamp(0)"
                      "   FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
                      "  WHERE t.id_linha_producao = 1 AND o.sequencial_produto = 1 AND o.data >= current_date;")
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
        // The mode applied on show ran F1: the screen is locked but may be
        // closed, and the steps of the show that came after it enabled
        // nothing that writes: not the reversal, the return, the tares.
        QCOMPARE(mensagens(interacao), QStringList{aviso});
        QCOMPARE(interacao.registros.last().icone, Interacao::Icone::Aviso);
        for (const char* nome : {"B_Confirma", "SpeedButton10", "SpeedButton11", "btnEstornarEtiquetas",
                                 "btnRetornarMateriaPrima", "NumEdit1", "edtTaraGancheira", "cbGancheira",
                                 "DBLookupComboBox1", "cmbOrdemProducao"})
            QVERIFY2(!a.w(nome)->isEnabled(), nome);
        QVERIFY(a.w("btnRetornarMateriaPrima")->isVisible());
        QVERIFY(a.w<QLineEdit>("Edit3")->isReadOnly());
        QVERIFY(a.w("B_Sair")->isEnabled());
        QVERIFY(!t.estado.Pesando);
        // A button's action and a reader's code do nothing either.
        const QString daOrdem = QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                                    .arg(qint64(t.ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat()));
        const qint64 gravadas = contar(daOrdem);
        QVERIFY(gravadas > 0);
        interacao.registros.clear();
        for (const char* nome : {"SpeedButton11", "btnRetornarMateriaPrima", "B_Confirma", "SpeedButton10"})
            emit a.w<QAbstractButton>(nome)->clicked();
        emit t.leitor.leitorSerial.codigo(QStringLiteral("00000001001"));
        QCOMPARE(interacao.registros.size(), 0);
        QVERIFY(t.leitor.codigosEncaminhados.isEmpty());
        QCOMPARE(contar(daOrdem), gravadas);
    }

    // The screen's keys belong to the screen: in a window of its own (the
    // printer-port chooser) F1, F5 and F10 are that window's keys.
    void teclasNaoAgemNasJanelasDaTela()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1001");
        TF_PesagemDesossaDetalhe& t = *a.tela;
        auto* f1 = a.w<QToolButton>("SpeedButton10");
        const QString antes = f1->text();
        QWidget& escolha = *t.impressora.F_PesagemQuarteioImpressora;
        escolha.show();
        escolha.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&escolha));
        QWidget* controle = escolha.focusWidget() ? escolha.focusWidget() : &escolha;
        QVERIFY(controle->window() == &escolha);
        interacao.registros.clear();
        for (int tecla : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F10, Qt::Key_F2})
            QTest::keyClick(controle, Qt::Key(tecla));
        QCOMPARE(f1->text(), antes);
        QVERIFY(!t.estado.Pesando);
        QCOMPARE(mensagens(interacao), QStringList());
        escolha.hide();
        // On the screen itself F1 still opens the weighing.
        t.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&t));
        QTest::keyClick(a.w("Edit3"), Qt::Key_F1);
        QVERIFY(t.estado.Pesando);
    }

    void teclasNadaFazemComOrdemEncerrada()
    {
        // Product 2 is the one opened below as "1002", so the orders closed here must be those of
        // that product.
        admin("UPDATE zenta_pcp.ordem_producao o SET situacao = 'A' FROM zenta_pcp.tabela_pcp t"
              " WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_linha_producao = 1"
              "   AND o.sequencial_produto = 2 AND o.data >= current_date;");
        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, "1002"); // "Leitor": its mode does not run F1 on show
        TF_PesagemDesossaDetalhe& t = *a.tela;
        // Nothing has been said so far, so a message found after the loop comes from the keys.
        QCOMPARE(mensagens(interacao), QStringList());
        a.w("Edit3")->setFocus();
        const int registros = interacao.registros.size();
        const QString f1 = a.w<QToolButton>("SpeedButton10")->text();
        // The window is a target too, for keys that reach it directly. The cast gives the list one
        // element type, which the loop needs. Three targets with 14 key presses each make 42
        // presses.
        for (QWidget* controle : {a.w("Edit3"), a.w("DBLookupComboBox2"), static_cast<QWidget*>(&t)}) {
            for (int tecla : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7,
                              Qt::Key_F8, Qt::Key_F9, Qt::Key_F10, Qt::Key_F11, Qt::Key_F12})
                QTest::keyClick(controle, Qt::Key(tecla));
            QTest::keyClick(controle, Qt::Key_F12, Qt::AltModifier);
            QTest::keyClick(controle, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        }
        // The keys must add no entry at all, neither a message nor a question.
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
        // Puts the focus back on the starting field before each key, so the widget returned is the
        // work of that key alone and not of the one before.
        auto tecla = [&](Qt::Key k) {
            inicio->setFocus();
            QTest::keyClick(inicio, k);
            return QApplication::focusWidget();
        };
        QCOMPARE(tecla(Qt::Key_F3), especie);
        QCOMPARE(tecla(Qt::Key_F4), tipificacao);
        QCOMPARE(tecla(Qt::Key_F6), qualidade);

        // NoFocus does not block a direct setFocus(), so what differs below is how the keys treat
        // it: F3 and F6 leave the focus where it was, F4 moves it all the same.
        for (QWidget* campo : {especie, tipificacao, qualidade})
            campo->setFocusPolicy(Qt::NoFocus);
        QCOMPARE(tecla(Qt::Key_F3), inicio);
        QCOMPARE(tecla(Qt::Key_F4), tipificacao);
        QCOMPARE(tecla(Qt::Key_F6), inicio);

        // The focus keys close the weighing first.
        QTest::keyClick(inicio, Qt::Key_F1);
        // Either sign of an open weighing is enough here; the point is that F4 has something to
        // close.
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
        // The focus is on the product field by now. Without moving it away, the check would pass
        // even if Ctrl+F2 did nothing.
        inicio->setFocus();
        QTest::keyClick(inicio, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit3"));
        // F11 focuses the lot.
        a.w("Edit4")->setEnabled(true);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F11);
        QCOMPARE(QApplication::focusWidget(), a.w("Edit4"));

        // F3 in the product and lot fields also runs their searches, while their buttons are enabled.
        QSignalSpy produto(a.w<QToolButton>("SpeedButton1"), &QToolButton::clicked);
        // The spies count clicks on the search buttons, so the test needs to know nothing about
        // the searches themselves.
        QSignalSpy lote(a.w<QToolButton>("SpeedButton12"), &QToolButton::clicked);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F3);
        QTest::keyClick(a.w("Edit4"), Qt::Key_F3);
        // One click each after two presses: F3 in one field does not start the search of the
        // other.
        QCOMPARE(produto.count(), 1);
        QCOMPARE(lote.count(), 1);
        a.w("SpeedButton1")->setEnabled(false);
        QTest::keyClick(a.w("Edit3"), Qt::Key_F3);
        // The count stays at 1 from the earlier press, as a disabled button gives no click.
        QCOMPARE(produto.count(), 1);
    }
};

QTEST_MAIN(TstTelaTeclas)
#include "tst_tela_teclas.moc"
