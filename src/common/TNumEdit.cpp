/*
 * Edits a number as plain text and reads the value back from that text, so there is no second copy
 * to keep in step. A key is classified first, then refused, handled here or passed to QLineEdit.
 * The stored text carries no thousands separators: they are added only when the field paints
 * itself without the focus. Leaving the field checks the limits, and a refusal takes the focus
 * back under a mark shared by all the fields of the module.
 */
#include "common/TNumEdit.h"

#include "common/FormatoNumerico.h"
#include "common/Interacao.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <utility>

namespace {

// The field that is taking the focus back because it refused to be left.
const TNumEdit* campoRetomandoFoco = nullptr;

enum class Tecla { Digito, Sinal, Separador, Retrocesso, AreaTransferencia, Outra, Livre };

// What a key is for the filter. Keys that type nothing (arrows, Delete,
// function keys) and the keys the window handles (Enter, Esc, Tab) go by.
Tecla classifica(const QKeyEvent* evento)
{
    // Shift and the keypad flag are dropped, so a keypad digit counts as a digit.
    const auto mods = evento->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const int tecla = evento->key();
    if (tecla == Qt::Key_Backspace)
        return Tecla::Retrocesso;
    if (mods & (Qt::AltModifier | Qt::MetaModifier))
        return Tecla::Livre;
    if (mods & Qt::ControlModifier) {
        if (tecla == Qt::Key_C || tecla == Qt::Key_V || tecla == Qt::Key_X)
            return Tecla::AreaTransferencia;
        if (tecla == Qt::Key_A)
            return Tecla::Livre; // selects the whole value, so that what is typed next replaces it
        // Ctrl with another printable key, such as Ctrl+Z, is refused with a beep; Ctrl with an
        // arrow or Home still moves the cursor.
        return (tecla >= Qt::Key_Space && tecla <= Qt::Key_AsciiTilde) ? Tecla::Outra : Tecla::Livre;
    }
    switch (tecla) {
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape: case Qt::Key_Tab: case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return Tecla::Livre;
    default: break;
    }
    const QString texto = evento->text();
    if (texto.isEmpty() || !texto[0].isPrint())
        return Tecla::Livre;
    const QChar c = texto[0];
    if (c >= u'0' && c <= u'9')
        return Tecla::Digito;
    if (c == u'-')
        return Tecla::Sinal;
    if (c == u',' || c == u'.')
        return Tecla::Separador;
    return Tecla::Outra;
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValue(0);
}

double TNumEdit::LerValor(const QString& texto, QChar separadorDecimal)
{
    // The leading zero lets an empty text or ",5" parse, as 0 and 0.5. With a decimal comma,
    // "-1.234,5" is collected as "01234.5" and gives -1234.5.
    QString numero = QStringLiteral("0");
    bool temSeparador = false;
    for (QChar c : texto) {
        if (c >= u'0' && c <= u'9') {
            numero += c;
        } else if (c == separadorDecimal && !temSeparador) {
            numero += u'.';
            temSeparador = true;
        }
    }
    double valor = numero.toDouble();
    if (numero != u"0" && texto.startsWith(u'-'))
        valor = -valor;
    // Turns the negative zero that "-0,00" produces into a plain 0.
    return valor == 0 ? 0.0 : valor;
}

double TNumEdit::Value() const
{
    // A text equal to the object's name counts as no value; otherwise the digit in a name such as
    // NumEdit1 would be read as 1.
    if (!objectName().isEmpty() && text() == objectName())
        return 0;
    return LerValor(text(), formatoNumerico::separadorDecimal());
}

void TNumEdit::setValue(double valor)
{
    setText(formatoNumerico::formatar(valor, FDecimals, false));
    if (hasFocus())
        selectAll();
    update();
}

void TNumEdit::setDecimals(int decimais)
{
    // Read before the text is rewritten, because the text is the only place the value is kept.
    const double valor = Value();
    FDecimals = qMax(0, decimais);
    setValue(valor);
}

void TNumEdit::setShowSeparator(bool mostra)
{
    FShowSeparator = mostra;
    update();
}

bool TNumEdit::ForaDaFaixa() const
{
    // Both limits at 0 mean no check. With 0 and 100, the limits themselves are accepted, while -1
    // and 100.01 are out.
    if (FMaxValue == 0 && FMinValue == 0)
        return false;
    const double valor = Value();
    return valor < FMinValue || valor > FMaxValue;
}

QString TNumEdit::TextoExibido() const { return formatoNumerico::formatar(Value(), FDecimals, FShowSeparator); }

void TNumEdit::recusa() { Interacao::atual().bipe(); }

bool TNumEdit::tudoSelecionado() const
{
    return !text().isEmpty() && hasSelectedText() && selectedText().size() == text().size();
}

void TNumEdit::reformatar() { setText(formatoNumerico::formatar(Value(), FDecimals, false)); }

bool TNumEdit::trataSinal()
{
    if (tudoSelecionado())
        return false; // typed normally, replacing the text
    const double valor = Value();
    const int cursor = cursorPosition();
    // The cursor follows its digit: "12,50" with the cursor at 2 becomes "-12,50" with it at 3. At
    // zero the key is consumed and nothing changes.
    if (valor > 0) {
        setText(u'-' + text());
        setCursorPosition(cursor + 1);
    } else if (valor < 0) {
        setText(text().mid(1));
        setCursorPosition(qMax(0, cursor - 1));
    }
    return true;
}

bool TNumEdit::trataSeparador()
{
    const QChar separador = formatoNumerico::separadorDecimal();
    const qsizetype existente = text().indexOf(separador);
    // A second separator is never inserted; the key only moves the cursor past the one already
    // there.
    if (existente >= 0 && !tudoSelecionado()) {
        setCursorPosition(int(existente) + 1);
        return true;
    }
    QString texto = text();
    int cursor = cursorPosition();
    if (hasSelectedText()) {
        cursor = selectionStart();
        texto.remove(cursor, selectedText().size());
    }
    // What follows the cursor becomes the decimals, so the excess is cut first: with two decimals,
    // "12345" and the cursor at 2 become "12,34".
    if (texto.size() - cursor > FDecimals)
        texto.truncate(cursor + FDecimals);
    texto.insert(cursor, separador);
    setText(texto);
    setCursorPosition(cursor + 1);
    return true;
}

bool TNumEdit::trataDecimaisCompletos()
{
    if (hasSelectedText())
        return false;
    const qsizetype separador = text().indexOf(formatoNumerico::separadorDecimal());
    const int cursor = cursorPosition();
    // Digits before the separator, or while decimals are still missing, are typed normally.
    if (separador < 0 || cursor <= separador || text().size() - separador - 1 < FDecimals)
        return false;
    if (cursor >= text().size()) {
        recusa();
        return true;
    }
    // The typed digit takes the place of the last one.
    QString texto = text();
    // Dropping the last digit makes room for the one QLineEdit inserts after the false return: 9
    // typed into "12,34" at position 3 gives "12,93". The cursor is set again because setText
    // moves it to the end.
    texto.chop(1);
    setText(texto);
    setCursorPosition(cursor);
    return false;
}

void TNumEdit::keyPressEvent(QKeyEvent* evento)
{
    const Tecla tecla = classifica(evento);
    if (tecla == Tecla::Livre) {
        QLineEdit::keyPressEvent(evento);
        return;
    }
    evento->accept();
    if (tecla == Tecla::Outra) {
        recusa();
        return;
    }
    // Nothing may go in front of the minus: 3 typed there would make "3-5" of "-5", which reads as
    // 35. The sign key is let through because it removes the minus.
    if (tecla != Tecla::Sinal && Value() < 0 && cursorPosition() == 0 && !hasSelectedText()) {
        recusa();
        return;
    }
    if (tecla == Tecla::Separador && FDecimals == 0) {
        recusa();
        return;
    }
    if (tecla == Tecla::Sinal && trataSinal())
        return;
    if (tecla == Tecla::Separador && trataSeparador())
        return;
    if (tecla == Tecla::Digito && trataDecimaisCompletos())
        return;
    QLineEdit::keyPressEvent(evento);
}

void TNumEdit::focusInEvent(QFocusEvent* evento)
{
    QLineEdit::focusInEvent(evento);
    const auto motivo = evento->reason();
    // Coming back from another window or a popup keeps the cursor and the text as they were; any
    // other entry reformats and selects everything.
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
        return;
    reformatar();
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* evento)
{
    if (campoRetomandoFoco && campoRetomandoFoco != this) {
        // The field the focus was going to loses it again to a field that
        // refused to be left: it was never entered, so it neither refuses nor
        // is left (two fields out of range would pass the focus back and
        // forth for ever).
        update();
        return;
    }
    const auto motivo = evento->reason();
    // Switching windows or opening a popup or menu is not leaving the field, so the limits are not
    // checked then.
    const bool saiDoCampo = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason
                         && motivo != Qt::MenuBarFocusReason;
    if (saiDoCampo && isVisible() && isEnabled() && ForaDaFaixa()) {
        // Returns before the base handler, so QLineEdit does not emit editingFinished for a
        // refused value.
        recusaSaida();
        return;
    }
    QLineEdit::focusOutEvent(evento);
    update();
}

void TNumEdit::recusaSaida()
{
    if (OnOutOfRange)
        OnOutOfRange(this);
    else
        recusa();
    selectAll();
    // The mark must be set during setFocus, which sends the focus-out event to the other field at
    // once. The earlier mark is put back afterwards, so a nested refusal does not clear an outer
    // one.
    const TNumEdit* anterior = std::exchange(campoRetomandoFoco, this);
    setFocus(Qt::OtherFocusReason);
    campoRetomandoFoco = anterior;
}

void TNumEdit::mousePressEvent(QMouseEvent* evento)
{
    // A click, on the field or into it, takes the whole value: a number typed
    // next replaces it, never lands inside it (17.25 typed into 18.500 is
    // 17.25, not 1,718.255). The arrow keys still move inside it.
    QLineEdit::mousePressEvent(evento);
    // Has to follow the base handler, which places the cursor and drops the selection.
    selectAll();
}

void TNumEdit::mouseMoveEvent(QMouseEvent* evento)
{
    // Dragging selects nothing smaller than the whole value.
    evento->accept();
}

void TNumEdit::mouseDoubleClickEvent(QMouseEvent* evento)
{
    // The base handler is not called, as it would select only the word under the mouse.
    evento->accept();
    selectAll();
}

void TNumEdit::paintEvent(QPaintEvent* evento)
{
    // With the focus, QLineEdit draws the editable text; without it, the formatted text is drawn
    // here and text() stays untouched.
    if (hasFocus()) {
        QLineEdit::paintEvent(evento);
        return;
    }
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this).marginsRemoved(textMargins());
    const int margem = hasFrame() ? 2 : 0;
    const QString texto = TextoExibido();
    const QFontMetrics medidas(font());
    const int largura = medidas.horizontalAdvance(texto);
    // Swaps left and right in a right-to-left layout.
    const auto horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    int x = area.left() + margem;
    if (horizontal & Qt::AlignRight)
        x = area.right() - margem - largura;
    else if (horizontal & Qt::AlignHCenter)
        x = area.left() + (area.width() - largura) / 2;
    // drawText takes the baseline, hence the ascent: in an area 20 high, a font of height 16 and
    // ascent 12 is drawn 14 below the top.
    const int y = area.top() + (area.height() - medidas.height()) / 2 + medidas.ascent();
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(x, y, texto);
}
