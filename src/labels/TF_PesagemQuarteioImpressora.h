#pragma once
// The printer-port chooser of the weighing screen, "Impressora": the port
// its labels are printed to, chosen in the group "Porta Impressora". It starts
// on the port it was left on (".\PORT.INI", its own section, key "PORT"; the
// first port when there is none) and stores the port there when it closes.
#include "common/TF_Single_Form5.h"

namespace Ui { class TF_PesagemQuarteioImpressora; }
class QComboBox;

class TF_PesagemQuarteioImpressora : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);
    ~TF_PesagemQuarteioImpressora() override;

    QComboBox* cmbPortaImpressora;

    // The port the labels go to: the combo box's text.
    QString porta() const;
    void definirPorta(const QString& porta);
    void selecionaPrimeira();

    // ".\PORT.INI", with the module's local settings.
    static QString arquivoPortas();

public slots:
    void done(int resultado) override;

private:
    Ui::TF_PesagemQuarteioImpressora* ui;
};
