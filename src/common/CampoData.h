#pragma once
// The date field of the module's windows, typed the way people type dates:
// the digits run from the day on, with or without the separators
// ("02/01/2027", "02012027"), a two-digit year is this century's, a click
// picks the part under it, and Enter moves on to the next field. A text that
// is no date the field can hold leaves the date it had (it never becomes the
// calendar's first day).
//
// `escolhida` says the operator has chosen a date and expects it used now:
// stepped with the arrows, the wheel or Page Up/Down, or typed to the last
// digit of its year. Enter and leaving the field are editingFinished, as in
// any field.
#include <QDateEdit>

class CampoData : public QDateEdit {
    Q_OBJECT
public:
    explicit CampoData(QWidget* parent = nullptr);

    // Takes in what was typed and not committed yet, as leaving the field does.
    void confirmar();

    void stepBy(int passos) override;
    QValidator::State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override;

signals:
    void escolhida();

protected:
    // Tab and Enter leave the field, as in every other field; only a
    // separator moves on to the next part.
    bool focusNextPrevChild(bool proxima) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // "02/01/27" becomes "02/01/2027" before the text is committed.
    void completarAno();

    bool noSeparador_ = false; // a separator is being typed
};
