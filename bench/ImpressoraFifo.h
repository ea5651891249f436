#pragma once
// A label printer at the end of a named pipe: a listener keeps the pipe open
// and writes every byte the terminal sends to a file beside it (a shift's
// labels are not kept in the memory of the process that measures it). With the listener stopped
// nobody reads the pipe, and the terminal's port cannot be opened, as a
// printer that was switched off or unplugged.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <sys/types.h>
#include <thread>

class ImpressoraFifo {
public:
    // Makes the pipe at that path (an old file there is replaced) and starts listening.
    explicit ImpressoraFifo(const QString& caminho);
    ~ImpressoraFifo();
    ImpressoraFifo(const ImpressoraFifo&) = delete;
    ImpressoraFifo& operator=(const ImpressoraFifo&) = delete;

    const QString& caminho() const { return caminho_; }
    void ligar();
    void desligar();
    // How many bytes reached the printer so far, and those from an offset on.
    qint64 tamanho() const;
    QByteArray recebido(qint64 desde = 0) const;

private:
    void ouvir(int fd);
    void guardar(const char* bloco, ssize_t n);

    QString caminho_;
    int fd_ = -1;
    std::thread ouvinte_;
    std::atomic<bool> parar_{false};
    QString captura_;
    int saida_ = -1;
    std::atomic<qint64> tamanho_{0};
};
