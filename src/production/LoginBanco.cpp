#include "production/LoginBanco.h"

#include "common/Registro.h"
#include "db/Database.h"
#include "db/Query.h"

#include <QTemporaryFile>
#include <libpq-fe.h>

namespace login {

QString nomeNoBanco(const QString& usuario) { return usuario.trimmed().toLower(); }

bool conectar(db::Database& destino, const QString& usuario, const QString& senha)
{
    destino.close();
    // A blank password proves nothing: libpq would even take it as "none
    // given" and fill in one it keeps for this user (PGPASSWORD, a pgpass file).
    if (usuario.trimmed().isEmpty() || senha.trimmed().isEmpty())
        return false;
    db::Database& principal = db::Database::byName(QStringLiteral("Data_Base"));
    PGconn* base = principal.handle();
    if (!base)
        return false;
    // Only the typed password may open this connection: it is always given
    // (so neither PGPASSWORD nor a service file supplies one) and the
    // password file is an empty one of our own, not the user's.
    QTemporaryFile semSenhas;
    if (!semSenhas.open())
        return false;
    const QByteArray arquivoSenhas = QFile::encodeName(semSenhas.fileName());
    // Keyword/value pairs: typed text never becomes part of a connection string.
    const QByteArray host = PQhost(base), port = PQport(base), dbname = PQdb(base);
    const QByteArray user = nomeNoBanco(usuario).toUtf8(), password = senha.toUtf8();
    const char* chaves[] = {"host", "port", "dbname", "user", "password", "passfile", "connect_timeout",
                            "application_name", nullptr};
    const char* valores[] = {host.constData(), port.constData(), dbname.constData(), user.constData(),
                             password.constData(), arquivoSenhas.constData(), "10", "desossa-liberacao", nullptr};
    PGconn* conn = PQconnectdbParams(chaves, valores, 0);
    const bool conectou = PQstatus(conn) == CONNECTION_OK;
    const bool aceito = conectou && PQconnectionUsedPassword(conn);
    if (!aceito) {
        // libpq's text names the user and the server, never the password.
        qCInfo(lcDb).noquote() << QStringLiteral("Login de %1 recusado:").arg(QString::fromUtf8(user))
                               << (conectou ? QStringLiteral("o servidor não pediu senha")
                                            : QString::fromUtf8(PQerrorMessage(conn)).trimmed());
        PQfinish(conn);
        return false;
    }
    destino.adopt(conn);
    return true;
}

bool temPapel(db::Database& conexao, const QString& papel)
{
    db::Query q(conexao.databaseName());
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM pg_roles r\n"
                            " WHERE r.rolname = :PAPEL AND pg_has_role(session_user, r.oid, 'MEMBER')"));
    q.paramByName(QStringLiteral("PAPEL")).setString(papel);
    q.open();
    return q.field(0).asInteger() > 0;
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
