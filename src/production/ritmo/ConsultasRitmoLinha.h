#pragma once
// The statement of the line's pace chart, written once.
#include <QString>

namespace consultas {

// In one round trip, the kilograms of each of a line's orders of the day per
// quarter of an hour, the quarters counted from the day's midnight (TIPO 'P':
// order, product, start of the quarter, kg; before or after the day too,
// where those orders were weighed then), and the line's production stops
// over the day and those hours (TIPO 'S': start and end, cut to that span; a
// stop still open runs to the server's clock). Binds ID_LINHA_PRODUCAO, DIA
// and ID_LOCAL_PRODUCAO (weighings of other production locations do not
// count, as in the list's realised quantity).
QString ritmoLinha();

} // namespace consultas
