#include "production/pesagem/ConsultasUnidadePesagem.h"

namespace consultas::unidade {

QString travaOrdem() { return QStringLiteral("SELECT pg_advisory_xact_lock((:ID_ORDEM_PRODUCAO)::bigint)"); }

QString travaCaixa()
{
    // Waiting for another transaction that changed the row, FOR UPDATE reads
    // the row as that one left it.
    return QStringLiteral(
        "SELECT COALESCE(LE.CANCELADO, 0) + COALESCE(LE.EXPEDIDO, 0)\n"
        "       + CASE WHEN EXISTS (SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA P\n"
        "                            WHERE P.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA) THEN 1 ELSE 0 END AS FORA_DO_ESTOQUE\n"
        "  FROM ZENTA_PCP.LOTE_ENTRADA LE\n"
        " WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA\n"
        "   FOR UPDATE OF LE");
}

QString pesagemGravada()
{
    return QStringLiteral("SELECT 1 FROM ZENTA_PEC.PESAGEM_DESOSSA WHERE ID_PESAGEM_DESOSSA = :ID_PESAGEM_DESOSSA");
}

QString esperaTravasLimitada() { return QStringLiteral("SET LOCAL lock_timeout = '10s'"); }

} // namespace consultas::unidade
