// The base windows: their tool bars, Esc, Enter as Tab, the OK of the filter
// dialog, the first field of the record window, and the list window's
// ordering by a column title.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/ClausulasSql.h"
#include "common/ModeloConsulta.h"
#include "common/TF_Consult_Form5.h"
#include "common/TF_DetailGrid5.h"
#include "common/TFilter5.h"
#include "common/TNumEdit.h"
#include "shell/TCF_MensagensPesagemDesossa.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Shows the window active, as the operator has it.
void mostra(QDialog& janela)
{
    // hasFocus() is true only in the active window, so the focus tests depend on the wait below.
    janela.show();
    janela.activateWindow();
    // A timeout fails the test, but QVERIFY returns only from this helper; the caller still runs
    // its next line.
    QVERIFY(QTest::qWaitForWindowActive(&janela));
}

// Two edits, a memo and a grid of three columns on the window's body.
struct Controles {
    // The four widgets are children of the body passed in and are deleted with it; nothing here
    // deletes them.
    QLineEdit* primeiro;
    QLineEdit* segundo;
    QPlainTextEdit* memo;
    QTableView* grade;
    // A view does not own its model, so the model lives here, with two rows of three columns.
    QStandardItemModel modelo{2, 3};

    // The body must not have a layout yet, because this one is installed on it. Creation order is
    // also Qt's default tab order, so segundo follows primeiro.
    explicit Controles(QWidget* corpo)
    {
        auto* layout = new QVBoxLayout(corpo);
        primeiro = new QLineEdit(corpo);
        segundo = new QLineEdit(corpo);
        memo = new QPlainTextEdit(corpo);
        grade = new QTableView(corpo);
        grade->setModel(&modelo);
        // The casts give the braced list a single element type; with three different pointer types
        // the loop would not compile.
        for (QWidget* w : {static_cast<QWidget*>(primeiro), static_cast<QWidget*>(segundo),
                           static_cast<QWidget*>(memo), static_cast<QWidget*>(grade)})
            layout->addWidget(w);
    }
};

// A record window that counts its commands. The overrides do not call the base, so pressing a
// button or shortcut neither saves nor closes anything.
class Registro5 : public TF_DetailGrid5 {
public:
    int novos = 0, gravados = 0;

protected:
    void B_NovoClick() override { ++novos; }
    void B_GravaClick() override { ++gravados; }
};

// A list window over a statement given by the test, with a real query, model and grid.
class Lista : public TF_Consult_Form5 {
public:
    // The grid is tied to the model first and the rows are loaded last, so a new Lista already
    // holds its result.
    explicit Lista(const QString& sql)
    {
        auto* layout = new QVBoxLayout(corpo());
        tabela = new QTableView(corpo());
        layout->addWidget(tabela);
        consulta.setSql(sql);
        modelo = new ModeloConsulta(consulta, this);
        DefinirGrade(tabela, modelo);
        modelo->reabrir();
    }
    // Reads the column as text from the model, top to bottom, so the list shows the row order as
    // well as the values.
    QStringList coluna(int c) const
    {
        QStringList valores;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            valores << modelo->data(modelo->index(linha, c)).toString();
        return valores;
    }
    db::Query consulta;
    ModeloConsulta* modelo;
    QTableView* tabela;
};

} // namespace

