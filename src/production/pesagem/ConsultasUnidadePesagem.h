#pragma once
// The statements of the weighing unit, each written once.
#include <QString>

namespace consultas::unidade {

// The order's lock, held until the unit ends: weighing numbers of the order
// are drawn one terminal at a time (binds ID_ORDEM_PRODUCAO). Readers of
// the order's weighings never wait on it.
QString travaOrdem();
// The box's row locked for the unit, with FORA_DO_ESTOQUE not 0 when it was
// consumed, shipped or weighed (binds ID_LOTE_ENTRADA); no row when it is gone.
QString travaCaixa();
// A row when the weighing ID_PESAGEM_DESOSSA is recorded.
QString pesagemGravada();
// Locks waited for no longer than this (a lookup after a lost commit).
QString esperaTravasLimitada();

} // namespace consultas::unidade
