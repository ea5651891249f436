/*
 * Builds the SQL text for checking and reading traceability labels and hook racks. Each function
 * takes no arguments and returns a fixed statement whose values come in through named
 * placeholders, so nothing is run or kept here. Two of them answer by whether a row comes back at
 * all; the others return columns for the caller to judge.
 */
#include "production/pesagem/ConsultasEtiquetasGancheira.h"

namespace consultas::gancheira {

// A code outside the six makes the CASE null, and null = 1 is not true, so "C1" finds no row, just
// as an unset flag does. Lower case works: "b2" tests R.B2.
QString verificaRegistroAbate()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ 1 FROM ZENTA_PEC.REGISTRO_ABATE R\n"
        " WHERE R.ID_REGISTRO_ABATE = :id_registro_abate\n"
        "   AND CASE upper(:campo) WHEN 'A1' THEN R.A1 WHEN 'A2' THEN R.A2 WHEN 'A3' THEN R.A3\n"
        "                          WHEN 'B1' THEN R.B1 WHEN 'B2' THEN R.B2 WHEN 'B3' THEN R.B3 END = 1");
}

// The inner joins drop a component whose material has no family, and a null reference fails the <>
// test, so neither is reported as a mismatch.
QString verificaComposicao()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ C.SEQUENCIAL_PRODUTO, F.REFERENCIA_RASTREABILIDADE\n"
        "  FROM ZENTA_VEN.PRODUTO P\n"
        "  JOIN ZENTA_VEN.COMPOSICAO_RASTREABILIDADE CR ON CR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
        "  JOIN ZENTA_VEN.PRODUTO C ON C.SEQUENCIAL_PRODUTO = CR.SEQUENCIAL_PRODUTO_COMPONENTE\n"
        "  JOIN ZENTA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = C.CODIGO_MATERIAL\n"
        "  JOIN ZENTA_PCP.FAMILIA_MATERIA_PRIMA FMP ON FMP.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  JOIN ZENTA_PCP.FAMILIA F ON F.ID_FAMILIA = FMP.ID_FAMILIA\n"
        " WHERE P.CODIGO_PRODUTO = :codigo_produto\n"
        "   AND F.REFERENCIA_RASTREABILIDADE <> :referencia");
}

// The LEFT JOIN keeps a record that has no age band; its limits then read 0 and 0.
QString registroAbateEtiqueta()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ R.ID_CARCACA_PESAGEM, R.ID_ENDERECO_ALMOXARIFADO, R.DATA_ABATE,\n"
        "       R.ID_ESPECIE_GADO AS ID_ESPECIE, R.ID_TIPIFICACAO_GADO AS ID_TIPIFICACAO,\n"
        "       R.ID_QUALIDADE_CARCACA AS ID_QUALIDADE,\n"
        "       COALESCE(R.RESULTADO_CLASSIFICACAO, 'AA') AS RESULTADO_CLASSIFICACAO,\n"
        "       COALESCE(I.MESES_INICIO, 0) AS IDADE_MINIMA, COALESCE(I.MESES_FIM, 0) AS IDADE_MAXIMA\n"
        "  FROM ZENTA_PEC.REGISTRO_ABATE R\n"
        "  LEFT JOIN ZENTA_PEC.IDADE I ON I.ID_IDADE = R.ID_IDADE\n"
        " WHERE R.ID_REGISTRO_ABATE = :id_registro_abate");
}

// A dismantled rack is returned too, so a row alone does not mean the rack is still assembled.
QString verificaGancheira()
{
    return QStringLiteral(
        "SELECT G.ID_GANCHEIRA, G.DATA_DESMONTAGEM, G.USUARIO_DESMONTAGEM\n"
        "  FROM ZENTA_PCP.GANCHEIRA G\n"
        " WHERE G.ID_GANCHEIRA = :ID_GANCHEIRA");
}

QString caixaDaGancheiraPesada()
{
    return QStringLiteral(
        "SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA PD\n"
        "  JOIN ZENTA_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA\n"
        " WHERE L.ID_GANCHEIRA = :ID_GANCHEIRA AND L.NUMERO_CAIXA = :NUMERO_CAIXA\n"
        " LIMIT 1");
}

} // namespace consultas::gancheira
