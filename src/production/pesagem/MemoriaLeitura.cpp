/*
 * Keeps opened queries under their keys while a read is active, so a repeated lookup gets the same
 * rows back without asking the database. Results owned here sit in consultas_, while marcas_ notes
 * under which key a query owned elsewhere was last opened. The antecipa overloads queue work that
 * busca sends as one batch, filling both stores if it succeeds.
 */
#include "production/pesagem/MemoriaLeitura.h"

#include "common/Registro.h"
#include "db/Batch.h"
#include "db/Database.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"

#include <utility>

void MemoriaLeitura::esquece()
{
    // Callers share ownership of the results, so one still holding a query can go on reading it
    // after this.
    consultas_.clear();
    marcas_.clear();
    antecipadas_.clear();
}

std::shared_ptr<db::Query> MemoriaLeitura::abre(const QString& chave, const std::function<void(db::Query&)>& prepara)
{
    // A hit returns the same object, and first() moves its cursor for every holder: a caller
    // halfway through the rows must not ask for the same key again.
    if (ativa())
        if (const auto lida = consultas_.constFind(chave); lida != consultas_.cend()) {
            (*lida)->first();
            return *lida;
        }
    auto q = std::make_shared<db::Query>();
    prepara(*q);
    q->open();
    // Stored after open, so a statement that throws leaves no entry behind.
    if (ativa())
        consultas_.insert(chave, q);
    return q;
}

MemoriaLeitura::Consulta MemoriaLeitura::consultaDiaServidor()
{
    return {QStringLiteral("dataHoraServidor"), [](db::Query& q) { q.setSql(consultas::leitura::dataHoraServidor()); }};
}

QDate MemoriaLeitura::diaServidor()
{
    // Within an active read the day stays the one first fetched, even if midnight passes
    // meanwhile.
    return abre(consultaDiaServidor())->fieldByName(QStringLiteral("Data")).asDateTime().date();
}

void MemoriaLeitura::antecipa(const QString& chave, const std::function<void(db::Query&)>& prepara)
{
    if (!ativa() || consultas_.contains(chave))
        return;
    auto q = std::make_shared<db::Query>();
    prepara(*q);
    antecipadas_.push_back({chave, std::move(q), nullptr, {}, {}});
}

void MemoriaLeitura::antecipa(db::Query& membro, const QString& nome, const QString& chave,
                              const std::function<void(db::Query&)>& prepara)
{
    // The preparation is kept for busca rather than run now, so the member's current rows stay
    // readable until the batch is really built.
    if (ativa() && !aberta(nome, chave))
        antecipadas_.push_back({chave, nullptr, &membro, nome, prepara});
}

void MemoriaLeitura::busca()
{
    // The queue is emptied before the test below, so entries skipped now do not reappear in a
    // later busca.
    std::vector<Antecipada> lote = std::exchange(antecipadas_, {});
    // Inside a unit a failed statement would cut the unit: nothing is read ahead there.
    if (!ativa() || lote.empty() || db::Database::byName(QStringLiteral("Data_Base")).inTransaction())
        return;
    db::Batch batch;
    for (const Antecipada& a : lote) {
        if (a.membro) {
            a.membro->close();
            a.prepara(*a.membro);
        }
        batch.open(a.membro ? *a.membro : *a.consulta);
    }
    try {
        batch.run();
    } catch (const std::exception& erro) {
        // The read asks each again where it needs it, and says so there.
        qCDebug(lcProduction).noquote() << QStringLiteral("Leitura antecipada não feita: %1").arg(QString::fromUtf8(erro.what()));
        // Nothing is marked or stored, so aberta answers false for these keys unless they were
        // marked before.
        return;
    }
    for (const Antecipada& a : lote) {
        if (a.membro)
            marca(a.nome, a.chave);
        else
            consultas_.insert(a.chave, a.consulta);
    }
}

bool MemoriaLeitura::aberta(const QString& nome, const QString& chave) const
{
    if (!ativa())
        return false;
    // One key is held per name, as the member holds one result: after marking key 2 over key 1,
    // aberta with key 1 is false.
    const auto m = marcas_.constFind(nome);
    return m != marcas_.cend() && *m == chave;
}

void MemoriaLeitura::marca(const QString& nome, const QString& chave)
{
    if (ativa())
        marcas_.insert(nome, chave);
}
