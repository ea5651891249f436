#pragma once
#include <QString>
#include <stdexcept>

namespace db {

// A failure reported by the server or by the access layer itself. The text
// is the server's primary message; the SQLSTATE is empty for local failures.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, const QString& sqlState = {})
        : std::runtime_error(message.toStdString()), message_(message), sqlState_(sqlState) {}
    const QString& message() const { return message_; }
    const QString& sqlState() const { return sqlState_; }

private:
    QString message_;
    QString sqlState_;
};

} // namespace db
