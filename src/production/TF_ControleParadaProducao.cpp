/*
 * Watches the whole application for a pause in activity and turns one that lasts too long into a
 * production stop, shown in a full-screen window until a motive is chosen. gerenciarParada has to
 * run first: it sets the station, the programme, the line and the idle time, and starts the watch.
 * From then on the event filter stops the idle timer and the event dispatcher starts it again,
 * until it runs out and iniciarParada records the stop. The stop's row is kept in dados_, the two
 * tile grids set the chosen category and motive, and done closes the stop with that motive.
 */
#include "production/TF_ControleParadaProducao.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "db/Database.h"
#include "production/EncerraAplicacao.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"
#include "ui_TF_ControleParadaProducao.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// 13553407 is 0xCECEFF with red in the lowest byte, hence 255, 206, 206.
const QColor kCorTile(255, 206, 206); // the window colour 13553407
const QColor kCorEscolhida(Qt::yellow);
// The record's id travels on the tile under this role, next to its caption and colour.
constexpr int kIdRole = Qt::UserRole + 1;

constexpr int kMargemTile = 3;      // the gap around a tile in its cell
constexpr int kMenorFonteTile = 10; // pixels: a caption never shrinks below this

// A tile: its colour with a gap around it and its whole caption in the middle.
class DelegadoTile : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base painting is not called, so selection and focus marks don't show: a tile's state is
    // its background colour alone.
    void paint(QPainter* p, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        // A cell past the last record has no item and so no background, and is left blank.
        const QVariant fundo = indice.data(Qt::BackgroundRole);
        if (!fundo.isValid())
            return;
        const QString texto = indice.data().toString();
        const QRect area = AreaTextoTile(opcao.rect);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        p->setBrush(fundo.value<QBrush>());
        p->drawRoundedRect(opcao.rect.adjusted(kMargemTile, kMargemTile, -kMargemTile, -kMargemTile), 6, 6);
        p->setPen(Qt::black);
        // The font is measured with the area and alignment flags that drawText gets below. Were
        // they to differ, a caption found to fit could still be cut.
        p->setFont(FonteDoTile(opcao.font, area, texto));
        p->drawText(area, kAlinhamentoTile, texto);
        p->restore();
    }
};

void configurarGradeTiles(QTableView* grade, int colunas, QSize tile)
{
    // A view does not own its delegate, so the grid is made its parent and deletes it.
    grade->setItemDelegate(new DelegadoTile(grade));
    grade->horizontalHeader()->hide();
    grade->verticalHeader()->hide();
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With selection and focus off, clicks still arrive through the clicked signal, and marcarTile
    // shows the choice by colour.
    grade->setSelectionMode(QAbstractItemView::NoSelection);
    grade->setFocusPolicy(Qt::NoFocus);
    grade->setShowGrid(false);
    grade->setWordWrap(true);
    // The delegate takes its gap from inside the cell, so the cell is larger than the tile by the
    // gap on both sides: a tile of 196 by 82 needs 202 by 88. One such column gives a grid 206
    // wide, and five rows a minimum height of 444.
    const QSize celula = tile + QSize(2 * kMargemTile, 2 * kMargemTile);
    grade->horizontalHeader()->setDefaultSectionSize(celula.width());
    grade->verticalHeader()->setDefaultSectionSize(celula.height());
    grade->setFixedWidth(colunas * celula.width() + 4);
    grade->setMinimumHeight(5 * celula.height() + 4);
    QFont f = grade->font();
    // The largest caption size; FonteDoTile goes down from here when a text does not fit.
    f.setPixelSize(24);
    f.setBold(true);
    grade->setFont(f);
}

} // namespace

// The cell less the gap and a small padding inside the tile: a cell of 202 by 88 leaves 188 by 78
// for the caption.
QRect AreaTextoTile(const QRect& celula)
{
    return celula.adjusted(kMargemTile + 4, kMargemTile + 2, -kMargemTile - 4, -kMargemTile - 2);
}

// Tries sizes from the font's own downwards and returns the first whose wrapped or plain caption
// fits the area in both directions. From 24 it tests 24 to 11; the minimum of 10 is returned
// untested, so a very long caption may still exceed the area.
QFont FonteDoTile(QFont fonte, const QRect& area, const QString& texto)
{
    // pixelSize is -1 for a font set in points; QFontInfo then gives the size really used.
    const int maior = fonte.pixelSize() > 0 ? fonte.pixelSize() : QFontInfo(fonte).pixelSize();
    for (int tamanho = maior; tamanho > kMenorFonteTile; --tamanho) {
        fonte.setPixelSize(tamanho);
        const QRect ocupado = QFontMetrics(fonte).boundingRect(area, kAlinhamentoTile, texto);
        if (ocupado.width() <= area.width() && ocupado.height() <= area.height())
            return fonte;
    }
    fonte.setPixelSize(kMenorFonteTile);
    return fonte;
}

