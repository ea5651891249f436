#include "db/Batch.h"

#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace db {

void Batch::run()
{
    Database& database = Database::byName(databaseName_);
    const auto montar = [&] {
        std::vector<Database::Statement> statements;
        statements.reserve(queries_.size());
        for (auto& [query, keep] : queries_)
            statements.push_back(query->statementFor(keep));
        return statements;
    };
    std::vector<Database::Statement> statements = montar();
    bool preparada = false;
    for (const Database::Statement& s : statements)
        preparada = preparada || !s.preparedKey.isEmpty();

    std::lock_guard lock(database.mutex());
    if (database.beforeStatement)
        for (size_t i = 0; i < statements.size(); ++i)
            database.beforeStatement(database);
    database.ensureUsable();
    try {
        database.runTogether(statements);
    } catch (const DbError& e) {
        // A statement the host discarded from the session is prepared again,
        // once, where no transaction of ours was cut by the failure.
        if (e.sqlState() != QLatin1String("26000") || !preparada || database.inTransaction())
            throw;
        database.forgetPrepared();
        statements = montar();
        database.runTogether(statements);
    }
}

} // namespace db
