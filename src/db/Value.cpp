/*
 * Converts database values between their stored type and the type a caller asks for. Each accessor
 * switches on type(), which is the index of the variant's alternative, so the enum and the variant
 * must keep the same order. A decimal is stored as a double plus the server's digits, and the text
 * and integer accessors prefer those digits. Dates without a zone, whether parsed from text or
 * widened from a plain date, go through wallClock().
 */
#include "db/Value.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

namespace db {

namespace {


// Date and time texts the module writes or people type.
QDateTime parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    static const QRegularExpression separator(QStringLiteral("[ T]"));
    const qsizetype split = t.indexOf(separator);
    const QString datePart = split < 0 ? t : t.left(split);
    const QString timePart = split < 0 ? QString() : t.mid(split + 1);
    for (const char* dateFormat : {"yyyy-MM-dd", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(datePart, QString::fromLatin1(dateFormat));
        if (!date.isValid())
            continue;
        // A date alone, or one with nothing after the separator, means midnight. A time that fits
        // none of the formats below makes the whole text invalid instead of falling back to
        // midnight.
        if (timePart.isEmpty())
            return wallClock(date, QTime(0, 0));
        for (const char* timeFormat : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
            const QTime time = QTime::fromString(timePart, QString::fromLatin1(timeFormat));
            if (time.isValid())
                return wallClock(date, time);
        }
    }
    return {};
}

// "1.5e-07" -> "0.00000015", "1.23e+17" -> "123000000000000000".
QString withoutExponent(const QString& text)
{
    // Text without an exponent, including "inf" and "nan", passes through unchanged.
    const qsizetype e = text.indexOf(u'e');
    if (e < 0)
        return text;
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(u'-');
    if (negative)
        mantissa.remove(0, 1);
    // The point's place is measured before the point is removed. For "1.5e-07" it is 1, so the new
    // place is 1 - 7 = -6: six zeros go in front of "15" and the result starts with "0.".
    qsizetype point = mantissa.indexOf(u'.');
    if (point < 0)
        point = mantissa.size();
    QString digits = mantissa.remove(u'.');
    qsizetype newPoint = point + exponent;
    if (newPoint <= 0) {
        digits.prepend(QString(-newPoint, u'0'));
        newPoint = 0;
    } else if (newPoint > digits.size()) {
        digits.append(QString(newPoint - digits.size(), u'0'));
    }
    QString out = newPoint == 0 ? QStringLiteral("0") : digits.left(newPoint);
    QString fraction = digits.mid(newPoint);
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        out += u'.' + fraction;
    return negative ? u'-' + out : out;
}

} // namespace

// The limit of 9.2e18 stays below 2^63 (about 9.223e18), so the cast to qint64 cannot overflow.
// Negative zero comes out as "0" on this path.
QString decimalText(double v)
{
    // Whole numbers are exact in a double up to 2^53 and beyond: keys and codes keep every digit.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 9.2e18)
        return QString::number(qint64(v));
    return withoutExponent(QString::number(v, 'g', 15));
}

QDateTime wallClock(const QDate& date, const QTime& time)
{
    const QDateTime local(date, time);
    if (local.isValid() || !date.isValid() || !time.isValid())
        return local;
    // The wanted time is read as UTC and moved back a day only to find an instant safely before
    // the change. If the clock jumps from 02:00 at -05:00 to 03:00, then 02:30 is kept at -05:00.
    const QDateTime dayBefore = QDateTime(date, time, Qt::UTC).addDays(-1);
    return QDateTime(date, time, Qt::OffsetFromUTC, QTimeZone::systemTimeZone().offsetFromUtc(dayBefore));
}

Value Value::decimal(const QString& digits)
{
    Value v(digits.toDouble());
    QString text = digits.trimmed();
    // Zeros are cut only after a point: "12.500" becomes "12.5" and "7.00" becomes "7", which
    // asInteger() can then read exactly, while "100" stays whole.
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == QStringLiteral("-0"))
        text = QStringLiteral("0");
    v.digits_ = text;
    return v;
}

qint64 Value::asInteger() const
{
    switch (type()) {
    case ValueType::Integer: return std::get<qint64>(data_);
    case ValueType::Float: {
        bool whole = false;
        // The digits come first because the double may have rounded: 12345678901234567 is held as
        // 12345678901234568. Without whole digits the double is rounded, halves away from zero, so
        // 2.5 gives 3.
        const qint64 exact = digits_.toLongLong(&whole);
        return whole ? exact : qint64(std::llround(std::get<double>(data_)));
    }
    case ValueType::Text: return qint64(std::llround(std::get<QString>(data_).trimmed().toDouble()));
    default: return 0;
    }
}

double Value::asFloat() const
{
    switch (type()) {
    case ValueType::Integer: return double(std::get<qint64>(data_));
    case ValueType::Float: return std::get<double>(data_);
    // The number is read with a decimal point whatever the system locale; text that is no number,
    // such as "1,5", gives 0.
    case ValueType::Text: return std::get<QString>(data_).trimmed().toDouble();
    default: return 0.0;
    }
}

QString Value::asString() const
{
    switch (type()) {
    case ValueType::Null: return {};
    case ValueType::Integer: return QString::number(std::get<qint64>(data_));
    case ValueType::Float: return digits_.isEmpty() ? decimalText(std::get<double>(data_)) : digits_;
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
    // Midnight may be skipped by the local clock on some days; wallClock() keeps such a date
    // valid, which asDate() depends on.
    case ValueType::Date: return wallClock(std::get<QDate>(data_), QTime(0, 0));
    case ValueType::Text: return parseDateTime(std::get<QString>(data_));
    default: return {};
    }
}

QByteArray Value::asBytes() const
{
    if (type() == ValueType::Bytes)
        return std::get<QByteArray>(data_);
    // Other types become the UTF-8 bytes of their text form; a null gives an empty array.
    return asString().toUtf8();
}

} // namespace db
