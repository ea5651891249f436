/*
 * Shows a message sized to its text, with an information icon or, for errors, a warning icon and a
 * sound. Prepara stores the sound choice that showEvent reads later, so it must run before the
 * window is shown.
 */
#include "shell/TF_MensagemPadrao.h"

#include "common/Estilo.h"
#include "common/IconesBarra.h"
#include "common/Interacao.h"

#include "ui_TF_MensagemPadrao.h"

#include <QCoreApplication>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : QDialog(parent), ui(new Ui::TF_MensagemPadrao)
{
    ui->setupUi(this);
    lblMsg = ui->lblMsg;
    btnOk = ui->btnOk;
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    ui->imgIcone->setPixmap(IconeBarra(QStringLiteral("informacao"), 48).pixmap(48, 48));
}

TF_MensagemPadrao::~TF_MensagemPadrao() { delete ui; }

void TF_MensagemPadrao::Prepara(const QString& texto, int fonte, bool somErro)
{
    if (fonte > 0)
        lblMsg->setFont(estilo::fonte(fonte));
    lblMsg->setText(texto.trimmed());
    DisparaSomErro = somErro;
    if (somErro)
        ui->imgIcone->setPixmap(IconeBarra(QStringLiteral("aviso"), 48).pixmap(48, 48));
    // As wide as the longest line, up to about 60 characters; longer lines wrap.
    const QFontMetrics medidas(lblMsg->font());
    int largura = 0;
    for (const QString& linha : lblMsg->text().split(u'\n'))
        largura = qMax(largura, medidas.horizontalAdvance(linha) + 4);
    // With an average character of 8 pixels the cap is 480: a 700-pixel line gets 480 and a
    // 200-pixel line gets 380. The inner qMax keeps the cap from falling below the minimum when
    // the font is small.
    lblMsg->setMinimumWidth(qBound(380, largura, qMax(380, 60 * medidas.averageCharWidth())));
    adjustSize();
}

void TF_MensagemPadrao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    estilo::centralizaNaTela(this);
    if (DisparaSomErro)
        Interacao::atual().som(Interacao::Som::Erro);
    // Lets the window paint at once, while clicks and keys wait in the queue.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
