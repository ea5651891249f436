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

QString verificaDestino()
{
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

} // namespace consultas::destino
