#pragma once
// Where the project's private PostgreSQL cluster listens, as its start script
// wrote it under var/pg. DESOSSA_DB (a libpq connection string) overrides.
#include <QFile>
#include <QString>

namespace cluster {

inline QString lerArquivo(const char* nome)
{
    QFile f(QStringLiteral(DESOSSA_SOURCE_DIR "/var/pg/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

// The demo plant's database as the demo operator.
inline QString conninfoDemo()
{
    const QString env = qEnvironmentVariable("DESOSSA_DB");
    return env.isEmpty() ? lerArquivo("conninfo") : env;
}

// The cluster's superuser over the unix socket (tests create their databases with it).
inline QString conninfoAdmin()
{
    const QString env = qEnvironmentVariable("DESOSSA_ADMIN_DB");
    return env.isEmpty() ? lerArquivo("admin-conninfo") : env;
}

} // namespace cluster
