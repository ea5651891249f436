/*
 * Builds the SQL texts that tell which requirements an order's destinations impose and whether a
 * carcass, its slaughter lot or a box meets them. Nothing is run or kept here: each function
 * returns a statement whose named binds the caller fills. registroAbate yields
 * ID_DESTINO_PROCEDENCIA, the bind that procedenciasPermitidas needs; that one's rows carry
 * EXIGE_CLASSIFICACAO_CHILE and the ID_DESTINO_ABATE that classificacaoChile binds. Text used in
 * several places is held in private fragments, which rely on the table aliases of the statements
 * they are put into.
 */
#include "production/pesagem/ConsultasRequisitosDestino.h"

namespace consultas::destino {

namespace {

// One destination row of the order: its requirements (windows neutral where
// the destination does not require them), the order's slaughter date and
// whether the destination came from a sales order.
const char* const colunasDestino =
    "D.data_abate, D.ph, D.tempo_maturacao, D.classificado_abate, D.imprime_etiqueta,\n"
    "       O.data_abate AS data_abate_op, D.layout_etiqueta, D.quantidade_tempo,\n"
    "       CASE D.modelo_rastreabilidade WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 END AS modelo_rastreabilidade,\n"
    "       D.exigencia_cronologia,\n"
    "       CASE WHEN D.exigencia_cronologia = 1 THEN D.mes_minino_cronologia ELSE 0 END AS mes_minino_cronologia,\n"
    "       CASE WHEN D.exigencia_cronologia = 1 THEN D.mes_maximo_cronologia ELSE 99 END AS mes_maximo_cronologia,\n"
    "       CASE WHEN D.ph = 1 THEN D.minimo_ph_maturado ELSE 0 END AS minimo_ph_maturado,\n"
    "       CASE WHEN D.ph = 1 THEN D.limite_ph_maturado ELSE 99 END AS maximo_ph_maturado,\n"
    "       CASE WHEN D.ph = 1 THEN D.minimo_ph ELSE 0 END AS minimo_ph,\n"
    "       CASE WHEN D.ph = 1 THEN D.limite_ph ELSE 99 END AS maximo_ph,\n"
    "       L.ativo";

} // namespace

// Collects every destination of the order and folds them with aggregates and no GROUP BY, so
// exactly one row comes back, even for an order without destinations. Lower limits take MAX and
// upper limits MIN, which leaves the range that satisfies all of them: pH 5.0 to 6.0 and 5.4 to
// 5.8 give 5.4 to 5.8, and a destination with ph other than 1 adds 0 to 99, which narrows nothing.
// With no destination at all the upper limits are 0, not 99, and data_abate_op and layout are
// null.
QString verificaDestino()
{
    // The same column list fills %1 in both halves of the UNION ALL, so the columns stay aligned
    // by position; a column added to it must also be aggregated above. Duplicate destinations do
    // no harm under MAX and MIN. ordem_exportacao is 1 as soon as one item reaches a destination
    // through a sales order, and 0 when only domestic ones were found. The SQL remark inside the
    // text ends at its \n; without that line break it would swallow the SELECT after it.
    return QStringLiteral(
               "SELECT /*PRG #5107*/\n"
               "       COALESCE(MAX(X.data_abate), 0) AS data_abate,\n"
               "       COALESCE(MAX(X.ph), 0) AS ph,\n"
               "       COALESCE(MAX(X.tempo_maturacao), 0) AS tempo_maturacao,\n"
               "       COALESCE(MAX(X.classificado_abate), 0) AS classificado_abate,\n"
               "       COALESCE(MAX(X.imprime_etiqueta), 0) AS imprime_etiqueta,\n"
               "       MAX(COALESCE(X.data_abate_op, TIMESTAMP '1900-01-01')) AS data_abate_op,\n"
               "       MAX(X.layout_etiqueta) AS layout,\n"
               "       COALESCE(MAX(X.quantidade_tempo), 0) AS qtde_tempo_maturacao,\n"
               "       COALESCE(MAX(X.modelo_rastreabilidade), 0) AS modelo_rastreabilidade,\n"
               "       COALESCE(MAX(X.exigencia_cronologia), 0) AS exigencia_cronologia,\n"
               "       COALESCE(MAX(X.mes_minino_cronologia), 0) AS mes_minino_cronologia,\n"
               "       COALESCE(MIN(X.mes_maximo_cronologia), 0) AS mes_maximo_cronologia,\n"
               "       COALESCE(MAX(X.minimo_ph_maturado), 0) AS minimo_ph_maturado,\n"
               "       COALESCE(MIN(X.maximo_ph_maturado), 0) AS maximo_ph_maturado,\n"
               "       COALESCE(MAX(X.minimo_ph), 0) AS minimo_ph,\n"
               "       COALESCE(MIN(X.maximo_ph), 0) AS maximo_ph,\n"
               "       COALESCE(MAX(X.ativo), 0) AS ativo,\n"
               "       COALESCE(MAX(X.ordem_exportacao), 0) AS ordem_exportacao\n"
               "  FROM (SELECT %1, 1 AS ordem_exportacao\n"
               "          FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
               "          JOIN ZENTA_PCP.ITEM_TABELA_PCP I ON O.ID_TABELA_PCP = I.ID_TABELA_PCP\n"
               "          JOIN ZENTA_VEN.ORDEM_VENDA OV ON I.ID_ORDEM_VENDA = OV.ID_ORDEM_VENDA\n"
               "          JOIN ZENTA_PEC.DESTINO_ABATE D ON OV.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE\n"
               "          LEFT JOIN ZENTA_VEN.LAYOUT_EXP L ON D.LAYOUT_ETIQUETA = L.ID_LAYOUT_EXP\n"
               "         WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
               "        UNION ALL\n"
               "        -- an item without a sales order is made for the domestic market\n"
               "        SELECT %1, 0\n"
               "          FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
               "          JOIN ZENTA_PCP.ITEM_TABELA_PCP I ON O.ID_TABELA_PCP = I.ID_TABELA_PCP AND I.ID_ORDEM_VENDA IS NULL\n"
               "          CROSS JOIN ZENTA_PEC.DESTINO_ABATE D\n"
               "          LEFT JOIN ZENTA_VEN.LAYOUT_EXP L ON D.LAYOUT_ETIQUETA = L.ID_LAYOUT_EXP\n"
               "         WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
               "           AND D.TIPO_DESTINO = 'D' AND D.MERCADO_INTERNO = 1) X")
        .arg(QLatin1String(colunasDestino));
}

namespace {

// The destinations an order produces for: those of the sales orders behind
// its table's items and, when an item has no sales order, the domestic ones
// (binds ID_ORDEM_PRODUCAO). A condition on the column given.
// With todosInternos every domestic destination counts, whatever the items:
// a carcass disqualified for the domestic market is refused on any order.
QString entreDestinosDaOrdem(const char* coluna, bool todosInternos = false)
{
    // This EXISTS does not refer to DM, so it switches all the domestic destinations on or off
    // together: one item without a sales order is enough to bring them all in. Left empty, the
    // domestic subquery stands without a condition on the order.
    const QString itemSemVenda = todosInternos ? QString()
                                               : QStringLiteral(
                                                     "\n            AND EXISTS (SELECT 1 FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
                                                     "                          JOIN ZENTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
                                                     "                         WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO AND I.ID_ORDEM_VENDA IS NULL)");
    // The outer parentheses are needed because callers place this after an AND; without them the
    // OR would let domestic rows through whatever the other conditions say. The column is pasted
    // as text, so it must be a literal written in the code, as both callers do, and its alias must
    // exist in the caller's statement.
    return QStringLiteral(
               "(%1 IN (SELECT OV.ID_DESTINO_ABATE\n"
               "           FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
               "           JOIN ZENTA_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
               "           JOIN ZENTA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
               "          WHERE O.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO)\n"
               "    OR %1 IN (SELECT DM.ID_DESTINO_ABATE\n"
               "           FROM ZENTA_PEC.DESTINO_ABATE DM\n"
               "          WHERE DM.MERCADO_INTERNO = 1 AND DM.TIPO_DESTINO = 'D'%2))")
        .arg(QLatin1String(coluna), itemSemVenda);
}

// The procedence of the carcass side: the final procedence of side B or A,
// else the slaughter lot's.
const char* const procedenciaDaBanda =
    "CASE COALESCE(:BANDA, 'A') WHEN 'B' THEN R.PROCEDENCIA_FINAL_B ELSE R.PROCEDENCIA_FINAL END, L.ID_DESTINO_ABATE";

// The box's PROCEDENCIA (a destination key held as text) as a key.
const char* const procedenciaCaixa = "CAST(NULLIF(TRIM(LE.PROCEDENCIA), '') AS numeric)";

} // namespace

// Finds the carcass in two ways and joins them with UNION: directly by ID_CARCACA_PESAGEM, and
// through the quartering of ID_LOTE_ENTRADA. UNION drops identical rows, so a carcass found both
// ways with the same procedence appears once; with differing procedences it gives two rows, in no
// set order. The procedence is the first one filled in: the box's own, the side's, the slaughter
// lot's and, in the quartering half only, that of the product reception. A null BANDA is read as
// side A.
QString registroAbate()
{
    // %1 holds two expressions separated by a comma, so it fits only inside an argument list such
    // as COALESCE. Both fragments expect the aliases used here: R for the slaughter record, L for
    // the slaughter lot and LE for the box. A blank PROCEDENCIA becomes null and falls through to
    // the next source, while other text must be numeric for the CAST to work. LIMIT 1 keeps the
    // reception subquery to a single value when several tracked items share one reception item.
    // to_char keeps a leading blank for the sign, so sequence 57 becomes ' 0057'.
    return QStringLiteral(
               "SELECT /*PRG #5107*/ V.*,\n"
               "       to_char(V.SEQUENCIA_ABATE, '0000') AS LOTE_ETIQUETA,\n"
               "       CASE WHEN V.ID_DIA IS NULL THEN V.NUMERO_BRINCO ELSE D.NUMERO_DIA END AS DIA,\n"
               "       COALESCE(I.MESES_INICIO, 0) AS IDADE_MINIMA, COALESCE(I.MESES_FIM, 0) AS IDADE_MAXIMA\n"
               "  FROM (SELECT R.*, L.NUMERO_LOTE, L.SEQUENCIA,\n"
               "               COALESCE((SELECT %2 FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
               "                          WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA), %1) AS ID_DESTINO_PROCEDENCIA\n"
               "          FROM ZENTA_PEC.REGISTRO_ABATE R\n"
               "          LEFT JOIN ZENTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE\n"
               "         WHERE R.ID_CARCACA_PESAGEM = :ID_CARCACA_PESAGEM\n"
               "        UNION\n"
               "        SELECT R.*, L.NUMERO_LOTE, L.SEQUENCIA,\n"
               "               COALESCE(%2, %1,\n"
               "                        (SELECT RP.ID_DESTINO_ABATE\n"
               "                           FROM ZENTA_PCP.RECEPCAO_ITEM_RASTREADO RIR\n"
               "                           JOIN ZENTA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = RIR.ID_ITEM_RECEPCAO_PRODUTO\n"
               "                           JOIN ZENTA_VEN.RECEPCAO_PRODUTO RP ON RP.ID_RECEPCAO_PRODUTO = IRP.ID_RECEPCAO_PRODUTO\n"
               "                          WHERE IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
               "                            AND RP.ID_DESTINO_ABATE IS NOT NULL\n"
               "                          LIMIT 1)) AS ID_DESTINO_PROCEDENCIA\n"
               "          FROM ZENTA_PCP.QUARTEIO Q\n"
               "          JOIN ZENTA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
               "          LEFT JOIN ZENTA_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE\n"
               "          LEFT JOIN ZENTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA\n"
               "         WHERE Q.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA) V\n"
               "  LEFT JOIN ZENTA_PEC.IDADE I ON I.ID_IDADE = V.ID_IDADE\n"
               "  LEFT JOIN ZENTA_PEC.DIA D ON D.ID_DIA = V.ID_DIA")
        .arg(QLatin1String(procedenciaDaBanda), QLatin1String(procedenciaCaixa));
}

// Goes from the box number to its quarterings and their slaughter records. The inner joins give no
// row for a box without a quartering or for a quartering without a slaughter record, and a box
// with several quarterings gives several rows in no set order.
QString carcacaPorQuarteio()
{
    return QStringLiteral(
        "SELECT Q.ID_REGISTRO_ABATE, R.ID_CARCACA_PESAGEM\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA L\n"
        "  JOIN ZENTA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA\n"
        "  JOIN ZENTA_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
        " WHERE L.NUMERO_CAIXA = :NUMERO_CAIXA");
}

// The decision is taken by the database function; this text only passes the two keys, by position,
// lot first and order second, and names the result DESCLASSIFICA_LOTE for the caller to read.
QString desclassificaLote()
{
    return QStringLiteral(
        "SELECT zenta_pec.desclassifica_destino_abate(:ID_LOTE_ABATE, :ID_ORDEM_PRODUCAO) AS DESCLASSIFICA_LOTE");
}

// Returns one row for each rule that links the given procedence to a destination of the order,
// sorted by destination key. DESTINO_ABATE is joined twice, as D_P for the procedence and D_D for
// the destination. A destination with no rule for this procedence does not appear at all, so the
// caller must tell an absent row from one whose PERMITIR is 0.
QString procedenciasPermitidas()
{
    return QStringLiteral(
               "SELECT /*PRG #5107*/ D_P.SIGLA AS SIGLA_PROCEDENCIA, D_P.DESCRICAO AS DESCRICAO_PROCEDENCIA,\n"
               "       D_D.SIGLA AS SIGLA_DESTINO, D_D.DESCRICAO AS DESCRICAO_DESTINO,\n"
               "       DP.PERMITIR, DP.EXIGE_CLASSIFICACAO_CHILE, DP.ID_DESTINO_PROCEDENCIA, D_D.ID_DESTINO_ABATE\n"
               "  FROM ZENTA_PEC.DESTINO_ABATE_PROCEDENCIA DP\n"
               "  JOIN ZENTA_PEC.DESTINO_ABATE D_P ON D_P.ID_DESTINO_ABATE = DP.ID_DESTINO_PROCEDENCIA\n"
               "  JOIN ZENTA_PEC.DESTINO_ABATE D_D ON D_D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE\n"
               " WHERE DP.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_PROCEDENCIA\n"
               "   AND %1\n"
               " ORDER BY D_D.ID_DESTINO_ABATE")
        .arg(entreDestinosDaOrdem("DP.ID_DESTINO_ABATE"));
}

// Splits the allowed list at each semicolon and keeps the entry equal to the bind: with 'A;B;C'
// the bind 'B' gives one row and 'D' gives none. Entries are compared as they stand, blanks
// included. A rule with a null list gives no row, the same answer as a classification not on the
// list; DISTINCT folds repeated entries.
QString classificacaoChile()
{
    return QStringLiteral(
        "SELECT DISTINCT C.CLASSIFICACAO\n"
        "  FROM ZENTA_PEC.DESTINO_ABATE_PROCEDENCIA DP\n"
        "  CROSS JOIN LATERAL regexp_split_to_table(DP.CLASSIFICACOES_PERMITIDAS, ';') AS C(CLASSIFICACAO)\n"
        " WHERE DP.ID_DESTINO_PROCEDENCIA = :ID_DESTINO_PROCEDENCIA\n"
        "   AND DP.ID_DESTINO_ABATE = :ID_DESTINO_ABATE\n"
        "   AND DP.CLASSIFICACOES_PERMITIDAS IS NOT NULL\n"
        "   AND C.CLASSIFICACAO = :CLASSIFICACAO");
}

// Joins two sources by column position, under the names of the first SELECT. Reception rows have
// no chamber or chamber dates, put MATURACAO_SANITARIA under HORAS, and set MATURACAO to 1 when
// that value is filled in and to 0 otherwise. In the chamber half trunc drops the fraction of an
// hour, so 23.9 counts as 23. A new column must go into both halves at the same place. UNION ALL
// keeps repeated readings, and the rows come in no set order.
QString verificaPH()
{
    return QStringLiteral(
        "SELECT H.DATA_FECHAMENTO_CAMARA, H.DATA_ABERTURA_CAMARA, C.NUMERO_CAMARA || ' - ' || C.DESCRICAO AS CAMARA,\n"
        "       H.DATA_ABATE, I.RESULTADO_CLASSIFICACAO,\n"
        "       trunc(zenta.horas(zenta.diferenca_data_hora(H.DATA_ABERTURA_CAMARA, H.DATA_FECHAMENTO_CAMARA))::numeric) AS HORAS,\n"
        "       H.MATURACAO, I.VALOR_PH\n"
        "  FROM ZENTA_PEC.HISTORICO_ABERTURA_CAMARA H\n"
        "  JOIN ZENTA_PEC.HISTORICO_ABERTURA_CAMARA_ITEM I ON I.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA\n"
        "  JOIN ZENTA_MAT.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA\n"
        " WHERE I.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE\n"
        "UNION ALL\n"
        "SELECT NULL, NULL, NULL, R.DATA_ABATE, RA.RESULTADO_CLASSIFICACAO, R.MATURACAO_SANITARIA,\n"
        "       CASE WHEN R.MATURACAO_SANITARIA IS NULL THEN 0 ELSE 1 END, R.VALOR_PH\n"
        "  FROM ZENTA_PCP.QUARTEIO Q\n"
        "  JOIN ZENTA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA\n"
        "  JOIN ZENTA_PCP.RECEPCAO_ITEM_RASTREADO R ON R.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO\n"
        " WHERE Q.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE");
}

// Returns each disqualifying motive whose anomaly is in the carcass's history for the side asked:
// side A matches anomalies recorded as 'A' or 'AB', but not 'B'. EXISTS gives one row per motive
// however often the anomaly was recorded. No row means that nothing recorded disqualifies the
// side, and a null BANDA matches only 'AB' entries.
QString verificaDesclassificacao()
{
    return QStringLiteral(
               "SELECT /*PRG #5107*/ D.MOTIVO_DESCLASSIFICACAO, DA.SIGLA AS SIGLA_MERCADO\n"
               "  FROM ZENTA_PEC.DESTINO_ABATE_MOTIVO D\n"
               "  JOIN ZENTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE\n"
               " WHERE D.DESCLASSIFICA = 1\n"
               "   AND %1\n"
               "   AND EXISTS (SELECT 1 FROM ZENTA_PEC.HISTORICO_ANOMALIA H\n"
               "                WHERE H.ID_REGISTRO_ABATE = :ID_REGISTRO_ABATE\n"
               "                  AND H.ID_ANOMALIA = D.ID_ANOMALIA\n"
               "                  AND (H.BANDA = 'AB' OR H.BANDA = :BANDA))\n"
               " ORDER BY D.ID_DESTINO_ABATE, D.ID_DESTINO_ABATE_MOTIVO")
        .arg(entreDestinosDaOrdem("DA.ID_DESTINO_ABATE", true));
}

// Gives one row per domestic destination, lowest key first, so a caller that reads only the first
// row gets the same one each time. The two conditions that define a domestic destination also
// stand in verificaDestino and entreDestinosDaOrdem; change them together, or the checks will
// disagree on which destinations are domestic.
QString dataAbateMercadoInterno()
{
    return QStringLiteral(
        "SELECT D.DATA_ABATE FROM ZENTA_PEC.DESTINO_ABATE D\n"
        " WHERE D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D'\n"
        " ORDER BY D.ID_DESTINO_ABATE");
}

// Tests only that the quartering carries a slaughter record key, without joining that record as
// carcacaPorQuarteio does. Only the presence of a row matters, as several quarterings of one box
// give several rows.
QString caixaDeQuarteioComRegistro()
{
    return QStringLiteral(
        "SELECT 1 FROM ZENTA_PCP.QUARTEIO Q\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA\n"
        " WHERE Q.ID_REGISTRO_ABATE IS NOT NULL AND L.NUMERO_CAIXA = :NUMERO_CAIXA");
}

// The flag comes back as stored. An unknown line gives no row rather than a 0, so the caller has
// to handle an empty result as well as a null.
QString ativarValidacaoProcedencia()
{
    return QStringLiteral(
        "SELECT ATIVAR_VALIDACAO_PROCEDENCIA FROM ZENTA_PCP.LINHA_PRODUCAO WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO");
}

// The answer is whether a row exists. An order with no procedence listed gives no row for any
// destination, so this statement alone cannot tell such an order from one that lists others.
QString procedenciaDaOrdem()
{
    return QStringLiteral(
        "SELECT 1 FROM ZENTA_PCP.ORDEM_PRODUCAO_PROCEDENCIA\n"
        " WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE AND ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

// TRIM removes padding blanks, as siglasProcedenciasDaOrdem also does, so the two results can be
// compared or shown side by side.
QString siglaDestino()
{
    return QStringLiteral("SELECT TRIM(SIGLA) AS SIGLA FROM ZENTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :ID_DESTINO_ABATE");
}

// ORDER BY 1 sorts by the trimmed SIGLA, which keeps the list in the same order at each reading.
// An order that lists no procedence gives no rows.
QString siglasProcedenciasDaOrdem()
{
    return QStringLiteral(
        "SELECT TRIM(DA.SIGLA) AS SIGLA\n"
        "  FROM ZENTA_PCP.ORDEM_PRODUCAO_PROCEDENCIA PP\n"
        "  JOIN ZENTA_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = PP.ID_DESTINO_ABATE\n"
        " WHERE PP.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        " ORDER BY 1");
}

} // namespace consultas::destino
