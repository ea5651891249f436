#pragma once
// The statements of the pallet and grouped-lot readings, each written once.
#include <QString>

namespace consultas::pallet {

// Q_Pallet: the boxes of a pallet not yet weighed in deboning, by product
// code, with the pallet's block flag and weight, whether each product
// belongs to the order's family, and the quartering of a box number
// (binds ID_PALLET, ID_FAMILIA).
QString pallet();
// Q_ValidaPalletTendal: the pallet's boxes of hanging-rail products not yet
// weighed (binds id_pallet).
QString validaPalletTendal();
// Q_PalletAgrupadoPorLote: the open boxes of an order ('OP') or a goods
// receiving ('RP') and product, oldest first (binds TIPO, ID_CHAVE,
// CODIGO_PRODUTO as the label's 8 characters, ID_RASTREIO_ORIGEM).
QString palletAgrupadoPorLote();
// Q_NovaLoteEntrada: the box a split made (binds id_novo, tipo).
QString novaLoteEntrada();
// The day's order of a production table for a product, by terminal when the
// company controls production by terminal (binds id_tabela_pcp,
// sequencial_produto, data_desossa, CONTROLA_PRODUCAO_TERMINAL, TERMINAL).
QString ordemDoAgrupado();
// The grouped labels of a product for the search dialog: orders and goods
// receivings with open boxes of it (bind CODIGO_PRODUTO, the product typed).
QString pesquisaAgrupados();
// The box split of a production order's boxes, and of a goods receiving's
// items (bind CHAVES, the listed keys separated by commas, ID_NOVO, NOVO_PESO).
QString divisaoCaixas();
QString divisaoItensRecepcao();
// The deboning entries of a whole pallet (zenta_pec.pkg_pesagem_desossa).
QString incluirRegistrosPallet();
// A row when the box has a weighing of the terminal (binds ID_LOTE_ENTRADA,
// NOME_TERMINAL): how a pallet's unit whose commit answer was lost tells
// whether it stands.
QString pesagemDoTerminal();

} // namespace consultas::pallet
