#pragma once
// The search dialog every window uses to pick a product, label, order or
// motive: it wraps the caller's SELECT, filters it by one of the result's own
// columns with the chosen comparison (the typed value always bound, never
// written into the statement), re-orders it by a click on a column title and
// returns one column of the chosen row.
#include "common/TFilter5.h"
#include "db/Query.h"

namespace Ui { class TF_PesquisaGlobal5; }
class ModeloConsulta;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

enum class pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal5 : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of the statement; after OK resultado holds the 1-based
    // column coluna of the chosen row, otherwise null. ordem names a column of
    // the result to order by (none: the statement's own order); operadorPadrao
    // and colunaPadrao are 1-based.
    void Open(const QString& sql, int coluna, db::Value& resultado, const QString& ordem = {},
              pgStyle estilo = pgStyle::pgWordSearch, int operadorPadrao = 1, int colunaPadrao = 2);
    // The same with values bound to the statement's named parameters: what
    // an operator typed is bound, never written into the statement.
    using Parametros = QList<QPair<QString, db::Value>>;
    void Open(const QString& sql, const Parametros& parametros, int coluna, db::Value& resultado);

    // "&Localizar": filters by the chosen column, comparison and case option.
    void B_LocalizaClick();
    // A click on a column title: orders by that column, keeping the filter.
    void OrdenaPeloTitulo(int coluna);
    // The rows shown.
    int linhas() const;

    db::Query Query;
    QFrame* Panel1;
    QLineEdit* Word_Search;
    QComboBox* ComboBox1; // the columns
    QComboBox* ComboBox2; // the comparisons
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QPushButton* B_Localiza;
    QTableView* DBGrid1;
    QAction* mnuLocalizar; // F3

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void abrirComParametros(const QString& sql, const Parametros& parametros, int coluna, db::Value& resultado,
                            const QString& ordem = {}, pgStyle estilo = pgStyle::pgWordSearch,
                            int operadorPadrao = 1, int colunaPadrao = 2);
    void abrir(const QString& sql, const QString& ordem, const Parametros& parametros);
    void preparaColunas(pgStyle estilo, int operadorPadrao, int colunaPadrao);
    QString condicao(const QString& coluna, QString& valor) const;
    QString tipoSql(const QString& coluna) const;
    void abrirQuery();

    Ui::TF_PesquisaGlobal5* ui;
    ModeloConsulta* modelo;
    QHash<QString, QString> tiposSql_;
};

// The search dialog created when the module is loaded.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