// For activity that is neither a key nor a mouse press. The event may go to any object of the main
// thread, as the filter sits on the application and sees it on its way.
void SinalizarAtividadeProducao(QObject* janela)
{
    if (!janela)
        janela = QCoreApplication::instance();
    // Posted, not sent: the caller goes on at once, and the event queue deletes the event after
    // delivery.
    if (janela)
        QCoreApplication::postEvent(janela, new QEvent(EventoAtividadeProducao));
}

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_ControleParadaProducao),
      categorias_(new QStandardItemModel(this)), motivos_(new QStandardItemModel(this))
{
    montarForm(*ui);
    // The style sheet below selects the window by this name, so the two have to change together.
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    setWindowTitle(tr("Controle Parada Produção"));
    // Over the weighing screen and its always-on-top dialogs: a stopped
    // station shows nothing else, and its keys go to the stop.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowState(Qt::WindowMaximized);
    painelBarra()->hide();
    setStyleSheet(QStringLiteral("QDialog#F_ControleParadaProducao { background: #20242c; }"));
    ui->cxGridCategoria->setModel(categorias_);
    ui->cxGridMotivo->setModel(motivos_);
    configurarGradeTiles(ui->cxGridCategoria, 1, QSize(196, 82));
    configurarGradeTiles(ui->cxGridMotivo, 3, QSize(198, 82));

    // The length of the count is set in gerenciarParada, and the timer first runs once
    // ligarObservacao has connected the dispatcher.
    TimerOcioso.setSingleShot(false);
    TimerOcioso.setTimerType(Qt::PreciseTimer);
    TimerCronometro.setInterval(1000);
    connect(&TimerOcioso, &QTimer::timeout, this, guardado([this] { TimerOciosoTimer(); }));
    connect(&TimerCronometro, &QTimer::timeout, this, guardado([this] { TimerCronometroTimer(); }));
    // Both back buttons merely ask to close; done decides whether the window may go.
    connect(ui->btnVoltar, &QToolButton::clicked, this, guardado([this] { close(); }));
    connect(ui->btnVoltar2, &QToolButton::clicked, this, guardado([this] { close(); }));
    connect(ui->btnLogoff, &QToolButton::clicked, this, guardado([this] { btnLogoffClick(); }));
    connect(ui->cxGridCategoria, &QTableView::clicked, this,
            guardado([this](const QModelIndex& i) { categoriaClick(i.row()); }));
    connect(ui->cxGridMotivo, &QTableView::clicked, this,
            guardado([this](const QModelIndex& i) { motivoClick(i.row(), i.column()); }));
}

TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    ligarObservacao(false);
    delete ui;
}

void TF_ControleParadaProducao::ligarObservacao(bool ligar)
{
    // Repeated calls with the same state do nothing, so gerenciarParada can run again without a
    // second connection to the dispatcher. Without an application object there is nothing to
    // attach to or detach from.
    if (ligar == observando_ || !QCoreApplication::instance())
        return;
    observando_ = ligar;
    if (ligar) {
        // Installed on the application, the filter sees events for other windows too, such as the
        // weighing screen's.
        qApp->installEventFilter(this);
        // The application is idle when its event loop is about to wait.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (!TimerOcioso.isActive())
                TimerOcioso.start();
        });
    } else {
        qApp->removeEventFilter(this);
        if (auto* d = QAbstractEventDispatcher::instance())
            disconnect(d, &QAbstractEventDispatcher::aboutToBlock, this, nullptr);
    }
}

// Key presses, left or right mouse presses and the activity event stop the count; moving the mouse
// or turning the wheel does not. Stopping is enough, as the next aboutToBlock starts it again at
// its full length. The event is then left to the base class, so watching takes nothing away from
// its receiver.
bool TF_ControleParadaProducao::eventFilter(QObject* objeto, QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress: {
        auto* mouse = evento->type() == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(evento) : nullptr;
        if (!mouse || mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton)
            TimerOcioso.stop();
        break;
    }
    default:
        if (evento->type() == EventoAtividadeProducao)
            TimerOcioso.stop();
        break;
    }
    return TF_Single_Form5::eventFilter(objeto, evento);
}

