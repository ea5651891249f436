#include "shell/TF_MensagemPadrao.h"

#include "common/Estilo.h"
#include "common/Interacao.h"

#include "ui_TF_MensagemPadrao.h"

#include <QCoreApplication>
#include <QStyle>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : QDialog(parent), ui(new Ui::TF_MensagemPadrao)
{
    ui->setupUi(this);
    lblMsg = ui->lblMsg;
    btnOk = ui->btnOk;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    ui->imgIcone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
}

TF_MensagemPadrao::~TF_MensagemPadrao() { delete ui; }

void TF_MensagemPadrao::Prepara(const QString& texto, int fonte, bool somErro)
{
    if (fonte > 0)
        lblMsg->setFont(estilo::fonte(fonte));
    lblMsg->setText(texto.trimmed());
    DisparaSomErro = somErro;
    if (somErro)
        ui->imgIcone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    lblMsg->setMaximumWidth(qBound(380, 60 * lblMsg->fontMetrics().averageCharWidth(), 900));
    adjustSize();
}

void TF_MensagemPadrao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    estilo::centralizaNaTela(this);
    if (DisparaSomErro)
        Interacao::atual().som(Interacao::Som::Erro);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
