#pragma once
// A database value as the module's code reads and binds it: null or one of
// integer, floating-point, text, date-time, date or binary.
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <variant>

namespace db {

// The text form in which date-times are bound and read as text.
inline constexpr char kDateTimeFormat[] = "yyyy-MM-dd HH:mm:ss.zzz";

enum class ValueType { Null, Integer, Float, Text, DateTime, Date, Bytes };

class Value {
public:
    Value() = default;
    Value(int v) : data_(qint64(v)) {}
    Value(qint64 v) : data_(v) {}
    Value(double v) : data_(v) {}
    Value(const QString& v) : data_(v) {}
    Value(const char* v) : data_(QString::fromUtf8(v)) {}
    Value(const QDateTime& v) : data_(v) {}
    Value(const QDate& v) : data_(v) {}
    Value(const QByteArray& v) : data_(v) {}

    // A number as the server wrote it (numeric columns). It reads as a
    // floating-point number, but its text and its integer keep every digit:
    // codes longer than a double holds read back whole.
    static Value decimal(const QString& digits);

    ValueType type() const { return ValueType(data_.index()); }
    bool isNull() const { return type() == ValueType::Null; }

    // Conversions follow the usual field accessors: a null reads as 0, "" or
    // an invalid date; text is parsed when it holds a number or a date.
    qint64 asInteger() const;
    double asFloat() const;
    QString asString() const;
    QDateTime asDateTime() const;
    QDate asDate() const { return asDateTime().date(); }
    QByteArray asBytes() const;
    bool operator==(const Value& other) const { return data_ == other.data_; }

private:
    std::variant<std::monostate, qint64, double, QString, QDateTime, QDate, QByteArray> data_;
    QString digits_; // the server's digits of a decimal, trailing fractional zeros removed
};

// A floating-point number as text for the database and for people: at most
// 15 significant digits (what a double holds for certain, so 0.1 + 0.2 is
// 0.3), never in exponent form; a whole number keeps every digit.
QString decimalText(double v);

// A date and time as a wall clock shows it (a timestamp without time zone).
// It is local time, except that a time the local clock skipped (the start of
// daylight saving) keeps its date and time at the offset in force just
// before, instead of becoming invalid or moving.
QDateTime wallClock(const QDate& date, const QTime& time);

} // namespace db
