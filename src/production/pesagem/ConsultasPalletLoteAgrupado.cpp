/*
 * Supplies the SQL for feeding deboning from a whole pallet or from a grouped label, which stands
 * for the boxes of one order or goods receiving and product. The search produces labels of type,
 * key and product code, and palletAgrupadoPorLote takes those same three parts to list the boxes.
 * Further statements split boxes, find the box a split made, record a pallet and confirm a
 * recorded weighing. The functions only return text, so running them in the right order and
 * binding the values is left to the caller.
 */
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"

#include "common/FormatoNumerico.h"
#include "common/ClausulasSql.h"

namespace consultas::pallet {

// A box with a weighing was consumed by deboning; the quartering of a box
// number (any box of that number) brings its carcass keys. An order
// without a family takes any product.
QString pallet()
{
    // PESO_TOTAL is a window sum taken after the WHERE, so weighed boxes do not count: of boxes of
    // 20, 25 and 30 with the first already weighed, two rows come back, each with a total of 55.
    // BLOQUEADO, by contrast, looks at all boxes of the pallet, so a blocked one still shows after
    // it was weighed. The lateral join takes the newest quartering that was not reversed, and LEFT
    // keeps boxes that have none. The CAST gives the family placeholder a type even when it is
    // bound as null.
    return QStringLiteral(
        "SELECT LE.NUMERO_CAIXA, LE.ID_PALLET, LE.ID_LOTE_ENTRADA,\n"
        "       (SELECT MAX(COALESCE(B.BLOQUEADO, 0)) FROM ZENTA_PCP.LOTE_ENTRADA B\n"
        "         WHERE B.ID_PALLET = LE.ID_PALLET) AS BLOQUEADO,\n"
        "       PR.CODIGO_PRODUTO,\n"
        "       CASE WHEN COALESCE(CFG.UTILIZA_RENDIMENTO, 0) = 0 OR CAST(:ID_FAMILIA AS numeric) IS NULL\n"
        "              OR EXISTS (SELECT 1 FROM ZENTA_PCP.FAMILIA_MATERIA_PRIMA F\n"
        "                          WHERE F.ID_FAMILIA = :ID_FAMILIA AND F.CODIGO_MATERIAL = PR.CODIGO_MATERIAL)\n"
        "            THEN 1 ELSE 0 END AS EXISTE_PRODUTO_RENDIMENTO,\n"
        "       SUM(LE.PESO) OVER () AS PESO_TOTAL, LE.PESO,\n"
        "       Q.ID_REGISTRO_ABATE, Q.ID_CARCACA_PESAGEM, Q.BANDA\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZENTA.CONFIG_ZENTA CFG ON TRUE\n"
        "  LEFT JOIN LATERAL (SELECT QQ.ID_REGISTRO_ABATE, QQ.ID_CARCACA_PESAGEM, QQ.BANDA\n"
        "                       FROM ZENTA_PCP.QUARTEIO QQ\n"
        "                       JOIN ZENTA_PCP.LOTE_ENTRADA LQ ON LQ.ID_LOTE_ENTRADA = QQ.ID_LOTE_ENTRADA\n"
        "                      WHERE LQ.NUMERO_CAIXA = LE.NUMERO_CAIXA AND QQ.DATA_ESTORNO IS NULL\n"
        "                      ORDER BY QQ.ID_QUARTEIO DESC LIMIT 1) Q ON TRUE\n"
        " WHERE LE.ID_PALLET = :ID_PALLET\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA P WHERE P.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)\n"
        " ORDER BY PR.CODIGO_PRODUTO, LE.ID_LOTE_ENTRADA");
}

QString validaPalletTendal()
{
    // A COUNT without GROUP BY gives one row even when nothing matches, so the caller must read
    // QTDE and not test for a row.
    return QStringLiteral(
        "SELECT COUNT(*) AS QTDE\n"
        "  FROM ZENTA_PCP.PALLET PA\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA LE ON LE.ID_PALLET = PA.ID_PALLET\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "  JOIN ZENTA_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA\n"
        " WHERE PA.ID_PALLET = :id_pallet AND LI.ORIGEM = 'T'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA P WHERE P.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)");
}

QString palletAgrupadoPorLote()
{
    // For 'RP' the receiving's key takes the place of ID_PALLET, so its boxes form one partition
    // and both totals agree. For 'OP' each pallet has its own total, and boxes without a pallet
    // share one. LPAD turns "1010" into "00001010" and cuts a code longer than 8 characters, so
    // the bound code must have that form. ID_RASTREIO_ORIGEM bound as 0 turns the origin filter
    // off.
    return QStringLiteral(
        "SELECT G.*, SUM(G.PESO) OVER (PARTITION BY G.ID_PALLET) AS PESO_TOTAL_PALLET,\n"
        "       SUM(G.PESO) OVER () AS PESO_TOTAL\n"
        "  FROM (SELECT CAST(:TIPO AS varchar) AS TIPO, LE.NUMERO_CAIXA, LE.DATA_PRODUCAO,\n"
        "               CASE WHEN :TIPO = 'RP' THEN IRP.ID_RECEPCAO_PRODUTO ELSE LE.ID_PALLET END AS ID_PALLET,\n"
        "               LE.ID_LOTE_ENTRADA, PR.CODIGO_PRODUTO, LE.PESO\n"
        "          FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        "          JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "          LEFT JOIN ZENTA_VEN.ITEM_RECEPCAO_PRODUTO IRP\n"
        "                 ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        "         WHERE ((:TIPO = 'OP' AND LE.ID_TABELA_PCP = :ID_CHAVE)\n"
        "                OR (:TIPO = 'RP' AND IRP.ID_RECEPCAO_PRODUTO = :ID_CHAVE))\n"
        // The product as the grouped label prints it (lpad to 8), whatever its code holds.
        "           AND LPAD(PR.CODIGO_PRODUTO, 8, '0') = :CODIGO_PRODUTO\n"
        "           AND LE.EXPEDIDO = 0\n"
        "           AND LE.CANCELADO = 0\n"
        // An order's box set aside for a sales order is not the feed's, as the search has it.
        "           AND (:TIPO <> 'OP' OR LE.ID_ITEM_PEDIDO_LOTE IS NULL)\n"
        "           AND (:ID_RASTREIO_ORIGEM = 0 OR COALESCE(LE.ID_RASTREIO_ORIGEM, 0) = :ID_RASTREIO_ORIGEM)) G\n"
        " ORDER BY G.DATA_PRODUCAO, G.ID_PALLET, G.ID_LOTE_ENTRADA");
}

QString novaLoteEntrada()
{
    // The meaning of id_novo depends on tipo: for 'RP' it is a reception item, and for other types
    // it is the box itself. Binding the wrong tipo would look the key up in the wrong column.
    return QStringLiteral(
        "SELECT LE.NUMERO_CAIXA, LE.ID_LOTE_ENTRADA\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        " WHERE (:tipo <> 'RP' AND LE.ID_LOTE_ENTRADA = :id_novo)\n"
        "    OR (:tipo = 'RP' AND LE.ID_ITEM_RECEPCAO_PRODUTO = :id_novo)");
}

QString ordemDoAgrupado()
{
    // With control by terminal on, an order with no terminal assigned is not found, because EXISTS
    // needs a link to the scale whose ESTACAO is the bound terminal.
    return QStringLiteral(
        "SELECT ORDP.ID_ORDEM_PRODUCAO\n"
        "  FROM ZENTA_PCP.ORDEM_PRODUCAO ORDP\n"
        " WHERE ORDP.ID_TABELA_PCP = :id_tabela_pcp\n"
        "   AND ORDP.SEQUENCIAL_PRODUTO = :sequencial_produto\n"
        "   AND ORDP.DATA::date = :data_desossa\n"
        "   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1\n"
        "        OR EXISTS (SELECT 1 FROM ZENTA_PCP.ORDEM_PRODUCAO_TERMINAL OPT\n"
        "                     JOIN ZENTA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA\n"
        "                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO AND PB.ESTACAO = :TERMINAL))");
}

// Order 4512 with product 1010 gets the label "OP" + "000004512" + "00001010", 19 characters in
// all. Rows are grouped by production date as well, so an order with boxes of two dates shows two
// lines with the same label. The final ORDER BY goes by position: the order or receiving number,
// then the date.
QString pesquisaAgrupados()
{
    // The summed weight as text with the module's separators, as every other
    // window shows a weight ("37.000"; the decimal comma is the labels' own).
    const QString nls = LiteralSql(QStringLiteral("NLS_NUMERIC_CHARACTERS='%1%2'")
                                       .arg(formatoNumerico::separadorDecimal(), formatoNumerico::separadorMilhar()));
    // The weight expression is built once and put at both %1 markers below, so the two halves of
    // the union format it alike and give columns of matching type.
    const QString peso = QStringLiteral("zenta.to_char(SUM(LE.PESO), 'FM999G999D000', %1)").arg(nls);
    return QStringLiteral(
        "SELECT * FROM (\n"
        "SELECT LE.ID_TABELA_PCP AS \"OP/RP\", LE.DATA_PRODUCAO AS \"Data Produção\",\n"
        "       %1 AS \"Peso\",\n"
        "       CAST('OP' || to_char(LE.ID_TABELA_PCP, 'FM000000000') || lpad(PR.CODIGO_PRODUTO, 8, '0')\n"
        "            AS varchar) AS \"Etiqueta\"\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        " WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "   AND LE.ID_ITEM_PEDIDO_LOTE IS NULL AND LE.CANCELADO = 0 AND LE.EXPEDIDO = 0\n"
        "   AND LE.ID_TABELA_PCP IS NOT NULL AND PR.FORMA_MOVIMENTACAO = 'L'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA P WHERE P.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)\n"
        " GROUP BY LE.ID_TABELA_PCP, LE.DATA_PRODUCAO, PR.CODIGO_PRODUTO\n"
        "UNION ALL\n"
        "SELECT IRP.ID_RECEPCAO_PRODUTO, LE.DATA_PRODUCAO,\n"
        "       %1,\n"
        "       CAST('RP' || to_char(IRP.ID_RECEPCAO_PRODUTO, 'FM000000000') || lpad(PR.CODIGO_PRODUTO, 8, '0')\n"
        "            AS varchar)\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO\n"
        "  JOIN ZENTA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        " WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        " GROUP BY IRP.ID_RECEPCAO_PRODUTO, LE.DATA_PRODUCAO, PR.CODIGO_PRODUTO\n"
        ") AGRUPADOS ORDER BY 1, 2").arg(peso);
}

QString divisaoCaixas()
{
    // A list of any length travels as one bound text: "101,102" is split at the comma and cast to
    // the array {101,102}. An entry that is not a number makes the cast fail, and with it the
    // call.
    return QStringLiteral(
        "CALL zenta_pec.pesagem_desossa__dividir_caixas(string_to_array(:CHAVES, ',')::numeric[], :ID_NOVO, :NOVO_PESO)");
}

QString divisaoItensRecepcao()
{
    // Uses the same list form as divisaoCaixas, but the keys are those of reception items, so the
    // two statements cannot be swapped for the same keys.
    return QStringLiteral(
        "CALL zenta_pec.pesagem_desossa__dividir_itens_recepcao(string_to_array(:CHAVES, ',')::numeric[], :ID_NOVO,"
        " :NOVO_PESO)");
}

QString incluirRegistrosPallet()
{
    // The arguments are passed by position. The placeholder names serve only the binding, so the
    // order here has to follow the procedure's own parameter order.
    return QStringLiteral(
        "CALL zenta_pec.pkg_pesagem_desossa__incluir_registros_pallet(:p_id_pallet, :p_id_tabela_pcp,"
        " :p_id_tipificacao_gado, :p_id_especie_gado, :p_id_qualidade_carcaca, :p_id_endereco, :p_nome_terminal,"
        " :p_tara)");
}

QString pesagemDoTerminal()
{
    // Both conditions are needed: a weighing of the same box made at another terminal does not
    // count as this one's.
    return QStringLiteral(
        "SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA P\n"
        " WHERE P.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND P.NOME_TERMINAL = :NOME_TERMINAL");
}

} // namespace consultas::pallet
