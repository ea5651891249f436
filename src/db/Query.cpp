/*
 * Turns an SQL text with named parameters into one server statement, sends it over a shared
 * connection and hands out the rows as values. Parameters are bound by name first; the text is
 * then parsed, each value is converted to the form the server takes, and the statement goes out
 * alone, in a pipeline with others, or deferred inside a transaction. Whichever way a kept result
 * arrives, it is stored together with its column names, types and session date settings. Cells are
 * decoded from it on each read, so they stay readable only until the query is closed or run again.
 */
#include "db/Query.h"

#include "common/Textos.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/NamedParameters.h"

#include <libpq-fe.h>

namespace db {

namespace {

// PostgreSQL type oids used for binding and reading.
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kOid = 26,
    kFloat4 = 700, kFloat8 = 701, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700
};

// Float is declared as numeric rather than float8, so decimal digits are not rounded through a
// binary number.
Oid oidFor(ValueType t)
{
    switch (t) {
    case ValueType::Null: return 0; // untyped: the statement decides
    case ValueType::Integer: return kInt8;
    case ValueType::Float: return kNumeric;
    case ValueType::DateTime: return kTimestamp;
    case ValueType::Date: return kDate;
    case ValueType::Bytes: return kBytea;
    default: return kText;
    }
}

// The parameter's declared type picks the form, not the type of the value inside it. Nulls never
// get here: statement() skips them.
QByteArray bindText(const Param& p)
{
    const Value& v = p.value();
    switch (p.type()) {
    case ValueType::Integer: return QByteArray::number(v.asInteger());
    case ValueType::Float: {
        // A number keeps its own digits (a decimal read from the server, a whole number).
        const bool number = v.type() == ValueType::Float || v.type() == ValueType::Integer;
        return (number ? v.asString() : decimalText(v.asFloat())).toLatin1();
    }
    case ValueType::DateTime: return v.asDateTime().toString(QString::fromLatin1(kDateTimeFormat)).toLatin1();
    case ValueType::Date: return v.asDate().toString(Qt::ISODate).toLatin1();
    case ValueType::Bytes: return v.asBytes();
    default: return v.asString().toUtf8();
    }
}

// Expects results in text format and goes by the column's type oid; a type not listed comes back
// as its text.
Value decode(PGresult* r, int row, int col, Oid type, const SessionDates& session)
{
    if (PQgetisnull(r, row, col))
        return {};
    const char* raw = PQgetvalue(r, row, col);
    const int len = PQgetlength(r, row, col);
    switch (type) {
    case kInt2: case kInt4: case kInt8: case kOid: return Value(QByteArray(raw, len).toLongLong());
    case kFloat4: case kFloat8: return Value(QByteArray(raw, len).toDouble());
    case kNumeric: return Value::decimal(QString::fromLatin1(raw, len));
    case kBool: return Value(qint64(raw[0] == 't' ? 1 : 0));
    case kDate: case kTimestamp: return Value(parseSessionTimestamp(QByteArray(raw, len), session, false));
    case kTimestampTz: return Value(parseSessionTimestamp(QByteArray(raw, len), session, true));
    // libpq allocates the unescaped bytes, so they are copied before being given back with
    // PQfreemem.
    case kBytea: {
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(raw), &n);
        QByteArray out(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return Value(out);
    }
    default: return Value(QString::fromUtf8(raw, len));
    }
}

} // namespace

// A null value still counts as bound; statement() refuses only parameters that were never set.
void Param::setValue(const Value& v, ValueType type)
{
    type_ = type;
    value_ = v;
    bound_ = true;
}

Query::Query(const QString& databaseName) : databaseName_(databaseName) {}

Query::~Query() { close(); }

void Query::setSql(const QString& text)
{
    close();
    sql_ = text.split(u'\n');
}

// An unknown name creates an unbound entry here without an error. It matters only if the SQL text
// uses that name.
Param& Query::paramByName(const QString& name) { return params_[name.toLower()]; }