// Qt Test runs all the slots on one object, so interacao is shared by the whole run, while each
// test builds its own windows.
class TstFormularios5 : public QObject {
    Q_OBJECT
    InteracaoTeste interacao;

private slots:
    // Checks captions, hints and shortcuts without showing any window. The ampersands are part of
    // the expected text, as they mark the mnemonic letter.
    void barrasDeFerramentas()
    {
        TF_Single_Form5 single;
        QCOMPARE(single.botaoBarra("B_Sair")->text(), QString("&Sair"));
        QCOMPARE(single.botaoBarra("B_Sair")->toolTip(), QString("Fechar a tela"));
        QCOMPARE(single.mnuSair->shortcut(), QKeySequence(Qt::Key_Escape));

        TFilter5 filtro;
        QCOMPARE(filtro.windowTitle(), QString("Filter5"));
        QCOMPARE(filtro.botaoBarra("SpeedButton2")->text(), QString("&OK"));
        QCOMPARE(filtro.botaoBarra("SpeedButton1")->text(), QString("&Cancela"));

        TF_DetailGrid5 detalhe;
        QCOMPARE(detalhe.B_Novo->toolTip(), QString("Gravar e inserir um registro"));
        QCOMPARE(detalhe.B_Grava->toolTip(), QString("Gravar e fechar a tela"));
        QCOMPARE(detalhe.B_Sair->toolTip(), QString("Fechar a janela"));
        QCOMPARE(detalhe.mnuNovo->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(detalhe.mnuGrava->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

        TF_Consult_Form5 consulta;
        QStringList textos;
        for (const char* nome : {"B_Localiza", "B_Detalhes", "B_Imprime", "B_Grafico", "B_Sair"})
            textos << consulta.botaoBarra(nome)->text();
        QCOMPARE(textos, QStringList({"&Localizar", "&Detalhes", "&Imprime", "&Gráfico", "&Sair"}));
        QCOMPARE(consulta.B_Localiza->toolTip(), QString("Localiza um registro"));
        QCOMPARE(consulta.B_Sair->toolTip(), QString("Fechar a janela"));
        // isHidden() tells whether the button itself was hidden. isVisible() would be false for
        // both buttons here, as the window is never shown.
        QVERIFY(consulta.B_Grafico->isHidden());
        QVERIFY(!consulta.B_Imprime->isHidden());
    }

    // Esc is tried from inside a field of a plain window and then on a record window itself; both
    // must close.
    void escFecha()
    {
        TF_Single_Form5 single;
        Controles c(single.corpo());
        mostra(single);
        c.primeiro->setFocus();
        // The key goes to the edit, so a field that holds the focus must not keep Esc for itself.
        QTest::keyClick(c.primeiro, Qt::Key_Escape);
        QVERIFY(!single.isVisible());

        Registro5 detalhe;
        mostra(detalhe);
        QTest::keyClick(&detalhe, Qt::Key_Escape);
        QVERIFY(!detalhe.isVisible());
    }

    // This window hides its tool bar, and Esc must leave it open, unlike the windows of the test
    // above.
    void escNaoFechaOAvisoDaPesagem()
    {
        TCF_MensagensPesagemDesossa aviso;
        mostra(aviso);
        QVERIFY(aviso.painelBarra()->isHidden());
        QTest::keyClick(&aviso, Qt::Key_Escape);
        QVERIFY(aviso.isVisible());
    }

    // One key press each must raise each counter by exactly one. The window stays open because the
    // counting overrides do nothing else.
    void atalhosDoRegistro()
    {
        Registro5 detalhe;
        mostra(detalhe);
        QTest::keyClick(&detalhe, Qt::Key_Insert);
        QTest::keyClick(&detalhe, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(detalhe.novos, 1);
        QCOMPARE(detalhe.gravados, 1);
        QVERIFY(detalhe.isVisible());
    }

    // Enter in an edit moves the focus on to the next field, and must not close the dialog on the
    // way.
    void enterComoTab()
    {
        TF_Single_Form5 single;
        Controles c(single.corpo());
        mostra(single);
        c.primeiro->setFocus();
        QTest::keyClick(c.primeiro, Qt::Key_Return);
        QVERIFY(c.segundo->hasFocus());
        QVERIFY(single.isVisible());

        // A memo keeps its Enter.
        c.memo->setFocus();
        QTest::keyClick(c.memo, Qt::Key_Return);
        QVERIFY(c.memo->hasFocus());
        // The memo starts empty, so a single Enter leaves exactly one line break.
        QCOMPARE(c.memo->toPlainText(), QString("\n"));
    }

    // Each row gives the starting column, whether column 1 is hidden, and the column expected
    // after Enter: 2 wraps to 0, and 0 goes to 2 when 1 is hidden.
    void enterNaGradeAndaAsColunas_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<bool>("segundaOculta");
        QTest::addColumn<int>("seguinte");
        QTest::newRow("primeira") << 0 << false << 1;
        QTest::newRow("ultima volta a primeira") << 2 << false << 0;
        QTest::newRow("pula oculta") << 0 << true << 2;
    }
    void enterNaGradeAndaAsColunas()
    {
        QFETCH(int, coluna);
        QFETCH(bool, segundaOculta);
        QFETCH(int, seguinte);
        TF_Single_Form5 single;
        Controles c(single.corpo());
        c.grade->setColumnHidden(1, segundaOculta);
        mostra(single);
        c.grade->setFocus();
        // Row 1 is the last row, so wrapping from column 2 must lead to column 0 of the same row,
        // as the row check below confirms.
        c.grade->setCurrentIndex(c.modelo.index(1, coluna));
        QTest::keyClick(c.grade, Qt::Key_Return);
        QVERIFY(c.grade->hasFocus());
        QCOMPARE(c.grade->currentIndex().column(), seguinte);
        QCOMPARE(c.grade->currentIndex().row(), 1);
    }

    // OK must not accept while the focused field is out of its range. The field is still empty,
    // which reads as 0, below the minimum of 1.
    void okDoFiltroRespeitaOCampoPreso()
    {
        TFilter5 filtro;
        auto* layout = new QVBoxLayout(filtro.corpo());
        auto* quantidade = new TNumEdit(filtro.corpo());
        auto* outro = new QLineEdit(filtro.corpo());
        layout->addWidget(outro);
        layout->addWidget(quantidade);
        quantidade->setMinValue(1);
        quantidade->setMaxValue(10);
        mostra(filtro);
        quantidade->setFocus(Qt::TabFocusReason);
        // click() moves no focus by itself, unlike a mouse press, so the refusal has to come from
        // what the button's handler does.
        filtro.SpeedButton2->click();
        QVERIFY(filtro.isVisible()); // the field refused to be left
        QVERIFY(quantidade->hasFocus());

        // 3 lies within 1 to 10, so the same click now closes the dialog as accepted.
        quantidade->setValue(3);
        filtro.SpeedButton2->click();
        QVERIFY(!filtro.isVisible());
        QCOMPARE(filtro.result(), int(QDialog::Accepted));
    }

    // Same out-of-range field as above, but cancelling must never be held up by it: Esc pressed
    // inside the field closes the dialog as rejected.
    void cancelaDoFiltroFechaSempre()
    {
        TFilter5 filtro;
        auto* layout = new QVBoxLayout(filtro.corpo());
        auto* quantidade = new TNumEdit(filtro.corpo());
        layout->addWidget(new QLineEdit(filtro.corpo()));
        layout->addWidget(quantidade);
        quantidade->setMinValue(1);
        quantidade->setMaxValue(10);
        mostra(filtro);
        quantidade->setFocus(Qt::TabFocusReason);
        QTest::keyClick(quantidade, Qt::Key_Escape);
        QVERIFY(!filtro.isVisible());
        QCOMPARE(filtro.result(), int(QDialog::Rejected));
    }

    void primeiroCampoDoRegistro()
    {
        Registro5 detalhe;
        Controles c(detalhe.corpo());
        // Set before the window is shown. primeiro comes earlier in the tab order, so focus on
        // segundo can only come from this setting.
        detalhe.FirstTabField = c.segundo;
        mostra(detalhe);
        QVERIFY(c.segundo->hasFocus());
    }

    // Each row gives the statement's lines before and after ordering by column x.
    void ordenacao_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("esperado");
        const QString where = MarcadorWhere, order = MarcadorOrderBy;
        // With no marker line, both markers are appended, WHERE before ORDER BY, and then the new
        // clause.
        QTest::newRow("sem marcador") << QStringList{"select a from t"}
                                      << QStringList{"select a from t", where, order, "ORDER BY \"x\""};
        // What follows an existing ORDER BY marker is replaced, and no WHERE marker is added.
        QTest::newRow("com marcador") << QStringList{"select a from t", order, "order by b"}
                                      << QStringList{"select a from t", order, "ORDER BY \"x\""};
        // A marker inside the first line is left as part of that text, so the marker lines are
        // still appended.
        QTest::newRow("marcador na primeira linha")
            << QStringList{order + " select a from t"} << QStringList{order + " select a from t", where, order, "ORDER BY \"x\""};
        // Ordering again replaces the earlier clause, so y gives way to x and the list does not
        // grow.
        QTest::newRow("duas vezes") << QStringList{"select a from t", where, order, "ORDER BY \"y\""}
                                    << QStringList{"select a from t", where, order, "ORDER BY \"x\""};
    }
    void ordenacao()
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, esperado);
        // The list is changed in place; QFETCH made a local copy, so the row's data stays as it
        // was.
        OrdenaPorColuna(sql, "x");
        QCOMPARE(sql, esperado);
    }

    void clausulas()
    {
        // A quote inside an identifier is doubled, and the whole name is then quoted.
        QCOMPARE(IdentificadorSql("a\"b"), QString("\"a\"\"b\""));
        // The two LIKE wildcards and the backslash itself each get a backslash in front, so they
        // match literally.
        QCOMPARE(EscapaLike("50%_a\\b"), QString("50\\%\\_a\\\\b"));
        QStringList sql{"SELECT * FROM (", "select 1", ") pesquisa", MarcadorWhere, MarcadorOrderBy, "ORDER BY \"x\""};
        // This condition is only there to be replaced: after the second call a single WHERE line
        // stands between the two markers.
        AplicaCondicaoWhere(sql, "WHERE_1");
        AplicaCondicaoWhere(sql, "\"a\" = :v");
        QCOMPARE(sql, QStringList({"SELECT * FROM (", "select 1", ") pesquisa", MarcadorWhere, "WHERE \"a\" = :v",
                                   MarcadorOrderBy, "ORDER BY \"x\""}));
    }

    // Follows title clicks through to the rows read back from the database.
    void cliqueNoTituloOrdenaAConsulta()
    {
        // Declared before the list, so it is destroyed after it.
        BancoTeste banco;
        // The titles include an accented capital and embedded quotes, names that work in ORDER BY
        // only when quoted as identifiers. The statement's own order gives 3, 2, 1 at first.
        Lista lista("select * from (values (2, 'b', 30), (1, 'c', 10), (3, 'a', 20)) v(\"Código\", nome, \"peso \"\"kg\"\"\")\n"
                    "/* Clausula ORDER BY */\norder by 1 desc");
        QCOMPARE(lista.coluna(0), QStringList({"3", "2", "1"}));
        lista.CliqueTitulo(1);
        QCOMPARE(lista.coluna(1), QStringList({"a", "b", "c"}));
        // Emits the header's signal, which also proves that the grid's header is connected to the
        // ordering; the other clicks call the method directly.
        emit lista.tabela->horizontalHeader()->sectionClicked(2); // a title clicked
        QCOMPARE(lista.coluna(2), QStringList({"10", "20", "30"}));
        // After two clicks there is still one such clause, as each click replaces the one before.
        QCOMPARE(lista.consulta.sql().filter(QRegularExpression("^ORDER BY ")).size(), 1);
        lista.CliqueTitulo(0);
        QCOMPARE(lista.coluna(0), QStringList({"1", "2", "3"}));
        QCOMPARE(lista.consulta.sql().last(), QString("ORDER BY \"Código\""));
    }
};

QTEST_MAIN(TstFormularios5)
#include "tst_formularios5.moc"
