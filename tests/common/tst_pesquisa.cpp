// The search dialog: wrapping the caller's statement, filtering by a column
// with a bound value (quotes, percent signs and underscores taken literally),
// ordering by a title, choosing a row, and its keys.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/ClausulasSql.h"
#include "common/TF_PesquisaGlobal5.h"
#include "tests/common/JanelasSemBloqueio.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

namespace {

// Drives the search dialog against a real PostgreSQL session and checks both the rows it lists and
// the value it hands back. A test installs a handler first, then calls Open, which runs that
// handler while the dialog is up. What the handler reads from Query must be copied out there,
// because the query is closed once Open returns. The eight products pair near misses, such as
// '50%' with '500' and 'A_B' with 'AXB', so a wildcard taken as such would list an extra row.
// Their descending order makes the expected lists order-sensitive.
const QString Produtos = QStringLiteral(
    "select codigo, descricao, unidade from (values\n"
    "  (1, '50% GORDURA', 'KG'), (2, '500 GRAMAS', 'KG'), (3, 'PICANHA D''OURO', 'KG'),\n"
    "  (4, 'PICANHA DOURO', 'KG'), (5, 'A_B', 'UN'), (6, 'AXB', 'UN'), (10, 'Acém', 'KG'), (0, E'BARRA \\\\ FINA', 'KG'))\n"
    "  p(codigo, descricao, unidade)\n"
    "order by codigo desc");

// Selects the radio button a row sets. The first two fold case on both sides, so "ACÉM" finds
// 'Acém', while Identico compares the text as typed.
enum class Caixa { Maiusculas, Minusculas, Identico };

// Reads the first column by position, in the query's current order. If the caller's statement
// starts with rowid, the list holds rowids, so such a test should look at its size alone. No rows
// give an empty list.
QStringList codigos(const TF_PesquisaGlobal5& janela)
{
    QStringList c;
    for (int linha = 0; linha < janela.Query.recordCount(); ++linha)
        c << janela.Query.valueAt(linha, 0).asString();
    return c;
}

} // namespace

// Lets QtTest carry Caixa through addColumn and QFETCH. The macro specializes a Qt template, so it
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Caixa)

