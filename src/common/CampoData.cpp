#include "common/CampoData.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool separador(QChar c) { return c == u'/' || c == u'.' || c == u'-'; }

} // namespace

CampoData::CampoData(QWidget* parent) : QDateEdit(parent)
{
    // Typing commits nothing by itself: the date is taken when it is chosen.
    setKeyboardTracking(false);
    lineEdit()->installEventFilter(this);
}

void CampoData::confirmar()
{
    completarAno();
    interpretText();
}

void CampoData::stepBy(int passos)
{
    QDateEdit::stepBy(passos);
    emit escolhida();
}

QValidator::State CampoData::validate(QString& texto, int& posicao) const
{
    const QValidator::State estado = QDateEdit::validate(texto, posicao);
    const QDate lida = QDate::fromString(texto, displayFormat());
    if (estado == QValidator::Acceptable && lida.isValid() && (lida < minimumDate() || lida > maximumDate()))
        return QValidator::Intermediate;
    return estado;
}

void CampoData::fixup(QString& texto) const
{
    // A year the field cannot hold (0120 for a mistyped 2027) is no date to
    // pull into the field's bounds: the date stays what it was.
    const QDate lida = QDate::fromString(texto, displayFormat());
    if (lida.isValid() && (lida < minimumDate() || lida > maximumDate()))
        return;
    QDateEdit::fixup(texto);
}

void CampoData::completarAno()
{
    if (!displayFormat().endsWith(QStringLiteral("yyyy")))
        return;
    const QString ano = sectionText(YearSection);
    if (ano.size() != 2)
        return;
    QString texto = lineEdit()->text();
    texto.chop(ano.size());
    lineEdit()->setText(texto + QStringLiteral("20") + ano);
}

void CampoData::keyPressEvent(QKeyEvent* evento)
{
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && modificadores == Qt::NoModifier) {
        completarAno();
        focusNextChild(); // leaving the field commits the date, once
        if (hasFocus()) { // nothing else to go to
            interpretText();
            emit editingFinished();
        }
        return;
    }
    QLineEdit* edicao = lineEdit();
    const QString texto = evento->text();
    const QChar tecla = texto.size() == 1 ? texto.at(0) : QChar();
    if (tecla.isDigit() && edicao->hasSelectedText() && edicao->selectedText() == edicao->text())
        setSelectedSection(sectionAt(0)); // typed over the whole date: from the day on
    if (separador(tecla)) {
        // A full day or month has already moved on to the next part: the
        // separator typed after it is the same step, not one more.
        const int posicao = edicao->hasSelectedText() ? edicao->selectionStart() : edicao->cursorPosition();
        if (posicao > 0 && separador(edicao->text().at(posicao - 1))) {
            evento->accept();
            return;
        }
    }
    // The digit typed into the year (not the one that fills the month and
    // moves on to the year) may be its last.
    const bool noAno = tecla.isDigit() && currentSection() == YearSection;
    noSeparador_ = separador(tecla);
    QDateEdit::keyPressEvent(evento);
    noSeparador_ = false;
    if (noAno && !edicao->hasSelectedText() && sectionText(YearSection).size() == 4) {
        interpretText();
        emit escolhida();
    }
}

bool CampoData::focusNextPrevChild(bool proxima)
{
    return noSeparador_ ? QDateEdit::focusNextPrevChild(proxima) : QWidget::focusNextPrevChild(proxima);
}

void CampoData::focusOutEvent(QFocusEvent* evento)
{
    completarAno();
    QDateEdit::focusOutEvent(evento);
}

bool CampoData::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == lineEdit() && evento->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection()); // a click picks the part under it
    return QDateEdit::eventFilter(objeto, evento);
}
