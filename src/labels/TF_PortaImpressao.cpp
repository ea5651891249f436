/*
 * Shows the stored graphics port and replaces it when the user confirms another. showEvent reloads
 * the box through FormShow, and btnOKClick checks, stores and then accepts, in that order. Closing
 * without the button stores nothing.
 */
#include "labels/TF_PortaImpressao.h"

#include "common/Erro.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "labels/ArquivosPorta.h"
#include "labels/MensagensGraficos.h"

#include "ui_TF_PortaImpressao.h"

#include <QComboBox>
#include <QToolButton>

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent) : TF_Single_Form5(parent), ui(new Ui::TF_PortaImpressao)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PortaImpressao"));
    setWindowTitle(tr("Porta Impressão"));
    cmbPorta = ui->cmbPorta;
    btnOK = ui->btnOK;
    resize(320, 160);
    connect(btnOK, &QToolButton::clicked, this, guardado([this] { btnOKClick(); }));
}

TF_PortaImpressao::~TF_PortaImpressao() { delete ui; }

void TF_PortaImpressao::showEvent(QShowEvent* evento)
{
    TF_Single_Form5::showEvent(evento);
    FormShow();
}

void TF_PortaImpressao::FormShow()
{
    // With no stored port the combo box keeps what it already shows.
    if (const auto porta = ArquivosPorta::portaGraficos())
        cmbPorta->setCurrentText(*porta);
}

void TF_PortaImpressao::btnOKClick()
{
    // Trimmed first, so blanks alone count as empty and " LPT1 " is stored as "LPT1".
    const QString porta = cmbPorta->currentText().trimmed();
    if (porta.isEmpty()) {
        Interacao::atual().mensagemDlg(MensagensGraficos::portaNaoSelecionada(), Interacao::Icone::Erro, QMessageBox::Ok);
        return;
    }
    // The exception leaves before accept(), so the window is not closed as if the port had been
    // stored.
    if (!ArquivosPorta::gravarPortaGraficos(porta))
        throw Erro(tr("Não foi possível gravar a porta de impressão em %1.").arg(ArquivosPorta::portas().caminho()));
    accept();
}
