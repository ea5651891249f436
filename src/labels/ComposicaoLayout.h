#pragma once
// The text of a field layout: its data query, the expressions of its fields
// over it, and the rows of the composed query turned into label lines (or,
// with a unicode field, into one text).
#include "labels/CampoLayout.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TParametrosEtiquetaList;

struct TextoLayout {
    bool unicode = false;  // one text in texto; otherwise the lines in linhas
    QStringList linhas;
    QString texto;
    int linhasDados = 0;   // rows of the composed query (none: the caller decides)
    QString versao;        // a versioned composition: the layout's version its rows were read with
};

// The composed query of a layout: what its text is read from. It depends on
// the layout's fields and on the data query's columns, never on the values
// bound, so a screen that prints one layout again and again composes it once.
struct LayoutComposto {
    QString sql;
    bool unicode = false;
    QList<bool> dados;  // per result column: the row's data (true) or the plant's text
    QString versao;     // versioned: the layout's version when it was composed
};

// The compositions a screen keeps, by layout and parameters' types.
using LayoutsCompostos = QHash<QString, LayoutComposto>;

// Opens the data query with the parameters the list holds (for its columns),
// reads the fields of the layout and builds the expression list in the given
// form over the data query.
LayoutComposto ComporLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                            FormaCampo forma, const QString& databaseName = QStringLiteral("Data_Base"));
// Runs the composed query with the parameters and composes its rows;
// preparado: the query is prepared once per session (a layout printed again
// and again by one screen).
TextoLayout TextoDoLayout(const LayoutComposto& layout, const TParametrosEtiquetaList& parametros,
                          const QString& databaseName = QStringLiteral("Data_Base"), bool preparado = false);

// The text of a field layout whose composition is kept in guardados and
// used again while the layout stays as it was: each composed query also reads
// the layout's version (its data query, records and fields), and a layout
// edited in its register since, or a composition its data no longer fits, is
// composed again, so the label always says what the layout says now.
TextoLayout TextoDoLayoutGuardado(double idLayout, const TParametrosEtiquetaList& parametros, FormaCampo forma,
                                  LayoutsCompostos& guardados, const QString& databaseName = QStringLiteral("Data_Base"));

// Both: the layout composed and its text read.
TextoLayout ComporTextoLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                              FormaCampo forma, const QString& databaseName = QStringLiteral("Data_Base"));

// The composed query of an expression list over a data query; with
// versaoSql, a last column of that expression (the layout's version).
QString SqlComposto(const ListaCamposLayout& lista, const QString& sqlDados, const QString& versaoSql = {});

// Result column names made unique as the label text reads them: the second
// and later columns of a name A become A_1, A_2, ... (names compared ignoring case).
QStringList NomesColunasUnicos(const QStringList& nomes);
// A column's group: its name up to the first underscore.
QString GrupoColuna(const QString& nome);

// The rows of the composed query as lines: a line per group of columns, each
// trimmed; a NULL appends nothing. The columns dados marks are the row's
// data, escaped so that they never read as printer commands (TextoEtiqueta).
QStringList LinhasDoResultado(const db::Query& composto, const QList<bool>& dados);
// The rows of the composed query as one text: every value in order, a column
// whose name holds UNICODE decoded from hexadecimal UTF-16, the data escaped.
QString TextoUnicodeDoResultado(const db::Query& composto, const QList<bool>& dados);