bool Query::hasParam(const QString& name) const
{
    return parseNamedParameters(text()).names.contains(name.toLower());
}

void Query::close()
{
    if (result_)
        PQclear(result_);
    result_ = nullptr;
    columns_.clear();
    columnTypes_.clear();
    row_ = 0;
}

void Query::open() { run(true); }
void Query::execSql() { run(false); }

// Raises on an unbound name before anything is sent. A name used twice, as in "a = :x or b = :X",
// gives one entry and one $1. The prepared key joins text and type oids, so the same text bound
// once as Integer and once as text is prepared separately.
Database::Statement Query::statement() const
{
    const ParsedStatement parsed = parseNamedParameters(text());
    const int n = int(parsed.names.size());
    Database::Statement s;
    s.text = parsed.text.toUtf8();
    s.types.resize(n);
    s.values.resize(n);
    s.nulls.resize(n);
    s.formats.resize(n);
    for (int i = 0; i < n; ++i) {
        const auto it = params_.constFind(parsed.names[i]);
        if (it == params_.constEnd() || !it->bound())
            raise(DbError(TextoBanco::tr("Parâmetro \"%1\" sem valor").arg(parsed.names[i])));
        s.types[i] = oidFor(it->type());
        // Bytes travel in binary format (1), matching the raw bytes from bindText(); the rest is
        // text (0).
        s.formats[i] = it->type() == ValueType::Bytes ? 1 : 0;
        s.nulls[i] = it->value().isNull();
        if (!s.nulls[i])
            s.values[i] = bindText(*it);
    }
    // By its text and its parameters' types: one preparation serves every
    // query object that runs the same statement in the session.
    if (prepared_)
        s.preparedKey = s.text + '\0' + QByteArray(reinterpret_cast<const char*>(s.types.data()), qsizetype(n * sizeof(Oid)));
    return s;
}

// The old result is closed first, so when binding raises, the query is left empty instead of
// showing earlier rows.
Database::Statement Query::statementFor(bool keepResult)
{
    close();
    Database::Statement s = statement();
    PGconn* conn = Database::byName(databaseName_).handle();
    // The callback keeps a pointer to this query, which must therefore outlive the sending of the
    // statement.
    s.receive = [this, keepResult, conn](PGresult* r) { take(r, keepResult, conn); };
    return s;
}

void Query::run(bool keepResult)
{
    Database& database = Database::byName(databaseName_);
    Database::Statement s = statementFor(keepResult);

    // Held until the result is taken, so no other thread's statement can come between sending and
    // reading.
    std::lock_guard lock(database.mutex());
    if (database.beforeStatement)
        database.beforeStatement(database);
    // Must precede the preparedName() lookup: a connection made again is a new session that has no
    // prepared statements.
    database.ensureUsable();
    // What waits to be sent goes first, in the same round trip; a statement
    // the session has not prepared yet is prepared in that round trip too.
    if (database.hasDeferred() || (!s.preparedKey.isEmpty() && database.preparedName(s.preparedKey).isEmpty())) {
        std::vector<Database::Statement> agora;
        agora.push_back(std::move(s));
        database.runTogether(agora);
        return;
    }
    const int n = int(s.types.size());
    // These pointers lead into s, which must stay unchanged until the server has answered.
    const auto [values, lengths] = s.arguments();
    PGresult* r = nullptr;
    if (!s.preparedKey.isEmpty()) {
        const auto executar = [&](const QByteArray& nome) {
            return PQexecPrepared(database.handle(), nome.constData(), n, values.data(), lengths.data(), s.formats.data(), 0);
        };
        r = executar(database.preparedName(s.preparedKey));
        // Gone from the session (the host discarded it): prepared again, once,
        // where no transaction of ours was cut by the failure.
        if (PQresultStatus(r) == PGRES_FATAL_ERROR && QByteArray(PQresultErrorField(r, PG_DIAG_SQLSTATE)) == "26000" &&
            PQtransactionStatus(database.handle()) == PQTRANS_IDLE) {
            PQclear(r);
            // Drops every name, not just this one; other statements are prepared again when they
            // next run.
            database.forgetPrepared();
            r = executar(database.prepare(s.preparedKey, s.text, n, s.types.data()));
        }
    } else {
        r = PQexecParams(database.handle(), s.text.constData(), n, s.types.data(), values.data(), lengths.data(),
                         s.formats.data(), 0);
    }
    // Clears the result itself when it throws, so take() only receives, and then owns, a
    // successful one.
    throwIfFailed(database.handle(), r);
    take(r, keepResult, database.handle());
}

