/*
 * Reads the date texts of a PostgreSQL session into QDateTime. SessionDates::of() takes the
 * connection's settings, and parseSessionTimestamp() cuts off the era, has split() break the rest
 * into numbers and a zone text, then builds a wall-clock time or an instant from them. A numeric
 * zone gives its offset directly, while a zone name is resolved through the session's own time
 * zone. A text that fits neither pattern, or numbers that make no real date or time, give an
 * invalid QDateTime.
 */
#include "db/SessionDates.h"

#include "db/Value.h"

#include <QRegularExpression>
#include <QTimeZone>
#include <libpq-fe.h>
#include <optional>

namespace db {

namespace {

// The output forms of the four DateStyles, for date, timestamp and timestamptz:
//   ISO       2018-11-04 | 2018-11-04 00:30:00.25 | 2018-11-04 00:30:00-02
//   SQL       04/11/2018 (or 11/04/2018) | 04/11/2018 00:30:00.25 | ... -02 or BRST
//   German    04.11.2018 | 04.11.2018 00:30:00.25 | ... -02
//   Postgres  04-11-2018 (or 11-04-2018) | Sun 04 Nov 00:30:00.25 2018 (or Sun Nov 04 ...) | ... -02
// Any of them may end in " BC".
const QString kTime = QStringLiteral(R"((\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?)");
// The zone follows the last digit directly ("00:30:00-02") or after a space ("00:30:00 BRST"); the
// lookbehind accepts the first form without consuming the digit.
const QString kZone = QStringLiteral(R"((?:(?<=\d)|\s)(?<zone>[+-]\d{2}(?::?\d{2}){0,2}|[A-Za-z][A-Za-z0-9/_+-]*))");

struct Parts {
    int year = 0, month = 0, day = 0;
    QTime time{0, 0};
    QString zone;
};

int monthNumber(const QString& name)
{
    static const QStringList names{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                   QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                   QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                   QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // An unknown name gives 0, because indexOf() returns -1, and month 0 later makes the date
    // invalid.
    return int(names.indexOf(name)) + 1;
}

QTime timeOf(const QRegularExpressionMatch& m, int first)
{
    if (!m.capturedLength(first))
        return QTime(0, 0);
    // The fraction is padded, then cut to milliseconds: "25" becomes "2500" and gives 250;
    // "123456" gives 123, without rounding.
    const int ms = m.capturedLength(first + 3) ? (m.captured(first + 3) + QStringLiteral("00")).left(3).toInt() : 0;
    return QTime(m.captured(first).toInt(), m.captured(first + 1).toInt(), m.captured(first + 2).toInt(), ms);
}

std::optional<Parts> split(const QString& text, bool dayFirst)
{
    // Both patterns keep the time in groups 5 to 8, so timeOf(m, 5) serves either; the zone is
    // group 9 here but 10 in the other, so it is fetched by name.
    static const QRegularExpression numeric(QStringLiteral(R"(^(\d+)([-/.])(\d+)\2(\d+)(?:[ T]%1)?%2?$)").arg(kTime, kZone));
    static const QRegularExpression postgres(
        QStringLiteral(R"(^[A-Za-z]{3} (?:([A-Za-z]{3}) (\d{2})|(\d{2}) ([A-Za-z]{3})) %1 (\d+)%2?$)").arg(kTime, kZone));
    Parts p;
    if (const auto m = numeric.match(text); m.hasMatch()) {
        const int a = m.captured(1).toInt(), b = m.captured(3).toInt(), c = m.captured(4).toInt();
        p.year = c;
        // ISO and Postgres dates both use hyphens, so the length of the first number tells them
        // apart: "2018-11-04" starts with a year, "04-11-2018" does not.
        if (m.capturedLength(1) >= 4) { // ISO: year first
            p.year = a;
            p.month = b;
            p.day = c;
        } else if (m.captured(2) == QStringLiteral(".") || dayFirst) { // German, or DMY
            p.month = b;
            p.day = a;
        } else {
            p.month = a;
            p.day = b;
        }
        p.time = timeOf(m, 5);
        p.zone = m.captured(QStringLiteral("zone"));
        return p;
    }
    if (const auto m = postgres.match(text); m.hasMatch()) {
        const bool monthFirst = m.capturedLength(1) > 0;
        p.month = monthNumber(m.captured(monthFirst ? 1 : 4));
        p.day = m.captured(monthFirst ? 2 : 3).toInt();
        p.time = timeOf(m, 5);
        p.year = m.captured(9).toInt();
        p.zone = m.captured(QStringLiteral("zone"));
        return p;
    }
    return std::nullopt;
}

// Seconds east of UTC of a numeric zone ("-03", "+05:30", "+0545", "-03:06:28").
std::optional<int> numericOffset(const QString& zone)
{
    static const QRegularExpression re(QStringLiteral(R"(^([+-])(\d{2}):?(\d{2})?:?(\d{2})?$)"));
    const auto m = re.match(zone);
    if (!m.hasMatch())
        return std::nullopt;
    // Absent minutes and seconds count as 0, and the sign applies to the whole sum: "-03:06:28" is
    // 10800 + 360 + 28 = 11188, returned as -11188.
    const int seconds = m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 + m.captured(4).toInt();
    return m.captured(1) == QStringLiteral("-") ? -seconds : seconds;
}

// The instant of a date and time written in the session's time zone with the
// zone's abbreviation: the offset of that zone, around that date, whose
// abbreviation matches (the repeated hour at the end of daylight saving).
QDateTime inSessionZone(const QDate& date, const QTime& time, const QString& abbreviation, const QByteArray& zoneId)
{
    const QTimeZone zone(zoneId);
    if (!zone.isValid())
        return QDateTime(date, time, Qt::UTC);
    const QDateTime naive(date, time, Qt::UTC);
    // The offsets a day before and a day after lie on either side of a clock change. For 01:30 EST
    // on 4 November 2018 in New York, the day before gives -04:00, which is still EDT; the day
    // after gives -05:00, whose abbreviation matches.
    for (const int shift : {-1, 1}) {
        const int offset = zone.offsetFromUtc(naive.addDays(shift));
        const QDateTime candidate(date, time, Qt::OffsetFromUTC, offset);
        if (zone.abbreviation(candidate) == abbreviation)
            return candidate;
    }
    return QDateTime(date, time, zone);
}

} // namespace

SessionDates SessionDates::of(PGconn* conn)
{
    SessionDates s;
    // The text belongs to libpq, so it is copied; a setting the server has not reported reads as
    // empty and leaves month-first order.
    s.dayFirst = QByteArray(PQparameterStatus(conn, "DateStyle")).contains("DMY");
    s.timeZone = PQparameterStatus(conn, "TimeZone");
    return s;
}

QDateTime parseSessionTimestamp(const QByteArray& raw, const SessionDates& session, bool withZone)
{
    QString text = QString::fromLatin1(raw).trimmed();
    // The era must go before split(): the zone pattern would otherwise take the "BC" of a plain
    // date for a zone name.
    const bool beforeChrist = text.endsWith(QStringLiteral(" BC"));
    if (beforeChrist)
        text.chop(3);
    auto parts = split(text, session.dayFirst);
    if (!parts)
        return {};
    // Qt counts 1 BC as year -1 and has no year 0.
    const QDate date(beforeChrist ? -parts->year : parts->year, parts->month, parts->day);
    if (!date.isValid() || !parts->time.isValid())
        return {};
    if (!withZone)
        return wallClock(date, parts->time);
    if (const auto offset = numericOffset(parts->zone))
        return QDateTime(date, parts->time, Qt::OffsetFromUTC, *offset).toLocalTime();
    if (parts->zone == QStringLiteral("UTC") || parts->zone == QStringLiteral("GMT"))
        return QDateTime(date, parts->time, Qt::UTC).toLocalTime();
    return inSessionZone(date, parts->time, parts->zone, session.timeZone).toLocalTime();
}

} // namespace db
