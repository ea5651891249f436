#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent) : TF_Single_Form5(parent)
{
    setWindowTitle(QStringLiteral("Impressora"));
    auto* grupo = new QGroupBox(QStringLiteral("Porta Impressora"), corpo());
    cmbPortaImpressora = new QComboBox(grupo);
    cmbPortaImpressora->setObjectName(QStringLiteral("cmbPortaImpressora"));
    cmbPortaImpressora->setEditable(true);
    cmbPortaImpressora->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"),
                                  QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("COM1"),
                                  QStringLiteral("COM2"), QStringLiteral("COM3")});
    (new QVBoxLayout(grupo))->addWidget(cmbPortaImpressora);
    (new QVBoxLayout(corpo()))->addWidget(grupo);
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    resize(320, 160);
}

QString TF_PesagemQuarteioImpressora::porta() const { return cmbPortaImpressora->currentText(); }

void TF_PesagemQuarteioImpressora::definirPorta(const QString& porta) { cmbPortaImpressora->setCurrentText(porta); }

void TF_PesagemQuarteioImpressora::selecionaPrimeira() { cmbPortaImpressora->setCurrentIndex(0); }
