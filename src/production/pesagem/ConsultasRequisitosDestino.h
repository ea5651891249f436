#pragma once
// The statements of the destination requirement checks, each written once.
#include <QString>

namespace consultas::destino {

// Q_VerificaDestino: what the slaughter destinations of an order require,
// the strictest destination winning, in one row (binds ID_ORDEM_PRODUCAO).
QString verificaDestino();

} // namespace consultas::destino