void Query::execDeferred()
{
    Database& database = Database::byName(databaseName_);
    std::lock_guard lock(database.mutex());
    // Asked under the lock, which is recursive, so run() can take it again on this thread.
    if (!database.holdsTransaction()) {
        // No unit of ours to carry it: it runs now.
        run(false);
        return;
    }
    // Binding errors are raised here at once, while server errors surface with a later statement.
    // The values are copied, so the query may change or go away afterwards.
    Database::Statement s = statementFor(false);
    if (database.beforeStatement)
        database.beforeStatement(database);
    // Its answer is only checked, when the next statement's round trip brings it.
    s.receive = nullptr;
    database.defer(std::move(s));
    // The affected row count never comes back for a deferred statement; -1 marks it as unknown.
    rowsAffected_ = -1;
}

// Owns the result from here on: cleared at once, or kept until close(). A command that reports no
// row count gives an empty text, hence 0.
void Query::take(PGresult* r, bool keepResult, PGconn* conn)
{
    sessionDates_ = SessionDates::of(conn);
    rowsAffected_ = QByteArray(PQcmdTuples(r)).toInt();
    if (!keepResult) {
        PQclear(r);
        return;
    }
    result_ = r;
    const int cols = PQnfields(r);
    columnTypes_.resize(cols);
    columnTables_.resize(cols);
    for (int c = 0; c < cols; ++c) {
        const QString name = QString::fromUtf8(PQfname(r, c)).toLower();
        // With duplicate names the first column wins: for "select a.id, b.id", "id" finds column
        // 0, and the second is reached by index 1.
        if (!columns_.contains(name))
            columns_.insert(name, c);
        columnTypes_[c] = PQftype(r, c);
        columnTables_[c] = PQftable(r, c);
    }
}

bool Query::eof() const { return !result_ || row_ >= PQntuples(result_); }
int Query::recordCount() const { return result_ ? PQntuples(result_) : 0; }
int Query::fieldCount() const { return result_ ? PQnfields(result_) : 0; }

unsigned Query::fieldTypeOid(int column) const
{
    return column >= 0 && column < int(columnTypes_.size()) ? columnTypes_[column] : 0;
}

unsigned Query::fieldTableOid(int column) const
{
    return column >= 0 && column < int(columnTables_.size()) ? columnTables_[column] : 0;
}

bool Query::hasField(const QString& name) const { return columns_.contains(name.toLower()); }

// Keeps the server's spelling and any duplicates, so a position in the list is the column's index.
QStringList Query::fieldNames() const
{
    QStringList names;
    for (int c = 0; c < fieldCount(); ++c)
        names << QString::fromUtf8(PQfname(result_, c));
    return names;
}

// An unknown name raises, but a known one past the last row gives a null value.
Value Query::fieldByName(const QString& name) const
{
    const auto it = columns_.constFind(name.toLower());
    if (it == columns_.constEnd())
        raise(DbError(TextoBanco::tr("Campo \"%1\" não encontrado").arg(name)));
    return field(*it);
}

Value Query::field(int column) const
{
    if (eof())
        return {};
    return valueAt(row_, column);
}

// Positions out of range give a null value, which the caller cannot tell from a null stored in the
// database.
Value Query::valueAt(int row, int column) const
{
    if (!result_ || row < 0 || row >= PQntuples(result_) || column < 0 || column >= fieldCount())
        return {};
    return decode(result_, row, column, columnTypes_[column], sessionDates_);
}

} // namespace db
