/*
 * Supplies the SQL text for recording returns from weighed boxes, finding their labels and
 * reversing them. Nothing here reaches the database: the functions only build strings, and the
 * caller binds the named parameters and runs them. A return row ties two boxes together:
 * ID_LOTE_ENTRADA_LIDO is the box the material came from, ID_LOTE_ENTRADA_RETORNO the new box made
 * for it. Sums of returned weight go by the first, while the listings and the reversal go by the
 * second. The locking statements hold their row only until the transaction ends, so they belong in
 * the same transaction as the writes they protect.
 */
#include "production/retorno/ConsultasRetorno.h"

namespace consultas::retorno {

namespace {

// Writes a key with no decimals and no exponent: 12345678 stays 12345678, where the default format
// would give 1.23457e+07 and match another key.
QString numero(double valor) { return QString::number(valor, 'f', 0); }

} // namespace

// A return whose box or product is gone drops out of the list, while a product without a material
// still shows, with a null layout. The reception item comes twice, from the return and from the
// box, under different names. MIN keeps one row per return when the table's items have several
// languages: 1 and 2 give 1.
QString pesagemRetorno()
{
    return QStringLiteral(
        "SELECT E.ID_ENTRADA_DESOSSA_RETORNO, E.ID_ORDEM_PRODUCAO, E.ID_LOTE_ENTRADA_LIDO, E.PESO_RETORNO,\n"
        "       E.QTDE_PECAS_RETORNO, E.ID_LOTE_ENTRADA_RETORNO, E.ID_ITEM_RECEPCAO_PRODUTO,\n"
        "       LE.ID_ITEM_RECEPCAO_PRODUTO AS ID_ITEM_RECEPCAO_PRODUTO_CAIXA, LE.NUMERO_CAIXA, LE.PESO,\n"
        "       LE.DATA_PRODUCAO, LE.DATA_VALIDADE, LE.QUANTIDADE, LE.SEGUNDA_VIA, LE.ID_IDIOMA, LE.ID_LOTE_ENTRADA,\n"
        "       LE.SEQUENCIAL_PRODUTO, LE.TARA_TOTAL, PR.DESCRICAO, PR.CODIGO_PRODUTO, M.ID_LAYOUT_EXP,\n"
        "       PR.IMPRIMIR_ETIQUETA_PRODUCAO,\n"
        "       (SELECT MIN(I.ID_IDIOMA) FROM ZENTA_PCP.ITEM_TABELA_PCP I\n"
        "         WHERE I.ID_TABELA_PCP = LE.ID_TABELA_PCP) AS ID_IDIOMA_PCP\n"
        "  FROM ZENTA_PEC.ENTRADA_DESOSSA_RETORNO E\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZENTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
        " WHERE E.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        " ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC");
}

// The key is bound, not generated here, so the caller must have drawn it. The new box's key must
// be known too: pesagemRetorno joins on it and would not list a return without its box.
QString insereRetorno()
{
    return QStringLiteral(
        "INSERT INTO ZENTA_PEC.ENTRADA_DESOSSA_RETORNO\n"
        "  (ID_ENTRADA_DESOSSA_RETORNO, ID_ORDEM_PRODUCAO, ID_LOTE_ENTRADA_LIDO, PESO_RETORNO,\n"
        "   QTDE_PECAS_RETORNO, ID_LOTE_ENTRADA_RETORNO, ID_ITEM_RECEPCAO_PRODUTO)\n"
        "VALUES (:ID_ENTRADA_DESOSSA_RETORNO, :ID_ORDEM_PRODUCAO, :ID_LOTE_ENTRADA_LIDO, :PESO_RETORNO,\n"
        "        :QTDE_PECAS_RETORNO, :ID_LOTE_ENTRADA_RETORNO, :ID_ITEM_RECEPCAO_PRODUTO)");
}

// The literals follow the column order, so a column added in the middle must move them too: after
// tara_total they are packaging tare 0, box tare 0, reimpressao 0, producao 1, reprocessamento 0,
// quarteio 1 and desossa 1. The expiry loses its time of day (14:30 is stored as 00:00), while the
// production date is stored as bound. The label date is taken from the database's clock, not the
// terminal's.
QString insereLoteEntrada()
{
    return QStringLiteral(
        "insert /*PRG#5107*/ into zenta_pcp.lote_entrada\n"
        "  (id_lote_entrada, numero_caixa, data_producao, data_validade, sequencial_produto, peso,\n"
        "   tipo_movimento, especie_movimento, quantidade, tipo_embalagem, tara_total, tara_embalagem, tara_caixa,\n"
        "   reimpressao, producao, reprocessamento, quarteio, desossa, data_impressa, codigo_sif,\n"
        "   codigo_almoxarifado, id_endereco_almoxarifado, origem, data_etiqueta, nome_terminal, id_tabela_pcp,\n"
        "   id_item_recepcao_produto)\n"
        "values (:id_lote_entrada, :numero_caixa, :data_producao, date_trunc('day', :data_validade::timestamp),\n"
        "        :sequencial_produto, :peso, :tipo_movimento, :especie_movimento, :quantidade, :tipo_embalagem,\n"
        "        :tara_total, 0, 0, 0, 1, 0, 1, 1, :data_impressa, :codigo_sif, :codigo_almoxarifado,\n"
        "        :id_endereco_almoxarifado, :origem, zenta.sysdate(), :nome_terminal, :id_tabela_pcp,\n"
        "        :id_item_recepcao_produto)");
}

// The join to the weighings carries the order, so a label weighed only in another order gives no
// row. The reception item is the box's own or, when that is null, the one of the return that
// created the box; the join to the returns is a left one so that ordinary boxes still appear. A
// box number may match several boxes, hence the order by key: the first row is the newest.
QString dadosEtiqueta()
{
    return QStringLiteral(
        "SELECT L.ID_LOTE_ENTRADA, L.SEQUENCIAL_PRODUTO, L.DATA_VALIDADE, L.DATA_PRODUCAO, L.TIPO_EMBALAGEM,\n"
        "       L.ORIGEM, COALESCE(L.ID_ITEM_RECEPCAO_PRODUTO, EDR.ID_ITEM_RECEPCAO_PRODUTO) AS ID_ITEM_RECEPCAO_PRODUTO,\n"
        "       L.ID_IDIOMA, PR.DESCRICAO, PR.CODIGO_PRODUTO, PR.IMPRIMIR_ETIQUETA_PRODUCAO, M.ID_LAYOUT_EXP,\n"
        "       LP.DESCRICAO AS DESCRICAO_LINHA, T.DATA_PROGRAMACAO, PD.PESO AS PESO_DESOSSA,\n"
        "       OP.ID_TABELA_PCP AS ID_TABELA_PCP_PRODUCAO,\n"
        "       (SELECT MIN(I.ID_IDIOMA) FROM ZENTA_PCP.ITEM_TABELA_PCP I\n"
        "         WHERE I.ID_TABELA_PCP = OP.ID_TABELA_PCP) AS ID_IDIOMA_PCP,\n"
        "       L.CODIGO_SIF, L.DATA_IMPRESSA\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA L\n"
        "  JOIN ZENTA_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
        "                                   AND PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        "  JOIN ZENTA_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
        "  JOIN ZENTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = OP.ID_TABELA_PCP\n"
        "  JOIN ZENTA_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZENTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
        "  LEFT JOIN ZENTA_PEC.ENTRADA_DESOSSA_RETORNO EDR ON EDR.ID_LOTE_ENTRADA_RETORNO = L.ID_LOTE_ENTRADA\n"
        " WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA\n"
        " ORDER BY L.ID_LOTE_ENTRADA DESC");
}

// A sum without GROUP BY gives one row even when nothing matches, and COALESCE turns its null into
// 0. Returns of 10.5 and 4 give 14.5; a label never returned gives 0, not an empty result.
QString pesoRetornado()
{
    return QStringLiteral("SELECT COALESCE(SUM(E.PESO_RETORNO), 0) AS PESO_RETORNO\n"
                          "  FROM ZENTA_PEC.ENTRADA_DESOSSA_RETORNO E\n"
                          " WHERE E.ID_LOTE_ENTRADA_LIDO = :ID_LOTE_ENTRADA");
}

// Running means a history row with no end time and one of the two situations; no row means that
// the table is not running.
QString tabelaAtiva()
{
    return QStringLiteral("select 1\n"
                          "  from zenta_pcp.historico_horas_tabela_pcp h\n"
                          "  join zenta_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp\n"
                          " where h.situacao in ('A' ,'E' )\n"
                          "   and h.data_fim is null\n"
                          "   and h.id_tabela_pcp = :id_tabela_pcp");
}

// The order's key is part of the DISTINCT, so a product weighed under three orders of the table
// gives three rows, the lowest order key first.
QString produtoDaTabela()
{
    return QStringLiteral("select distinct pr.codigo_produto, pr.descricao, pd.id_ordem_producao\n"
                          "  from zenta_pec.pesagem_desossa pd, zenta_ven.produto pr, zenta_pcp.ordem_producao op\n"
                          " where pd.sequencial_produto = pr.sequencial_produto\n"
                          "   and pd.id_ordem_producao = op.id_ordem_producao\n"
                          "   and op.id_tabela_pcp = :id_tabela_pcp\n"
                          "   and pr.codigo_produto = :codigo_produto\n"
                          " order by pd.id_ordem_producao");
}

// Without the order's key in the DISTINCT, a product appears once however many orders weighed it.
// The quoted aliases become the result's column names, accents and capitals included.
QString produtosPesquisa(double idTabelaPcp)
{
    return QStringLiteral("select distinct pr.codigo_produto \"Código\", pr.descricao \"Descrição\"\n"
                          "  from zenta_pec.pesagem_desossa pd, zenta_ven.produto pr, zenta_pcp.ordem_producao op\n"
                          " where pd.sequencial_produto = pr.sequencial_produto\n"
                          "   and pd.id_ordem_producao = op.id_ordem_producao\n"
                          "   and op.id_tabela_pcp = %1")
        .arg(numero(idTabelaPcp));
}

QString sequencialProduto()
{
    return QStringLiteral("select pr.sequencial_produto from zenta_ven.produto pr where pr.codigo_produto = :codigo_produto");
}

// The returned weight is a subquery and not a join, so that several returns do not repeat the
// label: returns of 3 and 2 show one line with 5. Both numbers go into one arg call, which fills
// %1 and %2 together.
QString etiquetasPesquisa(double idOrdemProducao, double sequencialProduto)
{
    return QStringLiteral(
               "select l.numero_caixa \"Serial\", l.data_producao \"Data Produção\", l.data_validade \"Data Validade\",\n"
               "       pd.peso \"Peso\",\n"
               "       coalesce((select sum(e.peso_retorno) from zenta_pec.entrada_desossa_retorno e\n"
               "                  where e.id_lote_entrada_lido = l.id_lote_entrada), 0) \"Peso Retornado\"\n"
               "  from zenta_pec.pesagem_desossa pd\n"
               "  join zenta_pcp.lote_entrada l on l.id_lote_entrada = pd.id_lote_entrada\n"
               " where pd.id_ordem_producao = %1\n"
               "   and pd.sequencial_produto = %2")
        .arg(numero(idOrdemProducao), numero(sequencialProduto));
}

// The comparison is exact, so the name must be bound in the case in which it is stored. An unknown
// user gives no row, which is not the same as a stored refusal.
QString permissaoSegundaVia()
{
    return QStringLiteral("SELECT /*PRG #6312*/ F.PERMITE_IMPRESSAO_2_VIA FROM ZENTA_RH.FUNCIONARIO F\n"
                          " WHERE F.USERNAME = :USUARIO");
}

// The shipped and cancelled flags are read here without a lock and may be out of date by the time
// the operator chooses a return; caixaDoRetorno reads them again under the lock. A null flag
// counts as 0.
QString retornosEstorno()
{
    return QStringLiteral(
        "SELECT E.ID_ENTRADA_DESOSSA_RETORNO, E.ID_ORDEM_PRODUCAO, E.PESO_RETORNO, E.QTDE_PECAS_RETORNO,\n"
        "       E.ID_LOTE_ENTRADA_RETORNO,\n"
        "       SUBSTR(PR.CODIGO_PRODUTO || ' - ' || PR.DESCRICAO, 1, 250) AS DESCRICAO_PRODUTO,\n"
        "       LE.NUMERO_CAIXA, LE.PESO, LE.DATA_PRODUCAO, LE.DATA_VALIDADE, LE.QUANTIDADE,\n"
        "       COALESCE(LE.EXPEDIDO, 0) AS EXPEDIDO, COALESCE(LE.CANCELADO, 0) AS CANCELADO\n"
        "  FROM ZENTA_PEC.ENTRADA_DESOSSA_RETORNO E\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = E.ID_LOTE_ENTRADA_RETORNO\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        " WHERE E.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        " ORDER BY E.ID_ENTRADA_DESOSSA_RETORNO DESC");
}

// When two terminals reverse the same return, the second waits here until the first one's
// transaction ends, and then sees what it left: no row if the box was deleted.
QString caixaDoRetorno()
{
    return QStringLiteral("SELECT COALESCE(LE.EXPEDIDO, 0) AS EXPEDIDO, COALESCE(LE.CANCELADO, 0) AS CANCELADO\n"
                          "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
                          " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
                          "   FOR UPDATE");
}

// Only the key is selected, since the purpose is the lock on the row.
QString travaCaixaLida()
{
    return QStringLiteral("SELECT LE.ID_LOTE_ENTRADA FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
                          " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
                          "   FOR UPDATE");
}

QString defineEmpresa() { return QStringLiteral("CALL zenta.pkg_zenta__set_empresa(:codigo_empresa)"); }

QString excluiRetorno()
{
    return QStringLiteral("delete from zenta_pec.entrada_desossa_retorno\n"
                          " where id_entrada_desossa_retorno = :id_entrada_desossa_retorno");
}

QString excluiSegundasVias()
{
    return QStringLiteral("delete from zenta_pcp.segunda_via where id_lote_entrada = :id_lote_entrada");
}

// The return and the second copies both refer to this box by its key. Deleting the box before them
// would leave them pointing at nothing, or be refused where a foreign key guards them.
QString excluiCaixaRetorno()
{
    return QStringLiteral("delete from zenta_pcp.lote_entrada where id_lote_entrada = :id_lote_entrada");
}

} // namespace consultas::retorno
