/*
 * Ends the dialog with accept or reject after taking the focus off the active field.
 */
#include "common/TFilter5.h"

#include "common/GuardaEventos.h"

#include "ui_TFilter5.h"

TFilter5::TFilter5(QWidget* parent) : TForm5(EnterComoTab::ComControleFocado, parent), uiFilter(new Ui::TFilter5)
{
    setWindowTitle(QStringLiteral("Filter5"));
    montarBotoes(*uiFilter);
    SpeedButton2 = uiFilter->SpeedButton2;
    SpeedButton1 = uiFilter->SpeedButton1;
    mnuCancela = uiFilter->mnuCancela;
    connect(SpeedButton2, &QToolButton::clicked, this, guardado([this] { SpeedButton2Click(); }));
    connect(SpeedButton1, &QToolButton::clicked, this, guardado([this] { SpeedButton1Click(); }));
    connect(mnuCancela, &QAction::triggered, this, guardado([this] { SpeedButton1Click(); }));
}

TFilter5::~TFilter5() { delete uiFilter; }

void TFilter5::SpeedButton2Click()
{
    // A field that takes the focus back makes this false, and the dialog stays open.
    if (LimpaControleAtivo())
        accept();
}

void TFilter5::SpeedButton1Click()
{
    // The result is ignored, so a refused value cannot prevent cancelling.
    LimpaControleAtivo();
    reject();
}
