#pragma once
// The statements of the raw-material label reading, each written once.
#include <QString>

namespace consultas::leitura {

// Q_LoteEntrada: the box in stock of the company's warehouses, with its
// product, reception item, quartering and pallet; cancelled, shipped and
// order-bound boxes are never found (NUMERO_CAIXA, CODIGO_EMPRESA).
QString loteEntrada();
// Q_ParametoCodigoBarras: the fields of a code length, one field or all when
// COLUNA_RELACIONADA is empty (CAMPO_CHAVE, COLUNA_RELACIONADA).
QString parametoCodigoBarras();
// IMPRIME_EMPRESA of the company's label numbers (CODIGO_EMPRESA).
QString imprimeEmpresa();

} // namespace consultas::leitura
