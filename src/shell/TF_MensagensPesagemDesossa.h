#pragma once
// The weighing prompt: tells the operator why a weighing is refused. Shown
// sets the screen's Cancelou to false; "Cancela&r" sets it, closes and writes
// the weighing log; closing in any other way sets it as well.
#include "shell/TCF_MensagensPesagemDesossa.h"

class TelaPesagemDesossa;

class TF_MensagensPesagemDesossa : public TCF_MensagensPesagemDesossa {
    Q_OBJECT
public:
    explicit TF_MensagensPesagemDesossa(TelaPesagemDesossa& tela, QWidget* parent = nullptr);

    // The text at the font size given (points; 0 keeps the form's).
    void Prepara(const QString& texto, int fonte);
    void B_CancelarClick();
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    TelaPesagemDesossa& tela_;
};
