#pragma once
// The statement of the line's pace chart, written once.
#include <QString>

namespace consultas {

// In one round trip, the kilograms of the day's orders of a line per quarter
// of an hour (TIPO 'P': order, product, start of the quarter, kg) and the
// line's production stops of that day (TIPO 'S': start and end, cut to the
// day; a stop still open runs to the server's clock). Binds
// ID_LINHA_PRODUCAO, DIA and ID_LOCAL_PRODUCAO (weighings of other
// production locations do not count, as in the list's realised quantity).
QString ritmoLinha();

} // namespace consultas
