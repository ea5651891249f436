#pragma once
// Template layouts: the complete ZPL of a label, one text per printer
// resolution, with placeholders "<<COLUMN>>" and "<<UNICODE COLUMN>>" filled
// from each row of the layout's data query; every row is one label.
#include "labels/TextoEtiqueta.h"

#include <QString>

class TParametrosEtiquetaList;
namespace db { class Query; class Value; }

// Prints one label per row of the layout's data query to the port (see
// SaidaImpressora) and records the layout's use per row. sqlOverride replaces
// the layout's SQL, resolucaoOverride ('1' 203, '2' 300, '3' 600 dpi) the
// terminal's resolution, when not empty. Every failure raises Erro with the
// text the operator reads; database and port errors keep their own.
bool ImprimirLayoutZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sqlOverride,
                       const QString& resolucaoOverride, double idLayout);

// The printer resolution of the current company's terminal; '1' without a row.
QString ResolucaoImpressoraTerminal();

// The template with the placeholders of the current row of dados filled in:
// each "<<NAME>>" (or "<<UNICODE NAME>>", hexadecimal UTF-16) whose NAME is a
// column, whatever its case, replaced once by the column's value; any other
// "<<...>>" stays as it is.
TextoEtiqueta PreencherTemplate(const QString& modelo, const db::Query& dados);

// A value of a label's data query as the label prints it: dates in the
// module's format (dd/MM/yyyy, with the time when there is one).
QString TextoCampoEtiqueta(const db::Value& valor);
