/*
 * Shows a large message in one of two layouts and returns the answer as the dialog result. Prepara
 * fills the panel or hands over to PreparaLinhas, and both finish in escolheLayout, which decides
 * by whether Panel1 holds text. That choice is made again on every show, so text set directly in
 * Panel1 after the preparation still gets the right layout.
 */
#include "shell/TF_Mensagem.h"

#include "common/Estilo.h"

#include "ui_TF_Mensagem.h"

#include <QKeyEvent>

TF_Mensagem::TF_Mensagem(QWidget* parent) : QDialog(parent), ui(new Ui::TF_Mensagem)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_StyledBackground);
    Panel1 = ui->Panel1;
    SpeedButton1 = ui->SpeedButton1;
    SpeedButton2 = ui->SpeedButton2;
    SpeedButton3 = ui->SpeedButton3;
    pnlMsgLinhas = ui->pnlMsgLinhas;
    lblPnlMsg = ui->lblPnlMsg;
    btnOkMsg = ui->btnOkMsg;
    QFont fontePainel = Panel1->font();
    // The starting size in pixels; a font size in the request replaces it.
    fontePainel.setPixelSize(27);
    Panel1->setFont(fontePainel);
    addAction(ui->mnuOk);
    // A click sent from code works on a hidden button too, so the shortcut also confirms the lines
    // layout.
    connect(ui->mnuOk, &QAction::triggered, SpeedButton1, &QPushButton::click);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOkMsg, &QPushButton::clicked, this, &QDialog::accept);
}

TF_Mensagem::~TF_Mensagem() { delete ui; }

void TF_Mensagem::Prepara(const Interacao::Pedido& pedido)
{
    if (pedido.linhas) {
        PreparaLinhas(pedido.texto, pedido.fonte);
        return;
    }
    Panel1->setText(pedido.texto);
    if (pedido.fonte > 0)
        Panel1->setFont(estilo::fonte(pedido.fonte, true));
    SpeedButton1->setVisible(pedido.botaoOk);
    SpeedButton2->setVisible(pedido.botaoSim);
    SpeedButton3->setVisible(pedido.botaoNao);
    escolheLayout();
}

void TF_Mensagem::PreparaLinhas(const QString& texto, int fonte)
{
    // Must be emptied, not just hidden: escolheLayout would otherwise find the text and switch
    // back to the panel.
    Panel1->clear();
    Panel1->hide();
    pnlMsgLinhas->show();
    lblPnlMsg->setText(texto);
    if (fonte > 0)
        lblPnlMsg->setFont(estilo::fonte(fonte, true));
    escolheLayout();
}

// Reads the explicit hidden flag rather than isVisible, which would be false for both layouts
// until the window itself is shown.
bool TF_Mensagem::layoutLinhas() const { return !pnlMsgLinhas->isHidden(); }

void TF_Mensagem::escolheLayout()
{
    // The lines layout lies over the panel: with text in Panel1 it is hidden.
    const bool painel = !Panel1->text().trimmed().isEmpty();
    // Exactly one layout is left showing; text made only of spaces counts as empty.
    pnlMsgLinhas->setHidden(painel);
    ui->pnlPainel->setHidden(!painel);
    setFixedWidth(900);
    setMinimumHeight(320);
    adjustSize();
}

void TF_Mensagem::showEvent(QShowEvent* evento)
{
    // Settles the size before the window is centred.
    escolheLayout();
    QDialog::showEvent(evento);
    estilo::centralizaNaTela(this);
    Interacao::atual().som(Interacao::Som::Erro);
}

void TF_Mensagem::keyPressEvent(QKeyEvent* evento)
{
    // Only its buttons close the window.
    if (evento->key() == Qt::Key_Escape) {
        // Passing Esc on to QDialog would reject the dialog.
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
