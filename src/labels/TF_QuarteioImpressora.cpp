/*
 * Builds its window from the same generated form class as TF_PesagemQuarteioImpressora, under an
 * object name of its own, and neither loads nor stores a port.
 */
#include "labels/TF_QuarteioImpressora.h"

#include "ui_TF_PesagemQuarteioImpressora.h"

#include <QComboBox>

TF_QuarteioImpressora::TF_QuarteioImpressora(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_PesagemQuarteioImpressora)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_QuarteioImpressora"));
    setWindowTitle(tr("Impressora"));
    cmbPortaImpressora = ui->cmbPortaImpressora;
    resize(320, 160);
}

TF_QuarteioImpressora::~TF_QuarteioImpressora() { delete ui; }