void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double idLinhaProducao)
{
    nomeTerminal = NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = idLinhaProducao;
    TimerOcioso.setInterval(dados_.tempoOciosoMs());
    const bool aberta = dados_.abrirParadaAberta(nomeTerminal);
    // Done before the early return, so the watch runs whether or not a stop was left open.
    ligarObservacao(true);
    if (!aberta)
        return;
    // The station was left stopped: it is this operator's stop now.
    dados_.gravarOperador();
    // Opened again so that the window shows the row as gravarOperador left it.
    dados_.abrirParadaAberta(nomeTerminal);
    dataInicial = dados_.parada(QStringLiteral("DATA_HORA_INICIO")).asDateTime();
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    mostrarParada();
}

// A change of line counts as activity: the count starts afresh for the new one.
void TF_ControleParadaProducao::atualizaLinhaProducao(double idLinhaProducao)
{
    vIdLinhaProducaoAtiva = idLinhaProducao;
    TimerOcioso.stop();
}

void TF_ControleParadaProducao::TimerOciosoTimer()
{
    // The timer repeats, so it is stopped before anything else; otherwise it could fire again
    // while the stop window is open. Each early return below leaves the restart to the dispatcher.
    TimerOcioso.stop();
    if (isVisible())
        return;
    // A unit of work open on the connection (a weighing waiting on a prompt,
    // a hook rack being read) is the line working: the stop never starts
    // inside it (its row would join the unit), the count starts again.
    if (const db::Database* banco = db::Database::find(dados_.Q_ControleParadaProducao.databaseName());
        banco && banco->inTransaction())
        return;
    // The stop began when the activity ended.
    dataInicial = DataHoraServidor().addMSecs(-TimerOcioso.interval());
    // The start was moved back by the idle time: a count of 30 s that runs out at 10:00:30 gives a
    // stop from 10:00:00. Nobody asked for this stop, so a missing order is passed over in
    // silence.
    iniciarParada(false);
}

void TF_ControleParadaProducao::ativaParadaProducao()
{
    // Called for on purpose, so the stop starts now and a missing order is reported.
    dataInicial = DataHoraServidor();
    iniciarParada(true);
}

