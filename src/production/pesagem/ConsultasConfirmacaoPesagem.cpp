/*
 * Supplies the SQL text for the checks and lookups of a weighing confirmation, as constant strings
 * with named binds; running them, and their order, is left to the caller. Several are pure
 * existence tests, where the presence of a row is the answer and the selected value means nothing.
 * Others use 0 in a key bind to mean no restriction, so a caller without a key must bind 0 and not
 * null, which would match no row.
 */
#include "production/pesagem/ConsultasConfirmacaoPesagem.h"

namespace consultas::confirmacao {

QString tabelaPcp()
{
    return QStringLiteral("SELECT /*PRG #5107*/ situacao FROM zenta_pcp.tabela_pcp WHERE id_tabela_pcp = :id_tabela_pcp");
}

// The window count puts the total of matching lots on each row, so the first fetch already tells a
// single choice from several. With id_parametro_lote 0 every lot passes that condition; with 15,
// only lot 15 does. The family must be listed for the lot unless utiliza_rendimento in the
// configuration is 0; a null there does not waive it.
QString lote()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ l.numero_lote, l.descricao, l.codigo_empresa, l.origem, l.operacao,\n"
        "       COUNT(1) OVER () AS quantidade\n"
        "  FROM zenta_pcp.parametro_lote l\n"
        " WHERE l.codigo_empresa = :codigo_empresa\n"
        "   AND EXISTS (SELECT 1 FROM zenta_pcp.parametro_lote_usuario u\n"
        "                WHERE u.id_parametro_lote = l.id_parametro_lote AND u.usuario LIKE :usuario)\n"
        "   AND EXISTS (SELECT 1 FROM zenta_pcp.parametro_lote_especie e\n"
        "                WHERE e.id_parametro_lote = l.id_parametro_lote AND e.id_especie_gado = :id_especie_gado)\n"
        "   AND l.id_parametro_lote = CASE WHEN :id_parametro_lote = 0 THEN l.id_parametro_lote ELSE :id_parametro_lote END\n"
        "   AND ((SELECT c.utiliza_rendimento FROM zenta.config_zenta c LIMIT 1) = 0\n"
        "        OR EXISTS (SELECT 1 FROM zenta_pcp.familia_lote f\n"
        "                    WHERE f.id_parametro_lote = l.id_parametro_lote AND f.id_familia = :id_familia))");
}

// The first branch finds quarterings by slaughter record, piece type and side; the second finds
// those without a piece type by box number. A quartering cannot match both, since a null TIPO_PECA
// never equals the bind, so UNION ALL does not repeat it. S is joined by box number and not by
// key, so the stock row returned may be another one than the quartering's own. A null EXPEDIDO or
// CANCELADO counts as 0, that is, still open.
QString registroQuarteio()
{
    return QStringLiteral(
        "SELECT S.NUMERO_CAIXA AS \"CodBarra\", S.ID_LOTE_ENTRADA\n"
        "  FROM ZENTA_PCP.QUARTEIO Q, ZENTA_PCP.LOTE_ENTRADA L, ZENTA_PCP.LOTE_ENTRADA S\n"
        " WHERE Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND Q.DATA_ESTORNO IS NULL\n"
        "   AND Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE AND Q.TIPO_PECA = :TIPO_PECA AND Q.BANDA = :BANDA\n"
        "   AND S.NUMERO_CAIXA = L.NUMERO_CAIXA\n"
        "   AND COALESCE(S.EXPEDIDO, 0) = 0 AND COALESCE(S.CANCELADO, 0) = 0\n"
        "UNION ALL\n"
        "SELECT S.NUMERO_CAIXA, S.ID_LOTE_ENTRADA\n"
        "  FROM ZENTA_PCP.QUARTEIO Q, ZENTA_PCP.LOTE_ENTRADA L, ZENTA_PCP.LOTE_ENTRADA S\n"
        " WHERE Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA AND Q.DATA_ESTORNO IS NULL AND Q.TIPO_PECA IS NULL\n"
        "   AND L.NUMERO_CAIXA = :numero_caixa AND S.NUMERO_CAIXA = L.NUMERO_CAIXA\n"
        "   AND COALESCE(S.EXPEDIDO, 0) = 0 AND COALESCE(S.CANCELADO, 0) = 0");
}

