#pragma once
// The statements of the weighing report, each written once. The report's
// rows bind CODIGO_EMPRESA, DATA_DESOSSA, ORDEM_PRODUCAO and QUEBRA_QUALIDADE
// (1: one group per carcass quality); the sums bind ORDEM_PRODUCAO and the
// row's species, product and quality.
#include <QString>

namespace consultas::impressao {

// Q_Relatorio: one row per species, product and (with the break) quality.
QString relatorio();
// Q_RelatorioSintetico: the same groups with their pieces and weight.
QString relatorioSintetico();
// Q_Peso: the weights of a species and product, and of the quality when it
// is not 0 (with 0, of every weighing that has a quality).
QString peso();
// Q_SomaProduto: weight, pieces and average tare of a species and product.
QString somaProduto();
// Q_SomaEspecie: weight and pieces of a species.
QString somaEspecie();
// Q_SomaTotal: weight and pieces of the order.
QString somaTotal();
// The order's yield by raw-material lot and carcass class, and its totals.
QString rendimentoMateriaPrima();
QString rendimentoOrdem();

} // namespace consultas::impressao
