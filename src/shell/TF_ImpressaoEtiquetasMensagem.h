#pragma once
// The message window of label printing: borderless, the text in the panel
// Panel1 (its word-wrapped label Label1) with "&OK", "&Sim" and "&Não";
// Esc acts as "&Não". The error sound plays on show.
#include "common/Interacao.h"

#include <QDialog>

namespace Ui { class TF_ImpressaoEtiquetasMensagem; }
class QFrame;
class QLabel;
class QPushButton;

class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasMensagem() override;

    void Prepara(const Interacao::Pedido& pedido);

    QFrame* Panel1;
    QLabel* Label1;
    QPushButton* SpeedButton1; // "&OK", OK
    QPushButton* SpeedButton2; // "&Sim", OK
    QPushButton* SpeedButton3; // "&Não", Cancel

protected:
    void showEvent(QShowEvent* evento) override;

private:
    Ui::TF_ImpressaoEtiquetasMensagem* ui;
};
