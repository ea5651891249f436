// The number field: reading the value, what it shows unfocused, the key
// filter, and the range check when it is left.
#include "InteracaoTeste.h"
#include "common/FormatoNumerico.h"
#include "common/TNumEdit.h"

#include <QDialog>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The module's separators, decimal then thousands.
const QString PontoDecimal = QStringLiteral(".,");
const QString VirgulaDecimal = QStringLiteral(",.");

// No field is passed: the separators are shared by all number fields, so a test that changes them
// affects the ones after it until they are set back.
void usarSeparadores(const QString& separadores)
{
    formatoNumerico::definirSeparadores(separadores[0], separadores[1]);
}

// A window with two fields, so that the first can be left with Tab.
struct Janela {
    // The dialog owns both fields through Qt's parent link, so the pointers stay valid as long as
    // the Janela does and are not deleted separately.
    QDialog dialogo;
    TNumEdit* campo;
    TNumEdit* outro;
    Janela()
    {
        auto* layout = new QVBoxLayout(&dialogo);
        campo = new TNumEdit(&dialogo);
        outro = new TNumEdit(&dialogo);
        layout->addWidget(campo);
        layout->addWidget(outro);
        dialogo.show();
        // Keyboard focus is given only inside the active window, so the tests that move it depend
        // on this activation.
        dialogo.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialogo));
    }
};

} // namespace

// Each function ending in _data supplies the rows for the test of the same name, and QTest calls
// init before each row. Every row therefore starts with the decimal point and no beeps counted,
// whatever the one before did.
class TstNumEdit : public QObject {
    Q_OBJECT
    InteracaoTeste interacao;

private slots:
    void init() { usarSeparadores(PontoDecimal); interacao.bipes = 0; }
    void cleanupTestCase() { usarSeparadores(PontoDecimal); }

    // The rows fix how text is read: thousands separators are dropped, characters that mean
    // nothing are skipped, and text without digits is worth zero.
    void leValor_data()
    {
        QTest::addColumn<QString>("separadores");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("valor");
        QTest::newRow("milhar e decimal com virgula") << VirgulaDecimal << "1.234,5" << 1234.5;
        QTest::newRow("negativo") << VirgulaDecimal << "-1.234,5" << -1234.5;
        QTest::newRow("menos zero") << VirgulaDecimal << "-0" << 0.0;
        QTest::newRow("vazio") << VirgulaDecimal << "" << 0.0;
        QTest::newRow("so o sinal") << PontoDecimal << "-" << 0.0;
        // The first decimal separator counts and later ones are ignored: 12, then .3, then 4 makes
        // 12.34.
        QTest::newRow("separadores a mais") << PontoDecimal << "12.3.4" << 12.34;
        QTest::newRow("milhar com ponto decimal") << PontoDecimal << "1,234.50" << 1234.5;
        QTest::newRow("caracteres perdidos") << PontoDecimal << "a1b2 kg" << 12.0;
        // A minus counts only in front; here it is skipped and the digits join into 123.
        QTest::newRow("sinal no meio nao conta") << PontoDecimal << "12-3" << 123.0;
    }
    void leValor()
    {
        QFETCH(QString, separadores);
        QFETCH(QString, texto);
        QFETCH(double, valor);
        usarSeparadores(separadores);
        TNumEdit campo;
        campo.setText(texto);
        QCOMPARE(campo.Value(), valor);
        // QCOMPARE takes -0.0 and 0.0 as equal, so the sign bit is tested by itself. A negative
        // zero read from "-0" would otherwise pass.
        if (valor == 0)
            QVERIFY(!std::signbit(campo.Value()));
        // The formatted text may begin with a minus only for a value below zero, so "-0" must not
        // come out as "-0.00".
        QCOMPARE(formatoNumerico::formatar(campo.Value(), 2, false).startsWith(u'-'), valor < 0);
    }

    // A field whose text is still its own object name holds no digits and has to read as zero, not
    // fail.
    void nomeDoControleValeZero()
    {
        TNumEdit campo;
        campo.setObjectName("edtTara");
        campo.setText("edtTara");
        QCOMPARE(campo.Value(), 0.0);
    }