// CONFIG_ZENTA is joined without a key and acts as a switch: unless GERAR_ESTOQUE_ABATE is 'X' no
// row comes back, the same result as for an unknown product code.
QString verificaQuarteioAutomatico()
{
    return QStringLiteral(
        "SELECT zenta_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(P.SEQUENCIAL_PRODUTO)\n"
        "         AS quarteio_automatico, P.sequencial_produto, P.codigo_produto\n"
        "  FROM ZENTA_VEN.PRODUTO P, ZENTA.CONFIG_ZENTA C\n"
        " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND C.GERAR_ESTOQUE_ABATE = 'X'");
}

// The left join keeps products that have no packaging, with peso_embalagem 0. The tares wrapped in
// COALESCE can be used in sums directly; tipo_classificacao and tara_total have no such default
// and may be null.
QString tara()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ P.tipo_classificacao, COALESCE(P.utiliza_gancheira, 0) AS utiliza_gancheira,\n"
        "       COALESCE(P.tara_gancheira, 0) AS tara_gancheira, COALESCE(P.tara_carretilha, 0) AS tara_carretilha,\n"
        "       COALESCE(P.embalagem_individual, 0) AS embalagem_individual,\n"
        "       COALESCE(P.embalagem_coletiva, 0) AS embalagem_coletiva,\n"
        "       zenta_ven.peso_bruto_produto(P.Sequencial_Produto, 0, :p_qtd_pc, :p_qtd_cx) AS tara_total,\n"
        "       COALESCE(E.peso, 0) AS peso_embalagem\n"
        "  FROM zenta_ven.produto P LEFT JOIN zenta_ven.embalagem E ON E.id_embalagem = P.id_embalagem\n"
        " WHERE P.sequencial_produto = :sequencial_produto");
}

// Piece type 9 is looked up as 2, so both share the parameters of the families whose
// referencia_rastreabilidade is 2; other types are looked up as they are. The product is matched
// through its material, so products of one material get the same rows.
QString parametroRendimento()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ FM.*\n"
        "  FROM zenta_pcp.familia_materia_prima FM, zenta_pcp.familia F, zenta_ven.produto P\n"
        " WHERE FM.id_familia = F.id_familia\n"
        "   AND F.referencia_rastreabilidade = CASE WHEN :tipo_peca = 9 THEN 2 ELSE :tipo_peca END\n"
        "   AND FM.codigo_material = P.codigo_material AND P.codigo_produto = :codigo_produto");
}

// A row means the product's material is listed in the family; a null ID_FAMILIA finds none.
QString familia()
{
    return QStringLiteral(
        "SELECT F.CODIGO_MATERIAL\n"
        "  FROM ZENTA_PCP.FAMILIA_MATERIA_PRIMA F, ZENTA_VEN.PRODUTO P\n"
        " WHERE F.ID_FAMILIA = :ID_FAMILIA AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL\n"
        "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO");
}

// A row means the piece has already left stock. With id_lote_entrada 0 any shipped box of that
// record, side and piece type counts; with a key, only that box. Reversed quarterings are left
// out, and the company is that of the box's warehouse.
QString expedido()
{
    return QStringLiteral(
        "SELECT 1\n"
        "  FROM zenta_pcp.quarteio q, zenta_pcp.lote_entrada le, zenta_mat.almoxarifado a\n"
        " WHERE q.id_lote_entrada = le.id_lote_entrada AND le.codigo_almoxarifado = a.codigo_almoxarifado\n"
        "   AND q.id_registro_abate = :id_registro_abate AND q.banda = :banda AND q.tipo_peca = :tipo_peca\n"
        "   AND a.codigo_empresa = :codigo_empresa AND le.expedido = 1 AND le.cancelado = 0\n"
        "   AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL\n"
        "   AND le.id_lote_entrada = CASE WHEN :id_lote_entrada = 0 THEN le.id_lote_entrada ELSE :id_lote_entrada END");
}

