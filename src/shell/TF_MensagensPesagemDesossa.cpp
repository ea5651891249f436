/*
 * Connects the prompt to the weighing screen: showing it clears the screen's cancel flag, and both
 * Cancel and done set it. The screen is held by reference and must outlive this window.
 */
#include "shell/TF_MensagensPesagemDesossa.h"

#include "common/GuardaEventos.h"
#include "shell/TelaPesagemDesossa.h"

#include <QLabel>
#include <QPushButton>

TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(TelaPesagemDesossa& tela, QWidget* parent)
    : TCF_MensagensPesagemDesossa(parent), tela_(tela)
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    connect(B_Cancelar, &QPushButton::clicked, this, guardado([this] { B_CancelarClick(); }));
}

void TF_MensagensPesagemDesossa::Prepara(const QString& texto, int fonte)
{
    if (fonte > 0) {
        QFont f = Label1->font();
        f.setPointSize(fonte);
        Label1->setFont(f);
    }
    Label1->setText(texto);
    // Leaves Cancel as the prompt's button.
    B_Continuar->hide();
}

void TF_MensagensPesagemDesossa::showEvent(QShowEvent* evento)
{
    TCF_MensagensPesagemDesossa::showEvent(evento);
    // Each show starts afresh, dropping the flag left by an earlier prompt.
    tela_.DefinirCancelou(false);
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    tela_.DefinirCancelou(true);
    close();
    // Written last, so if logging fails the flag is already set and the close already requested.
    tela_.GravaLog();
}

void TF_MensagensPesagemDesossa::done(int resultado)
{
    // Set before the base class ends the dialog, so code that resumes afterwards sees the flag.
    tela_.DefinirCancelou(true);
    TCF_MensagensPesagemDesossa::done(resultado);
}
