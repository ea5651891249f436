// The weighing list window on the demo plant: what it shows for each kind
// of line, and what its buttons do.
#include "Filho.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/ModeloConsulta.h"
#include "db/Query.h"
#include "production/GradeOrdens.h"
#include "production/TF_LoginLiberacaoPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

namespace {


// Makes the first order row that satisfies the condition the current one; its row or -1.
int irParaOrdem(TF_PesagemDesossa& janela, const std::function<bool(ListaPesagemDesossa&)>& condicao)
{
    // The query itself is moved, because the condition reads the current row through it. When no
    // row matches, the query stays on the last row tried and the grid keeps its selection.
    auto& lista = janela.lista();
    for (int i = 0; i < lista.Q_PesagemDesossa.recordCount(); ++i) {
        lista.Q_PesagemDesossa.moveTo(i);
        if (condicao(lista)) {
            // Brings the grid to the row the query is on. The window's buttons look at the grid's
            // current row, so the two have to agree.
            janela.grade()->selecionarLinha(i);
            return i;
        }
    }
    return -1;
}

void escolherLinha(TF_PesagemDesossa& janela, const QString& descricao)
{
    auto* combo = filho<QComboBox>(janela, "DBLookupComboBox2");
    // An unknown description gives -1 from findText(), which leaves the combo with no choice.
    combo->setCurrentIndex(combo->findText(descricao));
    // Setting the index from code is not a user's choice in the list, so the window's handler for
    // the closing list is called by hand.
    janela.DBLookupComboBox2CloseUp();
}

// Counts the searches the window runs: each one fills the grid from the
// order query opened again.
class ContaBuscas {
public:
    // Counts from its construction on. Built after the window is shown, it leaves out the searches
    // made by opening it.
    explicit ContaBuscas(TF_PesagemDesossa& janela)
    {
        conexao_ = QObject::connect(janela.grade()->visao()->model(), &QAbstractItemModel::modelReset, [this, &janela] {
            // A reset with the query closed only empties the grid and is not a search.
            if (janela.lista().Q_PesagemDesossa.active())
                ++buscas;
        });
    }
    // The lambda holds this and has no context object, so the connection would outlive the counter
    // and write to a dead object. The counter is declared after the window, hence it goes first.
    ~ContaBuscas() { QObject::disconnect(conexao_); }
    int buscas = 0;

private:
    QMetaObject::Connection conexao_;
};

// The point of the date field's text over its day.
QPoint pontoDoDia(QLineEdit* texto)
{
    // Walks along the middle of the text, pixel by pixel, until the nearest cursor position is 1,
    // which lies between the two digits of the day: in "15/03" that is between 1 and 5. If no
    // pixel gives 1, the result is the point (0, 0).
    for (int x = 0; x < texto->width(); ++x)
        if (texto->cursorPositionAt(QPoint(x, texto->height() / 2)) == 1)
            return QPoint(x, texto->height() / 2);
    return {};
}

// Clicks in the date field and types the digits over the whole date (Ctrl+A)
// or over the day alone.
void digitarNaData(QDateEdit* data, const QString& digitos, bool soODia)
{
    auto* texto = data->findChild<QLineEdit*>();
    QTest::mouseClick(texto, Qt::LeftButton, {}, soODia ? pontoDoDia(texto) : texto->rect().center());
    // The inner text field hands its focus to the date field, so the date field is the one to ask.
    // A failure here returns from this helper only; the calling test is marked as failed but goes
    // on.
    QVERIFY(data->hasFocus());
    // Without Ctrl+A the digits replace only the part of the date that was clicked.
    if (!soODia)
        QTest::keyClick(data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(data, digitos);
}

// Where a click on a row of the grid lands: the middle of its first shown cell.
QPoint pontoDaLinha(QTreeView* visao, const QModelIndex& linha)
{
    // Columns may be hidden or moved, so model column 0 may have no place on the screen. The
    // header gives the column really shown at the left edge.
    QHeaderView* cabecalho = visao->header();
    const QModelIndex celula = linha.siblingAtColumn(cabecalho->logicalIndex(cabecalho->visualIndexAt(0)));
    // Scrolling comes first: the rectangle of a row out of sight would give a point outside the
    // viewport, and the click would miss.
    visao->scrollTo(celula);
    return visao->visualRect(celula).center();
}

// A double click on a row as the window system delivers it.
void duploClique(QTreeView* visao, const QModelIndex& linha)
{
    // The point is worked out once, so that all four steps hit the same spot even if the first
    // click changes the view. They go to the viewport, which is the part of the view that takes
    // mouse events.
    const QPoint ponto = pontoDaLinha(visao, linha);
    QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mousePress(visao->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(visao->viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseRelease(visao->viewport(), Qt::LeftButton, {}, ponto);
}

// The texts and separators ("|") of the tool bar, from the left.
QStringList barra(TF_PesagemDesossa& janela)
{
    QList<QPair<int, QString>> itens;
    // The search goes through nested widgets too and does not follow the order on the screen,
    // hence the sort by position below.
    for (QWidget* w : janela.barra()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&janela))
            continue;
        // A nested widget has its own origin; mapping to the bar puts all positions on one scale.
        const int x = w->mapTo(janela.barra(), QPoint(0, 0)).x();
        if (auto* botao = qobject_cast<QToolButton*>(w))
            itens.append({x, botao->text()});
        else if (auto* linha = qobject_cast<QFrame*>(w); linha && linha->frameShape() == QFrame::VLine)
            itens.append({x, QStringLiteral("|")});
    }
    // Only the position counts, not the text, so repeated separators stay where they are.
    std::sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList textos;
    for (const auto& item : itens)
        textos << item.second;
    return textos;
}

// Keys typed into the list reach it only when its window is the active one.
bool mostrarAtiva(QWidget& janela)
{
    // The order matters: a window has to be shown before it can be activated. The result is false
    // if it does not become active in time, so callers wrap the call in QVERIFY.
    janela.show();
    janela.activateWindow();
    return QTest::qWaitForWindowActive(&janela);
}

} // namespace

class TstJanelaLista : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        // Set before the database object and the windows exist, so that whatever reads the
        // variable later finds it.
        qputenv("ClientName", "LISTA01");
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase() { banco.reset(); }

