#pragma once
// The select expressions of a field layout: every field of the layout becomes
// one expression over the layout's data query, named X<record order>, so the
// fields of one record share one column name and the record is one line.
#include <QList>
#include <QString>

namespace db { class Query; }

// The full form is the label generator's; the short form the weighing
// screen's (no trimming of empty space, no unicode fields, memo columns
// skipped).
enum class FormaCampo { Completa, Curta };

// The label's expression list; empty for every new label.
struct ListaCamposLayout {
    QString select;        // "SELECT e1, <CR>e2..." or empty when no field gave an expression
    bool unicode = false;  // a field of TIPO 'U' was seen (full form)
    QList<bool> dados;     // per expression: a column of the data query (true) or a constant
};

// Appends the expression of the field in the current row of campo (the
// fields query) to the list. The data query is open; the type of the column a
// field names is read from it, and a name it lacks is its unknown-field error.
// Column names and constants are written as quoted identifiers and literals.
void MontarCampoLayout(const db::Query& campo, const db::Query& dados, FormaCampo forma, ListaCamposLayout& lista);