    // Two texts are expected for each value: exibido is what an unfocused field paints, with
    // thousands when asked for, and texto is the editable text, which never carries them.
    void exibeSemFoco_data()
    {
        QTest::addColumn<QString>("separadores");
        QTest::addColumn<double>("valor");
        QTest::addColumn<int>("decimais");
        QTest::addColumn<bool>("separador");
        QTest::addColumn<QString>("exibido");
        QTest::addColumn<QString>("texto");
        QTest::newRow("milhar com ponto decimal") << PontoDecimal << 1234.5 << 2 << true << "1,234.50" << "1234.50";
        QTest::newRow("milhar com virgula decimal") << VirgulaDecimal << 1234.5 << 2 << true << "1.234,50" << "1234,50";
        QTest::newRow("sem separador") << PontoDecimal << 1234.5 << 2 << false << "1234.50" << "1234.50";
        QTest::newRow("milhoes negativos") << PontoDecimal << -1234567.891 << 3 << true << "-1,234,567.891" << "-1234567.891";
        // 1234.5 lies exactly halfway and goes up to 1235; rounding halves to even would give
        // 1234.
        QTest::newRow("sem decimais arredonda") << PontoDecimal << 1234.5 << 0 << true << "1,235" << "1235";
        // -0.001 at two decimals rounds to zero, and the minus goes with it.
        QTest::newRow("negativo que arredonda a zero") << PontoDecimal << -0.001 << 2 << true << "0.00" << "0.00";
    }
    void exibeSemFoco()
    {
        QFETCH(QString, separadores);
        QFETCH(double, valor);
        QFETCH(int, decimais);
        QFETCH(bool, separador);
        QFETCH(QString, exibido);
        QFETCH(QString, texto);
        usarSeparadores(separadores);
        TNumEdit campo;
        campo.setDecimals(decimais);
        campo.setShowSeparator(separador);
        campo.setValue(valor);
        QCOMPARE(campo.text(), texto);
        QCOMPARE(campo.TextoExibido(), exibido);
    }

    // Changing the decimals rewrites the text already in the field: 12.5 at three decimals becomes
    // 12.500. The tests that need a given raw text set the decimals first for this reason.
    void trocaDeDecimaisReformata()
    {
        TNumEdit campo;
        campo.setText("12.5");
        campo.setDecimals(3);
        QCOMPARE(campo.text(), QString("12.500"));
    }

