/*
 * Builds the SQL texts for tares, containers, the weighings list, the running totals and the
 * change of an order's status. The caller runs them and fills the named binds; no state is kept.
 * Two texts are put together at run time, the others are fixed: parametroPCP inserts a column
 * name, and totais grows from the niveis table. For the totals, one common query, ORDENS, prepares
 * the figures of each order, nivel turns each entry of niveis into a one-row source over it, and
 * totais joins those sources side by side.
 */
#include "production/pesagem/ConsultasTarasTotais.h"

#include <QStringList>

namespace consultas::taras {

// These are the company-wide tares; taraProduto reads a TARA_GANCHEIRA kept per product. Neither
// statement decides which of the two applies, and null tares come back as null.
QString taraParametros()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA\n"
        "  FROM ZENTA_PCP.PARAMETROS\n"
        " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// A bind can stand for a value but not for a column name, so the name is joined into the text and
// only the company is bound.
QString parametroPCP(const QString& coluna)
{
    return QStringLiteral(" SELECT /*PRG #5107*/ ") + coluna
           + QStringLiteral(" FROM ZENTA_PCP.Parametros WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

QString taraProduto()
{
    return QStringLiteral(
        "Select /*PRG #5107*/ p.tara_gancheira, p.tara_balancim from zenta_ven.produto p\n"
        " where p.codigo_produto = :CODIGO_PRODUTO");
}

QString recipienteProduto()
{
    return QStringLiteral(
        "Select p.utiliza_recipiente_industrial , p.tara_vara from zenta_ven.produto p\n"
        " where p.codigo_produto = :CODIGO_PRODUTO");
}

QString recipientes()
{
    return QStringLiteral(
        "SELECT R.CODIGO, R.DESCRICAO, R.PESO, R.ID_RECIPIENTE_INDUSTRIAL\n"
        "  FROM ZENTA_PCP.RECIPIENTE_INDUSTRIAL R\n"
        " ORDER BY R.CODIGO");
}

// A weighing reaches its line through its order and that order's production table. Newest means
// the highest weighing key, not the latest DATA_MOVIMENTO. No row comes back when the product has
// not been weighed on the line since the day began, so the caller needs a default.
QString ultimoRecipiente()
{
    return QStringLiteral(
        "SELECT PD.ID_RECIPIENTE_INDUSTRIAL, PD.QTDE_VARA\n"
        "  FROM ZENTA_PEC.PESAGEM_DESOSSA PD\n"
        "  JOIN ZENTA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
        "  JOIN ZENTA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
        "  JOIN ZENTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
        " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO\n"
        "   AND T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        "   AND PD.DATA_MOVIMENTO >= date_trunc('day', zenta.sysdate())\n"
        " ORDER BY PD.ID_PESAGEM_DESOSSA DESC\n"
        " LIMIT 1");
}

// The product is an inner join; species, lot, typification and quality are LEFT JOINs, so a
// weighing without them still appears. The location must be bound as 0 to switch its filter off,
// because a null makes the condition unknown and returns nothing. Any entry form other than M, L
// or A, null included, is shown as 'Balança'.
QString pesagens()
{
    return QStringLiteral(
        "SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO AS DESCRICAO_PRODUTO, PD.SEQUENCIAL_PRODUTO,\n"
        "       E.DESCRICAO AS ESPECIE, PD.NUMERO, PD.PESO,\n"
        "       T.SIGLA, T.DESCRICAO AS TIPIFICACAO, Q.DESCRICAO AS QUALIDADE,\n"
        "       PD.ID_LOCAL_PRODUCAO, PD.ID_PESAGEM_DESOSSA, PD.ID_ORDEM_PRODUCAO, PD.ID_QUALIDADE_CARCACA,\n"
        "       PD.ID_TIPIFICACAO_GADO, PD.ID_ESPECIE_GADO, PD.USUARIO,\n"
        "       PD.ID_PARAMETRO_LOTE, L.NUMERO_LOTE, L.DESCRICAO AS DESCRICAO_LOTE, PD.DATA_MOVIMENTO,\n"
        "       PD.FORMA_ENTRADA,\n"
        "       CASE PD.FORMA_ENTRADA WHEN 'M' THEN 'Manual' WHEN 'L' THEN 'Leitor' WHEN 'A' THEN 'Leitor/Bal'\n"
        "            ELSE 'Balança' END AS DESCRICAO_FORMA_ENTRADA,\n"
        "       PD.ETIQUETA_RASTREABILIDADE, PD.ID_RECIPIENTE_INDUSTRIAL, PD.PESO_RECIPIENTE, PD.QTDE_VARA,\n"
        "       PD.TARA_TOTAL_VARA, PD.TARA_BALANCIM\n"
        "  FROM ZENTA_PEC.PESAGEM_DESOSSA PD\n"
        "  JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
        "  LEFT JOIN ZENTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = PD.ID_ESPECIE_GADO\n"
        "  LEFT JOIN ZENTA_PCP.PARAMETRO_LOTE L ON L.ID_PARAMETRO_LOTE = PD.ID_PARAMETRO_LOTE\n"
        "  LEFT JOIN ZENTA_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = PD.ID_TIPIFICACAO_GADO\n"
        "  LEFT JOIN ZENTA_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = PD.ID_QUALIDADE_CARCACA\n"
        " WHERE PD.ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO\n"
        "   AND (:ID_LOCAL_PRODUCAO = 0 OR PD.ID_LOCAL_PRODUCAO = :ID_LOCAL_PRODUCAO)\n"
        " ORDER BY PD.NUMERO DESC");
}

namespace {

// Every order the levels may count, with what it registered and what it is
// to produce. Unit null is read as 'UN'; the product's gross weight null as 1.
const char* const ordensTotais =
    "WITH ORDENS AS (\n"
    "SELECT O.ID_TABELA_PCP, T.ORIGEM, T.DATA_PROGRAMACAO, COALESCE(L.PERMITIR_SUBST_MP_ENT_PROD, 0) AS SUBSTITUI,\n"
    "       PR.CODIGO_PRODUTO, UPPER(O.CODIGO_UNIDADE_MEDIDA) AS UNIDADE, COALESCE(O.QUANTIDADE, 0) AS QUANTIDADE,\n"
    "       PES.QTDE AS QTDE_REGISTRADA, PES.PESO AS PESO_REGISTRADO,\n"
    "       ROUND(CASE WHEN COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN COALESCE(O.QUANTIDADE, 0)\n"
    "                  ELSE COALESCE(O.QUANTIDADE, 0) * COALESCE(PR.PESO_BRUTO, 1) END, 3) AS PESO_A_PRODUZIR,\n"
    "       ROUND(CASE WHEN COALESCE(O.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG'\n"
    "                  THEN COALESCE(O.QUANTIDADE, 0) / COALESCE(NULLIF(PR.PESO_BRUTO, 0), 1)\n"
    "                  ELSE COALESCE(O.QUANTIDADE, 0) END, 3) AS QTDE_A_PRODUZIR\n"
    "  FROM ZENTA_PCP.ORDEM_PRODUCAO O\n"
    "  JOIN ZENTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
    "  JOIN ZENTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
    "  LEFT JOIN ZENTA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO\n"
    " CROSS JOIN LATERAL (SELECT COUNT(P.ID_PESAGEM_DESOSSA) AS QTDE, COALESCE(SUM(P.PESO), 0) AS PESO\n"
    "                       FROM ZENTA_PEC.PESAGEM_DESOSSA P\n"
    "                      WHERE P.ID_ORDEM_PRODUCAO = O.ID_ORDEM_PRODUCAO) PES\n"
    // The tables first, through their keys and day; an OR across the join
    // would read every order of the plant.
    " WHERE T.ID_TABELA_PCP IN (SELECT C.ID_TABELA_PCP FROM ZENTA_PCP.TABELA_PCP C\n"
    "                            WHERE C.ID_TABELA_PCP = :ID_TABELA_PCP\n"
    "                               OR (C.DATA_PROGRAMACAO = :DATA_PRODUCAO AND C.ORIGEM = 'P'\n"
    "                                   AND COALESCE(:TIPO_LINHA, ' ') <> 'I')))\n";

// The differences between the levels, held as pieces of SQL that nivel pastes into one pattern.
// They may name only columns of ORDENS and binds of the statement.
struct Nivel {
    // Serves both as the alias of the level's source and as the ending of its result columns, so
    // renaming it changes what callers read; totais also names PRODUTO directly.
    const char* sufixo;
    const char* quantidade; // quantity to produce of one order
    const char* peso;       // weight to produce of one order
    // An SQL expression, not plain text, which is why a fixed unit carries its own quotes.
    const char* unidade;
    const char* filtro;
    // A whole GROUP BY clause with its leading blank, or empty for a single group.
    const char* agrupamento;
    const char* mantida;    // the partial row is kept when this sum is above 0
};

// Product level: an order of origin 'I' counts its raw QUANTIDADE as weight and no pieces. Where
// the line allows substitution, a principal product that is null, empty or '0' counts every
// product of the table; otherwise only the principal counts. Without substitution the weighed
// product itself must match. Grouping by unit makes the test on the sum apply to each unit
// separately.
const Nivel niveis[] = {
    {"OP", "QTDE_A_PRODUZIR", "PESO_A_PRODUZIR", "'PC'",
     "ID_TABELA_PCP = :ID_TABELA_PCP AND COALESCE(ORIGEM, ' ') <> 'I'", "", "QTDE_A_PRODUZIR"},
    {"PRODUTO", "CASE WHEN ORIGEM = 'I' THEN 0 ELSE QTDE_A_PRODUZIR END",
     "CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END", "UNIDADE",
     "ID_TABELA_PCP = :ID_TABELA_PCP\n"
     "   AND ((SUBSTITUI = 0 AND CODIGO_PRODUTO = :CODIGO_PRODUTO)\n"
     "        OR (SUBSTITUI = 1 AND (COALESCE(:CODIGO_PRODUTO_PRINCIPAL, '0') IN ('', '0')\n"
     "                               OR CODIGO_PRODUTO = :CODIGO_PRODUTO_PRINCIPAL)))",
     " GROUP BY UNIDADE", "CASE WHEN ORIGEM = 'I' THEN QUANTIDADE ELSE PESO_A_PRODUZIR END"},
    {"DIA", "QTDE_A_PRODUZIR", "PESO_A_PRODUZIR", "'PC'",
     "DATA_PROGRAMACAO = :DATA_PRODUCAO AND ORIGEM = 'P' AND COALESCE(:TIPO_LINHA, ' ') <> 'I'", "",
     "PESO_A_PRODUZIR"},
};

// One level: its partial rows summed into one.
QString nivel(const Nivel& n)
{
    // A group whose test sum is 0 or null is dropped whole, so its registered weighings leave the
    // totals too, not just its quantity to produce.
    const QString parcial =
        QStringLiteral("SELECT SUM(QTDE_REGISTRADA) AS QR, SUM(PESO_REGISTRADO) AS PR, SUM(%1) AS QP, SUM(%2) AS PP,\n"
                       "       MAX(%3) AS UN\n"
                       "  FROM ORDENS\n"
                       " WHERE %4\n"
                       "%5 HAVING SUM(%6) > 0")
            .arg(QLatin1String(n.quantidade), QLatin1String(n.peso), QLatin1String(n.unidade),
                 QLatin1String(n.filtro), QLatin1String(n.agrupamento), QLatin1String(n.mantida));
    // An aggregate without GROUP BY returns one row even when no partial row was kept, with zeros
    // and a null unit. totais depends on this, since an empty source in its CROSS JOIN would wipe
    // out the other levels as well.
    return QStringLiteral(
               "(SELECT COALESCE(SUM(QR), 0) AS QR, COALESCE(SUM(PR), 0) AS PR, COALESCE(SUM(QP), 0) AS QP,\n"
               "        COALESCE(SUM(PP), 0) AS PP, MAX(UN) AS UN\n"
               "   FROM (%1) PARCIAL) %2")
        .arg(parcial, QLatin1String(n.sufixo));
}

} // namespace

// Besides the binds of the levels this needs ID_ORDEM_PRODUCAO for the yield function. Worked
// example: an order of 100 KG with a gross weight of 20 has 5 pieces to produce; after two
// weighings totalling 38.5, 3 pieces and 61.5 of weight remain. An order of 100 UN of the same
// product has 2000 of weight to produce.
QString totais()
{
    QStringList colunas;
    QStringList fontes;
    for (const Nivel& n : niveis) {
        const QString s = QLatin1String(n.sufixo);
        // Remaining amounts are plain differences with no floor, so they go negative once more was
        // registered than planned.
        colunas << QStringLiteral("%1.QR AS QTDE_REGISTRADA_%1, %1.PR AS PESO_REGISTRADO_%1,\n"
                                  "       %1.QP AS QTDE_A_PRODUZIR_%1, %1.PP AS PESO_A_PRODUZIR_%1,\n"
                                  "       %1.QP - %1.QR AS QTDE_RESTANTE_%1, %1.PP - %1.PR AS PESO_RESTANTE_%1,\n"
                                  "       %1.UN AS UNIDADE_REGISTRADA_%1")
                       .arg(s);
        fontes << nivel(n);
    }
    // The ORDENS text must come first, as the sources in FROM read it by name. RESTANTES repeats
    // the product level's remaining weight. The yield function joins as one more source, so the
    // result has as many rows as it returns.
    return QLatin1String(ordensTotais) + QStringLiteral("SELECT /*PRG #5107*/ ") + colunas.join(QStringLiteral(",\n       "))
           + QStringLiteral(",\n       PRODUTO.PP - PRODUTO.PR AS RESTANTES,\n"
                            "       REND.RENDIMENTO AS RENDIMENTO_OP, REND.PESO_ULTIMA_HORA AS KG_HORA_OP\n  FROM ")
           + fontes.join(QStringLiteral("\n CROSS JOIN "))
           // the current order's yield and pace, by the list's own rule
           + QStringLiteral("\n CROSS JOIN ZENTA_PEC.RENDIMENTO_ORDEM(:ID_ORDEM_PRODUCAO) REND");
}

// Writes the new status whatever the present one is. An unknown order changes no row and raises no
// SQL error.
QString situacaoOrdem()
{
    return QStringLiteral(
        "UPDATE ZENTA_PCP.ORDEM_PRODUCAO SET SITUACAO = :SITUACAO\n"
        " WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

} // namespace consultas::taras
