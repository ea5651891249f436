/*
 * Builds the SQL text the weighing screen reads when it opens; nothing is executed here and no
 * state is kept. The caller prepares each text and fills its named binds. Where a statement
 * filters by operator, the name is compared with LIKE in upper case, so the USUARIO bind has to
 * come from padraoUsuario, whose escapes work together with the clause ClausulaEscapeLike appends.
 */
#include "production/pesagem/ConsultasCicloTela.h"

#include "common/ClausulasSql.h"

namespace consultas::ciclo {

QString funcionario()
{
    return QStringLiteral(
        "SELECT /*PRG #5107*/ F.PERMITE_PESAGEM_DESOSSA_MANUAL, F.PESAGEM_DESOSSA_MANUAL,\n"
        "       F.PERMITIR_PESAGEM_DESOSSA_AUT, F.PESAGEM_DESOSSA_LEITOR\n"
        "  FROM ZENTA_RH.FUNCIONARIO F\n"
        " WHERE UPPER(F.USERNAME) LIKE UPPER(:USUARIO)") + ClausulaEscapeLike();
}

QString parametrosProducao()
{
    return QStringLiteral("SELECT P.* FROM ZENTA_PCP.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// The left join keeps the company's row when no returns warehouse is set; its name and DEVOLUCAO
// are then null.
QString parametrosVendas()
{
    return QStringLiteral(
        "SELECT V.ALMOXARIFADO_DEVOLUCAO, A.DESCRICAO AS NOME_ALMOXARIFADO_DEVOLUCAO, A.DEVOLUCAO\n"
        "  FROM ZENTA_VEN.PARAMETROS V\n"
        "  LEFT JOIN ZENTA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = V.ALMOXARIFADO_DEVOLUCAO\n"
        " WHERE V.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Starts from the company, so SIF arrives even when no label-number row exists; the N columns are
// null in that case.
QString parametrosNumeroEtiqueta()
{
    return QStringLiteral(
        "SELECT /*PRG#7794*/ N.*, E.SIF\n"
        "  FROM ZENTA_FIS.EMPRESA E\n"
        "  LEFT JOIN ZENTA_PCP.PARAMETRO_NUMERO_ETIQUETA N ON N.CODIGO_EMPRESA = E.CODIGO_EMPRESA\n"
        " WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

QString enderecosAlmoxarifado()
{
    return QStringLiteral(
        "SELECT E.ID_ENDERECO_ALMOXARIFADO, E.BUSCA, E.DESCRICAO\n"
        "  FROM ZENTA_MAT.ENDERECO_ALMOXARIFADO E\n"
        " WHERE E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO\n"
        " ORDER BY E.BUSCA");
}

// EXISTS lists a species once however many lots allow it. One and the same lot must match company,
// user, species and family; the family is waived when UTILIZA_RENDIMENTO is 0 or ORIGEM is 'T'.
// The text is split because the escape clause must directly follow its LIKE pattern.
QString especies()
{
    return QStringLiteral(
        "SELECT E.ID_ESPECIE_GADO, E.DESCRICAO\n"
        "  FROM ZENTA_PEC.ESPECIE_GADO E\n"
        " WHERE EXISTS (SELECT 1\n"
        "                 FROM ZENTA_PCP.PARAMETRO_LOTE PL\n"
        "                 JOIN ZENTA_PCP.PARAMETRO_LOTE_USUARIO PU ON PU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
        "                 JOIN ZENTA_PCP.PARAMETRO_LOTE_ESPECIE PE ON PE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE\n"
        "                WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "                  AND UPPER(PU.USUARIO) LIKE UPPER(:USUARIO)")
        + ClausulaEscapeLike() + QStringLiteral("\n"
        "                  AND PE.ID_ESPECIE_GADO = E.ID_ESPECIE_GADO\n"
        "                  AND (EXISTS (SELECT 1 FROM ZENTA_PCP.FAMILIA_LOTE FL\n"
        "                                WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :FAMILIA)\n"
        "                       OR :UTILIZA_RENDIMENTO = 0 OR :ORIGEM = 'T'))\n"
        " ORDER BY E.ID_ESPECIE_GADO");
}

QString tipificacoes()
{
    return QStringLiteral(
        "SELECT T.ID_TIPIFICACAO_GADO, T.DESCRICAO, T.DESCONTO, T.SIGLA\n"
        "  FROM ZENTA_PEC.TIPIFICACAO_GADO T\n"
        " ORDER BY T.ID_TIPIFICACAO_GADO");
}

QString qualidades()
{
    return QStringLiteral(
        "SELECT Q.ID_QUALIDADE_CARCACA, Q.DESCRICAO\n"
        "  FROM ZENTA_PEC.QUALIDADE_CARCACA Q\n"
        " ORDER BY Q.ID_QUALIDADE_CARCACA");
}

// Without escaping, the underscore in a user such as OP_1 would be a wildcard and also match OPA1.
QString padraoUsuario(const QString& usuario) { return EscapaLike(usuario.trimmed()); }

} // namespace consultas::ciclo
