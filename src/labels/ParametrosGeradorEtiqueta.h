#pragma once
// The bind values the label generator gives a layout's data query, taken
// from its request: only the names the query uses are looked up and bound.
#include <QString>

class TParametrosEtiquetaList;

namespace etiquetaProducao {

struct TEtiqueta;

enum class TipoLayout { Modelo, Campos };

// The parameters of the names the statement uses, with the data type and
// value the request gives each. Template and field layouts differ in a few
// names (DATA, RASTREABILIDADE, order keys: templates only), in the type of
// DATA_VALIDADE (date-time / date) and in the company when the production
// line has none (field layouts fall back on the request's company).
void PreencherParametrosLayout(TParametrosEtiquetaList& lista, const QString& sql, const TEtiqueta& etiqueta,
                               TipoLayout tipo);

} // namespace etiquetaProducao