    void abreNaLinhaDeDesossaComAsOrdensDoDia()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        QCOMPARE(janela.windowTitle(), QString("Entrada Produção"));
        QCOMPARE(filho<QComboBox>(janela, "DBLookupComboBox2")->currentText(), QString("DESOSSA BOVINOS - LINHA 1"));
        QCOMPARE(filho<QDateEdit>(janela, "AdrockDateTimeEdit1")->date(), QDate::currentDate());
        // An empty list would make the comparison of totals below pass with nothing added up.
        QVERIFY(janela.lista().Q_PesagemDesossa.recordCount() > 0);
        QVERIFY(filho<QToolButton>(janela, "btnIniciar")->isEnabled());
        // isVisibleTo() tells whether the panel would show along with the window, so the answer
        // does not depend on the window being on the screen yet.
        QVERIFY(!filho<QWidget>(janela, "pnlSituacao")->isVisibleTo(&janela));
        QVERIFY(!filho<QWidget>(janela, "pnlProcesso")->isVisibleTo(&janela));
        QVERIFY(filho<QWidget>(janela, "pnlParar")->isVisibleTo(&janela)); // the company controls stops
        QVERIFY(!filho<QPushButton>(janela, "B_Encerra")->isVisibleTo(&janela)); // the plant controls yield
        GradeOrdens* g = janela.grade();
        QVERIFY(g->colunaVisivel("DATA_ABATE") && g->colunaVisivel("PLACA") && g->colunaVisivel("SITUACAO_TABELA_PCP"));
        QVERIFY(!g->colunaVisivel("SITUACAO_OP") && !g->colunaVisivel("SITUACAO") && !g->colunaVisivel("DESC_QUEBRA"));
        QCOMPARE(g->modeloAgrupado()->quantidadeGrupos(), 0);
        double programada = 0;
        // The expected total is added up from the query's own rows and compared with the text of
        // the grid. Both are in whole units: 120.5 and 80.2 make 200.7, written "201".
        for (int i = 0; i < janela.lista().Q_PesagemDesossa.recordCount(); ++i)
            programada += janela.lista().Q_PesagemDesossa.valueAt(i, 5).asFloat();
        QCOMPARE(g->soma("QUANTIDADE"), QString::number(programada, 'f', 0));
        QVERIFY(interacao.registros.isEmpty());
    }

    void linhaIndustrialAgrupaPorTabela()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        escolherLinha(janela, "INDUSTRIALIZADOS");
        QVERIFY(filho<QWidget>(janela, "pnlSituacao")->isVisibleTo(&janela));
        QVERIFY(filho<QWidget>(janela, "pnlProcesso")->isVisibleTo(&janela));
        QVERIFY(filho<QPushButton>(janela, "B_EncerrarOP")->isVisibleTo(&janela));
        GradeOrdens* g = janela.grade();
        // The count depends on the data, so only the presence of groups is checked; the deboning
        // line has none.
        QVERIFY(g->modeloAgrupado()->quantidadeGrupos() >= 1);
        QVERIFY(!g->colunaVisivel("ID_TABELA_PCP") && !g->colunaVisivel("DESCRICAO_TABELA_PCP"));
        QVERIFY(g->colunaVisivel("SITUACAO_OP") && !g->colunaVisivel("SITUACAO_TABELA_PCP"));
        QVERIFY(!g->colunaVisivel("DATA_ABATE"));

        // A click toggles the box, so only the ticked ones are clicked. click() is used because it
        // runs the handler of the click as a user would.
        for (const char* nome : {"chkProgramada", "chkIniciado", "chkEncerrada"})
            if (auto* c = filho<QCheckBox>(janela, nome); c->isChecked())
                c->click();
        // With the three situations switched off no order is left, and with no order there is
        // nothing to start.
        QCOMPARE(janela.lista().Q_PesagemDesossa.recordCount(), 0);
        QVERIFY(!filho<QToolButton>(janela, "btnIniciar")->isEnabled());
    }

    // The date typed as a new user types it: from the day, with or without
    // separators, the year in four digits or two. A date typed to the last
    // digit of its year is searched then; one typed in part (the day alone, a
    // two-digit year) when it is committed; once either way. A future date is
    // refused once and the field goes back to the date the grid shows; a year
    // the field cannot hold leaves the date as it was.
    void digitarData_data()
    {
        QTest::addColumn<QDate>("antes");      // committed first, when valid
        QTest::addColumn<QString>("digitado"); // then typed over the whole date, or over the day alone
        QTest::addColumn<bool>("soODia");
        QTest::addColumn<int>("confirma");     // the key after the typing
        QTest::addColumn<QDate>("esperada");   // invalid: the date before the typing
        QTest::addColumn<bool>("buscaAoDigitar");
        QTest::addColumn<bool>("recusada");
        const QDate hoje = QDate::currentDate();
        const QDate mesPassado = hoje.addMonths(-1);
        const QDate dia2(mesPassado.year(), mesPassado.month(), 2);
        const QDate dia15(mesPassado.year(), mesPassado.month(), 15);
        const int enter = Qt::Key_Return, tab = Qt::Key_Tab;
        QTest::newRow("algarismos e Enter") << QDate() << dia15.toString("ddMMyyyy") << false << enter << dia15 << true << false;
        QTest::newRow("algarismos e saindo") << QDate() << dia15.toString("ddMMyyyy") << false << tab << dia15 << true << false;
        QTest::newRow("com barras") << QDate() << dia2.toString("dd/MM/yyyy") << false << enter << dia2 << true << false;
        QTest::newRow("com pontos") << QDate() << dia2.toString("dd.MM.yyyy") << false << tab << dia2 << true << false;
        QTest::newRow("sem zeros") << QDate() << dia2.toString("d/M/yyyy") << false << enter << dia2 << true << false;
        QTest::newRow("ano em dois e Enter") << QDate() << dia2.toString("dd/MM/yy") << false << enter << dia2 << false << false;
        QTest::newRow("ano em dois e saindo") << QDate() << dia2.toString("ddMMyy") << false << tab << dia2 << false << false;
        QTest::newRow("só o dia e Enter") << dia15 << QStringLiteral("20") << true << enter << dia15.addDays(5) << false << false;
        QTest::newRow("só o dia e saindo") << dia15 << QStringLiteral("20") << true << tab << dia15.addDays(5) << false << false;
        QTest::newRow("futura") << QDate() << hoje.addDays(1).toString("ddMMyyyy") << false << enter << QDate() << true << true;
        QTest::newRow("futura, ano em dois") << QDate() << hoje.addDays(1).toString("ddMMyy") << false << tab << QDate() << false << true;
        QTest::newRow("ano impossível") << QDate() << dia2.toString("dd/MM/") + "0120" << false << tab << QDate() << false << false;
    }
    void digitarData()
    {
        QFETCH(QDate, antes);
        QFETCH(QString, digitado);
        QFETCH(bool, soODia);
        QFETCH(int, confirma);
        QFETCH(QDate, esperada);
        QFETCH(bool, buscaAoDigitar);
        QFETCH(bool, recusada);
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        QVERIFY(mostrarAtiva(janela));
        auto* data = filho<QDateEdit>(janela, "AdrockDateTimeEdit1");
        auto dataBuscada = [&] { return janela.lista().Q_PesagemDesossa.paramByName("DATA_DESOSSA").value().asDate(); };
        ContaBuscas conta(janela);
        if (antes.isValid()) {
            digitarNaData(data, antes.toString("ddMMyyyy"), false);
            QCOMPARE(dataBuscada(), antes);
        }
        const int buscasAntes = conta.buscas;
        const QDate buscadaAntes = dataBuscada();
        if (!esperada.isValid())
            esperada = buscadaAntes;
        const QString recusa = QStringLiteral("Data ordem não pode ser maior que a atual !");

        digitarNaData(data, digitado, soODia);
        if (buscaAoDigitar) { // searched (or refused) at the last digit, without a key more
            QCOMPARE(conta.buscas, buscasAntes + (recusada ? 0 : 1));
            QCOMPARE(interacao.textos(), recusada ? QStringList{recusa} : QStringList{});
        } else {
            QCOMPARE(conta.buscas, buscasAntes); // not while typing
            QVERIFY(interacao.registros.isEmpty());
        }
        QTest::keyClick(data, Qt::Key(confirma));
        QCOMPARE(data->date(), esperada);
        QCOMPARE(dataBuscada(), esperada);
        QCOMPARE(conta.buscas, buscasAntes + (esperada != buscadaAntes ? 1 : 0));
        QCOMPARE(interacao.textos(), recusada ? QStringList{recusa} : QStringList{});
        if (recusada)
            QCOMPARE(interacao.registros[0].icone, Interacao::Icone::Erro);
        QVERIFY(data->hasFocus() == (recusada && !buscaAoDigitar)); // moved on, or sent back to the date
    }

    // A date stepped with the arrows or the wheel is searched at once: the
    // grid, and what "I&niciar" starts, follow the field. A step into
    // tomorrow is refused once and the field goes back to today.
    void dataAPassosBuscaJa_data()
    {
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("dias");
        QTest::newRow("seta para baixo") << "seta" << -1;
        QTest::newRow("roda para trás") << "roda" << -1;
        QTest::newRow("seta para cima") << "seta" << 1;
        QTest::newRow("roda para a frente") << "roda" << 1;
    }
    void dataAPassosBuscaJa()
    {
        QFETCH(QString, como);
        QFETCH(int, dias);
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        QVERIFY(mostrarAtiva(janela));
        auto* data = filho<QDateEdit>(janela, "AdrockDateTimeEdit1");
        auto* texto = data->findChild<QLineEdit*>();
        QTest::mouseClick(texto, Qt::LeftButton, {}, pontoDoDia(texto));
        const QDate hoje = data->date();
        ContaBuscas conta(janela);
        if (como == "seta") {
            QTest::keyClick(data, dias < 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            const QPoint ponto = pontoDoDia(texto);
            QWheelEvent roda(ponto, texto->mapToGlobal(ponto), QPoint(), QPoint(0, dias * 120), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(data, &roda);
        }
        const bool recusada = dias > 0;
        const QDate esperada = recusada ? hoje : hoje.addDays(dias);
        QCOMPARE(data->date(), esperada);
        QCOMPARE(conta.buscas, recusada ? 0 : 1);
        QCOMPARE(janela.lista().Q_PesagemDesossa.paramByName("DATA_DESOSSA").value().asDate(), esperada);
        QCOMPARE(interacao.textos(), recusada ? QStringList{"Data ordem não pode ser maior que a atual !"} : QStringList{});
        QVERIFY(data->hasFocus());

        // the orders "I&niciar" may start are those of the date the field shows
        auto& ordens = janela.lista().Q_PesagemDesossa;
        QVERIFY(ordens.recordCount() > 0);
        for (int i = 0; i < ordens.recordCount(); ++i) {
            ordens.moveTo(i);
            QCOMPARE(ordens.fieldByName("DATA").asDate(), esperada);
        }
    }

    // A date typed and not committed yet is searched by the list's button
    // clicked next, and that click does nothing more: nothing starts, closes,
    // stops or prints from orders of a date the field no longer shows.
    void botaoBuscaADataPendente_data()
    {
        QTest::addColumn<QString>("botao");
        QTest::newRow("I&niciar") << "btnIniciar";
        QTest::newRow("duplo clique") << "grade";
        QTest::newRow("&Parar") << "btnParar";
        QTest::newRow("Encerrar Ordem") << "B_Encerra";
        QTest::newRow("Finalizar") << "B_EncerrarOP";
        QTest::newRow("&Imprime") << "B_Imprime";
    }
    void botaoBuscaADataPendente()
    {
        QFETCH(QString, botao);
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        QVERIFY(mostrarAtiva(janela));
        auto* data = filho<QDateEdit>(janela, "AdrockDateTimeEdit1");
        const QDate mesPassado = QDate::currentDate().addMonths(-1);
        const QDate dia15(mesPassado.year(), mesPassado.month(), 15);
        digitarNaData(data, dia15.toString("ddMMyyyy"), false); // searched at its last digit
        auto& lista = janela.lista();
        QCOMPARE(lista.Q_PesagemDesossa.paramByName("DATA_DESOSSA").value().asDate(), dia15);
        QVERIFY(lista.Q_PesagemDesossa.recordCount() > 0);
        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa&) { return true; }) >= 0);
        digitarNaData(data, "20", true); // the day alone: not searched yet
        ContaBuscas conta(janela);

        if (botao == "btnIniciar")
            QTest::mouseClick(filho<QToolButton>(janela, "btnIniciar"), Qt::LeftButton);
        else if (botao == "grade")
            duploClique(janela.grade()->visao(), janela.grade()->modeloAgrupado()->indiceDaLinhaFonte(0));
        else if (botao == "btnParar")
            janela.btnPararClick();
        else if (botao == "B_Encerra")
            janela.B_EncerraClick();
        else if (botao == "B_EncerrarOP")
            janela.B_EncerrarOPClick();
        else
            janela.B_ImprimeClick();

        QCOMPARE(conta.buscas, 1);
        QCOMPARE(lista.Q_PesagemDesossa.paramByName("DATA_DESOSSA").value().asDate(), dia15.addDays(5));
        QCOMPARE(interacao.textos(), QStringList{}); // no question, no window, no message
    }

    // A day picked in the calendar is searched once, when it is picked.
    void dataEscolhidaNoCalendario_data()
    {
        QTest::addColumn<int>("tecla"); // moves the calendar's choice by a day
        QTest::addColumn<bool>("recusada");
        QTest::newRow("ontem") << int(Qt::Key_Left) << false;
        QTest::newRow("amanhã") << int(Qt::Key_Right) << true;
    }
    void dataEscolhidaNoCalendario()
    {
        QFETCH(int, tecla);
        QFETCH(bool, recusada);
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        QVERIFY(mostrarAtiva(janela));
        auto* data = filho<QDateEdit>(janela, "AdrockDateTimeEdit1");
        const QDate antes = data->date();
        const QDate escolhida = antes.addDays(tecla == Qt::Key_Left ? -1 : 1);
        ContaBuscas conta(janela);
        QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 6, data->height() / 2)); // the calendar's arrow
        QWidget* dias = data->calendarWidget()->findChild<QAbstractItemView*>();
        QTRY_VERIFY(dias->isVisible());
        QTest::keyClick(dias, Qt::Key(tecla));
        QCOMPARE(data->date(), escolhida); // the calendar moves the field's date along
        QCOMPARE(conta.buscas, 0);
        QTest::keyClick(dias, Qt::Key_Return);
        QTRY_VERIFY(!dias->isVisible());
        QTRY_COMPARE(conta.buscas + int(interacao.registros.size()), 1);
        QCOMPARE(interacao.textos(), recusada ? QStringList{"Data ordem não pode ser maior que a atual !"} : QStringList{});
        QCOMPARE(conta.buscas, recusada ? 0 : 1);
        QCOMPARE(janela.lista().Q_PesagemDesossa.paramByName("DATA_DESOSSA").value().asDate(), recusada ? antes : escolhida);
        QCOMPARE(data->date(), recusada ? antes : escolhida); // a refused day goes back to the grid's
    }

    void iniciarSoOrdemIniciada()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        // A result of -1 fails the test here, rather than letting it go on with some other order.
        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa& l) {
                    return l.ordem("SITUACAO_TABELA_PCP").asString() == "Programada";
                }) >= 0);
        // The handler is called directly, so its own check of the situation is tested whatever the
        // state of the button.
        janela.btnIniciarClick();
        QCOMPARE(interacao.textos(),
                 QStringList{"Operação não permitida! Esta Ordem de Produção não foi iniciada pelo Controle da Produção. "});
        QVERIFY(interacao.janelasModais().isEmpty());

        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa& l) {
                    return l.ordem("SITUACAO_TABELA_PCP").asString() == "Iniciada";
                }) >= 0);
        janela.btnIniciarClick();
        // The list covers the whole test, so a single name also confirms that the first attempt
        // opened nothing.
        QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemDesossaDetalhe"});
    }

    // A group row is no order: "I&niciar" (and the other order actions) do
    // not fall back on the order row that was current before it.
    void linhaDeGrupoNaoEOrdem()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        escolherLinha(janela, "INDUSTRIALIZADOS");
        // Starts on an order that could be opened. If the group row fell back on it, the window
        // would open and be recorded.
        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa& l) {
                    return l.ordem("SITUACAO_TABELA_PCP").asString() == "Iniciada";
                }) >= 0);
        auto* iniciar = filho<QToolButton>(janela, "btnIniciar");
        QVERIFY(iniciar->isEnabled());

        QTreeView* visao = janela.grade()->visao();
        // In the grouped model the top level holds the groups, and the orders are their children.
        const QModelIndex grupo = visao->model()->index(0, 0);
        QCOMPARE(janela.grade()->modeloAgrupado()->linhaFonte(grupo), -1);
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, pontoDaLinha(visao, grupo));
        // The click lands on the first shown column, which need not be column 0, so the indexes
        // are compared by row.
        QCOMPARE(visao->currentIndex().siblingAtColumn(0), grupo);
        QCOMPARE(janela.grade()->linhaAtual(), -1);
        QVERIFY(!iniciar->isEnabled());
        // The button is disabled, but the handlers can still be reached by other ways. Each must
        // stop by itself, without even a message.
        janela.btnIniciarClick();
        janela.B_EncerrarOPClick();
        janela.B_EncerraClick();
        QVERIFY(interacao.registros.isEmpty());

        // The first order inside the group. Its row has to be open in the view for the click to
        // reach it.
        const QModelIndex ordem = visao->model()->index(0, 0, grupo);
        QTest::mouseClick(visao->viewport(), Qt::LeftButton, {}, pontoDaLinha(visao, ordem));
        QVERIFY(iniciar->isEnabled());
    }

    void duploCliqueAbreUmaTela()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const int linha = irParaOrdem(janela, [](ListaPesagemDesossa& l) {
            return l.ordem("SITUACAO_TABELA_PCP").asString() == "Iniciada";
        });
        QVERIFY(linha >= 0);
        // The query's row number is not the position in the view, so the grid's model translates
        // it.
        duploClique(janela.grade()->visao(), janela.grade()->modeloAgrupado()->indiceDaLinhaFonte(linha));
        // The double click is made of several mouse events, yet the window must be opened once
        // only.
        QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemDesossaDetalhe"});
    }

    // The grid reports a double click on an order row once (the view also
    // calls it an activation), and none on a group row.
    void duploCliqueAtivaALinhaUmaVez_data()
    {
        QTest::addColumn<bool>("agrupada");
        QTest::newRow("sem grupos") << false;
        QTest::newRow("em grupos") << true;
    }
    void duploCliqueAtivaALinhaUmaVez()
    {
        QFETCH(bool, agrupada);
        // Three fixed rows, no table needed: 1 and 2 belong to group A, 3 to group B. The query,
        // the model and the grid are declared in this order so that each is destroyed before the
        // one it uses.
        db::Query q;
        q.setSql("SELECT * FROM (VALUES (1, 'A'), (2, 'A'), (3, 'B')) V(ID, GRUPO) ORDER BY ID");
        q.open();
        ModeloConsulta modelo(q);
        GradeOrdens grade;
        grade.definirModelo(&modelo);
        grade.agruparPor(agrupada ? "GRUPO" : "");
        grade.atualizar();
        grade.resize(400, 300);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        QSignalSpy ativadas(&grade, &GradeOrdens::linhaAtivada);
        // Source row 1 is the order with ID 2, since rows count from 0. In groups it is the second
        // child of A, but the signal must still carry the source row, 1.
        duploClique(grade.visao(), grade.modeloAgrupado()->indiceDaLinhaFonte(1));
        QCOMPARE(ativadas.count(), 1);
        QCOMPARE(ativadas[0][0].toInt(), 1);
        if (agrupada) {
            // Row 1 of the top level is group B. The count stays at 1 from the order row, so the
            // group added nothing.
            duploClique(grade.visao(), grade.visao()->model()->index(1, 0));
            QCOMPARE(ativadas.count(), 1);
        }
    }

    void barraNaOrdemDaJanela()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        QCOMPARE(barra(janela), (QStringList{"I&niciar", "&Parar", "&Ritmo", "|", "&Sair", "|", "&Localizar", "&Imprime"}));
    }

    void coresDasLinhas()
    {
        TF_PesagemDesossa janela;
        janela.show();
        auto& lista = janela.lista();
        // Finds the first order with both situations and asks the window for its colour. A missing
        // order gives transparent, which matches none of the expected colours, so the comparison
        // fails instead of passing unnoticed.
        auto cor = [&](const char* situacao, const char* tabela) {
            const int i = irParaOrdem(janela, [&](ListaPesagemDesossa& l) {
                return l.ordem("SITUACAO").asString() == situacao && l.ordem("SITUACAO_TABELA_PCP").asString() == tabela;
            });
            return i < 0 ? QColor(Qt::transparent) : janela.corDaLinha(i);
        };
        QCOMPARE(cor("P", "Iniciada"), QColor(0, 128, 0));
        QCOMPARE(cor("P", "Programada"), QColor(Qt::black));
        // Changes the value in the window's own data, so no new search is needed before the colour
        // is asked again.
        lista.v_utiliza_rendimento = db::Value(0.0);
        QCOMPARE(cor("P", "Iniciada"), QColor(Qt::black));
        // The order closed is the current one, where the last call of cor() stopped, so this must
        // follow that call directly. The number is written with 'f' and no decimals because the
        // default format would turn 1234567 into 1.23457e+06.
        banco->admin("UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = "
                     + QString::number(lista.ordem("ID_ORDEM_PRODUCAO").asFloat(), 'f', 0));
        // The rows on show were read before the update, so the list is searched again.
        janela.B_LocalizaClick();
        QCOMPARE(cor("A", "Iniciada"), QColor(Qt::gray));
    }

    // A released closing shows the order closed at once: its row grey and
    // still the current one, "&Imprime" at hand, without "&Localizar". So
    // does an order another terminal closed meanwhile.
    void encerrarOrdemComLiberacao()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        auto& lista = janela.lista();
        auto aberta = [](ListaPesagemDesossa& l) { return l.ordem("SITUACAO").asString() == "P"; };
        QVERIFY(irParaOrdem(janela, aberta) >= 0);
        QVERIFY(!janela.B_Imprime->isEnabled()); // the report is for closed orders
        const double idOrdem = lista.ordem("ID_ORDEM_PRODUCAO").asFloat();
        const QString id = QString::number(idOrdem, 'f', 0);
        const qint64 logs = contar("select count(*) from zenta_pec.pesagem_desossa_log");

        interacao.aoExibirModal = [](QDialog&) { return int(QDialog::Rejected); }; // login refused or cancelled
        janela.B_EncerraClick();
        QCOMPARE(contar("select count(*) from zenta_pcp.ordem_producao where situacao = 'A' and id_ordem_producao = " + id), 0);

        interacao.aoExibirModal = [](QDialog& d) {
            if (auto* login = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(&d)) {
                login->Conected = true;
                login->Username = "SUPERVISOR";
            }
            return int(QDialog::Accepted);
        };
        janela.B_EncerraClick();
        QCOMPARE(contar("select count(*) from zenta_pcp.ordem_producao where situacao = 'A' and id_ordem_producao = " + id), 1);
        QCOMPARE(contar("select count(*) from zenta_pec.pesagem_desossa_log"), logs + 1);
        QCOMPARE(contar("select count(*) from zenta_pec.pesagem_desossa_log where username = 'supervisor' and id_ordem_producao = " + id), 1);
        QCOMPARE(interacao.janelasModais(), (QStringList{"F_LoginLiberacaoPesagemDesossa", "F_LoginLiberacaoPesagemDesossa"}));
        auto mostraFechada = [&](double ordem) {
            const int linha = janela.grade()->linhaAtual();
            QVERIFY(linha >= 0);
            QCOMPARE(lista.ordem("ID_ORDEM_PRODUCAO").asFloat(), ordem);
            QCOMPARE(lista.ordem("SITUACAO").asString(), QString("A"));
            QCOMPARE(janela.corDaLinha(linha), QColor(Qt::gray));
            QVERIFY(janela.B_Imprime->isEnabled());
        };
        mostraFechada(idOrdem);

        // another terminal closes the next open order while this list shows it open
        QVERIFY(irParaOrdem(janela, aberta) >= 0);
        const double outra = lista.ordem("ID_ORDEM_PRODUCAO").asFloat();
        banco->admin("UPDATE zenta_pcp.ordem_producao SET situacao = 'A' WHERE id_ordem_producao = "
                     + QString::number(outra, 'f', 0));
        janela.B_EncerraClick();
        QCOMPARE(interacao.textos().last(), QString("Ordem Já Encerrada ou Finalizada Automaticamente!"));
        QCOMPARE(contar("select count(*) from zenta_pec.pesagem_desossa_log"), logs + 1);
        mostraFechada(outra);
    }

    void finalizarConfereASituacao()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        escolherLinha(janela, "INDUSTRIALIZADOS");
        auto& lista = janela.lista();
        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa& l) { return l.ordem("SITUACAO_TABELA_PCP").asString() == "Iniciada"; }) >= 0);
        // Taken before the stock of rows is searched again, since the texts and calls below are
        // about this same table.
        const QString tabela = QString::number(lista.ordem("ID_TABELA_PCP").asFloat(), 'f', 0);

        // Only this one answer is queued. The later calls get past the question without one.
        interacao.respostasDlg.enqueue(QMessageBox::No);
        janela.B_EncerrarOPClick();
        QCOMPARE(interacao.textos(), QStringList{"Deseja desativar a Entrada da Produção da O.P. " + tabela + " ? "});

        // switched off elsewhere meanwhile: the list is stale
        banco->admin("CALL zenta_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(" + tabela + ", 'outro programa', 'E')");
        // Cleared so that positions count from this attempt: 0 is the question, 1 the warning.
        interacao.registros.clear();
        janela.B_EncerrarOPClick();
        QCOMPARE(interacao.textos().value(1), "Atenção!A OP " + tabela +
                 " pode ter sido alterada por outro programa e não está com a situação correta! "
                 "Para prosseguir é necessário atualizar a tela.");

        // The same procedure is called a second time to switch the table back on, and the search
        // after it brings the list up to date.
        banco->admin("CALL zenta_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(" + tabela + ", 'de volta', 'E')");
        janela.B_LocalizaClick();
        // The order may have moved in the new list, so it is found by its table number and not by
        // its old row.
        QVERIFY(irParaOrdem(janela, [&](ListaPesagemDesossa& l) { return l.ordem("ID_TABELA_PCP").asFloat() == tabela.toDouble(); }) >= 0);
        interacao.registros.clear();
        janela.B_EncerrarOPClick();
        QCOMPARE(interacao.textos().size(), 1); // only the question
        // The reason picks out the row written by the window; the two calls made directly above
        // carry other reasons and are not counted.
        QCOMPARE(contar("select count(*) from zenta_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + tabela +
                        " and motivo = 'Produção Finalizada'"), 1);

        QVERIFY(irParaOrdem(janela, [](ListaPesagemDesossa& l) { return l.ordem("SITUACAO_TABELA_PCP").asString() == "Programada"; }) >= 0);
        const QString outra = QString::number(lista.ordem("ID_TABELA_PCP").asFloat(), 'f', 0);
        interacao.registros.clear();
        janela.B_EncerrarOPClick();
        // Only the last text is compared, so the check does not depend on whether a question came
        // before it.
        QCOMPARE(interacao.textos().last(), "Atenção! A O. P. " + outra + " não esta iniciada. Por favor, verifique!");
    }
};

QTEST_MAIN(TstJanelaLista)
#include "tst_janela_lista.moc"
