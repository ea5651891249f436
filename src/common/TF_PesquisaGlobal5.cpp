/*
 * Wraps a caller's SELECT as a subquery and lets the operator filter, order and pick one of its
 * rows. Both Open forms build and run the statement, fill the column list from its result, show
 * the dialog modally and copy the chosen cell out before the query is closed. Searching and
 * ordering edit the same Query.sql() and reopen it, so one builds on the other. The column types
 * noted when the statement is first opened decide how later searches compare.
 */
#include "common/TF_PesquisaGlobal5.h"

#include "common/ClausulasSql.h"
#include "common/CursorEspera.h"
#include "common/Estilo.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloConsulta.h"

#include "ui_TF_PesquisaGlobal5.h"

#include <QHeaderView>
#include <QKeyEvent>

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

// The index of ComboBox2 is used as this value, so its entries must follow this order; the three
// LIKE operators come first so that operador <= Contendo selects them.
enum Operador { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
// Indexed by Operador; condicao returns before reading the LIKE entries.
const char* const Comparacoes[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};
const QString ParametroValor = QStringLiteral("valor_pesquisa");

bool ehRowid(const QString& nome) { return nome.compare(QStringLiteral("ROWID"), Qt::CaseInsensitive) == 0; }

// The SQL type a column's values compare as, from the first value it has;
// empty when it has none or holds text.
QString tipoDosValores(const db::Query& q, int coluna)
{
    // Nulls are skipped and the first other value decides: null, null, 12 gives "numeric". A
    // column with nothing but nulls gives an empty type and is compared as text.
    for (int linha = 0; linha < q.recordCount(); ++linha) {
        switch (q.valueAt(linha, coluna).type()) {
        case db::ValueType::Null: continue;
        case db::ValueType::Integer:
        case db::ValueType::Float: return QStringLiteral("numeric");
        case db::ValueType::DateTime: return QStringLiteral("timestamp");
        case db::ValueType::Date: return QStringLiteral("date");
        default: return {};
        }
    }
    return {};
}

} // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TFilter5(parent), ui(new Ui::TF_PesquisaGlobal5)
{
    montarForm(*ui);
    Panel1 = ui->Panel1;
    Word_Search = ui->Word_Search;
    ComboBox1 = ui->ComboBox1;
    ComboBox2 = ui->ComboBox2;
    RadioMaiuscula = ui->RadioMaiuscula;
    RadioMinuscula = ui->RadioMinuscula;
    RadioIdentico = ui->RadioIdentico;
    B_Localiza = ui->B_Localiza;
    DBGrid1 = ui->DBGrid1;
    mnuLocalizar = ui->mnuLocalizar;

    modelo = new ModeloConsulta(Query, this);
    DBGrid1->setModel(modelo);
    modelo->acompanharLinhaAtual(DBGrid1);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(30);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setFont(estilo::fonte(estilo::FonteJanela, true));
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    B_Localiza->setEnabled(false);
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& texto) { B_Localiza->setEnabled(!texto.isEmpty()); });
    connect(B_Localiza, &QPushButton::clicked, this, guardado([this] { B_LocalizaClick(); }));
    // Goes through the button because click() does nothing while it is disabled, that is, while
    // the search text is empty.
    connect(mnuLocalizar, &QAction::triggered, this, guardado([this] { B_Localiza->click(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            guardado([this](int coluna) { OrdenaPeloTitulo(coluna); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, guardado([this] { SpeedButton2Click(); }));
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() { delete ui; }

void TF_PesquisaGlobal5::Open(const QString& sql, const Parametros& parametros, int coluna, db::Value& resultado)
{
    abrirComParametros(sql, parametros, coluna, resultado);
}

void TF_PesquisaGlobal5::Open(const QString& sql, int coluna, db::Value& resultado, const QString& ordem,
                              pgStyle estilo, int operadorPadrao, int colunaPadrao)
{
    abrirComParametros(sql, {}, coluna, resultado, ordem, estilo, operadorPadrao, colunaPadrao);
}

void TF_PesquisaGlobal5::abrirComParametros(const QString& sql, const Parametros& parametros, int coluna,
                                            db::Value& resultado, const QString& ordem, pgStyle estilo,
                                            int operadorPadrao, int colunaPadrao)
{
    // Cleared first, so a cancelled dialog or an opening that throws leaves null here.
    resultado = db::Value();
    // Closes the query and refreshes the model on every way out, exceptions included. It runs
    // after the chosen value has been read at the end of the method.
    struct Fecha {
        TF_PesquisaGlobal5* janela;
        ~Fecha()
        {
            janela->Query.close();
            janela->modelo->atualizar();
        }
    } fecha{this};
    abrir(sql, ordem, parametros);
    preparaColunas(estilo, operadorPadrao, colunaPadrao);
    // The dialog is reused, and an Accepted left from the last use would mislead the test in
    // keyPressEvent.
    setResult(QDialog::Rejected);
    if (Interacao::atual().exibirModal(*this) != QDialog::Accepted)
        return;
    const QModelIndex atual = DBGrid1->currentIndex();
    // coluna counts from 1 and valueAt from 0, so coluna 1 reads index 0. With no current cell in
    // the grid, the query's own current row is used.
    resultado = Query.valueAt(atual.isValid() ? atual.row() : Query.recNo(), coluna - 1);
}

void TF_PesquisaGlobal5::abrir(const QString& sql, const QString& ordem, const Parametros& parametros)
{
    Query.close();
    // Drops the values bound by the last use, the search value among them.
    Query.clearParams();
    for (const auto& [nome, valor] : parametros)
        Query.paramByName(nome).setValue(valor);
    // As a subquery, the statement can hold its own joins and conditions while the search and the
    // order name just its result columns.
    Query.sql() = QStringList{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(") pesquisa"), MarcadorWhere,
                              MarcadorOrderBy};
    if (!ordem.isEmpty())
        Query.sql().append(QStringLiteral("ORDER BY ") + IdentificadorSql(ordem));
    abrirQuery();
    // Noted before any search: a filter that finds no rows would leave no values to tell the types
    // from.
    tiposSql_.clear();
    const QStringList campos = Query.fieldNames();
    for (int i = 0; i < campos.size(); ++i)
        tiposSql_.insert(campos[i], tipoDosValores(Query, i));
}

void TF_PesquisaGlobal5::abrirQuery()
{
    modelo->reabrir();
    // ROWID is hidden but stays in the result, so a caller can still ask for it as coluna.
    // Repeated after each reopening.
    for (int c = 0; c < modelo->columnCount(); ++c)
        DBGrid1->setColumnHidden(c, ehRowid(modelo->campo(c)));
    DBGrid1->resizeColumnsToContents();
}

void TF_PesquisaGlobal5::preparaColunas(pgStyle estilo, int operadorPadrao, int colunaPadrao)
{
    const bool porPalavra = estilo == pgStyle::pgWordSearch;
    Panel1->setVisible(porPalavra);
    B_Localiza->setVisible(porPalavra);
    mnuLocalizar->setEnabled(porPalavra);
    ComboBox1->clear();
    ComboBox1->addItems(Query.fieldNames());
    // Chosen while ROWID is still listed, so colunaPadrao counts the result's own columns: with
    // ROWID, A, B the value 2 selects A, which stays selected when ROWID is removed below.
    ComboBox1->setCurrentIndex(colunaPadrao - 1);
    // Backwards, so that a removal does not shift the items still to be checked.
    for (int i = ComboBox1->count() - 1; i >= 0; --i)
        if (ehRowid(ComboBox1->itemText(i)))
            ComboBox1->removeItem(i);
    ComboBox2->setCurrentIndex(operadorPadrao - 1);
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

QString TF_PesquisaGlobal5::tipoSql(const QString& coluna) const { return tiposSql_.value(coluna); }

// Builds the condition and turns valor into the text to bind, so the caller must bind it
// afterwards. With Contendo and RadioMaiuscula, "ab " becomes "%AB%" and is compared by LIKE with
// the upper-cased text of the column.
QString TF_PesquisaGlobal5::condicao(const QString& coluna, QString& valor) const
{
    // No selection (-1) counts as Iniciado.
    const int operador = qBound(0, ComboBox2->currentIndex(), int(Diferente));
    const bool porSemelhanca = operador <= Contendo;
    const QString nome = IdentificadorSql(coluna);
    const QString comoTexto = QStringLiteral("CAST(%1 AS text)").arg(nome);
    QString expressao;
    if (RadioMaiuscula->isChecked()) {
        expressao = QStringLiteral("Upper(%1)").arg(comoTexto);
        valor = valor.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expressao = QStringLiteral("Lower(%1)").arg(comoTexto);
        valor = valor.toLower();
    } else {
        // The bare column is used just for a comparison other than LIKE on a column of known type,
        // so 9 < 10 holds as numbers; as text "9" comes after "10".
        expressao = porSemelhanca || tipoSql(coluna).isEmpty() ? comoTexto : nome;
    }
    valor = valor.trimmed();
    const QString parametro = u':' + ParametroValor;
    switch (operador) {
    // Escaped before the % is added, so the added one stays a wildcard.
    case Iniciado: valor = EscapaLike(valor) + u'%'; break;
    case Finalizado: valor = u'%' + EscapaLike(valor); break;
    case Contendo: valor = u'%' + EscapaLike(valor) + u'%'; break;
    default: break;
    }
    if (porSemelhanca)
        return QStringLiteral("%1 LIKE %2").arg(expressao, parametro) + ClausulaEscapeLike();
    // Idêntico compares with the column's own type, as the value typed would.
    const QString comparado = expressao == nome ? QStringLiteral("CAST(%1 AS %2)").arg(parametro, tipoSql(coluna))
                                                : parametro;
    return expressao + u' ' + QLatin1String(Comparacoes[operador]) + u' ' + comparado;
}

void TF_PesquisaGlobal5::B_LocalizaClick()
{
    CursorEspera espera;
    const QString coluna = ComboBox1->currentText();
    if (!Query.fieldNames().contains(coluna))
        return; // only the result's own columns are searched
    QString valor = Word_Search->text();
    AplicaCondicaoWhere(Query.sql(), condicao(coluna, valor));
    Query.paramByName(ParametroValor).setString(valor);
    abrirQuery();
    // A single match is taken at once, by the same step as a double click on it; with several, the
    // first row becomes current.
    if (linhas() == 1)
        SpeedButton2Click();
    else if (linhas() > 1)
        DBGrid1->setCurrentIndex(modelo->index(0, 0));
}

void TF_PesquisaGlobal5::OrdenaPeloTitulo(int coluna)
{
    const QString campo = modelo->campo(coluna);
    if (campo.isEmpty())
        return;
    CursorEspera espera;
    OrdenaPorColuna(Query.sql(), campo);
    abrirQuery();
}

int TF_PesquisaGlobal5::linhas() const { return Query.recordCount(); }

void TF_PesquisaGlobal5::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    Word_Search->setFocus(Qt::OtherFocusReason);
    // The text of the last search is kept, and selected so that typing replaces it.
    Word_Search->selectAll();
}

void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent* evento)
{
    // The keypad's Enter carries KeypadModifier, which is masked out; with Ctrl, Shift or Alt the
    // key goes to the base class.
    const bool enter = (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
                    && (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && Word_Search->hasFocus()) {
        evento->accept();
        // Calls the search directly, so Enter works with an empty field too: under Iniciado the
        // pattern is then "%", which keeps the rows whose column is not null.
        executarGuardado([this] {
            B_LocalizaClick();
            // When a single match has already accepted the dialog, the focus is left alone.
            if (isVisible() && result() != QDialog::Accepted)
                DBGrid1->setFocus(Qt::OtherFocusReason);
        });
        return;
    }
    if (enter && DBGrid1->hasFocus()) {
        evento->accept();
        executarGuardado([this] { SpeedButton2Click(); });
        return;
    }
    TFilter5::keyPressEvent(evento);
}
