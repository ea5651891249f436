/*
 * Drains a named pipe on a background thread into a capture file. The constructor makes the
 * capture file and the pipe before it starts the thread; from then on bytes pass from the pipe
 * through guardar to the file. The atomic tamanho_ publishes how many were stored, which lets
 * another thread read them back while the listener runs.
 */
#include "ImpressoraFifo.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

ImpressoraFifo::ImpressoraFifo(const QString& caminho) : caminho_(caminho), captura_(caminho + QStringLiteral(".bin"))
{
    QFile::remove(caminho_);
    saida_ = ::open(QFile::encodeName(captura_).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (saida_ < 0)
        throw std::runtime_error("open " + captura_.toStdString() + ": " + std::strerror(errno));
    if (::mkfifo(QFile::encodeName(caminho_).constData(), 0600) != 0)
        throw std::runtime_error("mkfifo " + caminho_.toStdString() + ": " + std::strerror(errno));
    ligar();
}

ImpressoraFifo::~ImpressoraFifo()
{
    desligar();
    ::close(saida_);
    QFile::remove(caminho_);
}

void ImpressoraFifo::ligar()
{
    if (fd_ >= 0)
        return;
    // Read and write: the listener itself keeps a writer, so it never sees
    // the end of the pipe between two labels.
    fd_ = ::open(QFile::encodeName(caminho_).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        throw std::runtime_error("open " + caminho_.toStdString() + ": " + std::strerror(errno));
    parar_ = false;
    // The thread works on its own copy of the descriptor and does not read fd_.
    ouvinte_ = std::thread([this, fd = fd_] { ouvir(fd); });
}

void ImpressoraFifo::desligar()
{
    if (fd_ < 0)
        return;
    parar_ = true;
    // The listener sees the flag after at most one 20 ms poll; joining before the close keeps it
    // from reading a closed descriptor.
    ouvinte_.join();
    ::close(fd_);
    fd_ = -1;
}

qint64 ImpressoraFifo::tamanho() const { return tamanho_; }

QByteArray ImpressoraFifo::recebido(qint64 desde) const
{
    QFile f(captura_);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(desde))
        return {};
    return f.read(tamanho_ - desde);
}

void ImpressoraFifo::ouvir(int fd)
{
    char bloco[4096];
    while (!parar_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        guardar(bloco, ::read(fd, bloco, sizeof bloco));
    }
    // What was written before the printer went off still counts as received.
    for (ssize_t n; (n = ::read(fd, bloco, sizeof bloco)) > 0;)
        guardar(bloco, n);
}

void ImpressoraFifo::guardar(const char* bloco, ssize_t n)
{
    // The count grows after the write, so recebido never asks for bytes the file does not hold
    // yet. A read that returned 0 or -1 adds nothing.
    if (n > 0 && ::write(saida_, bloco, size_t(n)) == n)
        tamanho_ += n;
}
