/*
 * Builds the fixed part of the weighing screen. The constructor mounts the form on the inherited
 * record window, hides that window's new and save controls, moves the form's buttons to its bar,
 * groups the entry-mode buttons and creates Timer1; montarAparencia then sets colours, icons and
 * column widths. No signal is connected here: a derived class does that through ui(),
 * cxRadioGroup1 and Timer1.
 */
#include "production/pesagem/TCF_PesagemDesossaDetalhe.h"

#include "common/Estilo.h"
#include "common/IconesBarra.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/EstadoPesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QHeaderView>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget* parent)
    : TF_DetailGrid5(parent), ui_(new Ui::TCF_PesagemDesossaDetalhe)
{
    montarForm(*ui_);
    // The screen saves through its own confirmation.
    B_Novo->setVisible(false);
    B_Grava->setVisible(false);
    mnuNovo->setVisible(false);
    // Disabled as well as hidden, so that making it visible again would not by itself enable it.
    mnuNovo->setEnabled(false);
    mnuGrava->setVisible(false);
    mnuGrava->setEnabled(false);
    // "&Sair" first, then the screen's own buttons.
    if (auto* barra = qobject_cast<QBoxLayout*>(this->barra()->layout())) {
        barra->removeWidget(ui_->BotoesBarra);
        // The index is taken after the removal: with three items left, count() - 1 is 2, so the
        // buttons land just before the last item.
        barra->insertWidget(barra->count() - 1, ui_->BotoesBarra);
    }
    setWindowState(windowState() | Qt::WindowMaximized);

    cxRadioGroup1 = new QButtonGroup(this);
    cxRadioGroup1->setObjectName(QStringLiteral("grupoFormaEntrada"));
    // Explicit ids let the group's id be read as a FormaEntrada; without them QButtonGroup numbers
    // its buttons from -2 downwards.
    cxRadioGroup1->addButton(ui_->rbBalanca, feBalanca);
    cxRadioGroup1->addButton(ui_->rbManual, feManual);
    cxRadioGroup1->addButton(ui_->rbLeitor, feLeitor);
    cxRadioGroup1->addButton(ui_->rbLeitorBalanca, feLeitorBalanca);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Not started here; once started it fires every 3000 ms until stopped.
    Timer1->setInterval(3000);
    Timer1->setSingleShot(false);

    montarAparencia();
}

// ui_ only holds pointers: the widgets belong to their Qt parents and are deleted later, by the
// base class.
TCF_PesagemDesossaDetalhe::~TCF_PesagemDesossaDetalhe() { delete ui_; }

void TCF_PesagemDesossaDetalhe::montarAparencia()
{
    aparencia::painelPesos(*ui_);
    aparencia::barraFuncoes(ui_->ToolBar2);
    aparencia::rotuloDestaque(ui_->Label28, estilo::VermelhoEscuro);
    aparencia::rotuloDestaque(ui_->lblMensagem, estilo::Marinho);
    ui_->B_ConfLeitor->setIcon(IconeBarra(QStringLiteral("localizar")));
    ui_->b_Impressora->setIcon(IconeBarra(QStringLiteral("imprime")));
    ui_->btnRetornarMateriaPrima->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui_->B_CarregarGRF->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ui_->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->SpeedButton12->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->DBGrid1->verticalHeader()->setVisible(false);
    // Each column as wide as what the rows in sight hold (the product's whole
    // description), the label column taking the rest.
    ui_->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui_->DBGrid1->horizontalHeader()->setResizeContentsPrecision(0);
    ui_->DBGrid1->horizontalHeader()->setStretchLastSection(true);
}
