#pragma once
// The demo terminal's devices as the end-to-end tests drive them: a serial
// reader whose codes end in a carriage return, a serial scale with the
// generic layout, and the line printing its label after each weighing;
// stock-control version 1 weighs a box's own product (a quarter, raw
// material of the order's family) without a programme to exhaust.
#include "tools/comum/QuadroBalanca.h"

inline const char* const dispositivosDemo =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
    "UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'S', string_inicio_leitor = NULL, string_fim_leitor = E'\\r',"
    "       balanca = 'GENÉRICA' WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1 WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, localiza_op_said_prod_codbarra = 1"
    " WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;";

// The demo scale's messages: the generic layout, 'E' stable.
using quadroBalanca::QuadroGenerico;
