#include "db/Value.h"

#include <cmath>

namespace db {

namespace {
constexpr auto kDateTimeFormat = "yyyy-MM-dd HH:mm:ss.zzz";
QDateTime parseDateTime(const QString& text)
{
    for (const char* fmt : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                            "dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDateTime dt = QDateTime::fromString(text.trimmed(), QString::fromLatin1(fmt));
        if (dt.isValid())
            return dt;
    }
    return {};
}
} // namespace

qint64 Value::asInteger() const
{
    switch (type()) {
    case ValueType::Integer: return std::get<qint64>(data_);
    case ValueType::Float: return qint64(std::llround(std::get<double>(data_)));
    case ValueType::Text: return qint64(std::llround(std::get<QString>(data_).trimmed().toDouble()));
    default: return 0;
    }
}

double Value::asFloat() const
{
    switch (type()) {
    case ValueType::Integer: return double(std::get<qint64>(data_));
    case ValueType::Float: return std::get<double>(data_);
    case ValueType::Text: return std::get<QString>(data_).trimmed().toDouble();
    default: return 0.0;
    }
}

QString Value::asString() const
{
    switch (type()) {
    case ValueType::Null: return {};
    case ValueType::Integer: return QString::number(std::get<qint64>(data_));
    case ValueType::Float: return QString::number(std::get<double>(data_), 'g', 15);
    case ValueType::Text: return std::get<QString>(data_);
    case ValueType::DateTime: return std::get<QDateTime>(data_).toString(QString::fromLatin1(kDateTimeFormat));
    case ValueType::Date: return std::get<QDate>(data_).toString(Qt::ISODate);
    case ValueType::Bytes: return QString::fromUtf8(std::get<QByteArray>(data_));
    }
    return {};
}

QDateTime Value::asDateTime() const
{
    switch (type()) {
    case ValueType::DateTime: return std::get<QDateTime>(data_);
    case ValueType::Date: return std::get<QDate>(data_).startOfDay();
    case ValueType::Text: return parseDateTime(std::get<QString>(data_));
    default: return {};
    }
}

QByteArray Value::asBytes() const
{
    if (type() == ValueType::Bytes)
        return std::get<QByteArray>(data_);
    return asString().toUtf8();
}

} // namespace db