QString produtoPorCodigo()
{
    return QStringLiteral("Select /*PRG #5107*/ sequencial_produto, descricao, codigo_produto from zenta_ven.produto \n"
                          " Where codigo_produto = :codigo_produto ");
}

// Both keys must agree: an order that belongs to another production table gives no row, as does
// one without a reception.
QString recepcoesDaOrdem()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ lmp.id_recepcao_produto\n"
        "  FROM zenta_pcp.ordem_producao lmp JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = lmp.id_tabela_pcp\n"
        " WHERE lmp.id_recepcao_produto IS NOT NULL AND lmp.id_ordem_producao = :id_ordem_producao\n"
        "   AND t.id_tabela_pcp = :id_tabela_pcp");
}

// The reception keys are read from zenta.clausula_in under key 3, so that list must be filled
// before this runs; an empty list finds nothing. The first branch matches received materials
// through the product's material, the second received products directly. Several items may match,
// so only the presence of a row counts.
QString produtoRecepcionado()
{
    return QStringLiteral(
        "SELECT 1 FROM zenta_ven.item_recepcao_material i, zenta_ven.produto p\n"
        " WHERE i.id_recepcao_produto IN (SELECT c.numero FROM zenta.clausula_in c WHERE c.chave = 3)\n"
        "   AND i.codigo_material = p.codigo_material AND p.codigo_produto = :codigo_produto\n"
        "UNION ALL\n"
        "SELECT 1 FROM zenta_ven.item_recepcao_produto i, zenta_ven.produto p\n"
        " WHERE i.id_recepcao_produto IN (SELECT c.numero FROM zenta.clausula_in c WHERE c.chave = 3)\n"
        "   AND i.sequencial_produto = p.sequencial_produto AND p.codigo_produto = :codigo_produto");
}

// Returns the product's own columns along with the answer; EXISTS keeps it to one row per product
// even if the family lists the material more than once.
QString produtoDaFamilia()
{
    return QStringLiteral(
        "Select /*PRG #5107*/ p.sequencial_produto, p.descricao, p.codigo_produto, p.tara_carretilha, p.tara_gancheira,"
        " p.apuracao_quantidade_expedida from zenta_ven.produto p \n"
        " where p.codigo_produto = :codigo_produto \n"
        " and EXISTS (SELECT 1 FROM ZENTA_PCP.FAMILIA_MATERIA_PRIMA F WHERE F.ID_FAMILIA = :id_familia"
        " AND F.CODIGO_MATERIAL = P.CODIGO_MATERIAL)");
}

QString ordemDeSobra()
{
    return QStringLiteral(
        "SELECT op.sobra FROM zenta_pcp.ordem_producao op JOIN zenta_ven.produto p ON p.sequencial_produto = op.sequencial_produto\n"
        " WHERE op.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto");
}

// A table counts as running while it has a history entry in situacao 'A' without an end. DISTINCT
// merges several such entries, and the descending order puts the highest key first, so a caller
// reading one row gets the newest table.
QString tabelaTendal()
{
    return QStringLiteral(
        "SELECT DISTINCT h.id_tabela_pcp\n"
        "  FROM zenta_pcp.historico_horas_tabela_pcp h\n"
        "  JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = h.id_tabela_pcp\n"
        "  JOIN zenta_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao\n"
        " WHERE t.origem = 'T' AND h.situacao = 'A' AND h.data_fim IS NULL AND l.codigo_empresa = :codigo_empresa\n"
        " ORDER BY h.id_tabela_pcp DESC");
}

QString desmontaPallet()
{
    return QStringLiteral("CALL zenta_pcp.pkg_pallet__desmontar_pallet(:ID_PALLET, 1)");
}

// Both keys are compared, so a box that has left the pallet, with id_pallet null or changed, gives
// no row.
QString caixaNoPallet()
{
    return QStringLiteral(
        "SELECT 1 FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = :ID_LOTE_ENTRADA AND id_pallet = :ID_PALLET");
}

} // namespace consultas::confirmacao
