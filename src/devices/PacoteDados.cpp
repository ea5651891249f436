#include "devices/PacoteDados.h"

#include "common/Registro.h"
#include "devices/PortaSerial.h"

#include <cmath>

PacoteDados::PacoteDados(QObject* parent) : QObject(parent)
{
    silencio_.setSingleShot(true);
    connect(&silencio_, &QTimer::timeout, this, &PacoteDados::encerrarPorSilencio);
}

void PacoteDados::definirPorta(PortaSerial* porta)
{
    disconnect(conexaoDados_);
    disconnect(conexaoLimpeza_);
    porta_ = porta;
    limpar();
    if (porta) {
        conexaoDados_ = connect(porta, &PortaSerial::dadosRecebidos, this, &PacoteDados::receber);
        conexaoLimpeza_ = connect(porta, &PortaSerial::entradaLimpa, this, &PacoteDados::limpar);
    }
}

void PacoteDados::definirInicio(const QString& texto)
{
    inicio_ = texto.toLatin1();
    limpar();
}

void PacoteDados::definirFim(const QString& texto)
{
    fim_ = texto.toLatin1();
    limpar();
}

int PacoteDados::silencioMs() const
{
    if (!porta_ || porta_->velocidade() <= 0)
        return kSilencioMinimoMs;
    // Start bit, data bits, parity and stop bits of one character.
    const int paridade = porta_->paridade() == QSerialPort::NoParity ? 0 : 1;
    const int parada = porta_->bitsParada() == QSerialPort::OneStop ? 1 : 2;
    const double bits = 1 + int(porta_->bitsDados()) + paridade + parada;
    const int ms = int(std::ceil(kCaracteresSilencio * bits * 1000.0 / porta_->velocidade()));
    return qMax(kSilencioMinimoMs, ms);
}

void PacoteDados::limpar()
{
    silencio_.stop();
    buffer_.clear();
    prontos_.clear();
}

void PacoteDados::receber(const QByteArray& dados)
{
    buffer_.append(dados);
    extrair();
    // A message framed by its start alone waits for the line to go quiet.
    if (fim_.isEmpty() && !inicio_.isEmpty() && buffer_.startsWith(inicio_))
        silencio_.start(silencioMs());
    else
        silencio_.stop();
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
                const qsizetype guardar = qMin(buffer_.size(), inicio_.size() - 1);
                if (buffer_.size() > guardar)
                    qCDebug(lcDevices).noquote() << origem() << "descartou" << buffer_.size() - guardar
                                                 << "bytes sem início de mensagem";
                buffer_ = buffer_.right(guardar);
                return;
            }
            if (i > 0)
                qCDebug(lcDevices).noquote() << origem() << "descartou" << i << "bytes antes do início de mensagem";
            buffer_.remove(0, i);
            corpo = inicio_.size();
        }
        if (fim_.isEmpty() && inicio_.isEmpty()) {
            // No framing at all: every read is a message.
            if (!buffer_.isEmpty())
                enfileirar(buffer_);
            buffer_.clear();
            return;
        }
        // The message ends at its stop string, or without one at the next start.
        const QByteArray& fecho = fim_.isEmpty() ? inicio_ : fim_;
        const qsizetype j = buffer_.indexOf(fecho, corpo);
        if (j < 0) {
            if (buffer_.size() > tamanhoMaximo_) {
                qCWarning(lcDevices).noquote() << origem() << "descartou uma mensagem de" << buffer_.size()
                                               << "bytes sem o fim esperado";
                buffer_.clear();
            }
            return;
        }
        const qsizetype depois = fim_.isEmpty() ? j : j + fim_.size();
        enfileirar(incluir_ ? buffer_.left(depois) : buffer_.mid(corpo, j - corpo));
        buffer_.remove(0, depois);
    }
}

void PacoteDados::enfileirar(const QByteArray& mensagem)
{
    prontos_.enqueue(mensagem);
    if (prontos_.size() > kMensagensPendentesMaximo) {
        qCWarning(lcDevices).noquote() << origem()
                                       << "descartou a mensagem mais antiga: o receptor não acompanha o dispositivo";
        prontos_.dequeue();
    }
}

void PacoteDados::encerrarPorSilencio()
{
    if (fim_.isEmpty() && !inicio_.isEmpty() && buffer_.startsWith(inicio_)) {
        enfileirar(incluir_ ? buffer_ : buffer_.mid(inicio_.size()));
        buffer_.clear();
    }
    entregar();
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

QString PacoteDados::origem() const
{
    const QString nome = porta_ ? porta_->porta() : objectName();
    return nome.isEmpty() ? QStringLiteral("Pacote de dados") : QStringLiteral("Pacote de dados de %1").arg(nome);
}
