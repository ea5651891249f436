#pragma once
// The statements of the tares, the running totals and the weighings grid of
// the weighing screen, each written once.
#include <QString>

namespace consultas::taras {

// The company's fixed tares (binds CODIGO_EMPRESA).
QString taraParametros();
// One column of the company's production parameters (binds CODIGO_EMPRESA);
// the column must be a plain name chosen by the program.
QString parametroPCP(const QString& coluna);
// The product's hook-rack and balance-beam tares (binds CODIGO_PRODUTO).
QString taraProduto();
// Whether the product is weighed in an industrial container, and its rod tare (binds CODIGO_PRODUTO).
QString recipienteProduto();
// The industrial containers, by code.
QString recipientes();
// The container and rods of the newest weighing of the product on the line
// today or later (binds CODIGO_PRODUTO, ID_LINHA_PRODUCAO).
QString ultimoRecipiente();
// Q_Principal: the order's weighings, newest number first (binds
// ID_ORDEM_PRODUCAO, ID_LOCAL_PRODUCAO; location 0: every location).
QString pesagens();
// Q_Total: registered and remaining at the production-table, product and day
// levels (binds ID_TABELA_PCP, CODIGO_PRODUTO, CODIGO_PRODUTO_PRINCIPAL,
// TIPO_LINHA, DATA_PRODUCAO).
QString totais();
// The order in production (binds SITUACAO, ID_ORDEM_PRODUCAO).
QString situacaoOrdem();

} // namespace consultas::taras
