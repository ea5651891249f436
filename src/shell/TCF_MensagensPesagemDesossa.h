#pragma once
// The form of the weighing prompt: a TF_Single_Form5 without tool bar whose
// Esc item does nothing, with the text Label1 and the buttons "&Continuar"
// (hidden by every caller) and "Cancela&r".
#include "common/TF_Single_Form5.h"

namespace Ui { class TCF_MensagensPesagemDesossa; }
class QLabel;
class QPushButton;

class TCF_MensagensPesagemDesossa : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TCF_MensagensPesagemDesossa(QWidget* parent = nullptr);
    ~TCF_MensagensPesagemDesossa() override;

    QLabel* Label1;
    QPushButton* B_Continuar;
    QPushButton* B_Cancelar;

protected:
    void Sair1Click() override {}

private:
    Ui::TCF_MensagensPesagemDesossa* ui;
};
