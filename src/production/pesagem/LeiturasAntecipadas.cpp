/*
 * Queues bound statements, opens them in one batch, then hands each result to a later request with
 * the same text and parameters. Calls go antecipa or antecipaPropria, then le, then abre or lida;
 * until le succeeds, lida finds nothing and abre opens the caller's query. Queries from antecipa
 * are owned here and die in descarta, while those given to antecipaPropria are bare pointers that
 * must outlive le.
 */
#include "production/pesagem/LeiturasAntecipadas.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "db/Batch.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/NamedParameters.h"

namespace {

// The same statement with every parameter bound alike.
bool mesmaLeitura(db::Query& lida, db::Query& pedida)
{
    if (lida.text() != pedida.text())
        return false;
    for (const QString& nome : db::parseNamedParameters(pedida.text()).names) {
        const db::Param& a = lida.paramByName(nome);
        const db::Param& b = pedida.paramByName(nome);
        // Bound state and type count as well as value, so the number 5 does not match the text
        // "5".
        if (a.bound() != b.bound() || a.type() != b.type() || !(a.value() == b.value()))
            return false;
    }
    return true;
}

} // namespace

db::Query& LeiturasAntecipadas::antecipa()
{
    // The query sits behind a pointer, so the returned reference stays good when the vector grows.
    leituras_.push_back({std::make_unique<db::Query>(), false});
    return *leituras_.back().query;
}

void LeiturasAntecipadas::antecipaPropria(db::Query& q) { proprias_.push_back(&q); }

void LeiturasAntecipadas::le()
{
    if (leituras_.empty() && proprias_.empty())
        return;
    // One batch serves one database, taken from the first statement, so the others must belong to
    // it too.
    const QString banco = leituras_.empty() ? proprias_.front()->databaseName() : leituras_.front().query->databaseName();
    try {
        db::Batch lote(banco);
        for (Leitura& l : leituras_)
            lote.open(*l.query);
        for (db::Query* q : proprias_)
            lote.open(*q);
        lote.run();
        lidas_ = true;
    } catch (const db::DbError& erro) {
        // Dropped before the rethrow, so a failure leaves nothing queued; banco is a copy and
        // still valid below.
        descarta();
        // A lost connection is said where it happened, once.
        if (db::Database::byName(banco).inTransaction() || erro.sqlState().startsWith(QStringLiteral("08")))
            throw;
        qCInfo(lcProduction).noquote() << "leitura antecipada:" << TextoExcecao(erro);
    }
}

db::Query* LeiturasAntecipadas::lida(db::Query& q)
{
    if (lidas_)
        for (Leitura& l : leituras_)
            if (!l.tomada && l.query->active() && mesmaLeitura(*l.query, q)) {
                // A statement queued twice can serve two requests; the third gets nullptr.
                l.tomada = true;
                l.query->first();
                return l.query.get();
            }
    return nullptr;
}

db::Query& LeiturasAntecipadas::abre(db::Query& q)
{
    // The rows may be in another object than q, so callers must read through the returned
    // reference.
    if (db::Query* antecipada = lida(q))
        return *antecipada;
    q.open();
    return q;
}

void LeiturasAntecipadas::descarta()
{
    leituras_.clear();
    proprias_.clear();
    lidas_ = false;
}
