/*
 * Connects each button and its menu item to the same virtual handler, so that a descendant
 * overrides one method for both, and places the focus when the window is shown. The handlers run
 * through guardado; only leaving has an action here, closing the window.
 */
#include "common/TF_DetailGrid5.h"

#include "common/GuardaEventos.h"

#include "ui_TF_DetailGrid5.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TForm5(EnterComoTab::ForaDeMemoEGrade, parent), uiDetail(new Ui::TF_DetailGrid5)
{
    // This has to come before the copies below: the pointers in uiDetail have no values until the
    // form is built.
    montarBotoes(*uiDetail);
    B_Novo = uiDetail->B_Novo;
    B_Grava = uiDetail->B_Grava;
    B_Sair = uiDetail->B_Sair;
    mnuNovo = uiDetail->mnuNovo;
    mnuGrava = uiDetail->mnuGrava;
    mnuSair = uiDetail->mnuSair;
    connect(B_Novo, &QToolButton::clicked, this, guardado([this] { B_NovoClick(); }));
    connect(mnuNovo, &QAction::triggered, this, guardado([this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, guardado([this] { B_GravaClick(); }));
    connect(mnuGrava, &QAction::triggered, this, guardado([this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guardado([this] { B_SairClick(); }));
    connect(mnuSair, &QAction::triggered, this, guardado([this] { B_SairClick(); }));
}

TF_DetailGrid5::~TF_DetailGrid5() { delete uiDetail; }

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::showEvent(QShowEvent* evento)
{
    TForm5::showEvent(evento);
    if (!FirstTabField)
        return;
    // A field that is disabled, hidden or takes no focus is passed over, and the focus stays where
    // the base class left it.
    if (FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this) && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}
