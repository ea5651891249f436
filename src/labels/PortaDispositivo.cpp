/*
 * Writes label bytes to a device or file through a non-blocking POSIX descriptor. abrir keeps the
 * path for later messages and prepares a terminal, escrever pushes the bytes out piece by piece
 * with poll in between, and fechar reports the result of closing. The three share fd_, which is
 * negative while nothing is open, so abrir has to succeed before escrever.
 */
#include "labels/PortaDispositivo.h"

#include "labels/EsperaEtiqueta.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Reads errno, so it has to run straight after the failed system call, before another one replaces
// the value.
QString razaoSistema(const QString& caminho)
{
    return caminho + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// A terminal passes the bytes as written: no LF to CR LF, no tab expansion.
void semProcessamentoSaida(int fd)
{
    termios tio {};
    if (::isatty(fd) && ::tcgetattr(fd, &tio) == 0 && (tio.c_oflag & OPOST)) {
        tio.c_oflag &= ~tcflag_t(OPOST);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
}

} // namespace

PortaDispositivo::~PortaDispositivo()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool PortaDispositivo::abrir(const QString& caminho, bool criar, QString* motivo)
{
    caminho_ = caminho;
    const QByteArray nome = QFile::encodeName(caminho);
    // O_NONBLOCK keeps open and write from waiting on the device and leaves the waiting to poll;
    // O_NOCTTY keeps a terminal from becoming the process's controlling one; O_APPEND puts new
    // labels after a file's present content.
    const int modo = O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (criar ? O_CREAT : 0);
    do
        fd_ = ::open(nome.constData(), modo, 0666);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        *motivo = razaoSistema(caminho);
        return false;
    }
    semProcessamentoSaida(fd_);
    return true;
}

bool PortaDispositivo::escrever(const QByteArray& dados, QString* motivo)
{
    // A device that takes bytes goes on being written to; one that takes
    // none for the label's wait has failed.
    const int espera = EsperaEtiqueta();
    QDeadlineTimer prazo(espera);
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::write(fd_, dados.constData() + feito, size_t(dados.size() - feito));
        if (n > 0) {
            feito += n;
            // Progress restarts the whole wait: at 2000 ms, a device that takes some bytes every
            // 1500 ms isn't timed out, however long the label.
            prazo.setRemainingTime(espera);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *motivo = razaoSistema(caminho_);
            return false;
        }
        // The device is busy: wait for room, but not forever.
        pollfd p {fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, int(prazo.remainingTime()));
        if (r == 0 || prazo.hasExpired()) {
            *motivo = QStringLiteral("%1: the device took %2 of %3 bytes and then none for %4 ms")
                          .arg(caminho_).arg(feito).arg(dados.size()).arg(espera);
            return false;
        }
        if (r < 0 && errno != EINTR) {
            *motivo = razaoSistema(caminho_);
            return false;
        }
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            *motivo = QStringLiteral("%1: the device is gone").arg(caminho_);
            return false;
        }
    }
    return true;
}

bool PortaDispositivo::fechar(QString* motivo)
{
    const int fd = fd_;
    // Cleared before closing, so the destructor or a second call can't close a number the system
    // may have given to another file by then.
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        *motivo = razaoSistema(caminho_);
        return false;
    }
    return true;
}
