#pragma once
// The record window: "&Novo", "&Grava" and "&Sair" with their menu items
// (Insert, Ctrl+S, Esc); FirstTabField takes the focus when shown.
#include "common/TForm5.h"

#include <QPointer>

namespace Ui { class TF_DetailGrid5; }
class QAction;
class QToolButton;

class TF_DetailGrid5 : public TForm5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QAction* mnuNovo;  // Insert
    QAction* mnuGrava; // Ctrl+S
    QAction* mnuSair;  // Esc

    // The control that gets the focus on show (the window's designed first
    // field); without it the first control of the tab order gets it.
    QPointer<QWidget> FirstTabField;

protected:
    // No window of the module edits a record here: "&Novo" and "&Grava" do
    // nothing until a descendant gives them a meaning.
    virtual void B_NovoClick() {}
    virtual void B_GravaClick() {}
    virtual void B_SairClick();

    void showEvent(QShowEvent* evento) override;

private:
    Ui::TF_DetailGrid5* uiDetail;
};
