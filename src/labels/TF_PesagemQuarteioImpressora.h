#pragma once
// The printer-port chooser of the weighing screen, "Impressora": the port
// its labels are printed to, chosen in the group "Porta Impressora".
#include "common/TF_Single_Form5.h"

class QComboBox;

class TF_PesagemQuarteioImpressora : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);

    QComboBox* cmbPortaImpressora;

    // The port the labels go to: the combo box's text.
    QString porta() const;
    void definirPorta(const QString& porta);
    void selecionaPrimeira();
};
