/*
 * Builds the SQL text for the weighing list and its lookups; nothing is run here, so the caller
 * sets the named binds and opens the query. Most functions return a fixed literal. The orders list
 * and the single-table lookup are assembled from shared fragments, so both judge a production
 * table's situation by one rule. Those fragments rely on aliases the surrounding statement must
 * supply: T for the table, SIT for its situation, ORDP and LIN for order and line.
 */
#include "production/ConsultasPesagemDesossa.h"

namespace consultas {

// With VERSAO_CONTROLE_ESTOQUE at 2, lines whose FORMA_ENTRADA_PADRAO is 'M' drop out; a null
// entry form is read as a blank and stays. The left joins keep lines that have no return movement
// type or no label layout.
QString linhas()
{
    // ID_LINHA_PRODUCAO has to stay the first column, because ListaPesagemDesossa::abrirLinhas()
    // reads it by position 0 and not by name.
    return QStringLiteral(
        "SELECT L.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, L.DESCRICAO, L.CODIGO_ALMOXARIFADO_PRODUCAO,\n"
        "       L.ID_ENDERECO_ALMOXARIFADO, L.FORMA_ENTRADA_PADRAO, L.CODIGO_FABRICA,\n"
        "       L.UTILIZA_RETORNO_MATERIA_PRIMA, L.TP_MOV_ENTRADA_RETORNO_DES, TM.ESPECIE_RELACIONADA,\n"
        "       L.POSSUI_ETAPAS_PRODUCAO, L.LOCALIZA_OP_SAID_PROD_CODBARRA, L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA,\n"
        "       LE.DESCRICAO AS DESCRICAO_ETIQUETA, LE.ATIVO AS ETIQUETA_ATIVA,\n"
        "       L.GERA_MATERIA_PRIMA_PRODUTO, L.EXIBIR_QNTD_PROG_ENT_PROD, L.PERMITIR_SUBST_MP_ENT_PROD,\n"
        "       L.TIPO_PROCESSO, L.BLOQUEIA_MATERIA_PRIMA_VENCIDA\n"
        "  FROM ZENTA_PCP.LINHA_PRODUCAO L\n"
        "  LEFT JOIN ZENTA_MAT.TIPO_MOVIMENTACAO TM ON TM.CODIGO_TIPO_MOVIMENTACAO = L.TP_MOV_ENTRADA_RETORNO_DES\n"
        "  LEFT JOIN ZENTA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = L.ID_LAYOUT_ETQ_ENTRADA_DESOSSA\n"
        " WHERE L.ATIVA = 1\n"
        "   AND L.TIPO_PROCESSO IN ('D', 'T', 'I', 'M')\n"
        "   AND EXISTS (SELECT 1 FROM ZENTA_PCP.USUARIO_LINHA_PRODUCAO U\n"
        "                WHERE U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO AND U.USUARIO = TRIM(SESSION_USER))\n"
        "   AND ZENTA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1\n"
        "   AND (:VERSAO_CONTROLE_ESTOQUE <> 2 OR COALESCE(L.FORMA_ENTRADA_PADRAO, ' ') <> 'M')\n"
        " ORDER BY L.DESCRICAO");
}

// Several lines can qualify; the caller takes the first row, so the description that sorts first
// decides the default. The stock-version condition of linhas() is not repeated here, so the row
// found may be absent from that list.
QString linhaPadrao()
{
    return QStringLiteral(
        "SELECT L.ID_LINHA_PRODUCAO\n"
        "  FROM ZENTA_PCP.LINHA_PRODUCAO L\n"
        " WHERE L.TIPO_PROCESSO = 'D'\n"
        "   AND L.ATIVA = 1\n"
        "   AND L.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND ZENTA.PERMISSAO_EMPRESA(L.CODIGO_EMPRESA) = 1\n"
        "   AND EXISTS (SELECT 1 FROM ZENTA_PCP.USUARIO_LINHA_PRODUCAO U\n"
        "                WHERE U.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO AND U.USUARIO = TRIM(SESSION_USER))\n"
        " ORDER BY L.DESCRICAO");
}

// The two weighing modes leave here as display text under their own column names: 'A' becomes
// Automática, and any other code or a null becomes Manual. A reader of these columns must compare
// with the text, not with the stored code.
QString processosDaLinha()
{
    return QStringLiteral(
        "SELECT LP.ID_LINHA_PRODUCAO_PROCESSO, LP.ID_LINHA_PRODUCAO, LP.ID_PROCESSO,\n"
        "       P.DESCRICAO AS DESCRICAO_PROCESSO, LP.SEQUENCIA,\n"
        "       CASE WHEN LP.PESAGEM_ENTRADA = 'A' THEN 'Automática' ELSE 'Manual' END AS PESAGEM_ENTRADA,\n"
        "       CASE WHEN LP.PESAGEM_SAIDA = 'A' THEN 'Automática' ELSE 'Manual' END AS PESAGEM_SAIDA,\n"
        "       LP.AGRUPAR, LP.IMPRIMIR_ETIQUETA\n"
        "  FROM ZENTA_PCP.LINHA_PRODUCAO_PROCESSO LP\n"
        "  JOIN ZENTA_PCP.PROCESSO P ON P.ID_PROCESSO = LP.ID_PROCESSO\n"
        " WHERE LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        " ORDER BY LP.SEQUENCIA");
}

// A company without a parameter row yields no row at all, so readers test for the end of the
// result before taking a field.
QString parametrosEmpresa()
{
    return QStringLiteral(
        "SELECT /*PRG# 4814*/ P.CONTROLA_PRODUCAO_TERMINAL, P.RECLAS_PRODUTOS_ENTR_DESOSSA,\n"
        "       P.LOCALIZA_MATERIA_PRIMA_DESOSSA, P.UTILIZA_CONTROLE_PARADAS\n"
        "  FROM ZENTA_PCP.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// COALESCE covers only a null column; a company with no parameter row still gives an empty result,
// which the caller has to handle apart.
QString producaoPorLocal()
{
    return QStringLiteral(
        "SELECT COALESCE(P.PRODUCAO_POR_LOCAL, 0) PRODUCAO_POR_LOCAL FROM ZENTA_PCP.PARAMETROS P\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Locations are tied to a company through its parameter row, hence the join. The user name is
// compared without regard to case. When a user has several locations the lowest id comes first,
// and that is the one LocalProducaoUsuario() takes.
QString localProducaoUsuario()
{
    return QStringLiteral(
        "SELECT LU.ID_LOCAL_PRODUCAO\n"
        "  FROM ZENTA_PCP.LOCAL_PRODUCAO_USUARIO LU\n"
        "  JOIN ZENTA_PCP.PARAMETROS P ON P.ID_PARAMETROS = LU.ID_PARAMETROS\n"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND UPPER(LU.USUARIO) = UPPER(SESSION_USER)\n"
        " ORDER BY LU.ID_LOCAL_PRODUCAO");
}

// An expression, not a statement. 'Iniciada' with history 'A' or 'E' stays 'Iniciada'; with
// another code, such as 'S', it becomes 'Programada'. A null history makes NOT IN unknown, so the
// table's own situation is kept.
QString regraSituacaoTabelaPcp()
{
    return QStringLiteral("CASE WHEN SIT.D_SITUACAO_TABELA_PCP = 'Iniciada' AND SIT.SITUACAO_HISTORICO NOT IN ('A', 'E')\n"
                          "            THEN 'Programada' ELSE SIT.D_SITUACAO_TABELA_PCP END");
}

// The order of the branches matters. 'Programada' with history 'S' fails the first test and ends
// as 'Desativada', while 'Iniciada' with 'E' gives 'Ativa'. Only a null history reaches ELSE and
// shows the table's own situation.
QString regraSituacaoOp()
{
    return QStringLiteral(
        "CASE WHEN SIT.D_SITUACAO_TABELA_PCP = 'Programada' AND SIT.SITUACAO_HISTORICO NOT IN ('A', 'E', 'S') THEN 'Programada'\n"
        "            WHEN SIT.SITUACAO_HISTORICO IN ('A', 'E') THEN 'Ativa'\n"
        "            WHEN SIT.SITUACAO_HISTORICO NOT IN ('A', 'E') THEN 'Desativada'\n"
        "            ELSE SIT.D_SITUACAO_TABELA_PCP END");
}

// Starts with AND, so it must follow an existing WHERE condition. ID_PROCESSO 0 turns the step
// test off; with step 7 chosen, an order without a step counts as 0 and is hidden. The station
// test applies only when CONTROLA_PRODUCAO_TERMINAL is 1, and uses EXISTS so that an order
// assigned to several scales of one station is not repeated.
QString filtrosProcessoTerminal()
{
    return QStringLiteral(
        "   AND (LIN.TIPO_PROCESSO <> 'T' OR T.OPERACAO = 'R')\n"
        "   AND (:ID_PROCESSO = 0 OR COALESCE(ORDP.ID_PROCESSO, 0) = :ID_PROCESSO)\n"
        "   AND (:CONTROLA_PRODUCAO_TERMINAL <> 1\n"
        "        OR EXISTS (SELECT 1 FROM ZENTA_PCP.ORDEM_PRODUCAO_TERMINAL OPT\n"
        "                     JOIN ZENTA_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = OPT.ID_PARAMETRO_BALANCA\n"
        "                    WHERE OPT.ID_ORDEM_PRODUCAO = ORDP.ID_ORDEM_PRODUCAO\n"
        "                      AND PB.ESTACAO = :TERMINAL))\n");
}

namespace {
// The table's situation and history code, as the rules read them.
const char* situacaoDaTabela =
    "  CROSS JOIN LATERAL (SELECT\n"
    "         SUBSTR(ZENTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_TABELA_PCP(T.ID_TABELA_PCP), 1, 30)::varchar AS D_SITUACAO_TABELA_PCP,\n"
    "         SUBSTR(ZENTA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP__SITUACAO_HISTORICO(T.ID_TABELA_PCP), 1, 1)::varchar AS SITUACAO_HISTORICO) SIT\n";
} // namespace

// The inner select works out SITUACAO_OP and the outer one filters on it, since a WHERE cannot use
// an alias of its own select. PESADAS is a weight for orders in KG and a count of weighings
// otherwise, a null unit being taken as UN. Product codes of digits only sort by number, so 9
// comes before 10; other codes give null there, sort after them and are then ordered as text.
QString ordens()
{
    // The SQL comments inside the text end at their \n; without it the rest of the statement would
    // be commented out. All four markers are filled by one arg() call, so inserted text is not
    // searched for markers again.
    return QStringLiteral(
               "SELECT /*PRG #4814*/ OPS.*\n"
               "  FROM (\n"
               "SELECT ORDP.ID_ORDEM_PRODUCAO, ORDP.ID_PROCEDENCIA, ORDP.CODIGO_EMPRESA, ORDP.DATA, ORDP.DATA_ABATE,\n"
               "       ORDP.QUANTIDADE, ORDP.SITUACAO, ORDP.PLACA, ORDP.CODIGO_UNIDADE_MEDIDA,\n"
               "       ORDP.OBSERVACAO AS OBSERVACAO_ORDEM_PRODUCAO,\n"
               "       CASE WHEN COALESCE(ORDP.CODIGO_UNIDADE_MEDIDA, 'UN') = 'KG' THEN REND.PESO_PRODUZIDO ELSE REND.PESAGENS END AS PESADAS,\n"
               "       REND.RENDIMENTO, REND.PESO_ULTIMA_HORA AS KG_HORA,\n"
               "       :ID_LOCAL_PRODUCAO AS ID_LOCAL_PRODUCAO,\n"
               "       CASE WHEN PARM.PRODUCAO_POR_LOCAL = 1 THEN LOCP.ID_LOCAL_PRODUCAO || ' - ' || LOCP.DESCRICAO\n"
               "            ELSE PROC.DESCRICAO END AS DESCRICAO_LOCAL,\n"
               "       PROC.DESCRICAO AS DESCRICAO_PROCEDENCIA,\n"
               "       T.ID_TABELA_PCP, T.ID_FAMILIA, FAM.DESCRICAO AS DESC_FAMILIA, T.DESCRICAO AS DESCRICAO_TABELA_PCP,\n"
               "       T.ORIGEM, T.PRIORIDADE, T.OPERACAO, T.LOTE_ABATE_ETIQUETA,\n"
               "       SIT.D_SITUACAO_TABELA_PCP, SIT.SITUACAO_HISTORICO,\n"
               "       %1 AS SITUACAO_TABELA_PCP,\n"
               "       %2 AS SITUACAO_OP,\n"
               "       (SELECT COUNT(*) FROM ZENTA_PCP.ITEM_TABELA_PCP ITP\n"
               "         WHERE ITP.ID_TABELA_PCP = T.ID_TABELA_PCP AND ITP.ID_ORDEM_VENDA IS NOT NULL) AS OP_EXPORTACAO,\n"
               "       PROD.CODIGO_PRODUTO, PROD.DESCRICAO AS DESCRICAO_PRODUTO, PROD.FORMA_MOVIMENTACAO,\n"
               "       LOTE.NUMERO_LOTE, LOTE.DESCRICAO AS DESCRICAO_LOTE, LOTE.ID_PARAMETRO_LOTE,\n"
               "       NULL::varchar AS LOTE_ABATE,\n"
               "       T.ID_TABELA_PCP || ' - ' || T.DESCRICAO AS DESC_QUEBRA\n"
               "  FROM ZENTA_PCP.TABELA_PCP T\n"
               "  JOIN ZENTA_PCP.LINHA_PRODUCAO LIN ON LIN.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
               "  JOIN ZENTA_PCP.ORDEM_PRODUCAO ORDP ON ORDP.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
               "  LEFT JOIN ZENTA_PCP.PARAMETROS PARM ON PARM.CODIGO_EMPRESA = ORDP.CODIGO_EMPRESA\n"
               "  -- the location the list is bound to, not the order's own\n"
               "  LEFT JOIN ZENTA_PCP.LOCAL_PRODUCAO LOCP ON LOCP.ID_LOCAL_PRODUCAO = :ID_LOCAL_PRODUCAO\n"
               "  LEFT JOIN ZENTA_PCP.PROCEDENCIA PROC ON PROC.ID_PROCEDENCIA = ORDP.ID_PROCEDENCIA\n"
               "  LEFT JOIN ZENTA_PCP.FAMILIA FAM ON FAM.ID_FAMILIA = T.ID_FAMILIA\n"
               "  LEFT JOIN ZENTA_VEN.PRODUTO PROD ON PROD.SEQUENCIAL_PRODUTO = ORDP.SEQUENCIAL_PRODUTO\n"
               "  LEFT JOIN ZENTA_PCP.PARAMETRO_LOTE LOTE ON LOTE.ID_PARAMETRO_LOTE = ORDP.ID_PARAMETRO_LOTE\n"
               "%3"
               "  -- the realised quantity, yield and pace of the order's weighings of this\n"
               "  -- production location (or of none), read in one pass\n"
               "  CROSS JOIN LATERAL ZENTA_PEC.RENDIMENTO_ORDEM(ORDP.ID_ORDEM_PRODUCAO, :ID_LOCAL_PRODUCAO) REND\n"
               " WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
               "   AND T.DATA_PROGRAMACAO = :DATA_DESOSSA\n"
               "   AND COALESCE(ZENTA_PCP.PKG_LINHA_PRODUCAO__VISUALIZAOPTURNO(T.ID_TABELA_PCP, T.ID_LINHA_PRODUCAO, 'M'), 1) = 1\n"
               "%4"
               "       ) OPS\n"
               " WHERE (:FILTRA_SITUACAO <> 1 OR OPS.SITUACAO_OP IN (:PROGRAMADA, :ATIVA, :DESATIVADA))\n"
               " ORDER BY OPS.PRIORIDADE, OPS.ID_TABELA_PCP,\n"
               "          CASE WHEN OPS.CODIGO_PRODUTO ~ '^[0-9]+$' THEN OPS.CODIGO_PRODUTO::numeric END,\n"
               "          OPS.CODIGO_PRODUTO, OPS.ID_ORDEM_PRODUCAO")
        .arg(regraSituacaoTabelaPcp(), regraSituacaoOp(), QString::fromLatin1(situacaoDaTabela), filtrosProcessoTerminal());
}

// For statements built elsewhere: T must already stand in the FROM clause before this text. The
// lateral select has no FROM of its own and gives one row per table, so the join neither drops nor
// repeats rows.
QString juncaoSituacaoTabelaPcp() { return QString::fromLatin1(situacaoDaTabela); }

// Uses the same rule and join as the SITUACAO_TABELA_PCP column of ordens(), so the two agree for
// the same data. An unknown id gives no row.
QString situacaoTabelaPcp()
{
    // The join fragment is decoded as Latin-1, so it has to stay plain ASCII; accented text
    // belongs in a QStringLiteral.
    return QStringLiteral("SELECT %1 AS SITUACAO_TABELA_PCP\n"
                          "  FROM ZENTA_PCP.TABELA_PCP T\n"
                          "%2"
                          " WHERE T.ID_TABELA_PCP = :ID_TABELA_PCP")
        .arg(regraSituacaoTabelaPcp(), QString::fromLatin1(situacaoDaTabela));
}

} // namespace consultas
