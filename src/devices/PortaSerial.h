#pragma once
// A serial port as the weighing windows use it: a plant port name ("COM3")
// turned into a device by the port map, basic settings kept while closed and
// applied on opening, buffers that can be cleared, null characters that can be
// discarded, and the data received handed on as it arrives. DTR and RTS are
// lowered once the port is open (no modem-line control unless the hardware
// handshake owns RTS). A port that fails while open (an adapter unplugged) is
// written to the module's log, closed and reported by `falha`.
#include "common/Erro.h"

#include <QObject>
#include <QSerialPort>
#include <optional>

// Raised when a port cannot be opened or set up.
class ErroPortaSerial : public Erro {
public:
    using Erro::Erro;
};

// The device behind a plant port name, for scales, readers and printers
// alike: the module setting "Portas/<NOME>" when there is one; "COMn" is
// /dev/ttyS<n-1> and "LPTn" /dev/lp<n-1>; anything else is used as it is.
QString CaminhoDispositivoSerial(const QString& nomePorta);
// The port map alone: the setting "Portas/<NOME>" (ignoring case), or the
// default of a "COMn" or "LPTn"; nothing for any other name.
std::optional<QString> DispositivoMapaPortas(const QString& nomePorta);

class PortaSerial : public QObject {
    Q_OBJECT
public:
    explicit PortaSerial(QObject* parent = nullptr);
    ~PortaSerial() override;

    // The plant name, as stored; the device comes from the port map on opening.
    const QString& porta() const { return porta_; }
    void definirPorta(const QString& nome) { porta_ = nome; }

    qint32 velocidade() const { return velocidade_; }
    void definirVelocidade(qint32 baud) { velocidade_ = baud; }
    QSerialPort::DataBits bitsDados() const { return bitsDados_; }
    void definirBitsDados(QSerialPort::DataBits bits) { bitsDados_ = bits; }
    QSerialPort::StopBits bitsParada() const { return bitsParada_; }
    void definirBitsParada(QSerialPort::StopBits bits) { bitsParada_ = bits; }
    QSerialPort::Parity paridade() const { return paridade_; }
    void definirParidade(QSerialPort::Parity paridade) { paridade_ = paridade; }
    QSerialPort::FlowControl controleFluxo() const { return controleFluxo_; }
    void definirControleFluxo(QSerialPort::FlowControl fluxo) { controleFluxo_ = fluxo; }

    // Null characters received are dropped while set.
    bool descartaNulos() const { return descartaNulos_; }
    void definirDescartaNulos(bool descarta) { descartaNulos_ = descarta; }

    bool aberta() const;
    // Applies the settings and opens the device; throws ErroPortaSerial.
    void abrir();
    void fechar();
    void limparBuffers(bool entrada, bool saida);
    qint64 escrever(const QByteArray& dados);
    // Waits up to ms for data and reads at most maximo bytes, bypassing the
    // receivers of dadosRecebidos (a probe of the port). Throws ErroPortaSerial.
    QByteArray lerAguardando(int ms, int maximo);

signals:
    void aposAbrir();
    void dadosRecebidos(const QByteArray& dados);
    // What was received and not yet handed on is gone: the input was cleared
    // or the port closed.
    void entradaLimpa();
    // The open port failed and was closed; the text is the system's.
    void falha(const QString& texto);

private:
    void entregarRecebidos();
    void baixarLinhasDeControle();
    void tratarErro(QSerialPort::SerialPortError erro);

    QSerialPort serial_;
    QString porta_ = QStringLiteral("COM1");
    qint32 velocidade_ = 9600;
    QSerialPort::DataBits bitsDados_ = QSerialPort::Data8;
    QSerialPort::StopBits bitsParada_ = QSerialPort::OneStop;
    QSerialPort::Parity paridade_ = QSerialPort::NoParity;
    QSerialPort::FlowControl controleFluxo_ = QSerialPort::NoFlowControl;
    bool descartaNulos_ = false;
    bool sondando_ = false;
    quint64 aberturas_ = 0; // tells one opening of the port from the next
    bool falhou_ = false;   // this opening already failed and is being closed
};

// The defaults of the weighing screen's ports before a record is applied.
void DefinirPadraoPortaBalanca(PortaSerial& porta); // COM1, 4800, 7 bits, even, two stop bits
void DefinirPadraoPortaLeitor(PortaSerial& porta);  // COM1, 9600, 8 bits, none, one stop bit
