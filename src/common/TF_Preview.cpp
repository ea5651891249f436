/*
 * Shows a report one page at a time, with zoom and keyboard scrolling, and prints it. Execute
 * keeps a pointer to the caller's report just while the modal dialog runs. The first page is drawn
 * when the page field takes the focus, which the event filter turns into a call of produzir. Later
 * moves go through irPara, which limits the page number, and then mostrar, which redraws the
 * image, the page field and the status together.
 */
#include "common/TF_Preview.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/Relatorio.h"

#include "ui_TF_Preview.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QShortcut>

namespace {

constexpr int passo = 20;   // pixels of one scroll step

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent), ui(new Ui::TF_Preview)
{
    ui->setupUi(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    ui->NumEdit1->setDecimals(0);
    ui->NumEdit1->setShowSeparator(false);
    ui->NumEdit1->installEventFilter(this);
    ui->lblPagina->setBackgroundRole(QPalette::Base);

    connect(ui->btnPrimeira, &QToolButton::clicked, this, guardado([this] { irPara(1); }));
    connect(ui->btnAnterior, &QToolButton::clicked, this, guardado([this] { irPara(pagina_ - 1); }));
    connect(ui->btnProxima, &QToolButton::clicked, this, guardado([this] { irPara(pagina_ + 1); }));
    connect(ui->btnUltima, &QToolButton::clicked, this,
            guardado([this] { irPara(relatorio_ ? relatorio_->totalPaginas() : 1); }));
    connect(ui->NumEdit1, &QLineEdit::editingFinished, this, guardado([this] { irPara(int(ui->NumEdit1->Value())); }));
    connect(ui->cbZoom, &QComboBox::currentIndexChanged, this, guardado([this] {
                mostrar();
                ui->NumEdit1->setFocus();
            }));
    connect(ui->B_Imprime, &QToolButton::clicked, this, guardado([this] { imprimir(); }));
    connect(ui->B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    auto atalho = [this](const QKeySequence& teclas, std::function<void()> acao) {
        connect(new QShortcut(teclas, this), &QShortcut::activated, this, guardado(std::move(acao)));
    };
    atalho(QKeySequence(Qt::CTRL | Qt::Key_P), [this] { imprimir(); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_G), [this] { ui->NumEdit1->setFocus(); });
    atalho(QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { ui->cbZoom->setFocus(); });
}

TF_Preview::~TF_Preview()
{
    // The page field loses the focus while the children go: its leaving must
    // not reach a report or widgets that are gone.
    relatorio_ = nullptr;
    disconnect(ui->NumEdit1, nullptr, this, nullptr);
    ui->NumEdit1->removeEventFilter(this);
    delete ui;
}

void TF_Preview::Execute(const Relatorio& relatorio)
{
    relatorio_ = &relatorio;
    // Cleared before the zoom is reset: a change of zoom calls mostrar, which draws nothing until
    // produzir has set this flag.
    produzido_ = false;
    pagina_ = 1;
    ui->cbZoom->setCurrentIndex(0);
    Interacao::atual().exibirModal(*this);
    relatorio_ = nullptr;   // the caller's report may go once the window is closed
}

void TF_Preview::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // This focus reaches eventFilter, which draws the first page.
    ui->NumEdit1->setFocus();
}

void TF_Preview::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // The fitted zooms depend on the size of the viewport, so the page is drawn again; before the
    // first drawing there is nothing to update.
    if (produzido_)
        mostrar();
}

void TF_Preview::produzir()
{
    if (produzido_ || !relatorio_)
        return;
    // Set before irPara, as mostrar returns without drawing while it is false. Later focus changes
    // then find it set and do not go back to page 1.
    produzido_ = true;
    irPara(1);
}

