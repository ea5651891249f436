#include "production/pesagem/ConsultasOrdemLoteProduto.h"

#include "production/ConsultasPesagemDesossa.h"

#include <QStringList>

namespace consultas::ordem {

namespace {

// Each candidate set selects this same list, as UNION ALL requires, and it must hold every column
// that produtos picks from the union. The P prefix ties it to the alias used in candidato.
const QString colunasProduto = QStringLiteral(
    "P.FORMA_MOVIMENTACAO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO, P.TARA_CARRETILHA,\n"
    "       P.TARA_GANCHEIRA, P.APURACAO_QUANTIDADE_EXPEDIDA, P.TARA_BALANCIM");

// The started production tables of a line and day: the orders of table T.
QString ordensIniciadasDe(const QString& colunas, const QString& filtros, const QString& juncoes)
{
    // The pieces land at fixed places: juncoes must hold whole JOIN lines ending in a newline, and
    // filtros must start with AND because it follows the WHERE. The five-argument arg fills the
    // markers in one pass, so a percent sign inside a piece is not taken for a marker. The cast of
    // ORDP.DATA lets an order stamped 14:30 match its day. OFFSET 0 keeps PostgreSQL from merging
    // the inner query into the outer one.
    return QStringLiteral(
               "SELECT OPS.* FROM (\n"
               "SELECT %1,\n"
               "       %2 AS SITUACAO_TABELA_PCP\n"
               "  FROM ZENTA_PCP.TABELA_PCP T\n"
               "  JOIN ZENTA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
               "  LEFT JOIN ZENTA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO\n"
               "%3"
               "%4"
               " WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
               "   AND ORDP.DATA::date = :DATA_DESOSSA\n"
               "%5"
               // The situation is worked out only for the day's orders, not
               // for every table the line ever had.
               "        OFFSET 0) OPS\n"
               " WHERE OPS.SITUACAO_TABELA_PCP = 'Iniciada'\n"
               " ORDER BY OPS.ID_ORDEM_PRODUCAO")
        .arg(colunas, regraSituacaoTabelaPcp(), juncoes, juncaoSituacaoTabelaPcp(), filtros);
}

// One candidate set: the product columns of the products P that satisfy the condition.
QString candidato(const QString& condicao)
{
    return QStringLiteral("SELECT %1\n  FROM ZENTA_VEN.PRODUTO P\n WHERE %2").arg(colunasProduto, condicao);
}

} // namespace

// Format 'f' with 0 decimals writes plain digits, so 1200000 gives "1200000" and not "1.2e+06". A
// null key becomes NULL, and since no comparison with NULL is true, an equality built on it
// matches no row.
QString literal(const db::Value& numero)
{
    return numero.isNull() ? QStringLiteral("NULL") : QString::number(numero.asFloat(), 'f', 0);
}

// The CASE falls back to the table's description because || with a null operand would make the
// whole text null. Table 812 with product 1010 "Alcatra" reads "OP: 812 -  Produto: 1010 -
// Alcatra", cut at 200 characters. The SIT columns rely on the alias that juncaoSituacaoTabelaPcp
// brings into the template.
QString ordensIniciadas()
{
    return ordensIniciadasDe(
        QStringLiteral(
            "SUBSTR('OP: ' || T.ID_TABELA_PCP || ' - ' ||\n"
            "              CASE WHEN ORDP.SEQUENCIAL_PRODUTO IS NULL OR PROD.DESCRICAO IS NULL THEN T.DESCRICAO\n"
            "                   ELSE ' Produto: ' || PROD.CODIGO_PRODUTO || ' - ' || PROD.DESCRICAO END, 1, 200) AS DESCRICAO_OP,\n"
            "       T.ID_TABELA_PCP, ORDP.SEQUENCIAL_PRODUTO, ORDP.ID_ORDEM_PRODUCAO,\n"
            "       SIT.D_SITUACAO_TABELA_PCP, SIT.SITUACAO_HISTORICO,\n"
            "       PROD.CODIGO_PRODUTO, ORDP.ID_RECEPCAO_PRODUTO, ORDP.CODIGO_UNIDADE_MEDIDA, PROD.FORMA_MOVIMENTACAO,\n"
            "       ORDP.IGNORA_LEITURA_ETIQUETA, ORDP.ID_RECEPCAO_ITEM_RASTREADO"),
        filtrosProcessoTerminal(),
        QStringLiteral("  JOIN ZENTA_PCP.LINHA_PRODUCAO LIN ON LIN.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"));
}

// The added filter on ORDP.SEQUENCIAL_PRODUTO also leaves out orders without a product. A product
// with a null description makes DESCRICAO_OP null.
QString ordensDaMateriaPrima()
{
    return ordensIniciadasDe(
        QStringLiteral(
            "'O.P: ' || T.ID_TABELA_PCP || ' - ' || T.DESCRICAO || ', Matéria-Prima: ' || PROD.DESCRICAO AS DESCRICAO_OP,\n"
            "       T.ID_TABELA_PCP, ORDP.ID_ORDEM_PRODUCAO, PROD.CODIGO_PRODUTO"),
        QStringLiteral("   AND ORDP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO\n"), QString());
}

// The conditions are all written first, and the settings below then pick which of them become
// candidate sets. A product may satisfy several sets and so appear more than once in the union;
// the DISTINCT in produtos removes the repeats.
QString candidatosProduto(const FiltroProdutos& f)
{
    const QString T = literal(f.idTabelaPcp);
    const QString S = literal(f.sequencialProduto);
    const QString F = literal(f.idFamilia);
    const QString ordenado = QStringLiteral(
        "P.SEQUENCIAL_PRODUTO IN (SELECT O.SEQUENCIAL_PRODUTO FROM ZENTA_PCP.ORDEM_PRODUCAO O WHERE O.ID_TABELA_PCP = %1)").arg(T);
    const QString daOrdem = QStringLiteral(
        "P.SEQUENCIAL_PRODUTO IN (SELECT O.SEQUENCIAL_PRODUTO FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
        "                          WHERE O.ID_TABELA_PCP = %1 AND O.SEQUENCIAL_PRODUTO = %2)").arg(T, S);
    const QString daFamilia = QStringLiteral(
        "P.CODIGO_MATERIAL IN (SELECT FMP.CODIGO_MATERIAL FROM ZENTA_PCP.FAMILIA_MATERIA_PRIMA FMP WHERE FMP.ID_FAMILIA = %1)").arg(F);
    // Takes a product made of exactly one component when that component is ordered in the table.
    // With a second COMPOSICAO row the count is 2 and the product drops out.
    const QString composicao = QStringLiteral(
        "P.ROMANEIO_COMPOSICAO = 0\n"
        "   AND (SELECT COUNT(*) FROM ZENTA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) = 1\n"
        "   AND EXISTS (SELECT 1 FROM ZENTA_VEN.COMPOSICAO C\n"
        "                 JOIN ZENTA_PCP.ORDEM_PRODUCAO O ON O.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_FILHO\n"
        "                WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND O.ID_TABELA_PCP = %1)").arg(T);
    // Starts from the technical sheet items whose material is that of the order's product, keeps
    // those with ALTERACAO_PRODUCAO = 1, and takes the materials registered as their substitutes.
    // Both uses of %1 receive the same table key.
    const QString substituto = QStringLiteral(
        "P.CODIGO_MATERIAL IN (SELECT SUB.CODIGO_MATERIAL\n"
        "                        FROM ZENTA_PCP.ITEM_TABELA_PCP ITP\n"
        "                        JOIN ZENTA_PCP.FICHA_TECNICA_ITEM FTI ON FTI.ID_FICHA_TECNICA = ITP.ID_FICHA_TECNICA\n"
        "                        JOIN ZENTA_PCP.FICHA_TECNICA_ITEM_SUB SUB ON SUB.ID_FICHA_TECNICA_ITEM = FTI.ID_FICHA_TECNICA_ITEM\n"
        "                       WHERE ITP.ID_TABELA_PCP = %1\n"
        "                         AND FTI.ALTERACAO_PRODUCAO = 1\n"
        "                         AND FTI.CODIGO_MATERIAL IN (SELECT PO.CODIGO_MATERIAL\n"
        "                                                       FROM ZENTA_VEN.PRODUTO PO\n"
        "                                                       JOIN ZENTA_PCP.ORDEM_PRODUCAO O ON O.SEQUENCIAL_PRODUTO = PO.SEQUENCIAL_PRODUTO\n"
        "                                                      WHERE O.ID_TABELA_PCP = %1 AND O.SEQUENCIAL_PRODUTO = %2))").arg(T, S);
    // Joins without parentheses, which holds because none of the conditions has an OR at its top
    // level. A condition that had one would need its own parentheses.
    const auto e = [](const QString& a, const QString& b) { return a + QStringLiteral("\n   AND ") + b; };

    // The raw-material requirement counts only under stock control version 1; under any other
    // version the flag is ignored.
    const bool exigeMateriaPrima = f.versaoControleEstoque == 1 && f.exigeMateriaPrimaOP == 1;
    QStringList conjuntos;
    // Version 2 takes the products ordered in the table and looks at neither the yield setting nor
    // the substitution flag.
    if (f.versaoControleEstoque == 2) {
        conjuntos << candidato(ordenado);
        if (f.reclassificaProdutos == 1)
            conjuntos << candidato(composicao);
    } else if (f.utilizaRendimento == 1 && !f.idFamilia.isNull()) {
        // With the requirement on, the family is narrowed to the current order's product;
        // otherwise the whole family qualifies. For version 1, family 7, yield, requirement and
        // reclassification at 1 and substitution at 0, the result is two sets: the order's product
        // within family 7, and the compositions.
        conjuntos << candidato(exigeMateriaPrima ? e(daFamilia, daOrdem) : daFamilia);
        if (f.reclassificaProdutos == 1)
            conjuntos << candidato(composicao);
        if (exigeMateriaPrima && f.permiteSubstituto == 1)
            conjuntos << candidato(substituto);
    } else if (exigeMateriaPrima) {
        conjuntos << candidato(daOrdem);
        if (f.reclassificaProdutos == 1)
            conjuntos << candidato(composicao);
        if (f.permiteSubstituto == 1)
            conjuntos << candidato(e(substituto, daFamilia));
    }
    // Joining an empty list gives an empty string. That happens, for example, with version 1 when
    // both the yield and requirement settings are 0.
    return conjuntos.join(QStringLiteral("\nUNION ALL\n"));
}

// The condition that is true for each row lets candidato be reused, so the result has the same
// columns as a candidate set and fits into produtos.
QString todosProdutos() { return candidato(QStringLiteral("1 = 1")); }

QString produtos(const QString& candidatos, bool FiltroPesquisa)
{
    // DISTINCT works on the chosen list alone, so in the search two products with equal code and
    // description become one line. The quoted aliases keep their capitals and accents as column
    // titles.
    const QString lista = FiltroPesquisa
        ? QStringLiteral("CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" ")
        : QStringLiteral("FORMA_MOVIMENTACAO, SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO, TARA_CARRETILHA, TARA_GANCHEIRA,\n"
                         "       APURACAO_QUANTIDADE_EXPEDIDA, TARA_BALANCIM");
    return QStringLiteral("SELECT DISTINCT ") + lista + QStringLiteral(" FROM(\n") + candidatos + QStringLiteral("\n) TMP");
}

QString pesoMedioProduto()
{
    return QStringLiteral("SELECT P.PESO_BRUTO FROM ZENTA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :PRODUTO");
}

QString descricaoProduto(const db::Value& idFamilia)
{
    QString sql = QStringLiteral(
        "Select /*PRG #5107*/ p.sequencial_produto, p.descricao, p.codigo_produto, p.apuracao_quantidade_expedida\n"
        "  from zenta_ven.produto p\n"
        " where p.codigo_produto = :CODIGO_PRODUTO");
    // The restriction is left out for a null family; writing it with NULL would instead find no
    // product at all.
    if (!idFamilia.isNull())
        sql += QStringLiteral(
                   "\n   and p.codigo_material in (select fmp.codigo_material from zenta_pcp.familia_materia_prima fmp\n"
                   "                              where fmp.id_familia = %1)")
                   .arg(literal(idFamilia));
    return sql;
}

// The ordering puts the oldest key first, so a caller reading one row gets the order with the
// lowest ID_ORDEM_PRODUCAO.
QString formaEntradaOrdem()
{
    return QStringLiteral(
        "SELECT O.IGNORA_PESAGEM_CONFERENCIA, O.IGNORA_LEITURA_ETIQUETA\n"
        "  FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
        "  JOIN ZENTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
        " WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP\n"
        "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        " ORDER BY O.ID_ORDEM_PRODUCAO");
}

namespace {
// A lot number is a number: "05001" is lot 5001 and "5002.0" lot 5002. A
// stored number that is no number matches nothing.
const char* const numeroLoteIgual =
    "   and case when trim(p.numero_lote) ~ '^[0-9]+([.][0-9]*)?$' then trim(p.numero_lote)::numeric end\n"
    "       = :NUMERO_LOTE\n";
} // namespace

// The CASE in numeroLoteIgual checks the pattern before the cast, so a stored "A12" gives null
// instead of a conversion error that would end the whole query. The fragment starts with "and" and
// ends in a newline, so it must follow an existing WHERE condition.
QString loteDaEmpresa()
{
    return QStringLiteral("select /*PRG #5107*/ p.id_parametro_lote, p.descricao\n"
                          "  from zenta_pcp.parametro_lote p\n"
                          " where p.codigo_empresa = :CODIGO_EMPRESA\n") +
           QLatin1String(numeroLoteIgual) + QStringLiteral(" order by p.id_parametro_lote");
}

// EXISTS only tests the link to the family, so a lot linked twice still comes back once, which a
// join would not ensure.
QString loteDaFamilia()
{
    return QStringLiteral(
        "select /*PRG #5107*/ p.id_parametro_lote\n"
        "  from zenta_pcp.parametro_lote p\n"
        " where p.codigo_empresa = :CODIGO_EMPRESA\n") + QLatin1String(numeroLoteIgual) + QStringLiteral(
        "   and exists (select 1 from zenta_pcp.familia_lote fl\n"
        "                where fl.id_parametro_lote = p.id_parametro_lote and fl.id_familia = :ID_FAMILIA)\n"
        " order by p.id_parametro_lote");
}

// The two nullable keys behave differently: a null species is written as NULL and finds no lot,
// while a null family drops its condition and leaves the lots unrestricted by family. The user is
// the database login of the session, compared without regard to case.
QString lotesPesquisa(const db::Value& codigoEmpresa, const db::Value& idEspecie, const db::Value& idFamilia)
{
    QString sql = QStringLiteral(
                      "select /*PRG #5107*/ p.numero_lote \"Número Lote\", p.descricao \"Descrição\",\n"
                      "       p.codigo_empresa \"Empresa\", p.origem \"Origem\", p.operacao \"Operação\"\n"
                      "  from zenta_pcp.parametro_lote p\n"
                      " where p.codigo_empresa = %1\n"
                      "   and exists (select 1 from zenta_pcp.parametro_lote_usuario u\n"
                      "                where u.id_parametro_lote = p.id_parametro_lote\n"
                      "                  and upper(u.usuario) = upper(session_user))\n"
                      "   and exists (select 1 from zenta_pcp.parametro_lote_especie e\n"
                      "                where e.id_parametro_lote = p.id_parametro_lote and e.id_especie_gado = %2)")
                      .arg(literal(codigoEmpresa), literal(idEspecie));
    if (!idFamilia.isNull())
        sql += QStringLiteral(
                   "\n   and exists (select 1 from zenta_pcp.familia_lote fl\n"
                   "                where fl.id_parametro_lote = p.id_parametro_lote and fl.id_familia = %1)")
                   .arg(literal(idFamilia));
    return sql;
}

} // namespace consultas::ordem
