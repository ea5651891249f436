#include "devices/PacoteDados.h"

#include "devices/PortaSerial.h"

PacoteDados::PacoteDados(QObject* parent) : QObject(parent) {}

void PacoteDados::definirPorta(PortaSerial* porta)
{
    disconnect(conexaoDados_);
    disconnect(conexaoLimpeza_);
    porta_ = porta;
    buffer_.clear();
    if (porta) {
        conexaoDados_ = connect(porta, &PortaSerial::dadosRecebidos, this, &PacoteDados::receber);
        conexaoLimpeza_ = connect(porta, &PortaSerial::entradaLimpa, this, &PacoteDados::limpar);
    }
}

void PacoteDados::definirInicio(const QString& texto)
{
    inicio_ = texto.toLatin1();
    buffer_.clear();
}

void PacoteDados::definirFim(const QString& texto)
{
    fim_ = texto.toLatin1();
    buffer_.clear();
}

void PacoteDados::receber(const QByteArray& dados)
{
    buffer_.append(dados);
    extrair();
    entregar();
}

void PacoteDados::extrair()
{
    for (;;) {
        qsizetype corpo = 0; // where the message's content starts
        if (!inicio_.isEmpty()) {
            const qsizetype i = buffer_.indexOf(inicio_);
            if (i < 0) {
                // Nothing but noise; keep only what may be the beginning of a start.
                buffer_ = buffer_.right(inicio_.size() - 1);
                return;
            }
            buffer_.remove(0, i);
            corpo = inicio_.size();
        }
        if (fim_.isEmpty() && inicio_.isEmpty()) {
            // No framing at all: every read is a message.
            if (!buffer_.isEmpty())
                prontos_.enqueue(buffer_);
            buffer_.clear();
            return;
        }
        // The message ends at its stop string, or without one at the next start.
        const QByteArray& fecho = fim_.isEmpty() ? inicio_ : fim_;
        const qsizetype j = buffer_.indexOf(fecho, corpo);
        if (j < 0) {
            if (buffer_.size() > tamanhoMaximo_)
                buffer_.clear();
            return;
        }
        const qsizetype depois = fim_.isEmpty() ? j : j + fim_.size();
        prontos_.enqueue(incluir_ ? buffer_.left(depois) : buffer_.mid(corpo, j - corpo));
        buffer_.remove(0, depois);
    }
}

void PacoteDados::entregar()
{
    // A receiver may let events run and so bring more data in: messages keep
    // their order and are delivered by the outermost call only.
    if (entregando_)
        return;
    QPointer<PacoteDados> vivo(this);
    entregando_ = true;
    struct Fim {
        QPointer<PacoteDados>& vivo;
        ~Fim() { if (vivo) vivo->entregando_ = false; }
    } fim{vivo};
    while (vivo && !prontos_.isEmpty())
        emit pacote(QString::fromLatin1(prontos_.dequeue()));
}
