#pragma once
// The OK/cancel dialog: "&OK" and "&Cancela" on the tool bar, each clearing
// the focused field first so its exit runs. Descendants replace the handlers
// and call these at the end.
#include "common/TForm5.h"

namespace Ui { class TFilter5; }
class QAction;
class QToolButton;

class TFilter5 : public TForm5 {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);
    ~TFilter5() override;

    QToolButton* SpeedButton2; // "&OK"
    QToolButton* SpeedButton1; // "&Cancela"
    QAction* mnuCancela;       // Esc

protected:
    // Closes with OK, unless the focused field refused to be left.
    virtual void SpeedButton2Click();
    // Closes with Cancel.
    virtual void SpeedButton1Click();

private:
    Ui::TFilter5* uiFilter;
};
