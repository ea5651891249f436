#pragma once
// Dates and times as a PostgreSQL session writes them. The host's connection
// is shared and its DateStyle is the host's business, so results are read in
// whatever style the session uses (ISO, SQL, German or Postgres, day or month
// first) instead of changing the session.
#include <QByteArray>
#include <QDateTime>

typedef struct pg_conn PGconn;

namespace db {

// The session's settings that shape date texts, as the server last reported them.
struct SessionDates {
    bool dayFirst = false;    // DateStyle order DMY
    QByteArray timeZone;      // TimeZone, for zone abbreviations
    static SessionDates of(PGconn* conn);
};

// A date, timestamp or timestamptz text of the session. A timestamp without
// time zone keeps its wall-clock date and time (wallClock); a timestamptz is
// the same instant in local time. Invalid for texts it does not know
// ("infinity").
QDateTime parseSessionTimestamp(const QByteArray& text, const SessionDates& session, bool withZone);

} // namespace db
