/*
 * Turns an error into what the user sees. Translate sends accounting errors to the inconsistency
 * list; for the others it has Traduz fill Memo1 and then shows this dialog modally through
 * Interacao. The raw text stays in sMensagemTecnica until the next error, and the context menu
 * copies it together with the displayed text. The window has no system frame, so paintEvent draws
 * its border and background.
 */
#include "shell/TF_Erro.h"

#include "common/Estilo.h"
#include "common/Erro.h"
#include "common/GuardaEventos.h"
#include "common/IconesBarra.h"
#include "common/Interacao.h"
#include "db/Query.h"
#include "shell/TF_ProcessarContabilizacaoInconsistencia.h"

#include "ui_TF_Erro.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

TF_Erro* F_Erro = nullptr;

namespace {

const QColor FundoTexto(0xfb, 0xfb, 0xf8);
const int LarguraFaixa = 150;

void executa(const QString& sql)
{
    db::Query q;
    q.setSql(sql);
    q.execSql();
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent), ui(new Ui::TF_Erro)
{
    ui->setupUi(this);
    // An error is said over every window, the stop window (always on top) included.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Memo1 = ui->Memo1;
    btnOK = ui->btnOK;
    CopiarInformacoesTecnicas1 = ui->CopiarInformacoesTecnicas1;
    Fechar1 = ui->Fechar1;
    ui->Image1->setPixmap(IconeBarra(QStringLiteral("erro"), 80).pixmap(80, 80));
    QPalette cores = Memo1->palette();
    cores.setColor(QPalette::Base, FundoTexto);
    cores.setColor(QPalette::Text, QColor(0x20, 0x20, 0x20));
    Memo1->setPalette(cores);
    // A shortcut works only while its action belongs to a widget. The context menu exists just
    // while it is open, so the dialog itself holds the action.
    addAction(Fechar1);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    connect(CopiarInformacoesTecnicas1, &QAction::triggered, this,
            guardado([this] { CopiarInformacoesTecnicasClick(); }));
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            guardado([this](const QPoint& posicao) { MostraMenuMemo(posicao); }));
}

TF_Erro::~TF_Erro() { delete ui; }

void TF_Erro::Translate(QObject*, const std::exception& erro) { Translate(TextoExcecao(erro)); }

void TF_Erro::Translate(const QString& texto)
{
    // The marker may stand anywhere in the text, in exactly these capitals. This branch leaves
    // Memo1 and sMensagemTecnica with their previous contents.
    if (texto.contains(QStringLiteral("CTB_ONLINE"))) {
        ProcessaInconsistenciaContabil();
        return;
    }
    Traduz(texto);
    Interacao::atual().exibirModal(*this);
}

void TF_Erro::Traduz(const QString& texto)
{
    // Stored before the query, so the technical text is there even when the translation fails.
    sMensagemTecnica = texto;
    QString traduzida;
    try {
        db::Query q;
        q.setSql(QStringLiteral("select zenta.pkg_erro__mensagem_erro(:1) mensagem from dual"));
        q.paramByName(QStringLiteral("1")).setString(texto);
        q.open();
        traduzida = q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception&) {
        // Without the database (or with its transaction broken) the raw text is all there is.
        traduzida = texto;
    }
    Memo1->setPlainText(traduzida);
}

// The order matters: record first, because AbreLista reads the recorded rows, then show, then
// clear. With no rows no window opens, but the clearing still runs.
void TF_Erro::ProcessaInconsistenciaContabil()
{
    executa(QStringLiteral("CALL zenta_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    const QString limpa = QStringLiteral(
        "DO $$ BEGIN CALL zenta_fis.pkg_inconsistencia_contabil__zera_inconsistencia(); "
        "DELETE FROM zenta_fis.inconsistencia_contabilizacao; END $$");
    try {
        TF_ProcessarContabilizacaoInconsistencia janela;
        janela.AbreLista();
        if (!janela.Q_Inconsistencia.isEmpty())
            Interacao::atual().exibirModal(janela);
    } catch (...) {
        // The same clearing as on the normal path, so a failure to list or show does not leave
        // these rows for the next error.
        executa(limpa);
        throw;
    }
    executa(limpa);
}

QString TF_Erro::InformacoesTecnicas() const
{
    // With "A" displayed and "B" raw, the lines are heading, A, an empty line, heading, B.
    return QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                       QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
        .join(u'\n');
}

void TF_Erro::CopiarInformacoesTecnicasClick() { QGuiApplication::clipboard()->setText(InformacoesTecnicas()); }

void TF_Erro::MostraMenuMemo(const QPoint& posicao)
{
    QMenu menu(this);
    menu.addAction(CopiarInformacoesTecnicas1);
    menu.addAction(Fechar1);
    // The position comes in viewport coordinates, so the viewport does the mapping. exec blocks
    // until the menu closes, which lets it live on the stack; the dialog's actions outlive it.
    menu.exec(Memo1->viewport()->mapToGlobal(posicao));
}

void TF_Erro::showEvent(QShowEvent* evento)
{
    // The same object can be shown for many errors, so place and focus are set again on each show.
    QDialog::showEvent(evento);
    estilo::centralizaNaTela(this);
    btnOK->setFocus(Qt::OtherFocusReason);
}

void TF_Erro::paintEvent(QPaintEvent*)
{
    // The window's picture: a red band with the icon, the text on a light page.
    QPainter p(this);
    p.fillRect(rect(), FundoTexto);
    const QRect faixa(0, 0, LarguraFaixa, height());
    QLinearGradient gradiente(faixa.topLeft(), faixa.bottomRight());
    gradiente.setColorAt(0, QColor(0xb7, 0x1c, 0x1c));
    gradiente.setColorAt(1, QColor(0x5d, 0x00, 0x00));
    p.fillRect(faixa, gradiente);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 28), 10));
    // Each stripe climbs at 45 degrees from the bottom edge to the top. Starting at -height()
    // covers the band's upper left corner: at height 200 the stripes start at -200, -174 and so on
    // up to 138.
    for (int x = -height(); x < LarguraFaixa; x += 26)
        p.drawLine(x, height(), x + height(), 0);
    // Paints the page again over the stripe ends that ran past the band.
    p.fillRect(QRect(LarguraFaixa, 0, width() - LarguraFaixa, height()), FundoTexto);
    p.setPen(QPen(QColor(0x5d, 0x00, 0x00), 3));
    p.setBrush(Qt::NoBrush);
    // The 3-pixel pen is centred on the rectangle, so it is inset to stay visible: at width 400
    // the sides lie at 1 and 398 and cover 0-2 and 397-399.
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}
