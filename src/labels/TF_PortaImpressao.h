#pragma once
// "Porta Impressão": the port the label graphics are sent to, kept as the
// first line of ".\PORT.INI" ("[PORTA] <port>", ArquivosPorta). Shows the
// stored port; "&OK" stores the port typed or chosen and closes, an empty one
// is refused.
#include "common/TF_Single_Form5.h"

namespace Ui { class TF_PortaImpressao; }
class QComboBox;
class QToolButton;

class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);
    ~TF_PortaImpressao() override;

    QComboBox* cmbPorta;
    QToolButton* btnOK;

    void FormShow();
    void btnOKClick();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Ui::TF_PortaImpressao* ui;
};
