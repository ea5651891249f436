/*
 * Runs the given statement with the box's key bound; a returned row means it exists.
 */
#include "production/retorno/CaixaTravada.h"

#include "db/Query.h"

namespace retorno {

bool caixaTravada(const QString& sql, double idLoteEntrada)
{
    db::Query q;
    q.setSql(sql);
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idLoteEntrada);
    q.open();
    return !q.eof();
}

} // namespace retorno
