#pragma once
// The number field of the weighing windows: only what can form a number is
// typed, the decimals are fixed, "-" toggles the sign, the value shows with
// thousands separators while the field is not focused, and a value out of
// [MinValue, MaxValue] keeps the focus in the field. The separators are the
// module's number format (formatoNumerico).
#include <QLineEdit>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double Value READ Value WRITE setValue)
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    int Decimals() const { return FDecimals; }
    void setDecimals(int decimais);
    double MaxValue() const { return FMaxValue; }
    void setMaxValue(double valor) { FMaxValue = valor; }
    double MinValue() const { return FMinValue; }
    void setMinValue(double valor) { FMinValue = valor; }
    bool ShowSeparator() const { return FShowSeparator; }
    void setShowSeparator(bool mostra);

    double Value() const;
    void setValue(double valor);

    // Called when the field is left with a value out of range (otherwise a beep).
    std::function<void(TNumEdit*)> OnOutOfRange;

    // The limits are in use (not both 0) and the value is outside them.
    bool ForaDaFaixa() const;
    // What the field shows while it has no focus.
    QString TextoExibido() const;

    // The number a text holds: its digits and its first decimal separator,
    // negative when it begins with "-"; every other character is ignored.
    static double LerValor(const QString& texto, QChar separadorDecimal);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    // The typed character was refused.
    void recusa();
    // The field is left out of range: says so and keeps the focus.
    void recusaSaida();
    bool tudoSelecionado() const;
    void reformatar();
    // True when the key was dealt with here (typed, moved or refused).
    bool trataSinal();
    bool trataSeparador();
    bool trataDecimaisCompletos();

    int FDecimals = 2;
    double FMaxValue = 0;
    double FMinValue = 0;
    bool FShowSeparator = true;
};
