#pragma once
// TEMPORARY stand-in for db::Batch until the db layer's pipeline is merged.
#if __has_include("db/Batch.h")
#include "db/Batch.h"
#else
#include "db/Query.h"
#include <utility>
#include <vector>
namespace db {
class Batch {
public:
    explicit Batch(const QString& = QStringLiteral("Data_Base")) {}
    void open(Query& q) { qs_.push_back({&q, true}); }
    void exec(Query& q) { qs_.push_back({&q, false}); }
    void run() { for (auto& [q, o] : qs_) o ? q->open() : q->execSql(); }
private:
    std::vector<std::pair<Query*, bool>> qs_;
};
}
#endif
