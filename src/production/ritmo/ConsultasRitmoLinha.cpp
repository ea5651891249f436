/*
 * Builds the SQL that returns a line's quarter-hour weights and its stops as one result set. DIA
 * fixes the day's bounds and the server clock, PESOS sums the weighings into quarters, FAIXA
 * widens the day to hold those quarters, and the union tags each row 'P' or 'S'.
 */
#include "production/ritmo/ConsultasRitmoLinha.h"

namespace consultas {

// Quarters are counted from the day's midnight: a weighing at 10:07 goes to 10:00, one at 23:50
// the evening before to that date's 23:45. With no weighings the LEFT JOIN still yields the day
// itself, since LEAST and GREATEST skip nulls. The sort (type, product code, order, start) must
// keep an order's rows together, because the reader opens a new series whenever the order number
// changes.
QString ritmoLinha()
{
    // The chart spans the day, and beyond it wherever the day's orders were
    // weighed (a shift begun the evening before, or running past midnight);
    // the stops are those of that span.
    return QStringLiteral(
        "WITH DIA AS (SELECT CAST(:DIA AS timestamp) AS INICIO,\n"
        "                    CAST(:DIA AS timestamp) + INTERVAL '1 day' AS FIM,\n"
        "                    ZENTA.SYSDATE() AS AGORA),\n"
        "PESOS AS (\n"
        "SELECT ORDP.ID_ORDEM_PRODUCAO, PROD.CODIGO_PRODUTO, PROD.DESCRICAO AS DESCRICAO_PRODUTO,\n"
        "       DATE_BIN(INTERVAL '15 minutes', PD.DATA_MOVIMENTO, DIA.INICIO) AS INICIO,\n"
        "       SUM(COALESCE(PD.PESO, 0)) AS PESO\n"
        "  FROM DIA\n"
        "  JOIN ZENTA_PCP.TABELA_PCP T ON T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO AND T.DATA_PROGRAMACAO = DIA.INICIO\n"
        "  JOIN ZENTA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
        "  JOIN ZENTA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO\n"
        "  LEFT JOIN ZENTA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO\n"
        " WHERE COALESCE(PD.ID_LOCAL_PRODUCAO, :ID_LOCAL_PRODUCAO) = :ID_LOCAL_PRODUCAO\n"
        " GROUP BY ORDP.ID_ORDEM_PRODUCAO, PROD.CODIGO_PRODUTO, PROD.DESCRICAO, 4),\n"
        "FAIXA AS (\n"
        "SELECT LEAST(DIA.INICIO, MIN(P.INICIO)) AS INICIO,\n"
        "       GREATEST(DIA.FIM, MAX(P.INICIO) + INTERVAL '15 minutes') AS FIM, DIA.AGORA\n"
        "  FROM DIA LEFT JOIN PESOS P ON TRUE\n"
        " GROUP BY DIA.INICIO, DIA.FIM, DIA.AGORA)\n"
        "SELECT 'P' AS TIPO, ID_ORDEM_PRODUCAO, CODIGO_PRODUTO, DESCRICAO_PRODUTO, INICIO, NULL::timestamp AS FIM, PESO\n"
        "  FROM PESOS\n"
        "UNION ALL\n"
        "SELECT 'S', NULL, NULL, NULL,\n"
        "       GREATEST(C.DATA_HORA_INICIO, F.INICIO), LEAST(COALESCE(C.DATA_HORA_FINAL, F.AGORA), F.FIM), NULL\n"
        "  FROM FAIXA F\n"
        "  JOIN ZENTA_PCP.CONTROLE_PARADA_PRODUCAO C ON C.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        " WHERE C.DATA_HORA_INICIO < F.FIM\n"
        "   AND COALESCE(C.DATA_HORA_FINAL, F.AGORA) > F.INICIO\n"
        "   AND COALESCE(C.DATA_HORA_FINAL, F.AGORA) > C.DATA_HORA_INICIO\n"
        " ORDER BY 1, 3, 2, 5");
}

} // namespace consultas
