#pragma once
// Statements run as one unit on a connection: rolled back unless committed,
// also when an exception leaves the scope.
#include "db/Database.h"

namespace db {

class Transaction {
public:
    explicit Transaction(const QString& databaseName = QStringLiteral("Data_Base"))
        : database_(Database::byName(databaseName))
    {
        database_.startTransaction();
    }
    ~Transaction()
    {
        if (open_) {
            try {
                database_.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        database_.commit();
        open_ = false;
    }

private:
    Database& database_;
    bool open_ = true;
};

} // namespace db
