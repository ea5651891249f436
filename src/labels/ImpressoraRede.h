#pragma once
// A ZPL label printer on the network, reached straight at its raw port (9100
// on a Zebra) rather than through the print server: the port name, or its
// entry in the module's port map, is "tcp://<address>[:<port>]"
//   [Portas]
//   LPT2=tcp://192.168.0.50:9100
// Connecting waits at most kEsperaConexaoMs; a printer that is off or
// unreachable is a failure then, never a screen that hangs.
#include "labels/SaidaPorta.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <memory>
#include <optional>

struct EnderecoImpressora {
    QString host;
    quint16 porta = 9100;
    QString texto() const { return QStringLiteral("%1:%2").arg(host).arg(porta); }
};

// The network address a port name leads to, or none (a device, a file, the
// print server).
std::optional<EnderecoImpressora> EnderecoRedeDaPorta(const QString& porta);

// One connection to the printer; closed when it goes.
class ConexaoImpressoraRede {
public:
    static constexpr int kEsperaConexaoMs = 2000;

    ConexaoImpressoraRede() = default;
    ~ConexaoImpressoraRede();
    ConexaoImpressoraRede(const ConexaoImpressoraRede&) = delete;
    ConexaoImpressoraRede& operator=(const ConexaoImpressoraRede&) = delete;

    // Each returns false with the reason in motivo.
    bool conectar(const EnderecoImpressora& endereco, int esperaMs, QString* motivo);
    bool escrever(const QByteArray& dados, int esperaMs, QString* motivo);
    bool fechar(QString* motivo);
    // The connected socket, to read the printer's answers from.
    int descritor() const { return fd_; }

private:
    int fd_ = -1;
    QString endereco_;
};

// The output of a network printer port: connected on opening, the label
// written, closed.
std::unique_ptr<SaidaPorta> SaidaImpressoraRede(const EnderecoImpressora& endereco);
