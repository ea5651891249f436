/*
 * Builds the SQL of the weighing report without running it. The detailed and the summed version
 * share one column list, one source and one sort order, so their groups match. The totals then
 * narrow or widen by the binds they take: species and product, species alone, or the whole order.
 * The yield figures come from database functions.
 */
#include "production/ConsultasPesagemDesossaImpressao.h"

namespace consultas::impressao {

namespace {

// The order's header columns and the groups of its weighings (PESD), with
// the quality only under the break.
const char* const colunasGrupos =
    "O.ID_ORDEM_PRODUCAO, O.ID_PROCEDENCIA, O.CODIGO_EMPRESA, O.QUANTIDADE, O.PLACA, O.NUMERO_CERTIFICADO,\n"
    "       P.CODIGO_PRODUTO, P.DESCRICAO AS DESCRICAO_PRODUTO, PR.DESCRICAO AS DESCRICAO_PROCEDENCIA,\n"
    "       E.DESCRICAO AS DESCRICAO_ESPECIE_GADO,\n"
    "       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN PESD.ID_QUALIDADE_CARCACA ELSE 0 END AS ID_QUALIDADE_CARCACA,\n"
    "       CASE WHEN :QUEBRA_QUALIDADE = 1 THEN Q.DESCRICAO ELSE '' END AS DESCRICAO_QUALIDADE_CARCACA,\n"
    "       PESD.ID_ESPECIE_GADO, PESD.SEQUENCIAL_PRODUTO, :DATA_DESOSSA::date AS DATA";

// Product and provenance are inner joins, so a weighing lacking either is left out, while one
// without quality or species stays. The product is the weighing's own, which may differ from the
// order's. The casts to date ignore any time of day.
const char* const origem =
    "  FROM ZENTA_PEC.PESAGEM_DESOSSA PESD\n"
    "  JOIN ZENTA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PESD.ID_ORDEM_PRODUCAO\n"
    "  JOIN ZENTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PESD.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZENTA_PCP.PROCEDENCIA PR ON PR.ID_PROCEDENCIA = O.ID_PROCEDENCIA\n"
    "  LEFT JOIN ZENTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = PESD.ID_QUALIDADE_CARCACA\n"
    "  LEFT JOIN ZENTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = PESD.ID_ESPECIE_GADO\n"
    " WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND O.DATA::date = :DATA_DESOSSA::date\n"
    "   AND PESD.ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n";

// Each description is followed by its id, so two species or qualities with the same description do
// not interleave. With SELECT DISTINCT, PostgreSQL accepts only sort columns that are also
// selected, so a new one must be added to colunasGrupos too.
const char* const ordem =
    " ORDER BY DESCRICAO_ESPECIE_GADO, ID_ESPECIE_GADO, CODIGO_PRODUTO, DESCRICAO_QUALIDADE_CARCACA, ID_QUALIDADE_CARCACA";

// The weighings of the row's order, species and product.
const char* const daEspecieProduto =
    " WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
    "   AND ID_ESPECIE_GADO IS NOT DISTINCT FROM :ID_ESPECIE_GADO\n"
    "   AND SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO";

} // namespace

// DISTINCT folds the weighings into groups. For 40 weighings of one species and product in two
// qualities, the break gives two rows; without it quality is 0 and '' throughout, leaving one.
QString relatorio()
{
    return QStringLiteral("SELECT DISTINCT /*PRG# 5108*/ %1\n%2%3").arg(QLatin1String(colunasGrupos), QLatin1String(origem),
                                                                      QLatin1String(ordem));
}

// The positions 1 to 15 are the columns of colunasGrupos in order; a column added or removed there
// means renumbering here. TOTAL_PECAS counts only weighings whose PESO is not null.
QString relatorioSintetico()
{
    return QStringLiteral("SELECT /*PRG# 5108*/ %1, O.SEQUENCIAL_PRODUTO AS SEQUENCIAL_PRODUTO_ORDEM,\n"
                          "       COUNT(PESD.PESO) AS TOTAL_PECAS, SUM(PESD.PESO) AS TOTAL_PESO\n%2"
                          " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, O.SEQUENCIAL_PRODUTO\n%3")
        .arg(QLatin1String(colunasGrupos), QLatin1String(origem), QLatin1String(ordem));
}

// Quality 0 is the value relatorio() returns without the break, so a row's own id can be bound
// directly.
QString peso()
{
    return QStringLiteral("SELECT PESO FROM ZENTA_PEC.PESAGEM_DESOSSA\n%1\n"
                          "   AND ((:ID_QUALIDADE_CARCACA <> 0 AND ID_QUALIDADE_CARCACA = :ID_QUALIDADE_CARCACA)\n"
                          "        OR (:ID_QUALIDADE_CARCACA = 0 AND ID_QUALIDADE_CARCACA IS NOT NULL))\n"
                          " ORDER BY NUMERO")
        .arg(QLatin1String(daEspecieProduto));
}

// A missing tare counts as 0 but its piece still divides: tares totalling 7.6 over 3 pieces give
// 2.533. With no weighings the sum is null, and so is the average.
QString somaProduto()
{
    return QStringLiteral("SELECT SUM(PESO) AS PESO, COUNT(*) AS PECAS,\n"
                          "       ROUND(SUM(COALESCE(TARA_GANCHEIRA, 0) + COALESCE(TARA_CARRETILHA, 0)\n"
                          "                 + COALESCE(TARA_BALANCIM, 0)) / COUNT(*), 3) AS TARA_MEDIA\n"
                          "  FROM ZENTA_PEC.PESAGEM_DESOSSA\n%1")
        .arg(QLatin1String(daEspecieProduto));
}

// IS NOT DISTINCT FROM lets a null species match weighings without one, which a plain equals sign
// would miss.
QString somaEspecie()
{
    return QStringLiteral("SELECT SUM(PESO) AS PESO, COUNT(*) AS PECAS FROM ZENTA_PEC.PESAGEM_DESOSSA\n"
                          " WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO\n"
                          "   AND ID_ESPECIE_GADO IS NOT DISTINCT FROM :ID_ESPECIE_GADO");
}

// An order without weighings still gives one row, with a null PESO and PECAS 0.
QString somaTotal()
{
    return QStringLiteral("SELECT SUM(PESO) AS PESO, COUNT(*) AS PECAS FROM ZENTA_PEC.PESAGEM_DESOSSA\n"
                          " WHERE ID_ORDEM_PRODUCAO = :ORDEM_PRODUCAO");
}

// No ORDER BY is given, so rows arrive as the function delivers them.
QString rendimentoMateriaPrima()
{
    return QStringLiteral("SELECT NUMERO_LOTE, CLASSE, CAIXAS, PESO_CONSUMIDO, PESO_PRODUZIDO, RENDIMENTO\n"
                          "  FROM ZENTA_PEC.RENDIMENTO_MATERIA_PRIMA(:ORDEM_PRODUCAO)");
}

// Unlike the call in ordens(), no production location is passed.
QString rendimentoOrdem()
{
    return QStringLiteral("SELECT PESO_PRODUZIDO, PESO_CONSUMIDO, CAIXAS_CONSUMIDAS, RENDIMENTO\n"
                          "  FROM ZENTA_PEC.RENDIMENTO_ORDEM(:ORDEM_PRODUCAO)");
}

} // namespace consultas::impressao
