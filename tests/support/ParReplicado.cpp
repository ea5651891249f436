/*
 * Runs scripts/pg.sh through bash and reads the files in the pair's folder to build connection
 * strings, pids and ports. The constructor locks the folder before its first script command, and
 * the destructor releases it only after trying to stop the servers. Between the two,
 * DESOSSA_ADMIN_DB is set for the whole process. Ports and paths are read again on each call, so
 * none is kept across a failover.
 */
#include "ParReplicado.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

ParReplicado::ParReplicado() : pasta_(QStringLiteral(DESOSSA_SOURCE_DIR "/var/pg-failover"))
{
    QDir().mkpath(pasta_);
    // O_CLOEXEC keeps the descriptor out of bash and what it starts: an inherited copy would hold
    // the flock after this process closed its own.
    trava_ = ::open(QFile::encodeName(pasta_ + QStringLiteral("/pair.lock")).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (trava_ < 0 || ::flock(trava_, LOCK_EX) != 0)
        throw std::runtime_error("the failover pair's folder cannot be locked");
    pgsh(QStringLiteral("start-pair"));
    pgsh(QStringLiteral("load"));
    qputenv("DESOSSA_ADMIN_DB", ler("admin-conninfo-pair").toUtf8());
}

ParReplicado::~ParReplicado()
{
    qunsetenv("DESOSSA_ADMIN_DB");
    // An exception leaving a destructor would end the program, so a failed stop is only a warning.
    try {
        pgsh(QStringLiteral("stop"));
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    }
    if (trava_ >= 0)
        ::close(trava_);
}

QString ParReplicado::ler(const char* arquivo) const
{
    QFile f(pasta_ + u'/' + QLatin1String(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("the failover pair has no " + std::string(arquivo));
    return QString::fromUtf8(f.readAll()).trimmed();
}

QString ParReplicado::pgsh(const QString& comando) const
{
    QProcess p;
    // The script gets this process's environment plus the folder.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DESOSSA_PG_VAR"), pasta_);
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral("bash"), {QStringLiteral(DESOSSA_SOURCE_DIR "/scripts/pg.sh"), comando});
    // Waits up to five minutes; a bash that cannot start also ends up here.
    if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(("pg.sh " + comando + ": " + QString::fromUtf8(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QString ParReplicado::conninfo(const QString& banco, const QString& usuario) const
{
    // Each value is replaced up to the next blank: "dbname=a user=b" becomes "dbname=teste
    // user=operador" for banco "teste". A key that is absent is not added.
    return ler("admin-conninfo-pair")
        .replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + banco)
        .replace(QRegularExpression(QStringLiteral("user=\\S+")), QStringLiteral("user=") + usuario)
        // as a plant's terminal names its pair
        .replace(QRegularExpression(QStringLiteral("target_session_attrs=\\S+")), QStringLiteral("target_session_attrs=read-write"));
}

QString ParReplicado::conninfoStandby(const QString& banco) const
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres").arg(pgsh(QStringLiteral("run-dir")), ler("standby-port"), banco);
}

QString ParReplicado::conninfoPrimario(const QString& banco) const
{
    return QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres").arg(pgsh(QStringLiteral("run-dir")), ler("port"), banco);
}

QString ParReplicado::uriPrimario(const QString& banco) const
{
    return QStringLiteral("postgresql:///%1?host=%2&port=%3&user=postgres").arg(banco, pgsh(QStringLiteral("run-dir")), ler("port"));
}

QString ParReplicado::arquivoPidPrimario() const { return ler("datadir") + QStringLiteral("/postmaster.pid"); }
QString ParReplicado::arquivoPidStandby() const { return ler("standby-datadir") + QStringLiteral("/postmaster.pid"); }

qint64 ParReplicado::pidPrimario() const
{
    QFile f(arquivoPidPrimario());
    // An unreadable pid file gives 0, which vivo() reports as not running.
    return f.open(QIODevice::ReadOnly) ? f.readLine().trimmed().toLongLong() : 0;
}

int ParReplicado::portaPrimario() const { return ler("port").toInt(); }

// Signal 0 only probes. The pid > 0 test matters because kill() takes zero and negative values as
// process groups.
bool ParReplicado::vivo(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) == 0; }

void ParReplicado::matarPrimario() { pgsh(QStringLiteral("kill-primary")); }

void ParReplicado::promover() { pgsh(QStringLiteral("promote")); }
void ParReplicado::refazerStandby() { pgsh(QStringLiteral("start-pair")); }
