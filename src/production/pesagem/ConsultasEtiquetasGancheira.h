#pragma once
// The statements of the traceability labels and hook racks, each written once.
#include <QString>

namespace consultas::gancheira {

// Q_VerificaRegistroAbate: a row when the slaughter record has the flag of
// one part set (id_registro_abate, campo = the side letter and the piece,
// "A1" to "B3"; the flag is chosen by the value, never spliced).
QString verificaRegistroAbate();
// Q_VerificaComposicao: the components of the product made whose family's
// traceability reference is another piece than the label's
// (codigo_produto, referencia).
QString verificaComposicao();
// The slaughter record of a traceability label with its carcass, warehouse
// address, species, classification and age band in months (id_registro_abate).
QString registroAbateEtiqueta();
// Q_VerificaGancheira: the hook rack with its dismantling (ID_GANCHEIRA).
QString verificaGancheira();
// A weighing consumed the rack's box of that number (ID_GANCHEIRA, NUMERO_CAIXA).
QString caixaDaGancheiraPesada();

} // namespace consultas::gancheira