void TF_ControleParadaProducao::iniciarParada(bool comMensagens)
{
    // A stop belongs to an order's company, line and production table, so without an active order
    // no row is inserted and no window opens.
    const auto ordem = dados_.ordemAtiva(nomeTerminal, vIdLinhaProducaoAtiva, vIdTabelaPCP);
    if (!ordem) {
        if (comMensagens)
            Interacao::atual().mensagemDlg(tr("ATENÇÃO! Não existe Ordem de Produção Ativa."),
                                           Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    try {
        // The row is inserted and opened before the window is shown, as mostrarParada reads its
        // labels from it.
        dados_.iniciarParada(dataInicial, nomeTerminal, programaAtivo, *ordem);
    } catch (const std::exception&) {
        Interacao::atual().mensagemDlg(tr("Erro na inserção da Parada!"), Interacao::Icone::Aviso,
                                       QMessageBox::Ok);
        return;
    }
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    mostrarParada();
}

void TF_ControleParadaProducao::mostrarParada()
{
    ui->lblInicio->setText(dataInicial.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    ui->lblLinhaProducao->setText(dados_.parada(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString());
    ui->lblEstacaoTrabalho->setText(dados_.parada(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).asString());
    ui->lblOperador->setText(dados_.parada(QStringLiteral("OPERADOR")).asString());
    Interacao::atual().exibirModal(*this);
}

void TF_ControleParadaProducao::showEvent(QShowEvent* evento)
{
    // Each showing reloads both grids, which also drops the choice made for an earlier stop. The
    // clock is set once by hand because its timer first fires after a second.
    TF_Single_Form5::showEvent(evento);
    raise();
    activateWindow();
    executarGuardado([this] {
        dados_.abrirCategorias();
        preencherTiles(ui->cxGridCategoria, categorias_, dados_.Q_CategoriaParada, 1);
        abrirMotivos();
        TimerCronometroTimer();
        TimerCronometro.start();
    });
}

// Expects the id in the query's first column and the caption in the second. An id of 0 would read
// as nothing chosen, so it can't serve as a real one.
void TF_ControleParadaProducao::preencherTiles(QTableView*, QStandardItemModel* modelo, db::Query& q, int colunas)
{
    modelo->clear();
    const int n = q.recordCount();
    modelo->setColumnCount(colunas);
    // Rounded up so that a part-filled last row counts: 7 motives in 3 columns give 9 / 3 = 3
    // rows, and the seventh lands in row 2, column 0.
    modelo->setRowCount((n + colunas - 1) / colunas);
    for (int i = 0; i < n; ++i) {
        auto* item = new QStandardItem(q.valueAt(i, 1).asString());
        item->setData(q.valueAt(i, 0).asFloat(), kIdRole);
        item->setTextAlignment(Qt::AlignCenter);
        modelo->setItem(i / colunas, i % colunas, item);
    }
    repintarTiles(modelo);
}

// Clearing the colours also forgets the choice kept for that grid, so no choice remains that the
// screen does not show.
void TF_ControleParadaProducao::repintarTiles(QStandardItemModel* modelo)
{
    for (int l = 0; l < modelo->rowCount(); ++l)
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (QStandardItem* item = modelo->item(l, c))
                item->setBackground(kCorTile);
    if (modelo == categorias_)
        vUltimaCategoriaParadaSelecionada = 0;
    else
        vUltimoMotivoParadaSelecioado = 0;
}

// The caller stores the chosen id after this returns, since repintarTiles has just set it to 0.
void TF_ControleParadaProducao::marcarTile(QStandardItemModel* modelo, int linha, int coluna)
{
    repintarTiles(modelo);
    if (QStandardItem* item = modelo->item(linha, coluna)) {
        item->setBackground(palette().color(QPalette::Dark));
        // Lets the dark colour reach the screen as a brief sign of the press before the final one
        // replaces it.
        QCoreApplication::processEvents();
        item->setBackground(kCorEscolhida);
    }
}

void TF_ControleParadaProducao::abrirMotivos()
{
    // Without a current tile the row is -1, and the first category's motives are listed although
    // no category counts as chosen yet. An empty catalogue asks for category 0.
    const double categoria = categorias_->rowCount() ? categorias_->item(
        qMax(0, ui->cxGridCategoria->currentIndex().row()), 0)->data(kIdRole).toDouble() : 0;
    dados_.abrirMotivos(categoria);
    preencherTiles(ui->cxGridMotivo, motivos_, dados_.Q_CategoriaParadaMotivo, 3);
}

void TF_ControleParadaProducao::categoriaClick(int linha)
{
    QStandardItem* item = categorias_->item(linha, 0);
    if (!item)
        return;
    // abrirMotivos finds the category through the current index, so this has to come before it.
    ui->cxGridCategoria->setCurrentIndex(categorias_->index(linha, 0));
    marcarTile(categorias_, linha, 0);
    vUltimaCategoriaParadaSelecionada = item->data(kIdRole).toDouble();
    abrirMotivos(); // another category: its motives, none chosen
}

void TF_ControleParadaProducao::motivoClick(int linha, int coluna)
{
    // The blank cells after the last motive have no item, and a click there changes nothing.
    QStandardItem* item = motivos_->item(linha, coluna);
    if (!item)
        return;
    marcarTile(motivos_, linha, coluna);
    vUltimoMotivoParadaSelecioado = item->data(kIdRole).toDouble();
}

QString TF_ControleParadaProducao::cronometro() const { return ui->lblCronometro->text(); }

void TF_ControleParadaProducao::TimerCronometroTimer()
{
    // Whole hours keep counting past a day.
    const qint64 s = qMax<qint64>(0, dataInicial.secsTo(DataHoraServidor()));
    // 93784 s shows as 26:03:04. A start later than the server's time was cut to 0 above and shows
    // 00:00:00.
    ui->lblCronometro->setText(QStringLiteral("%1:%2:%3")
                                   .arg(s / 3600, 2, 10, QLatin1Char('0'))
                                   .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
                                   .arg(s % 60, 2, 10, QLatin1Char('0')));
}

// QDialog brings close, accept and reject here, so this one test guards them all. Returning
// without the base call keeps the window open until both a category and a motive are chosen.
void TF_ControleParadaProducao::done(int resultado)
{
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        Interacao::atual().mensagemDlg(tr("ATENÇÃO! É obrigatório informar o motivo da parada!"),
                                       Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    try {
        dados_.encerrarParada(vUltimoMotivoParadaSelecioado);
    } catch (const std::exception&) {
        Interacao::atual().mensagemDlg(tr("Erro ao gravar o motivo da parada!"), Interacao::Icone::Erro,
                                       QMessageBox::Ok);
    }
    TimerCronometro.stop();
    TF_Single_Form5::done(resultado);
}

// Leaves by another way than done, so no motive is asked for. A stop still open for the station is
// taken over by gerenciarParada the next time it runs.
void TF_ControleParadaProducao::btnLogoffClick()
{
    if (Interacao::atual().mensagemDlg(tr("Confirma o Logoff da Aplicação?"), Interacao::Icone::Aviso,
                                       QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    EncerrarAplicacao();
}
