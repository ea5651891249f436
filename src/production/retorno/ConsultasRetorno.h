#pragma once
// The statements of the raw-material return window and of the reversal of
// returns. Values are always bound; the search dialogs, which take a
// statement only, get numeric keys written as numbers.
#include <QString>

namespace consultas::retorno {

// Q_PesagemRetorno: the returns of an order (:ID_ORDEM_PRODUCAO), newest first.
QString pesagemRetorno();
// The insert of one return (its seven columns).
QString insereRetorno();
// The new box of a return (tag /*PRG#5107*/).
QString insereLoteEntrada();
// Q_DadosEtiqueta: the label read (:NUMERO_CAIXA) among the boxes weighed in
// the order (:ID_ORDEM_PRODUCAO), newest label first.
QString dadosEtiqueta();
// Q_ValidaPesoRestante: what has been returned from a label (:ID_LOTE_ENTRADA).
QString pesoRetornado();
// The production table (:ID_TABELA_PCP) is running in production control.
QString tabelaAtiva();
// A product (:CODIGO_PRODUTO) weighed under an order of a table (:ID_TABELA_PCP).
QString produtoDaTabela();
// The search over the products weighed under the orders of a table.
QString produtosPesquisa(double idTabelaPcp);
// The product's key for a code (:CODIGO_PRODUTO).
QString sequencialProduto();
// The search over the labels of an order for a product, with what was returned from each.
QString etiquetasPesquisa(double idOrdemProducao, double sequencialProduto);
// The typed user's right to print second copies (:USUARIO).
QString permissaoSegundaVia();

// The reversal: the returns of an order (:ID_ORDEM_PRODUCAO) with their boxes, newest first.
QString retornosEstorno();
// The box of the label read, locked until the return's unit ends (ID_LOTE_ENTRADA).
QString travaCaixaLida();
// The return's box, locked while it is reversed (:ID_LOTE_ENTRADA).
QString caixaDoRetorno();
// The session's company (:codigo_empresa), set before the reversal's deletes.
QString defineEmpresa();
// The return deleted (:id_entrada_desossa_retorno): no row when another
// terminal reversed it first.
QString excluiRetorno();
// The second copies recorded for the return's box go with it.
QString excluiSegundasVias();
QString excluiCaixaRetorno();

} // namespace consultas::retorno
