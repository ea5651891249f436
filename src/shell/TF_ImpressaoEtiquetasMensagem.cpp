/*
 * Shows a label printing message and returns the answer as the dialog result. Prepara must run
 * before the window is shown, since it sets the text, the visible buttons and the size; showing
 * then centres the window and plays the sound.
 */
#include "shell/TF_ImpressaoEtiquetasMensagem.h"

#include "common/Estilo.h"

#include "ui_TF_ImpressaoEtiquetasMensagem.h"

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent)
    : QDialog(parent), ui(new Ui::TF_ImpressaoEtiquetasMensagem)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    Panel1 = ui->Panel1;
    Label1 = ui->Label1;
    SpeedButton1 = ui->SpeedButton1;
    SpeedButton2 = ui->SpeedButton2;
    SpeedButton3 = ui->SpeedButton3;
    // Attached to the window so that its shortcut works although no menu shows it.
    addAction(ui->mnuNao);
    connect(ui->mnuNao, &QAction::triggered, this, &QDialog::reject);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);
    // Gives the same result as SpeedButton1, so the caller can't tell the two apart.
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton3, &QPushButton::clicked, this, &QDialog::reject);
}

TF_ImpressaoEtiquetasMensagem::~TF_ImpressaoEtiquetasMensagem() { delete ui; }

void TF_ImpressaoEtiquetasMensagem::Prepara(const Interacao::Pedido& pedido)
{
    Label1->setText(pedido.texto);
    // Zero or less leaves the label's current font.
    if (pedido.fonte > 0)
        Label1->setFont(estilo::fonte(pedido.fonte, true));
    SpeedButton1->setVisible(pedido.botaoOk);
    SpeedButton2->setVisible(pedido.botaoSim);
    SpeedButton3->setVisible(pedido.botaoNao);
    // The width is fixed first, so adjustSize only has the height left to fit to the wrapped text.
    setFixedWidth(820);
    adjustSize();
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    estilo::centralizaNaTela(this);
    Interacao::atual().som(Interacao::Som::Erro);
}
