/*
 * Decodes backslash escapes in command-line text, and turns SIGINT and SIGTERM into a normal Qt
 * quit through a pipe watched by the event loop.
 */
#include "PtySimulado.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <unistd.h>

QByteArray TextoComEscapes(const QString& texto)
{
    const QByteArray t = texto.toLatin1();
    QByteArray r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // A backslash at the very end is kept as it is.
        if (t[i] != '\\' || i + 1 >= t.size()) {
            r += t[i];
            continue;
        }
        const char c = t[++i];
        if (c == 'r') r += '\r';
        else if (c == 'n') r += '\n';
        else if (c == 't') r += '\t';
        else if (c == 'x' && i + 2 < t.size()) {
            bool ok = false;
            // "\x41" gives "A" and skips both digits; with invalid digits the "\x" stays as text.
            const int v = t.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                r += char(v);
                i += 2;
            } else {
                r += "\\x";
            }
        } else r += c;
    }
    return r;
}

namespace {
int sinalPipe[2] = {-1, -1};
void aoSinal(int)
{
    const char c = 1;
    // A signal handler may call write but not Qt, so it only wakes the notifier.
    [[maybe_unused]] const ssize_t n = ::write(sinalPipe[1], &c, 1);
}
} // namespace

void SairNosSinais()
{
    if (::pipe(sinalPipe) != 0)
        return;
    // Needs the application object to exist already.
    auto* n = new QSocketNotifier(sinalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(n, &QSocketNotifier::activated, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    struct sigaction sa {};
    sa.sa_handler = aoSinal;
    ::sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}
