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
// The database server's date and time, as DataHoraServidor reads it ("Data").
QString dataHoraServidor();

// The slaughter date and lot of a slaughter record (ID_REGISTRO_ABATE).
QString registroAbate();
// An order of the line and day that takes the product (its own, or raw
// material of its family) and the slaughter lot, tied to the terminal when
// the company controls production by terminal; the screen's order first
// (ID_LINHA_PRODUCAO, DATA_DESOSSA, SEQUENCIAL_PRODUTO, ID_LOTE_ABATE,
// CONTROLA_PRODUCAO_TERMINAL, TERMINAL, ID_ORDEM_PRODUCAO).
QString ordemPorLoteAbate();
// The hook rack a box belongs to (NUMERO_CAIXA).
QString verificaEtqGancheira();
// Q_HistoricoBloqueioLoteEntrada: the block in force of a box and its
// messages (ID_LOTE_ENTRADA).
QString historicoBloqueioLoteEntrada();
// The box is already recorded in a deboning weighing (ID_LOTE_ENTRADA).
QString pesagemDaCaixa();
// The inspection (SIF) code of the order's company (ID_TABELA_PCP, ID_ORDEM_PRODUCAO).
QString sifDaOrdem();
// The quartering's carcass and band of a box and whether its lot is of
// leftover production; a box without a quartering has them null (ID_LOTE_ENTRADA).
QString quarteioDaCaixa();
// The reception type of a box's reception (ID_LOTE_ENTRADA).
QString tipoRecepcao();
// Q_BuscaProdutoQuarteio: product and box of the quartering of a record,
// band and piece whose box is in stock in the company, or of the box of that
// number without quartering (ID_REGISTRO_ABATE, BANDA, TIPO_PECA,
// NUMERO_CAIXA, CODIGO_EMPRESA).
QString buscaProdutoQuarteio();
// An open order of the line and day that takes the product, the screen's
// first, with its leftover flag (ID_LINHA_PRODUCAO, DATA_DESOSSA,
// SEQUENCIAL_PRODUTO, ID_ORDEM_PRODUCAO).
QString materiaPrimaOrdensAtivas();

} // namespace consultas::leitura