class TstPesquisa : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }

    // Builds twelve searches, each under both string settings, so 24 rows. Expected lists follow
    // the descending order of codigo.
    void filtro_data()
    {
        QTest::addColumn<QString>("conformes"); // the session's standard_conforming_strings
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<int>("operador"); // 1-based, as callers give it
        QTest::addColumn<Caixa>("caixa");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("esperado");
        for (const QString conformes : {"on", "off"}) {
            // Starts a row whose first column is already filled, so the lines below stream the
            // other five. The setting goes into the name to tell the two runs of a search apart.
            auto linha = [&](const char* nome) -> QTestData& {
                return QTest::addRow("%s, strings %s", nome, qPrintable(conformes)) << conformes;
            };
            // As a wildcard pattern this would also match '500 GRAMAS', code 2.
            linha("percentual literal") << "descricao" << 3 << Caixa::Maiusculas << "50%" << QStringList{"1"};
            linha("aspas literal") << "descricao" << 3 << Caixa::Maiusculas << "d'ouro" << QStringList{"3"};
            // An unescaped underscore matches any character and would list the whole table.
            linha("sublinhado literal") << "descricao" << 3 << Caixa::Maiusculas << "_" << QStringList{"5"};
            linha("injecao nada encontra") << "descricao" << 3 << Caixa::Maiusculas << "x' or '1'='1"
                                                   << QStringList{};
            // The blanks around the word must be trimmed, or nothing would start with it.
            linha("iniciado") << "descricao" << 1 << Caixa::Maiusculas << "  picanha " << QStringList{"4", "3"};
            linha("finalizado identico") << "descricao" << 2 << Caixa::Identico << "B" << QStringList{"6", "5"};
            linha("identico respeita a caixa") << "descricao" << 1 << Caixa::Identico << "acém" << QStringList{};
            linha("minusculas") << "descricao" << 1 << Caixa::Minusculas << "ACÉM" << QStringList{"10"};
            linha("numero igual") << "codigo" << 4 << Caixa::Identico << "3" << QStringList{"3"};
            // Compared as text, '10' sorts before '5' and code 10 would be missing.
            linha("numero maior compara como numero") << "codigo" << 7 << Caixa::Identico << "5"
                                                             << QStringList{"10", "6"};
            linha("diferente") << "unidade" << 9 << Caixa::Maiusculas << "kg" << QStringList{"6", "5"};
            // One backslash after C++ escaping. It is the hard case for the string setting, since
            // with "off" a plain SQL literal treats it as an escape.
            linha("barra invertida literal") << "descricao" << 3 << Caixa::Maiusculas << "\\" << QStringList{"0"};
        }
    }
    // Performs one search through the widgets, then checks the rows, the value returned and the
    // SQL that was run.
    void filtro()
    {
        QFETCH(QString, conformes);
        QFETCH(QString, coluna);
        QFETCH(int, operador);
        QFETCH(Caixa, caixa);
        QFETCH(QString, valor);
        QFETCH(QStringList, esperado);
        InteracaoTeste interacao;
        TF_PesquisaGlobal5 janela;
        QStringList encontrados;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog&) {
            janela.ComboBox1->setCurrentText(coluna);
            // The table counts operators from 1, the combo box from 0.
            janela.ComboBox2->setCurrentIndex(operador - 1);
            (caixa == Caixa::Maiusculas   ? janela.RadioMaiuscula
             : caixa == Caixa::Minusculas ? janela.RadioMinuscula
                                          : janela.RadioIdentico)
                ->setChecked(true);
            janela.Word_Search->setText(valor);
            janela.B_LocalizaClick();
            encontrados = codigos(janela);
        });
        banco->executar("SET standard_conforming_strings = " + conformes);
        // A failed check returns from the function at once, so a destructor puts the setting back
        // for the tests that follow.
        struct Restaura {
            BancoTeste& banco;
            ~Restaura() { banco.executar("SET standard_conforming_strings = on"); }
        } restaura{*banco};
        db::Value escolhido;
        janela.Open(Produtos, 1, escolhido);
        QVERIFY2(interacao.erros.isEmpty(), qPrintable(interacao.erros.join(" | ")));
        QCOMPARE(encontrados, esperado);
        // Exactly one row is chosen at once.
        QCOMPARE(escolhido.isNull(), esperado.size() != 1);
        if (esperado.size() == 1)
            QCOMPARE(escolhido.asString(), esperado.first());
        // The pattern is case-sensitive and tied to the line start. Without a match, value(0)
        // gives an empty string and the next check fails.
        const QString condicao = janela.Query.sql().filter(QRegularExpression("^WHERE ")).value(0);
        QVERIFY(condicao.contains(":valor_pesquisa"));
        // The typed text must not appear in the condition. The placeholder is removed first
        // because its own underscore would match the "_" row, and the escape clause because its
        // characters could match too.
        QVERIFY(!QString(condicao).remove(":valor_pesquisa").remove(ClausulaEscapeLike()).contains(valor.trimmed().toUpper()));
    }

    // The module's own constants, written as literals, read back as they
    // were under either string syntax a session may have.
    void literalLidoComoEscrito()
    {
        struct Restaura {
            BancoTeste& banco;
            ~Restaura() { banco.executar("SET standard_conforming_strings = on"); }
        } restaura{*banco};
        for (const QString conformes : {"on", "off"}) {
            banco->executar("SET standard_conforming_strings = " + conformes);
            // A backslash before a quote or at the end is the critical case: with the setting off,
            // it would swallow the closing quote of a plain literal.
            for (const QString texto : {"d'ouro", "a\\b", "\\'", "fim\\", "x' or '1'='1", "NLS_NUMERIC_CHARACTERS=',.'"}) {
                db::Query q;
                // The server compares the literal with the same text sent as a parameter, so a
                // difference in either syntax shows as 0.
                q.setSql("SELECT (" + LiteralSql(texto) + " = :texto)::int");
                q.paramByName("texto").setString(texto);
                q.open();
                QVERIFY2(q.field(0).asString() == "1", qPrintable(conformes + ": " + texto));
            }
        }
    }

    // Checks the state Open leaves before any search: two rows listed, rowid hidden and not
    // offered as a column, and the search button disabled until there is text.
    void aberturaPreparaADialogo()
    {
        InteracaoTeste interacao;
        TF_PesquisaGlobal5 janela;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Pesquisa "));
            QCOMPARE(janela.ComboBox1->currentText(), QString("descricao"));
            QCOMPARE(janela.ComboBox2->currentText(), QString("Contendo"));
            QVERIFY(janela.RadioMaiuscula->isChecked());
            QCOMPARE(janela.ComboBox1->findText("rowid", Qt::MatchFixedString), -1);
            QVERIFY(janela.DBGrid1->isColumnHidden(0));
            QCOMPARE(codigos(janela).size(), 2);
            QVERIFY(janela.Query.sql().contains(") pesquisa"));
            QVERIFY(!janela.B_Localiza->isEnabled());
            janela.Word_Search->setText("x");
            QVERIFY(janela.B_Localiza->isEnabled());
        });
        // Starts with a value, so the null check afterwards proves that Open cleared it.
        db::Value escolhido(QStringLiteral("antes"));
        // The last two arguments are the operator and the column, both from 1. Column 3 is
        // descricao, so rowid counts in the position although the combo box leaves it out.
        janela.Open("select 'AAA' as rowid, 1 as codigo, 'um' as descricao union all select 'BBB', 2, 'dois'", 2,
                    escolhido, {}, pgStyle::pgWordSearch, 3, 3);
        QVERIFY(escolhido.isNull()); // cancelled
        QVERIFY(!janela.Query.active());
    }

    // A second search must replace the first, and sorting must keep the filter.
    void filtrarDuasVezesEOrdenarMantemOFiltro()
    {
        InteracaoTeste interacao;
        TF_PesquisaGlobal5 janela;
        QStringList depoisDoFiltro, depoisDaOrdem;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog&) {
            janela.ComboBox2->setCurrentIndex(2); // Contendo
            janela.Word_Search->setText("PICANHA");
            janela.B_LocalizaClick();
            // "O" also matches '50% GORDURA', code 1. Were the filters added together, that row
            // would be missing. Both words find several rows, so neither search chooses one and
            // ends the dialog.
            janela.Word_Search->setText("O");
            janela.B_LocalizaClick();
            depoisDoFiltro = codigos(janela);
            janela.OrdenaPeloTitulo(0);
            depoisDaOrdem = codigos(janela);
            QCOMPARE(janela.Query.sql().filter(QRegularExpression("^WHERE ")).size(), 1);
            // The caller's own clause is in lower case and is not counted.
            QCOMPARE(janela.Query.sql().filter(QRegularExpression("^ORDER BY ")).size(), 1);
        });
        db::Value escolhido;
        janela.Open(Produtos, 1, escolhido);
        QCOMPARE(depoisDoFiltro, QStringList({"4", "3", "1"})); // the caller's own order
        QCOMPARE(depoisDaOrdem, QStringList({"1", "3", "4"}));
    }

    // Opens the same dialog three times, for choosing by keyboard, cancelling, and choosing by
    // double click.
    void teclasDaDialogo()
    {
        JanelasSemBloqueio janelas;
        TF_PesquisaGlobal5 janela;
        janelas.aoExibir = [&](QDialog&) {
            QVERIFY(janela.Word_Search->hasFocus());
            QTest::keyClicks(janela.Word_Search, "picanha");
            QTest::keyClick(janela.Word_Search, Qt::Key_Return); // searches, goes to the grid
            QCOMPARE(codigos(janela), QStringList({"4", "3"}));
            QVERIFY(janela.DBGrid1->hasFocus());
            // The search leaves the first row, code 4, current. One step down reaches code 3,
            // whose description is returned because Open asks for column 2.
            QTest::keyClick(janela.DBGrid1, Qt::Key_Down);
            QTest::keyClick(janela.DBGrid1, Qt::Key_Return); // chooses
        };
        db::Value escolhido;
        janela.Open(Produtos, 2, escolhido, {}, pgStyle::pgWordSearch, 1, 2);
        QCOMPARE(escolhido.asString(), QString("PICANHA D'OURO"));

        janelas.aoExibir = [&](QDialog&) {
            janela.Word_Search->setText("a");
            QTest::keyClick(&janela, Qt::Key_F3);
            // 'Acém', 'AXB' and 'A_B' start with the letter once case is folded.
            QCOMPARE(codigos(janela).size(), 3);
            QTest::keyClick(janela.Word_Search, Qt::Key_Escape);
        };
        janela.Open(Produtos, 1, escolhido, {}, pgStyle::pgWordSearch, 1, 2);
        QVERIFY(escolhido.isNull());
        QVERIFY(!janela.isVisible());

        janelas.aoExibir = [&](QDialog&) {
            // Row 1 is the second one, code 6 in descending order. The rectangle is in viewport
            // coordinates, so the clicks go to the viewport.
            const QRect celula = janela.DBGrid1->visualRect(janela.DBGrid1->model()->index(1, 1));
            QTest::mouseClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
            QTest::mouseDClick(janela.DBGrid1->viewport(), Qt::LeftButton, {}, celula.center());
        };
        janela.Open(Produtos, 1, escolhido, {}, pgStyle::pgWordSearch, 1, 2);
        QCOMPARE(escolhido.asString(), QString("6"));
    }

    // In the simple style the search panel is hidden and its menu action disabled, leaving a
    // sorted list from which the button takes the current row.
    void estiloSimplesEscondeAPesquisa()
    {
        InteracaoTeste interacao;
        TF_PesquisaGlobal5 janela;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog&) {
            QVERIFY(janela.Panel1->isHidden());
            QVERIFY(!janela.mnuLocalizar->isEnabled());
            janela.SpeedButton2->click();
        });
        db::Value escolhido;
        janela.Open(Produtos, 1, escolhido, "descricao", pgStyle::pgSingle);
        QCOMPARE(escolhido.asString(), QString("1")); // "50% GORDURA" first by description
    }
};

QTEST_MAIN(TstPesquisa)
#include "tst_pesquisa.moc"
