/*
 * Builds the frame shared by the windows and merges their forms into it. The montarForm and
 * montarBotoes templates set up a form on the body or on a new area of the tool bar, then the
 * incorporar methods style the buttons, name the window and adopt the actions. While the window
 * runs, keyPressEvent sends a plain Enter to enterComoTab, whose behaviour depends on the mode
 * given to the constructor, and a plain Esc to the adopted action with that shortcut.
 */
#include "common/TForm5.h"

#include "common/Estilo.h"
#include "common/IconesBarra.h"

#include "ui_TForm5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace {

void estilizaBotaoBarra(QToolButton* botao)
{
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    // A click leaves the focus in the edited field, which is why handlers call LimpaControleAtivo
    // themselves.
    botao->setFocusPolicy(Qt::NoFocus);
    botao->setIconSize(QSize(32, 32));
    botao->setIcon(IconeBarra(botao->property("icone").toString()));
    botao->setMinimumWidth(80);
    botao->setFont(estilo::fonte(estilo::FonteBarra, true));
    QPalette cores = botao->palette();
    cores.setColor(QPalette::ButtonText, estilo::Marinho);
    cores.setColor(QPalette::WindowText, estilo::Marinho);
    botao->setPalette(cores);
}

bool ehMemo(QWidget* w) { return qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w); }

// A cell editor of a grid: the grid's own business.
bool dentroDeGrade(QWidget* w)
{
    // The search starts at the parent, so a grid itself does not count as being inside one.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p))
            return true;
    return false;
}

} // namespace

TForm5::TForm5(EnterComoTab enter, QWidget* parent) : QDialog(parent), ui(new Ui::TForm5), enter_(enter)
{
    ui->setupUi(this);
    setFont(estilo::fonteJanela());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

TForm5::~TForm5() { delete ui; }

QWidget* TForm5::corpo() const { return ui->Panel_Corpo; }
QFrame* TForm5::painelBarra() const { return ui->Panel_ToolBar; }
QFrame* TForm5::barra() const { return ui->ToolBar1; }

QToolButton* TForm5::botaoBarra(const QString& nome) const { return ui->ToolBar1->findChild<QToolButton*>(nome); }

QWidget* TForm5::novaAreaBotoes(int posicao)
{
    auto* area = new QWidget(ui->ToolBar1);
    // With three items the spacer is at 2: positions -1 and 5 both become 2, just before it, while
    // 0 goes to the front.
    const int ultimo = ui->layoutToolBar1->count() - 1; // the closing spacer
    ui->layoutToolBar1->insertWidget(posicao < 0 || posicao > ultimo ? ultimo : posicao, area);
    return area;
}

// During construction metaObject() answers for the class whose constructor is running, so a
// descendant's later call replaces the name set by its base: F_Single_Form5 first, then
// F_Print_Form5.
void TForm5::nomearJanela()
{
    // As the form of a TF_ class is named: F_ and the rest of the class name.
    setObjectName(QString::fromLatin1(metaObject()->className()).mid(1));
}

void TForm5::incorporarBotoes(QWidget* area)
{
    nomearJanela();
    if (auto* layout = area->layout())
        layout->setContentsMargins(0, 0, 0, 0);
    for (QToolButton* botao : area->findChildren<QToolButton*>())
        estilizaBotaoBarra(botao);
    adotarAcoes(area);
}

void TForm5::incorporarForm(QWidget* form)
{
    nomearJanela();
    if (!form->windowTitle().isEmpty())
        setWindowTitle(form->windowTitle());
    const QSize tamanho = form->size();
    if (auto* botoes = form->findChild<QWidget*>(QStringLiteral("BotoesBarra"))) {
        ui->layoutToolBar1->insertWidget(0, botoes);
        incorporarBotoes(botoes);
    }
    adotarAcoes(form);
    // The form's height excludes the bar: a form of 600 x 400 under a bar of 70 gives a window of
    // 600 x 470.
    resize(tamanho.width(), tamanho.height() + ui->Panel_ToolBar->sizeHint().height());
}

void TForm5::adotarAcoes(QWidget* origem)
{
    for (QAction* acao : origem->findChildren<QAction*>(Qt::FindDirectChildrenOnly))
        if (!actions().contains(acao))
            addAction(acao);
}

bool TForm5::LimpaControleAtivo()
{
    QWidget* foco = focusWidget();
    // focusWidget() can name a widget while the window is inactive; without real focus there is
    // nothing to leave.
    if (!foco || !foco->hasFocus())
        return true;
    foco->clearFocus();
    // clearFocus runs the field's focus-out handler at once, and a TNumEdit out of range takes the
    // focus back inside it.
    return !foco->hasFocus();
}

// Hidden columns are skipped. With 4 columns, column 0 hidden and the current one 3, it tries 0
// and then settles on 1. Without a current cell it starts from row 0, column 0.
void TForm5::proximaColuna(QAbstractItemView* grade)
{
    QAbstractItemModel* modelo = grade->model();
    const int colunas = modelo ? modelo->columnCount() : 0;
    if (colunas == 0)
        return;
    const QModelIndex atual = grade->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    const int coluna = atual.isValid() ? atual.column() : -1;
    auto* tabela = qobject_cast<QTableView*>(grade);
    for (int passo = 1; passo <= colunas; ++passo) {
        const int c = (coluna + passo) % colunas;
        if (tabela && tabela->isColumnHidden(c))
            continue;
        grade->setCurrentIndex(modelo->index(linha, c));
        return;
    }
}

// Each path returns true, so a plain Enter never goes on to QDialog, where it would press the
// default button.
bool TForm5::enterComoTab(QKeyEvent*)
{
    QWidget* foco = focusWidget();
    if (!foco || !foco->hasFocus()) {
        if (enter_ == EnterComoTab::ForaDeMemoEGrade)
            focusNextChild();
        return true;
    }
    if (auto* grade = qobject_cast<QAbstractItemView*>(foco)) {
        proximaColuna(grade);
        return true;
    }
    if (dentroDeGrade(foco))
        return true;
    if (enter_ == EnterComoTab::ForaDeMemoEGrade && ehMemo(foco))
        return true;
    focusNextChild();
    return true;
}

void TForm5::keyPressEvent(QKeyEvent* evento)
{
    // Enter on the numeric keypad carries KeypadModifier, which is dropped so both Enter keys act
    // alike.
    const auto modificadores = evento->modifiers() & ~Qt::KeypadModifier;
    if ((evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) && modificadores == Qt::NoModifier
        && enterComoTab(evento)) {
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_Escape && modificadores == Qt::NoModifier) {
        // The window's Esc item decides (the shortcut did not reach it).
        for (QAction* acao : actions()) {
            if (acao->shortcut() == QKeySequence(Qt::Key_Escape)) {
                // A disabled item still consumes Esc, so QDialog does not close the window behind
                // its back.
                if (acao->isEnabled())
                    acao->trigger();
                evento->accept();
                return;
            }
        }
    }
    QDialog::keyPressEvent(evento);
}
