#pragma once
// Cuts the byte stream of a serial port into messages between a start and a
// stop string. Reads may split a message or bring several at once; bytes
// before a start (noise, or a stop that came first) are dropped. With
// incluirDelimitadores the message keeps its start and stop strings (scale),
// without them it is delivered bare (reader). Bytes are read as Latin-1.
#include "devices/PortaSerial.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

class PacoteDados : public QObject {
    Q_OBJECT
public:
    explicit PacoteDados(QObject* parent = nullptr);

    // Attaches to a port's received data; nullptr detaches. Forgets a partial message.
    void definirPorta(PortaSerial* porta);
    PortaSerial* porta() const { return porta_; }

    QString inicio() const { return QString::fromLatin1(inicio_); }
    void definirInicio(const QString& texto);
    QString fim() const { return QString::fromLatin1(fim_); }
    void definirFim(const QString& texto);
    bool incluirDelimitadores() const { return incluir_; }
    void definirIncluirDelimitadores(bool incluir) { incluir_ = incluir; }
    // A message that grows past this many bytes without its stop is dropped.
    int tamanhoMaximo() const { return tamanhoMaximo_; }
    void definirTamanhoMaximo(int bytes) { tamanhoMaximo_ = bytes; }

    // Takes bytes as they were read and delivers every complete message.
    void receber(const QByteArray& dados);
    // Forgets a partial message.
    void limpar() { buffer_.clear(); }

signals:
    void pacote(const QString& texto);

private:
    void extrair();
    void entregar();

    QPointer<PortaSerial> porta_;
    QMetaObject::Connection conexaoDados_;
    QMetaObject::Connection conexaoLimpeza_;
    QByteArray inicio_;
    QByteArray fim_;
    bool incluir_ = false;
    int tamanhoMaximo_ = 8192;
    QByteArray buffer_;
    QQueue<QByteArray> prontos_;
    bool entregando_ = false;
};
