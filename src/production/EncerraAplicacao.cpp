/*
 * Scans /proc for processes that share this one's user, session and executable, sends each
 * SIGTERM, then ends itself. The list leaves out the calling process so that it can signal the
 * others before it stops.
 */
#include "production/EncerraAplicacao.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString executavel(qint64 pid)
{
    // Gives an empty string when the link cannot be resolved, for instance because the process has
    // just ended.
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).canonicalFilePath();
}

} // namespace

QList<qint64> ProcessosDaAplicacao()
{
    const qint64 proprio = getpid();
    const QString programa = executavel(proprio);
    const pid_t sessao = getsid(0);
    const uid_t usuario = getuid();
    QList<qint64> pids;
    const auto entradas = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& nome : entradas) {
        bool numero = false;
        const qint64 pid = nome.toLongLong(&numero);
        if (!numero || pid == proprio)
            continue;
        struct stat info {};
        if (stat(QStringLiteral("/proc/%1").arg(pid).toLocal8Bit().constData(), &info) != 0 || info.st_uid != usuario)
            continue;
        // The empty check matters because two unreadable paths would otherwise compare as equal.
        if (getsid(pid_t(pid)) != sessao || executavel(pid) != programa || programa.isEmpty())
            continue;
        pids << pid;
    }
    return pids;
}

void EncerrarAplicacao()
{
    for (qint64 pid : ProcessosDaAplicacao())
        kill(pid_t(pid), SIGTERM);
    kill(getpid(), SIGTERM);
    // Reached if SIGTERM is handled or ignored; it keeps the noreturn promise and skips exit
    // handlers.
    _exit(0);
}
