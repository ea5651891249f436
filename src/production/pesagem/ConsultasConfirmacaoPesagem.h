#pragma once
// The statements of the weighing confirmation, each written once.
#include <QString>

namespace consultas::confirmacao {

// Q_TabelaPcp: the production table's situacao (binds id_tabela_pcp).
QString tabelaPcp();
// Q_Lote: the lot parameters the user may use for the company, species and
// family (binds codigo_empresa, usuario, id_especie_gado, id_parametro_lote, id_familia).
QString lote();
// Q_RegistroQuarteio: the open boxes of an existing quartering (binds
// ID_REGISTRO_ABATE, TIPO_PECA, BANDA, numero_caixa).
QString registroQuarteio();
// Q_VerificaQuarteioAutomatico (binds CODIGO_PRODUTO).
QString verificaQuarteioAutomatico();
// Q_Tara (binds sequencial_produto, p_qtd_pc, p_qtd_cx).
QString tara();
// Q_ParametroRendimento (binds tipo_peca, codigo_produto).
QString parametroRendimento();
// Q_Familia (binds ID_FAMILIA, CODIGO_PRODUTO).
QString familia();
// The shipped check (binds id_registro_abate, banda, tipo_peca, codigo_empresa, id_lote_entrada).
QString expedido();
// The product's key by its code (binds codigo_produto).
QString produtoPorCodigo();
// The order's receptions (binds id_ordem_producao, id_tabela_pcp).
QString recepcoesDaOrdem();
// The product was received in one of the receptions listed under key 3 (binds codigo_produto).
QString produtoRecepcionado();
// The product belongs to the family (binds codigo_produto, id_familia).
QString produtoDaFamilia();
// The sobra of the table's order for the product (binds id_tabela_pcp, codigo_produto).
QString ordemDeSobra();
// The running rail production tables of the company, newest first (binds codigo_empresa).
QString tabelaTendal();
// The pallet dismantling (binds ID_PALLET).
QString desmontaPallet();
// A row when the box ID_LOTE_ENTRADA is still on the pallet ID_PALLET.
QString caixaNoPallet();

} // namespace consultas::confirmacao
