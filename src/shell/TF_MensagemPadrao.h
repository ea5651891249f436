#pragma once
// The standard message: the text with "Ok" only, the error sound on show
// when asked. ExibeMensagemPadrao shows it.
#include <QDialog>

namespace Ui { class TF_MensagemPadrao; }
class QLabel;
class QPushButton;

class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);
    ~TF_MensagemPadrao() override;

    // The text trimmed, at the font size given (points; 0 keeps the form's).
    void Prepara(const QString& texto, int fonte, bool somErro);

    QLabel* lblMsg;
    QPushButton* btnOk;
    bool DisparaSomErro = false;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Ui::TF_MensagemPadrao* ui;
};