    // A key typed into a text with the caret (and selection) as given.
    void filtroDeTeclas_data()
    {
        // Caret positions count characters from 0, so 2 in "12" is the end. These rows run with
        // the decimal point that init sets.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selecionados"); // characters selected from the caret on
        QTest::addColumn<int>("decimais");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("caractere");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<int>("cursorFinal");
        QTest::addColumn<bool>("bipe");
        const int digito = Qt::Key_7, sinal = Qt::Key_Minus, virgula = Qt::Key_Comma, ponto = Qt::Key_Period;
        QTest::newRow("digito") << "12" << 2 << 0 << 2 << digito << "7" << "127" << 3 << false;
        QTest::newRow("letra recusada") << "12" << 2 << 0 << 2 << int(Qt::Key_A) << "a" << "12" << 2 << true;
        QTest::newRow("espaco recusado") << "12" << 2 << 0 << 2 << int(Qt::Key_Space) << " " << "12" << 2 << true;
        // Splitting 12345 after the 12 gives 12.345, which is cut to two decimals, 12.34; the
        // caret stands just after the point.
        QTest::newRow("separador corta os decimais") << "12345" << 2 << 0 << 2 << virgula << "," << "12.34" << 3 << false;
        // Either key, comma or point, types the separator in force.
        QTest::newRow("virgula vira o separador") << "5" << 1 << 0 << 2 << virgula << "," << "5." << 2 << false;
        // There can be only one separator, so typing it again moves the caret past the existing
        // one (index 3) and changes nothing.
        QTest::newRow("separador existente move o cursor") << "12.3" << 0 << 0 << 2 << ponto << "." << "12.3" << 3 << false;
        // With everything selected the old point is about to be replaced, so the key starts a new
        // text instead of moving the caret.
        QTest::newRow("separador com tudo selecionado") << "12.3" << 0 << 4 << 2 << ponto << "." << "." << 1 << false;
        QTest::newRow("separador sem decimais") << "12" << 2 << 0 << 0 << ponto << "." << "12" << 2 << true;
        // The minus toggles the sign wherever the caret is. The caret shifts by one to stay beside
        // the same digit: 2 to 3 here, 3 back to 2 in the next row.
        QTest::newRow("sinal nega") << "12.50" << 2 << 0 << 2 << sinal << "-" << "-12.50" << 3 << false;
        QTest::newRow("sinal desfaz") << "-12.50" << 3 << 0 << 2 << sinal << "-" << "12.50" << 2 << false;
        // Zero has no opposite, so the key is accepted without a beep but changes nothing.
        QTest::newRow("zero continua zero") << "0.00" << 1 << 0 << 2 << sinal << "-" << "0.00" << 1 << false;
        QTest::newRow("sinal com tudo selecionado") << "12.50" << 0 << 5 << 2 << sinal << "-" << "-" << 1 << false;
        // Nothing may be typed in front of the minus, or the text would stop being a number.
        QTest::newRow("digito antes do sinal") << "-12" << 0 << 0 << 2 << digito << "7" << "-12" << 0 << true;
        QTest::newRow("retrocesso antes do sinal") << "-12" << 0 << 0 << 2 << int(Qt::Key_Backspace) << "\b" << "-12" << 0 << true;
        // With both decimals filled, a digit added at the end would be the one cut off, so it is
        // refused with a beep.
        QTest::newRow("decimais completos no fim") << "1.25" << 4 << 0 << 2 << digito << "7" << "1.25" << 4 << true;
        // Inside the decimals the digit is inserted and the last one drops off: 1.25 becomes 1.275
        // and then 1.27.
        QTest::newRow("decimais completos no meio") << "1.25" << 3 << 0 << 2 << digito << "7" << "1.27" << 4 << false;
        // Insertion, not overwriting: 7 after the point gives 1.725, cut to 1.72. Overwriting
        // would have given 1.75.
        QTest::newRow("decimais completos apos separador") << "1.25" << 2 << 0 << 2 << digito << "7" << "1.72" << 3 << false;
        QTest::newRow("retrocesso com decimais completos") << "1.25" << 4 << 0 << 2 << int(Qt::Key_Backspace) << "\b" << "1.2" << 3 << false;
        // Full decimals do not limit the whole part, so the 7 goes in and 1.25 becomes 17.25.
        QTest::newRow("digito na parte inteira") << "1.25" << 1 << 0 << 2 << digito << "7" << "17.25" << 2 << false;
        // Enter edits nothing, so it must pass without the beep that refused characters get.
        QTest::newRow("enter passa") << "12" << 2 << 0 << 2 << int(Qt::Key_Return) << "\r" << "12" << 2 << false;
    }
    void filtroDeTeclas()
    {
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(int, selecionados);
        QFETCH(int, decimais);
        QFETCH(int, tecla);
        QFETCH(QString, caractere);
        QFETCH(QString, resultado);
        QFETCH(int, cursorFinal);
        QFETCH(bool, bipe);
        TNumEdit campo;
        // Decimals before text: the other way round, "12" would already be "12.00" when the key
        // arrives.
        campo.setDecimals(decimais);
        campo.setText(texto);
        if (selecionados > 0)
            campo.setSelection(cursor, selecionados);
        else
            campo.setCursorPosition(cursor);
        // The event is built by hand so that a row can give key code and character separately;
        // sendEvent delivers it at once, with no window or focus needed.
        QKeyEvent evento(QEvent::KeyPress, tecla, Qt::NoModifier, caractere);
        QCoreApplication::sendEvent(&campo, &evento);
        QCOMPARE(campo.text(), resultado);
        QCOMPARE(campo.cursorPosition(), cursorFinal);
        QCOMPARE(interacao.bipes, bipe ? 1 : 0);
    }

    // The counterpart of the comma row above: under a decimal comma, a typed point comes out as a
    // comma.
    void pontoDigitadoViraVirgula()
    {
        usarSeparadores(VirgulaDecimal);
        TNumEdit campo;
        campo.setText("12");
        campo.setCursorPosition(2);
        QTest::keyClick(&campo, '.');
        QCOMPARE(campo.text(), QString("12,"));
    }

