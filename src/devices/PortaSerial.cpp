/*
 * Opens a serial device under a plant port name, passes on what it receives and closes it when it
 * fails. The setters only store values; abrir resolves the name through the port map, applies the
 * settings and numbers the opening. Received bytes go out through dadosRecebidos, except while
 * lerAguardando is probing and takes them itself. A failure is detected inside the port's own
 * notification but acted on later from the event loop, and the opening number keeps that delayed
 * step from closing a newer opening.
 */
#include "devices/PortaSerial.h"

#include "common/ConfiguracaoModulo.h"
#include "common/Registro.h"
#include "common/Textos.h"

#include <QRegularExpression>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <termios.h>

// A configured entry takes precedence over the built-in names. An entry with an empty value still
// counts as found and returns an empty string, which abrir then rejects as a port not given.
std::optional<QString> DispositivoMapaPortas(const QString& nomePorta)
{
    const QString nome = nomePorta.trimmed();
    if (nome.isEmpty())
        return std::nullopt;
    QSettings mapa(ConfiguracaoModulo::arquivo(), QSettings::IniFormat);
    mapa.beginGroup(QStringLiteral("Portas"));
    // The keys are compared one by one because a direct lookup in an INI file can depend on case.
    for (const QString& chave : mapa.childKeys())
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return mapa.value(chave).toString().trimmed();
    static const QRegularExpression porta(QStringLiteral("^(COM|LPT)([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = porta.match(nome);
    // "COM3" gives /dev/ttyS2 and "LPT1" gives /dev/lp0. Number 0 is refused since it would lead
    // to -1, and so is a number too large for an int, for which toInt returns 0.
    if (m.hasMatch() && m.captured(2).toInt() > 0)
        return QStringLiteral("/dev/%1%2")
            .arg(m.captured(1).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0 ? QStringLiteral("ttyS") : QStringLiteral("lp"))
            .arg(m.captured(2).toInt() - 1);
    return std::nullopt;
}

// A name starting with a slash is already a device path and skips the map.
QString CaminhoDispositivoSerial(const QString& nomePorta)
{
    const QString nome = nomePorta.trimmed();
    if (nome.isEmpty() || nome.startsWith(u'/'))
        return nome;
    return DispositivoMapaPortas(nome).value_or(nome);
}

PortaSerial::PortaSerial(QObject* parent) : QObject(parent)
{
    connect(&serial_, &QSerialPort::readyRead, this, &PortaSerial::entregarRecebidos);
    connect(&serial_, &QSerialPort::errorOccurred, this, &PortaSerial::tratarErro);
}

PortaSerial::~PortaSerial() { fechar(); }

bool PortaSerial::aberta() const { return serial_.isOpen(); }

// Does nothing on an open port, so changed settings take effect only after fechar and a new abrir.
void PortaSerial::abrir()
{
    if (serial_.isOpen())
        return;
    const QString caminho = CaminhoDispositivoSerial(porta_);
    if (caminho.isEmpty())
        throw ErroPortaSerial(TextoDispositivos::tr("Porta serial não informada."));
    serial_.setPortName(caminho);
    // Settings go in before opening: a pseudo-terminal refuses some of them later.
    serial_.setBaudRate(velocidade_);
    serial_.setDataBits(bitsDados_);
    serial_.setParity(paridade_);
    serial_.setStopBits(bitsParada_);
    serial_.setFlowControl(controleFluxo_);
    if (bitsParada_ == QSerialPort::OneAndHalfStop)
        qCWarning(lcDevices).noquote()
            << QStringLiteral("A porta %1 (%2) pede 1,5 bit de parada, que o Linux não programa: "
                              "o dispositivo usa 1 bit de parada.").arg(porta_, caminho);
    if (!serial_.open(QIODevice::ReadWrite)) {
        // Logged as written, shown in the operator's language.
        const char* const modelo = QT_TRANSLATE_NOOP("TextoDispositivos", "Não foi possível abrir a porta %1 (%2): %3");
        qCWarning(lcDevices).noquote() << QString::fromUtf8(modelo).arg(porta_, caminho, serial_.errorString());
        throw ErroPortaSerial(TextoDispositivos::tr(modelo).arg(porta_, caminho, serial_.errorString()));
    }
    // Counted only after a successful opening. Clearing falhou_ here lets tratarErro report again
    // for the new opening.
    ++aberturas_;
    falhou_ = false;
    baixarLinhasDeControle();
    // Emitted last, so receivers find the port open and the control lines already handled.
    emit aposAbrir();
}

void PortaSerial::baixarLinhasDeControle()
{
    // Opening a tty raises DTR and RTS; the ports work without modem-line
    // control. Under the hardware handshake RTS belongs to the driver.
    // A device without modem lines (a pseudo-terminal) refuses: that is no failure.
    const auto baixar = [this](const char* linha, bool feito) {
        if (feito)
            return;
        qCDebug(lcDevices).noquote() << QStringLiteral("A porta %1 não baixou %2: %3")
                                            .arg(porta_, QLatin1String(linha), serial_.errorString());
        // Clears the refusal so that it does not remain as the port's last error, whose text
        // tratarErro may quote.
        serial_.clearError();
    };
    baixar("DTR", serial_.setDataTerminalReady(false));
    if (controleFluxo_ != QSerialPort::HardwareControl)
        baixar("RTS", serial_.setRequestToSend(false));
}

// The early return means entradaLimpa is emitted only when an open port really closes.
void PortaSerial::fechar()
{
    if (!serial_.isOpen())
        return;
    serial_.close();
    emit entradaLimpa();
}

// Other error kinds, a closed port and repeated errors of an opening already marked as failed are
// ignored, so one unplugged adapter gives one report.
void PortaSerial::tratarErro(QSerialPort::SerialPortError erro)
{
    if ((erro != QSerialPort::ResourceError && erro != QSerialPort::ReadError) || !serial_.isOpen() || falhou_)
        return;
    // A device that went away (an adapter pulled out) hangs the line up: reads
    // then end without data, and Qt may call that a read error with whatever
    // errno was left behind. The line itself tells what happened.
    QString motivo;
    termios tio {};
    // Asking the descriptor for its settings shows whether the line still exists; errno is read at
    // once, before another call can change it.
    if (::tcgetattr(int(serial_.handle()), &tio) != 0)
        motivo = QString::fromLocal8Bit(std::strerror(errno));
    else if (erro == QSerialPort::ResourceError)
        motivo = serial_.errorString();
    // The line still answers and there is no resource error text, so the error is logged and the
    // port stays open.
    if (motivo.isEmpty()) {
        qCWarning(lcDevices).noquote()
            << QStringLiteral("Erro de leitura na porta %1: %2").arg(porta_, serial_.errorString());
        return;
    }
    falhou_ = true;
    const char* const modelo = QT_TRANSLATE_NOOP("TextoDispositivos", "A porta %1 (%2) falhou: %3");
    qCWarning(lcDevices).noquote() << QString::fromUtf8(modelo).arg(porta_, serial_.portName(), motivo);
    const QString texto = TextoDispositivos::tr(modelo).arg(porta_, serial_.portName(), motivo);
    // Closed once the port's own notification has returned, unless it was
    // closed (and perhaps opened again) meanwhile.
    QMetaObject::invokeMethod(this, [this, texto, abertura = aberturas_] {
        // If opening 3 failed and the port was reopened as 4 before this ran, the numbers differ
        // and the new opening is left alone.
        if (abertura != aberturas_ || !serial_.isOpen())
            return;
        // Closing first means receivers see entradaLimpa before falha, and may call abrir from
        // falha.
        fechar();
        emit falha(texto);
    }, Qt::QueuedConnection);
}

void PortaSerial::limparBuffers(bool entrada, bool saida)
{
    if (!serial_.isOpen())
        return;
    QSerialPort::Directions d;
    if (entrada)
        d |= QSerialPort::Input;
    if (saida)
        d |= QSerialPort::Output;
    // With neither direction chosen nothing is cleared. Clearing only the output stays silent,
    // because receivers hold no part of it.
    if (d) {
        serial_.clear(d);
        if (entrada)
            emit entradaLimpa();
    }
}

qint64 PortaSerial::escrever(const QByteArray& dados)
{
    if (!serial_.isOpen())
        throw ErroPortaSerial(TextoDispositivos::tr("A porta %1 não está aberta.").arg(porta_));
    // The count is what the port's buffer accepted, or -1 on error. The flush sends what it can
    // without waiting, so the count does not prove that the device received the bytes.
    const qint64 n = serial_.write(dados);
    serial_.flush();
    return n;
}

QByteArray PortaSerial::lerAguardando(int ms, int maximo)
{
    if (!serial_.isOpen())
        throw ErroPortaSerial(TextoDispositivos::tr("A porta %1 não está aberta.").arg(porta_));
    // Waiting can emit readyRead, and entregarRecebidos would then drain the bytes this method is
    // about to read.
    sondando_ = true;
    if (serial_.bytesAvailable() == 0)
        serial_.waitForReadyRead(ms);
    sondando_ = false;
    // Bytes beyond maximo stay buffered. Nulls are removed after the read, so 4 bytes with 2 nulls
    // return 2; a timeout returns an empty array.
    QByteArray dados = serial_.read(maximo);
    if (descartaNulos_)
        dados.replace('\0', QByteArray());
    return dados;
}

// Hands on whatever has arrived, which may be part of a message or several, so receivers have to
// assemble messages themselves.
void PortaSerial::entregarRecebidos()
{
    if (sondando_)
        return;
    QByteArray dados = serial_.readAll();
    if (descartaNulos_)
        dados.replace('\0', QByteArray());
    // A block made only of discarded nulls ends up empty and is not announced.
    if (!dados.isEmpty())
        emit dadosRecebidos(dados);
}

// Overwrites all six settings, so it has to run before a record's values are applied. The null
// discarding option is left as it was.
void DefinirPadraoPortaBalanca(PortaSerial& porta)
{
    porta.definirPorta(QStringLiteral("COM1"));
    porta.definirVelocidade(4800);
    porta.definirBitsDados(QSerialPort::Data7);
    porta.definirParidade(QSerialPort::EvenParity);
    porta.definirBitsParada(QSerialPort::TwoStop);
    porta.definirControleFluxo(QSerialPort::NoFlowControl);
}

// Same rule of order as for the scale port; a port already open keeps its current settings until
// it is reopened.
void DefinirPadraoPortaLeitor(PortaSerial& porta)
{
    porta.definirPorta(QStringLiteral("COM1"));
    porta.definirVelocidade(9600);
    porta.definirBitsDados(QSerialPort::Data8);
    porta.definirParidade(QSerialPort::NoParity);
    porta.definirBitsParada(QSerialPort::OneStop);
    porta.definirControleFluxo(QSerialPort::NoFlowControl);
}
