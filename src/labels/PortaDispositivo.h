#pragma once
// A printer device or file opened for writing: a serial or parallel port, a
// pseudo-terminal, a plain file. Opening never waits on the device, a write
// fails when the device takes no byte for the label's wait (EsperaEtiqueta,
// 2 s by default), and a write that did not go out whole is a failure. A terminal device gets the bytes as they are (no output
// processing turns LF into CR LF). Closed when it goes.
#include <QByteArray>
#include <QString>

class PortaDispositivo {
public:
    PortaDispositivo() = default;
    ~PortaDispositivo();
    PortaDispositivo(const PortaDispositivo&) = delete;
    PortaDispositivo& operator=(const PortaDispositivo&) = delete;

    // Each returns false with the system's reason in motivo. A missing file
    // is created only when criar is set: a device that is not there fails.
    bool abrir(const QString& caminho, bool criar, QString* motivo);
    bool escrever(const QByteArray& dados, QString* motivo);
    bool fechar(QString* motivo);

private:
    int fd_ = -1;
    QString caminho_;
};
