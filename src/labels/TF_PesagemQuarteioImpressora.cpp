/*
 * Lets the user pick a printer port and remembers it in an INI file between uses. The constructor
 * selects the first entry and then the stored port, and done writes the current choice back,
 * whatever the result, before the base class ends the dialog. Both use the same file and key.
 */
#include "labels/TF_PesagemQuarteioImpressora.h"

#include "common/Registro.h"

#include "ui_TF_PesagemQuarteioImpressora.h"

#include <QComboBox>
#include <QDir>
#include <QSettings>

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_PesagemQuarteioImpressora)
{
    montarForm(*ui);
    // Also names the INI section, so it must be set before chavePorta is called.
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    setWindowTitle(tr("Impressora"));
    cmbPortaImpressora = ui->cmbPortaImpressora;
    resize(320, 160);
    selecionaPrimeira();
    const QSettings portas(arquivoPortas(), QSettings::IniFormat);
    // With no stored value, the default is the first entry, selected just above.
    definirPorta(portas.value(chavePorta(), porta()).toString());
}

TF_PesagemQuarteioImpressora::~TF_PesagemQuarteioImpressora() { delete ui; }

QString TF_PesagemQuarteioImpressora::arquivoPortas() { return QDir::current().filePath(QStringLiteral("PORT.INI")); }

QString TF_PesagemQuarteioImpressora::chavePorta() const { return objectName() + QStringLiteral("/PORT"); }

QString TF_PesagemQuarteioImpressora::porta() const { return cmbPortaImpressora->currentText(); }

void TF_PesagemQuarteioImpressora::definirPorta(const QString& porta) { cmbPortaImpressora->setCurrentText(porta); }

void TF_PesagemQuarteioImpressora::selecionaPrimeira() { cmbPortaImpressora->setCurrentIndex(0); }

void TF_PesagemQuarteioImpressora::done(int resultado)
{
    QSettings portas(arquivoPortas(), QSettings::IniFormat);
    portas.setValue(chavePorta(), porta());
    // Forces the write now, so that status can report a failure; the dialog closes all the same.
    portas.sync();
    if (portas.status() != QSettings::NoError)
        qCWarning(lcLabels).noquote() << QStringLiteral("A porta da impressora não foi gravada em %1.").arg(arquivoPortas());
    TF_Single_Form5::done(resultado);
}
