#include "production/LoginBanco.h"

#include "db/Database.h"
#include "db/Query.h"

#include <libpq-fe.h>
#include <vector>

namespace login {

QString nomeNoBanco(const QString& usuario) { return usuario.trimmed().toLower(); }

bool conectar(db::Database& destino, const QString& usuario, const QString& senha)
{
    destino.close();
    db::Database& principal = db::Database::byName(QStringLiteral("Data_Base"));
    PGconn* base = principal.handle();
    if (!base || usuario.trimmed().isEmpty())
        return false;
    // Keyword/value pairs: typed text never becomes part of a connection string.
    const QByteArray host = PQhost(base), port = PQport(base), dbname = PQdb(base);
    const QByteArray user = nomeNoBanco(usuario).toUtf8(), password = senha.toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", "connect_timeout", "application_name", nullptr};
    const char* valores[] = {host.constData(), port.constData(), dbname.constData(), user.constData(),
                             password.constData(), "10", "desossa-liberacao", nullptr};
    PGconn* conn = PQconnectdbParams(chaves, valores, 0);
    const bool aceito = PQstatus(conn) == CONNECTION_OK && PQconnectionUsedPassword(conn);
    if (!aceito) {
        PQfinish(conn);
        return false;
    }
    destino.adopt(conn);
    return true;
}

qint64 codigoUsuario(const QString& usuario)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT USER_ID FROM ALL_USERS WHERE USERNAME = :USUARIO"));
    q.paramByName(QStringLiteral("USUARIO")).setString(nomeNoBanco(usuario));
    q.open();
    return q.eof() ? 0 : q.fieldByName(QStringLiteral("USER_ID")).asInteger();
}

} // namespace login
