/*
 * Turns outside input into things a Qt program can use: escaped command-line text becomes raw
 * bytes, and signals and typed lines become work for the event loop. Signals and the keyboard both
 * arrive through socket notifiers, so the application object must exist before either is set up,
 * and nothing is delivered until its loop runs.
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
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (t[i] != '\\' || i + 1 >= t.size()) {
            r += t[i];
            continue;
        }
        const char c = t[++i];
        if (c == 'r') r += '\r';
        else if (c == 'n') r += '\n';
        else if (c == 't') r += '\t';
        else if (c == 'x' && i + 2 < t.size()) {
            // With "\x41", i stands on the 'x', "41" gives 65, 'A' is appended and both digits are
            // skipped. Without valid hex the "\x" stays and the next characters are copied
            // normally.
            bool ok = false;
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
    // A handler may only call async-signal-safe functions: write() is one, quit() is not, so the
    // byte wakes the notifier and the quitting happens in the loop.
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(sinalPipe[1], &c, 1);
}
} // namespace

void SairNosSinais()
{
    if (::pipe(sinalPipe) != 0)
        return;
    auto* n = new QSocketNotifier(sinalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(n, &QSocketNotifier::activated, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    struct sigaction sa {};
    sa.sa_handler = aoSinal;
    ::sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

void OuvirTeclado(QObject* dono, const std::function<void(const QString& linha)>& linha)
{
    auto* teclado = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, dono);
    QObject::connect(teclado, &QSocketNotifier::activated, dono, [teclado, linha] {
        char buf[512];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf - 1);
        // At end of input the descriptor stays readable, so an enabled notifier would fire without
        // pause.
        if (n <= 0) {
            teclado->setEnabled(false);
            return;
        }
        for (const QString& l : QString::fromLocal8Bit(buf, int(n)).split(u'\n')) {
            const QString t = l.trimmed();
            if (t == u"q") {
                QCoreApplication::quit();
                return;
            }
            if (!t.isEmpty())
                linha(t);
        }
    });
}
