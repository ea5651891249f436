#pragma once
// Statements that do not depend on each other's results, sent together in
// one round trip: over a slow network a screen's lookups cost one wait
// instead of one each. Each query is left as if it had run alone.
#include <QString>
#include <utility>
#include <vector>

namespace db {

class Query;

class Batch {
public:
    explicit Batch(const QString& databaseName = QStringLiteral("Data_Base")) : databaseName_(databaseName) {}

    // Its rows are kept, as by Query::open.
    void open(Query& query) { queries_.emplace_back(&query, true); }
    // As Query::execSql.
    void exec(Query& query) { queries_.emplace_back(&query, false); }

    // Sends them all (with whatever the connection's transaction deferred)
    // and reads every answer. The first failure is thrown; the statements
    // after it did not run, and outside a transaction none of them did
    // (they run as one). The batch can run again.
    void run();

private:
    QString databaseName_;
    std::vector<std::pair<Query*, bool>> queries_;
};

} // namespace db
