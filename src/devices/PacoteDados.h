#pragma once
// Cuts the byte stream of a serial port into messages between a start and a
// stop string. Reads may split a message or bring several at once; bytes
// before a start (noise, or a stop that came first) are dropped. With
// incluirDelimitadores the message keeps its start and stop strings (scale),
// without them it is delivered bare (reader). Bytes are read as Latin-1.
//
// With a start string and no stop string a message ends at the next start or
// when the line has been quiet for a short gap, whichever comes first: a
// scale that answers one read request is heard at once, not on the next one.
//
// Complete messages wait in a short queue while the receiver is busy; when
// the device outruns it the oldest are dropped, so a reading delivered late
// is never an old one. Clearing the port's input, closing it or attaching
// another port forgets both the partial message and the waiting ones.
#include "devices/PortaSerial.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QTimer>

class PacoteDados : public QObject {
    Q_OBJECT
public:
    // The quiet gap that ends a message framed by its start alone: this many
    // character times at the port's settings, never less than the minimum.
    static constexpr int kCaracteresSilencio = 4;
    static constexpr int kSilencioMinimoMs = 30;
    // Complete messages kept for a busy receiver; older ones are dropped.
    static constexpr int kMensagensPendentesMaximo = 4;

    explicit PacoteDados(QObject* parent = nullptr);

    // Attaches to a port's received data; nullptr detaches. Forgets what was pending.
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
    // The quiet gap for the attached port's speed and character size.
    int silencioMs() const;

    // Takes bytes as they were read and delivers every complete message.
    void receber(const QByteArray& dados);
    // Forgets the partial message and the complete ones not yet delivered.
    void limpar();

signals:
    void pacote(const QString& texto);

private:
    void extrair();
    void enfileirar(const QByteArray& mensagem);
    void encerrarPorSilencio();
    void entregar();
    QString origem() const;

    QPointer<PortaSerial> porta_;
    QMetaObject::Connection conexaoDados_;
    QMetaObject::Connection conexaoLimpeza_;
    QByteArray inicio_;
    QByteArray fim_;
    bool incluir_ = false;
    int tamanhoMaximo_ = 8192;
    QByteArray buffer_;
    QQueue<QByteArray> prontos_;
    QTimer silencio_;
    bool entregando_ = false;
};