// Pixels per point for the chosen zoom: entry 0 fits the width, 1 the whole page, 2 uses the
// screen's resolution. Any other entry is read as a percentage without its last character: "150%"
// at 96 dpi gives 1.5 * 96 / 72 = 2.
qreal TF_Preview::escala() const
{
    // The printable area plus the 28 pt margin on both sides.
    const QSizeF pagina(Relatorio::larguraUtil() + 56, Relatorio::alturaUtil() + 56);
    const QSize area = ui->ppViewer1->viewport()->size();
    switch (ui->cbZoom->currentIndex()) {
    // The lower limit keeps the scale above zero when the viewport is 4 pixels wide or less.
    case 0: return qMax<qreal>(0.05, (area.width() - 4) / pagina.width());
    case 1: return qMax<qreal>(0.05, qMin((area.width() - 4) / pagina.width(), (area.height() - 4) / pagina.height()));
    case 2: return logicalDpiX() / 72.0;
    default: break;
    }
    return ui->cbZoom->currentText().chopped(1).toDouble() / 100.0 * logicalDpiX() / 72.0;
}

void TF_Preview::irPara(int pagina)
{
    if (!relatorio_)
        return;
    // Callers may pass a page out of range: "next" on page 3 of 3 asks for 4 and stays on 3.
    pagina_ = qBound(1, pagina, relatorio_->totalPaginas());
    mostrar();
}

void TF_Preview::mostrar()
{
    if (!relatorio_ || !produzido_)
        return;
    const QImage imagem = relatorio_->pagina(pagina_, escala());
    ui->lblPagina->setPixmap(QPixmap::fromImage(imagem));
    ui->lblPagina->resize(imagem.size());
    ui->NumEdit1->setValue(pagina_);
    ui->lblStatus->setText(tr("Página %1 de %2").arg(pagina_).arg(relatorio_->totalPaginas()));
}

// Negative passos scroll up. With mudaPagina the page turns just when the bar could not move: a
// Page Down that reaches the bottom stops there, and the next one goes on to the following page.
void TF_Preview::rolar(int passos, bool mudaPagina)
{
    QScrollBar* barra = ui->ppViewer1->verticalScrollBar();
    const int antes = barra->value();
    barra->setValue(antes + passos * passo);
    if (!mudaPagina || barra->value() != antes || !relatorio_)
        return;
    if (passos < 0 && pagina_ > 1) {
        irPara(pagina_ - 1);
        // Going back lands at the foot of the previous page, so reading continues upwards without
        // a jump.
        barra->setValue(barra->maximum());
    } else if (passos > 0 && pagina_ < relatorio_->totalPaginas()) {
        irPara(pagina_ + 1);
        barra->setValue(barra->minimum());
    }
}

bool TF_Preview::eventFilter(QObject* objeto, QEvent* evento)
{
    // Not consumed: the field still handles its focus event below.
    if (objeto == ui->NumEdit1 && evento->type() == QEvent::FocusIn)
        produzir();
    if (objeto == ui->NumEdit1 && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
        QScrollBar* barra = ui->ppViewer1->verticalScrollBar();
        switch (tecla->key()) {
        // Returning true keeps the key from the field; ten steps are 200 pixels.
        case Qt::Key_PageUp: rolar(-10, true); return true;
        case Qt::Key_PageDown: rolar(10, true); return true;
        case Qt::Key_Home:
            ctrl ? irPara(1) : barra->setValue(barra->minimum());
            return true;
        case Qt::Key_End:
            ctrl ? irPara(relatorio_ ? relatorio_->totalPaginas() : 1) : barra->setValue(barra->maximum());
            return true;
        case Qt::Key_Up: rolar(-1, false); return true;
        case Qt::Key_Down: rolar(1, false); return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            QScrollBar* h = ui->ppViewer1->horizontalScrollBar();
            h->setValue(h->value() + (tecla->key() == Qt::Key_Left ? -passo : passo));
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Consumed here, so Enter reaches neither the field's own handling nor a default
            // button of the dialog.
            irPara(int(ui->NumEdit1->Value()));
            return true;
        default: break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TF_Preview::imprimir()
{
    if (!relatorio_)
        return;
    impressora_.imprimir(this, *relatorio_);
}