    // A shortcut is not a typed character: Ctrl+C has to get past the filter that refuses letters.
    void copiarEAceito()
    {
        TNumEdit campo;
        campo.setText("12.50");
        campo.selectAll();
        QTest::keyClick(&campo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(campo.text(), QString("12.50"));
        QCOMPARE(interacao.bipes, 0);
    }

    // The limits themselves are in range. Both at zero means no limits, so -99 passes; once one of
    // them is set, a maximum of 0 is compared like any other, so 5 is above it and refused.
    void foraDaFaixaPrendeOFoco_data()
    {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<double>("valor");
        QTest::addColumn<bool>("preso");
        QTest::newRow("abaixo do minimo") << 1.0 << 10.0 << 0.0 << true;
        QTest::newRow("acima do maximo") << 1.0 << 10.0 << 10.5 << true;
        QTest::newRow("no limite") << 1.0 << 10.0 << 10.0 << false;
        QTest::newRow("dentro") << 1.0 << 10.0 << 5.0 << false;
        QTest::newRow("maximo zero recusa tudo") << 5.0 << 0.0 << 5.0 << true;
        QTest::newRow("sem limites") << 0.0 << 0.0 << -99.0 << false;
    }
    void foraDaFaixaPrendeOFoco()
    {
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(double, valor);
        QFETCH(bool, preso);
        Janela j;
        j.outro->setFocus(Qt::TabFocusReason);
        // Limits and value are set while the other field has the focus, because the check runs
        // when this field is left.
        j.campo->setMinValue(minimo);
        j.campo->setMaxValue(maximo);
        j.campo->setValue(valor);
        j.campo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(j.campo, Qt::Key_Tab);
        QCOMPARE(j.campo->hasFocus(), preso);
        QCOMPARE(interacao.bipes, preso ? 1 : 0);
        // The refused text comes back fully selected, so the next key replaces it.
        if (preso)
            QCOMPARE(j.campo->selectedText(), j.campo->text());
    }

    // With a handler in OnOutOfRange the field still keeps the focus, but the handler is called in
    // place of the beep. The field was never given a value and reads as zero, below the minimum of
    // 1.
    void foraDaFaixaAvisaQuemPediu()
    {
        Janela j;
        j.outro->setFocus(Qt::TabFocusReason);
        int avisos = 0;
        j.campo->setMinValue(1);
        j.campo->setMaxValue(10);
        j.campo->OnOutOfRange = [&](TNumEdit* campo) {
            QCOMPARE(campo, j.campo);
            ++avisos;
        };
        j.campo->setFocus(Qt::TabFocusReason);
        j.outro->setFocus(Qt::MouseFocusReason);
        QVERIFY(j.campo->hasFocus());
        QCOMPARE(avisos, 1);
        QCOMPARE(interacao.bipes, 0);
    }

    // Leaving a field out of range for another one out of range: the first
    // takes the focus back before the second was entered, so the second
    // refuses nothing and the focus does not bounce between them.
    void doisCamposForaDaFaixaNaoDisputamOFoco_data()
    {
        QTest::addColumn<QString>("saida");
        QTest::newRow("tab") << "tab";
        QTest::newRow("shift+tab") << "shift+tab";
        QTest::newRow("clique no outro") << "clique";
    }
    void doisCamposForaDaFaixaNaoDisputamOFoco()
    {
        QFETCH(QString, saida);
        Janela j;
        QHash<const TNumEdit*, int> recusas;
        for (TNumEdit* c : {j.campo, j.outro}) {
            c->setMinValue(1);
            c->setMaxValue(10);
            // A pair that bounced would end once a value came into range here,
            // so the count, not an overflowing stack, shows the fault.
            c->OnOutOfRange = [&recusas](TNumEdit* campo) {
                if (++recusas[campo] > 50)
                    campo->setValue(5);
            };
        }
        j.campo->setFocus(Qt::TabFocusReason);
        QVERIFY(j.campo->hasFocus());
        const auto sair = [&] {
            if (saida == "tab")
                QTest::keyClick(j.campo, Qt::Key_Tab);
            else if (saida == "shift+tab")
                QTest::keyClick(j.campo, Qt::Key_Backtab, Qt::ShiftModifier);
            else
                QTest::mouseClick(j.outro, Qt::LeftButton, {}, QPoint(5, j.outro->height() / 2));
            // Lets focus changes still waiting in the event queue happen before anything is
            // checked.
            QCoreApplication::processEvents();
        };
        const int tentativas = 3;
        // Three attempts to leave must count exactly three refusals by the first field and none by
        // the second; a larger count would mean that the focus bounced.
        for (int i = 0; i < tentativas; ++i)
            sair();
        QCOMPARE(QApplication::focusWidget(), j.campo);
        QCOMPARE(recusas.value(j.campo), tentativas);
        QCOMPARE(recusas.value(j.outro), 0);
        QCOMPARE(j.campo->selectedText(), j.campo->text());

        // In range, the field is left and the other one entered; entering refuses nothing.
        j.campo->setValue(5);
        sair();
        QCOMPARE(QApplication::focusWidget(), j.outro);
        QCOMPARE(recusas.value(j.outro), 0);
        QCOMPARE(interacao.bipes, 0);
    }

    // Gaining focus turns the text into its editing form: 1,234.5 loses the thousands separator,
    // is filled to two decimals as 1234.50 and is selected whole.
    void ganharFocoFormataESeleciona()
    {
        Janela j;
        j.outro->setFocus(Qt::TabFocusReason);
        j.campo->setText("1,234.5");
        j.campo->setFocus(Qt::TabFocusReason);
        QCOMPARE(j.campo->text(), QString("1234.50"));
        QCOMPARE(j.campo->selectedText(), QString("1234.50"));
    }

    // A click takes the whole value, also on a field that has the focus
    // already, and so does Ctrl+A: what is typed next replaces the value and
    // never lands inside it (17.25 typed into 18.500 is not 1,718.255).
    void cliqueECtrlASelecionamTudo_data()
    {
        QTest::addColumn<QString>("como");
        QTest::newRow("clique sem foco") << "clique";
        QTest::newRow("clique com o foco no campo") << "segundo clique";
        QTest::newRow("clique e arraste") << "arraste";
        QTest::newRow("Ctrl+A") << "ctrl+a";
    }
    void cliqueECtrlASelecionamTudo()
    {
        QFETCH(QString, como);
        Janela j;
        j.campo->setDecimals(3);
        j.campo->setValue(18.5);
        const QPoint inicio(5, j.campo->height() / 2);
        if (como == u"clique") {
            j.outro->setFocus(Qt::TabFocusReason);
            QTest::mouseClick(j.campo, Qt::LeftButton, {}, inicio);
        } else {
            j.campo->setFocus(Qt::TabFocusReason);
            // Gaining focus has already selected everything. Moving the caret clears that, so the
            // selection checked below can only come from the click, the drag or Ctrl+A.
            j.campo->setCursorPosition(0);
            if (como == u"segundo clique") {
                QTest::mouseClick(j.campo, Qt::LeftButton, {}, inicio);
            } else if (como == u"arraste") {
                QTest::mousePress(j.campo, Qt::LeftButton, {}, inicio);
                // In a plain line edit this drag would select just the characters it crosses; here
                // the whole value is expected.
                QTest::mouseMove(j.campo, QPoint(j.campo->width() / 2, j.campo->height() / 2));
                QTest::mouseRelease(j.campo, Qt::LeftButton, {}, QPoint(j.campo->width() / 2, j.campo->height() / 2));
            } else {
                QTest::keyClick(j.campo, Qt::Key_A, Qt::ControlModifier);
            }
        }
        QVERIFY(j.campo->hasFocus());
        QCOMPARE(j.campo->selectedText(), QString("18.500"));
        // Typed over the selection, the keys leave 17.25 alone in the field; none may be refused,
        // hence no beeps.
        QTest::keyClicks(j.campo, "17.25");
        QCOMPARE(j.campo->Value(), 17.25);
        QCOMPARE(interacao.bipes, 0);
    }
};

// Supplies main with a QApplication, which widgets need. The moc file is included because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TstNumEdit)
#include "tst_numedit.moc"
