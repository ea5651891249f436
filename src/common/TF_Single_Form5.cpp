/*
 * Adds the closing button and menu item to the base window; each calls its own virtual handler, so
 * a descendant can replace one without changing the other.
 */
#include "common/TF_Single_Form5.h"

#include "common/GuardaEventos.h"

#include "ui_TF_Single_Form5.h"

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TForm5(EnterComoTab::ForaDeMemoEGrade, parent), uiSingle(new Ui::TF_Single_Form5)
{
    montarBotoes(*uiSingle);
    B_Sair = uiSingle->B_Sair;
    mnuSair = uiSingle->mnuSair;
    connect(B_Sair, &QToolButton::clicked, this, guardado([this] { B_SairClick(); }));
    connect(mnuSair, &QAction::triggered, this, guardado([this] { Sair1Click(); }));
}

TF_Single_Form5::~TF_Single_Form5() { delete uiSingle; }

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click() { close(); }
