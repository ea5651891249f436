/*
 * Builds the SQL text that records a weighing, runs its follow-up and reads an order's highest
 * weighing number.
 */
#include "production/pesagem/ConsultasGravacaoPesagem.h"

namespace consultas::gravacao {

QString principalGrava(const QStringList& parametros)
{
    QStringList argumentos;
    // The name is lowered only on the procedure's side: PESO gives "p_peso => :PESO", so values
    // must be bound under the spelling given in the list.
    for (const QString& nome : parametros)
        argumentos << QStringLiteral("  p_%1 => :%2").arg(nome.toLower(), nome);
    return QStringLiteral("CALL zenta_pec.pkg_pesagem_desossa__grava_pesagem(\n") + argumentos.join(QStringLiteral(",\n"))
           + QStringLiteral(")");
}

QString pesagemCapote()
{
    return QStringLiteral("CALL zenta_pec.pkg_pesagem_desossa__inserir_registro_capote(:p_id_pesagem_desossa)");
}

QString numeroPesagem()
{
    // MAX without GROUP BY returns one row even for an order without weighings; NUMERO is then
    // null.
    return QStringLiteral(
        "SELECT /*PRG #5107*/ MAX(NUMERO) AS NUMERO\n"
        "  FROM ZENTA_PEC.PESAGEM_DESOSSA\n"
        " WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO");
}

} // namespace consultas::gravacao
