#pragma once
// The statements of the terminal's scales, each written once. Both list the
// terminal's scale addresses the same way, so that a scale's INDICE in the
// scale list is the place of its address's connection in FListaDeBalanca.
#include <QString>

namespace consultas::balancas {

// qryBalanca: the terminal's scale items, the default first, each with the
// INDICE of its address (binds CODIGO_EMPRESA, NOME_ESTACAO).
QString balancasTerminal();
// MontarListaBalancas: one row per distinct address in INDICE order, with the
// lowest item key of that address (binds CODIGO_EMPRESA, NOME_ESTACAO).
QString enderecosBalancas();

} // namespace consultas::balancas
