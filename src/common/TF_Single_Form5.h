#pragma once
// The plain window: a tool bar with "&Sair" and the Esc item that closes it.
#include "common/TForm5.h"

namespace Ui { class TF_Single_Form5; }
class QAction;
class QToolButton;

class TF_Single_Form5 : public TForm5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair;
    QAction* mnuSair; // "&Sair", Esc

protected:
    // "&Sair" and its menu item close the window; descendants may replace them.
    virtual void B_SairClick();
    virtual void Sair1Click();

private:
    Ui::TF_Single_Form5* uiSingle;
};
