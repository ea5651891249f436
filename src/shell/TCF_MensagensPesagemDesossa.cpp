/*
 * Builds the bare prompt form: the base class lays it out, then the bar is hidden and the window
 * takes its body's size.
 */
#include "shell/TCF_MensagensPesagemDesossa.h"

#include "ui_TCF_MensagensPesagemDesossa.h"

#include <QFrame>

TCF_MensagensPesagemDesossa::TCF_MensagensPesagemDesossa(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TCF_MensagensPesagemDesossa)
{
    montarForm(*ui);
    painelBarra()->hide();
    Label1 = ui->Label1;
    B_Continuar = ui->B_Continuar;
    B_Cancelar = ui->B_Cancelar;
    resize(corpo()->size());
}

TCF_MensagensPesagemDesossa::~TCF_MensagensPesagemDesossa() { delete ui; }
