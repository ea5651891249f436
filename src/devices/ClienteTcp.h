#pragma once
// The TCP client of a network scale: remembers the host and port it was
// asked to reach (for the messages), connects without blocking.
#include <QTcpSocket>

class ClienteTcp : public QTcpSocket {
    Q_OBJECT
public:
    explicit ClienteTcp(QObject* parent = nullptr) : QTcpSocket(parent) {}

    const QString& host() const { return host_; }
    quint16 porta() const { return porta_; }
    void definirHost(const QString& host) { host_ = host; }
    void definirPorta(quint16 porta) { porta_ = porta; }

    // Starts connecting to host:porta; the connection completes later.
    void abrir() { connectToHost(host_, porta_); }
    bool ativo() const { return state() != QAbstractSocket::UnconnectedState; }
    bool conectado() const { return state() == QAbstractSocket::ConnectedState; }

private:
    QString host_;
    quint16 porta_ = 0;
};
