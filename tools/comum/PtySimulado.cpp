#include "PtySimulado.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

PtySimulado::~PtySimulado()
{
    if (!ligacao_.isEmpty() && QFileInfo(ligacao_).isSymLink())
        QFile::remove(ligacao_);
    if (escravoFd_ >= 0)
        ::close(escravoFd_);
    if (mestre_ >= 0)
        ::close(mestre_);
}

bool PtySimulado::criar(const QString& ligacao, QString* erro)
{
    auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (mestre_ < 0)
        return falha(QStringLiteral("posix_openpt"));
    if (::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0)
        return falha(QStringLiteral("grantpt/unlockpt"));
    const char* nome = ::ptsname(mestre_);
    if (!nome)
        return falha(QStringLiteral("ptsname"));
    escravo_ = QString::fromLocal8Bit(nome);
    escravoFd_ = ::open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (escravoFd_ < 0)
        return falha(QStringLiteral("abrir ") + escravo_);
    termios tio {};
    if (::tcgetattr(escravoFd_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(escravoFd_, TCSANOW, &tio);
    }
    if (!ligacao.isEmpty()) {
        const QFileInfo fi(ligacao);
        if (fi.isSymLink())
            QFile::remove(ligacao);
        else if (fi.exists()) {
            if (erro)
                *erro = QStringLiteral("%1 já existe e não é uma ligação").arg(ligacao);
            return false;
        }
        if (!QFile::link(escravo_, ligacao)) {
            if (erro)
                *erro = QStringLiteral("não foi possível criar a ligação %1").arg(ligacao);
            return false;
        }
        ligacao_ = ligacao;
    }
    return true;
}

void PtySimulado::escrever(const QByteArray& dados)
{
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const ssize_t n = ::write(mestre_, dados.constData(), size_t(dados.size()));
        if (n == dados.size())
            return;
        // Nobody reads the slave and its queue is full: drop what waits there
        // (a scale's old readings are worthless) and try once more.
        ::tcflush(escravoFd_, TCIFLUSH);
    }
}

QByteArray PtySimulado::ler()
{
    QByteArray tudo;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(mestre_, buf, sizeof buf);
        if (n <= 0)
            break;
        tudo.append(buf, n);
    }
    return tudo;
}

QByteArray TextoComEscapes(const QString& texto)
{
    const QByteArray t = texto.toLatin1();
    QByteArray r;
    for (qsizetype i = 0; i < t.size(); ++i) {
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
