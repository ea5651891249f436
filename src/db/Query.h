#pragma once
// A statement with named parameters on a connection found by database name.
// open() keeps the rows for reading; execSql() runs without a result set.
#include "db/Database.h"
#include "db/SessionDates.h"
#include "db/Value.h"

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

typedef struct pg_result PGresult;

namespace db {

class Database;

// A parameter's value and the type it is sent with. A null without a
// declared type is sent untyped, so the server takes the type the statement
// gives it (a numeric column, a key of any type).
class Param {
public:
    void clear(ValueType type = ValueType::Null) { type_ = type; value_ = Value(); bound_ = true; }
    void setValue(const Value& v, ValueType type);
    void setValue(const Value& v) { setValue(v, v.type()); }
    void setInteger(qint64 v) { setValue(Value(v), ValueType::Integer); }
    void setFloat(double v) { setValue(Value(v), ValueType::Float); }
    void setString(const QString& v) { setValue(Value(v), ValueType::Text); }
    void setDateTime(const QDateTime& v) { setValue(v.isValid() ? Value(v) : Value(), ValueType::DateTime); }
    void setDate(const QDate& v) { setValue(v.isValid() ? Value(v) : Value(), ValueType::Date); }
    void setBytes(const QByteArray& v) { setValue(Value(v), ValueType::Bytes); }

    ValueType type() const { return type_; }
    const Value& value() const { return value_; }
    bool bound() const { return bound_; }

private:
    ValueType type_ = ValueType::Null;
    Value value_;
    bool bound_ = false;
};

class Query {
public:
    explicit Query(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    const QString& databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& name) { databaseName_ = name; }

    // The statement, one line per entry, as the original query components kept it.
    QStringList& sql() { return sql_; }
    void setSql(const QString& text);
    void addLine(const QString& line) { sql_.append(line); }
    QString text() const { return sql_.join(u'\n'); }

    // The named parameter; names match without regard to case.
    Param& paramByName(const QString& name);
    bool hasParam(const QString& name) const;
    void clearParams() { params_.clear(); }

    // Prepared once per session of the connection and executed by name from
    // then on: for a statement run again and again (a screen's totals after
    // each weighing), whose planning would cost more than running it.
    void setPrepared(bool prepared) { prepared_ = prepared; }

    void open();
    void execSql();
    // Inside a transaction of this thread, the statement (one without rows)
    // is not sent on its own: it goes with the connection's next statement
    // (a query, a batch or the COMMIT), in the same round trip, and its
    // failure is thrown by that statement, so the unit fails whole.
    // rowsAffected() is -1 then. Outside a transaction it runs at once. For
    // writes whose row count and failure nobody inspects on their own.
    void execDeferred();
    void close();
    bool active() const { return result_ != nullptr; }

    bool eof() const;
    void next() { ++row_; }
    void first() { row_ = 0; }
    void moveTo(int row) { row_ = row; }
    int recNo() const { return row_; }
    int recordCount() const;
    int rowsAffected() const { return rowsAffected_; }
    bool isEmpty() const { return recordCount() == 0; }

    bool hasField(const QString& name) const;
    QStringList fieldNames() const;
    int fieldCount() const;
    // The PostgreSQL type oid of a result column (0 without a result).
    unsigned fieldTypeOid(int column) const;
    // The oid of the table a result column is read from as it is stored; 0
    // for a computed column (an expression, a literal, a cast).
    unsigned fieldTableOid(int column) const;
    Value fieldByName(const QString& name) const;
    Value field(int column) const;
    Value valueAt(int row, int column) const;

    // The statement with its parameters bound, as a batch sends it; its
    // result comes back into this query. Throws when a parameter has no value.
    Database::Statement statementFor(bool keepResult);

private:
    Database::Statement statement() const;
    void run(bool keepResult);
    void take(PGresult* r, bool keepResult, PGconn* conn);

    QString databaseName_;
    QStringList sql_;
    QHash<QString, Param> params_;
    PGresult* result_ = nullptr;
    QHash<QString, int> columns_;
    std::vector<unsigned> columnTypes_;
    std::vector<unsigned> columnTables_;
    SessionDates sessionDates_;
    int row_ = 0;
    int rowsAffected_ = 0;
    bool prepared_ = false;
};

} // namespace db
