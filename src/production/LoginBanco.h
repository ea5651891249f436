#pragma once
// Proof of identity by a database login: a second connection to the same
// server and database as the module's, with the typed name and password.
#include <QString>

namespace db { class Database; }

namespace login {

// Opens `destino` as `usuario` on the server and database of the module's
// connection. True only when the server accepted the typed password it asked
// for: a blank password, a server that lets the login in without asking, or
// a password stored for the user (PGPASSWORD, pgpass) prove nothing.
// Connection errors are an ordinary refusal; the password is never logged or kept.
bool conectar(db::Database& destino, const QString& usuario, const QString& senha);

// The login open on `conexao` holds the database role `papel`, granted to
// it directly or through another role (false when no such role exists).
bool temPapel(db::Database& conexao, const QString& papel);

// The user's id in the database's user catalogue (0 when unknown).
qint64 codigoUsuario(const QString& usuario);

// Database user names are kept in lower case; operators may type them in any case.
QString nomeNoBanco(const QString& usuario);

} // namespace login
