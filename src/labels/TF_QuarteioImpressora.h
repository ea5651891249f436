#pragma once
// The second printer-port chooser, "Impressora", with the look of the weighing
// screen's (the same form: group "Porta Impressora", cmbPortaImpressora with
// the same eight ports) and no behaviour of its own: its owner reads and
// stores the port.
#include "common/TF_Single_Form5.h"

namespace Ui { class TF_PesagemQuarteioImpressora; }
class QComboBox;

class TF_QuarteioImpressora : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_QuarteioImpressora(QWidget* parent = nullptr);
    ~TF_QuarteioImpressora() override;

    QComboBox* cmbPortaImpressora;

private:
    Ui::TF_PesagemQuarteioImpressora* ui;
};
