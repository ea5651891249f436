/*
 * Offers the printer ports in a combo box, starting from the stored one and storing the current
 * one on closing. The window's object name is the section and chavePorta the key, for both reading
 * and writing. A failed write is only logged, so it never keeps the window open.
 */
#include "labels/TF_PesagemQuarteioImpressora.h"

#include "common/Registro.h"
#include "labels/ArquivosPorta.h"

#include "ui_TF_PesagemQuarteioImpressora.h"

namespace {
const QString chavePorta = QStringLiteral("PORT");
}

#include <QComboBox>

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_PesagemQuarteioImpressora)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    setWindowTitle(tr("Impressora"));
    cmbPortaImpressora = ui->cmbPortaImpressora;
    resize(320, 160);
    // Order matters: with the first entry selected, porta() below yields it as the default when
    // nothing is stored. The object name must also be set by now, as it names the section.
    selecionaPrimeira();
    definirPorta(ArquivosPorta::portas().valor(objectName(), chavePorta, porta()));
}

TF_PesagemQuarteioImpressora::~TF_PesagemQuarteioImpressora() { delete ui; }

QString TF_PesagemQuarteioImpressora::arquivoPortas() { return ArquivosPorta::portas().caminho(); }

QString TF_PesagemQuarteioImpressora::porta() const { return cmbPortaImpressora->currentText(); }

void TF_PesagemQuarteioImpressora::definirPorta(const QString& porta) { cmbPortaImpressora->setCurrentText(porta); }

void TF_PesagemQuarteioImpressora::selecionaPrimeira() { cmbPortaImpressora->setCurrentIndex(0); }

void TF_PesagemQuarteioImpressora::done(int resultado)
{
    // Runs whatever resultado is, so a port picked before cancelling is stored too.
    if (!ArquivosPorta::portas().gravar(objectName(), chavePorta, porta()))
        qCWarning(lcLabels).noquote() << QStringLiteral("A porta da impressora não foi gravada em %1.").arg(arquivoPortas());
    TF_Single_Form5::done(resultado);
}
