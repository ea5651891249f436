/*
 * Turns one filled record into one row of the weighing log; the row's key comes from a database
 * sequence inside the INSERT, so the record has no field for it.
 */
#include "production/LogPesagemDesossa.h"

#include "db/Query.h"

void GravarLogPesagem(const RegistroLogPesagem& r)
{
    db::Query q;
    q.setSql(QStringLiteral(
        "INSERT /*PRG #5107*/ INTO ZENTA_PEC.PESAGEM_DESOSSA_LOG\n"
        "  (ID_PESAGEM_DESOSSA_LOG, ID_PESAGEM_DESOSSA, DATA, USERNAME, DESCRICAO, LIBERACAO, ID_ORDEM_PRODUCAO)\n"
        "VALUES (NEXTVAL('ZENTA_PEC.SQ_PESAGEM_DESOSSA_LOG'), :ID_PESAGEM_DESOSSA, :DATA, :USERNAME,\n"
        "        :DESCRICAO, :LIBERACAO, :ID_ORDEM_PRODUCAO)"));
    q.paramByName(QStringLiteral("ID_PESAGEM_DESOSSA")).setFloat(r.idPesagemDesossa);
    q.paramByName(QStringLiteral("DATA")).setDateTime(r.data);
    q.paramByName(QStringLiteral("USERNAME")).setString(r.username);
    // Cut before binding so that a longer description is shortened; a text of 250 characters or
    // fewer goes in whole.
    q.paramByName(QStringLiteral("DESCRICAO")).setString(r.descricao.left(250));
    q.paramByName(QStringLiteral("LIBERACAO")).setFloat(r.liberacao);
    q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(r.idOrdemProducao);
    q.execSql();
}
