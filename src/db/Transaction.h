#pragma once
// Statements run as one unit on a connection: rolled back unless committed,
// also when an exception leaves the scope. The unit owns the connection for
// its whole life (see Database::startTransaction); units do not nest.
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

    // Throws DbError when the server did not commit; the unit is over either way.
    void commit()
    {
        open_ = false;
        database_.commit();
    }

private:
    Database& database_;
    bool open_ = true;
};

} // namespace db
