// The message windows as the seam shows them: the standard message (trimmed,
// its sound only when asked), the large message in both layouts (never
// trimmed, always sounding, F5), the label-printing message (Esc is "Não"),
// and the weighing prompt with its cancel writing the log.
#include "InteracaoTeste.h"
#include "shell/TF_ImpressaoEtiquetasMensagem.h"
#include "shell/TF_Mensagem.h"
#include "shell/TF_MensagemPadrao.h"
#include "shell/TF_MensagensPesagemDesossa.h"
#include "tests/common/JanelasSemBloqueio.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

// Opens the message windows through Interacao and the helper functions, and checks what they show,
// play and answer. JanelasSemBloqueio hands each dialog to aoExibir, where the case inspects it
// and presses a key or button; control then returns to the caller, where the answer, the count of
// windows and the sounds are compared. For the weighing prompt this struct stands in for the
// screen behind it, keeping the cancel calls in order, so that {false, true} reads as a reset
// followed by a cancel. The last case puts InteracaoTeste through the same prompt.
struct TelaFalsa : TelaPesagemDesossa {
    QList<bool> cancelou;
    int logs = 0;
    void DefinirCancelou(bool c) override { cancelou.append(c); }
    void GravaLog() override { ++logs; }
};

} // namespace

class TstMensagens : public QObject {
    Q_OBJECT

private slots:
    void mensagemPadrao_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("fonte");
        QTest::addColumn<bool>("som");
        QTest::addColumn<QString>("mostrado");
        // Whitespace and line breaks go from both ends, while the spaces between the words stay.
        QTest::newRow("apara e toca") << "  \n Etiqueta impressa com sucesso!  \r\n" << 16 << true << "Etiqueta impressa com sucesso!";
        QTest::newRow("silenciosa") << "Lote encerrado." << 12 << false << "Lote encerrado.";
    }
    void mensagemPadrao()
    {
        QFETCH(QString, texto);
        QFETCH(int, fonte);
        QFETCH(bool, som);
        QFETCH(QString, mostrado);
        JanelasSemBloqueio janelas;
        // A failed check in here returns from the lambda only: the test is marked as failed, yet
        // the lines after the call still run.
        janelas.aoExibir = [&](QDialog& d) {
            // The cast to a reference throws std::bad_cast for another class, so it also checks
            // which window was opened.
            auto& janela = dynamic_cast<TF_MensagemPadrao&>(d);
            QCOMPARE(janela.windowTitle(), QString("Mensagem"));
            QCOMPARE(janela.lblMsg->text(), mostrado);
            QCOMPARE(janela.lblMsg->font().pointSize(), fonte);
            QVERIFY(janela.btnOk->isDefault());
            QVERIFY(janela.windowFlags() & Qt::WindowStaysOnTopHint);
            // Return is sent to the window, not to the button, so it works through the default
            // button checked above.
            QTest::keyClick(&janela, Qt::Key_Return);
            QVERIFY(!janela.isVisible());
        };
        ExibeMensagemPadrao(texto, fonte, som);
        // Proves that the lambda ran; without this, a window that never opened would skip the
        // checks inside it unnoticed.
        QCOMPARE(janelas.exibidas, 1);
        // The whole list is compared, so a sound played twice fails too.
        QCOMPARE(janelas.sons, som ? QList<Interacao::Som>{Interacao::Som::Erro} : QList<Interacao::Som>{});
    }

    void mensagemGrandeNaoApara()
    {
        JanelasSemBloqueio janelas;
        const QString texto = "  Caixa já consumida!\nLeia outra caixa.  ";
        janelas.aoExibir = [&](QDialog& d) {
            auto& janela = dynamic_cast<TF_Mensagem&>(d);
            QVERIFY(janela.layoutLinhas());
            // The line layout moves the text to lblPnlMsg, and Panel1 must be left both empty and
            // hidden.
            QVERIFY(janela.Panel1->text().isEmpty());
            QVERIFY(!janela.Panel1->isVisible());
            QVERIFY(janela.pnlMsgLinhas->isVisible());
            QCOMPARE(janela.lblPnlMsg->text(), texto);
            QCOMPARE(janela.lblPnlMsg->font().pointSize(), 27);
            // QDialog rejects on Escape by default, so this fails if the window stops holding the
            // key back.
            QTest::keyClick(&janela, Qt::Key_Escape); // only its buttons close it
            QVERIFY(janela.isVisible());
            QTest::keyClick(&janela, Qt::Key_F5);
            QVERIFY(!janela.isVisible());
            // F5 has to count as a confirmation, not as a mere close.
            QCOMPARE(janela.result(), int(QDialog::Accepted));
        };
        ExibeMensagemGrande(texto, 27);
        QCOMPARE(janelas.exibidas, 1);
        QCOMPARE(janelas.sons, QList<Interacao::Som>{Interacao::Som::Erro});
    }

    void mensagemNoPainel_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("sim") << "SpeedButton2" << true;
        QTest::newRow("nao") << "SpeedButton3" << false;
    }
    void mensagemNoPainel()
    {
        QFETCH(QString, botao);
        QFETCH(bool, resposta);
        JanelasSemBloqueio janelas;
        janelas.aoExibir = [&](QDialog& d) {
            auto& janela = dynamic_cast<TF_Mensagem&>(d);
            QVERIFY(!janela.layoutLinhas());
            QCOMPARE(janela.Panel1->text(), QString("Deseja estornar a última pesagem?"));
            QCOMPARE(janela.Panel1->font().pointSize(), 20);
            QVERIFY(!janela.SpeedButton1->isVisible());
            QCOMPARE(janela.SpeedButton2->text(), QString("&Sim"));
            QCOMPARE(janela.SpeedButton3->text(), QString("&Não"));
            // The row's name is looked up as the Qt object name, so renaming a button means
            // changing the row as well.
            janela.findChild<QPushButton*>(botao)->click();
        };
        Interacao::Pedido pedido{"Deseja estornar a última pesagem?", 20, false, true, true};
        // The pressed button comes back as the return value: SpeedButton2 gives true and
        // SpeedButton3 gives false.
        QCOMPARE(Interacao::atual().mensagem(pedido), resposta);
        QCOMPARE(janelas.sons, QList<Interacao::Som>{Interacao::Som::Erro});
    }

    void mensagemEmLinhasPedida()
    {
        JanelasSemBloqueio janelas;
        janelas.aoExibir = [&](QDialog& d) {
            auto& janela = dynamic_cast<TF_Mensagem&>(d);
            QVERIFY(janela.layoutLinhas());
            QCOMPARE(janela.lblPnlMsg->text(), QString("Informe a \"Forma de Entrada\" para continuar !"));
            janela.btnOkMsg->click();
        };
        Interacao::Pedido pedido{"Informe a \"Forma de Entrada\" para continuar !", 20};
        // With linhas set, even a text without a line break goes to the line layout.
        pedido.linhas = true;
        QVERIFY(Interacao::atual().mensagem(pedido));
    }

    void impressaoEtiquetas_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<bool>("resposta");
        QTest::newRow("ok") << int(Qt::Key_O) << true;
        QTest::newRow("esc e nao") << int(Qt::Key_Escape) << false;
    }
    void impressaoEtiquetas()
    {
        QFETCH(int, tecla);
        QFETCH(bool, resposta);
        JanelasSemBloqueio janelas;
        janelas.aoExibir = [&](QDialog& d) {
            auto& janela = dynamic_cast<TF_ImpressaoEtiquetasMensagem&>(d);
            QCOMPARE(janela.Label1->text(), QString("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !"));
            QVERIFY(janela.SpeedButton1->isVisible());
            QVERIFY(!janela.SpeedButton2->isVisible());
            QVERIFY(!janela.SpeedButton3->isVisible());
            // The O key needs Alt because it acts as a button's mnemonic; Escape goes without a
            // modifier.
            QTest::keyClick(&janela, Qt::Key(tecla), tecla == Qt::Key_O ? Qt::AltModifier : Qt::NoModifier);
            // The animated click ends on a timer, so the check has to keep the event loop running
            // until the window hides.
            QTRY_VERIFY(!janela.isVisible()); // a mnemonic clicks the button animated
        };
        QCOMPARE(Interacao::atual().mensagemImpressaoEtiquetas(
                     {"Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !"}),
                 resposta);
        QCOMPARE(janelas.sons, QList<Interacao::Som>{Interacao::Som::Erro});
    }

    void avisoDaPesagemCancelado()
    {
        JanelasSemBloqueio janelas;
        TelaFalsa tela;
        janelas.aoExibir = [&](QDialog& d) {
            auto& janela = dynamic_cast<TF_MensagensPesagemDesossa&>(d);
            QCOMPARE(janela.windowTitle(), QString("Mensagem"));
            QCOMPARE(janela.Label1->text(), QString("Peso acima do limite da caixa!"));
            QCOMPARE(janela.Label1->font().pointSize(), 24);
            QVERIFY(!janela.B_Continuar->isVisible());
            // The screen's cancel flag is reset once, before the operator can act; a value left
            // from an earlier prompt would otherwise still count.
            QCOMPARE(tela.cancelou, QList<bool>{false});
            QTest::keyClick(&janela, Qt::Key_Escape); // does nothing
            QVERIFY(janela.isVisible());
            // An ignored Escape must not leave a log entry either.
            QCOMPARE(tela.logs, 0);
            QTest::keyClick(&janela, Qt::Key_R, Qt::AltModifier); // "Cancela&r"
            QTRY_VERIFY(!janela.isVisible());
        };
        Interacao::atual().mensagemPesagemDesossa("Peso acima do limite da caixa!", 24, tela);
        // Guards the next line, since last() must not be called on an empty list.
        QVERIFY(!tela.cancelou.isEmpty());
        QCOMPARE(tela.cancelou.last(), true);
        // Cancelling by the button writes the log exactly once, unlike closing the window, which
        // the next case checks.
        QCOMPARE(tela.logs, 1);
        QVERIFY(janelas.sons.isEmpty()); // the weighing screen plays its own sound
    }

    void avisoDaPesagemFechadoDeOutroJeito()
    {
        TelaFalsa tela;
        // Built directly instead of through Interacao, so that show() returns and the case can
        // close the window itself.
        TF_MensagensPesagemDesossa janela(tela);
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(tela.cancelou, QList<bool>{false});
        // Stands for closing by the title bar: the weighing is still cancelled, but nothing is
        // logged.
        janela.close();
        QCOMPARE(tela.cancelou.last(), true);
        QCOMPARE(tela.logs, 0);
    }

    void avisoDaPesagemNaInteracaoDeTeste()
    {
        // Its construction is enough for Interacao::atual() to reach it; there is no separate step
        // to install it.
        InteracaoTeste interacao;
        TelaFalsa cancelada, fechada;
        // The queued answers are used in order: the first prompt is cancelled, the second closed.
        interacao.respostasPesagem.enqueue(InteracaoTeste::RespostaPesagem::Cancelar);
        interacao.respostasPesagem.enqueue(InteracaoTeste::RespostaPesagem::Fechar);
        Interacao::atual().mensagemPesagemDesossa("Peso instável", 20, cancelada);
        Interacao::atual().mensagemPesagemDesossa("Peso instável", 20, fechada);
        // The double must call the screen as the real window does, false first and then true, with
        // a log for Cancelar only. Otherwise tests built on it would accept behaviour that the
        // window doesn't have.
        QCOMPARE(cancelada.cancelou, QList<bool>({false, true}));
        QCOMPARE(cancelada.logs, 1);
        QCOMPARE(fechada.cancelou, QList<bool>({false, true}));
        QCOMPARE(fechada.logs, 0);
        QCOMPARE(interacao.registros.size(), 2);
        QCOMPARE(interacao.registros[0].tipo, InteracaoTeste::Tipo::PesagemDesossa);
        QCOMPARE(interacao.registros[0].fonte, 20);
    }
};

QTEST_MAIN(TstMensagens)
#include "tst_mensagens.moc"
