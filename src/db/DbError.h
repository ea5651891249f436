#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the server or by the access layer itself. The
// message is the server's primary message (what the error window translates
// and shows); the SQLSTATE is empty for local failures. The technical text
// carries what helps whoever investigates: the server's DETAIL, HINT and
// CONTEXT, or libpq's own words when the connection failed.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sqlState = {}, const QString& technical = {})
        : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState), technical_(technical)
    {
    }
    const QString& message() const { return message_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& technical() const { return technical_; }

private:
    QString message_;
    QString sqlState_;
    QString technical_;
};

} // namespace db
