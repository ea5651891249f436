#include "devices/PortaSerial.h"

#include "common/ConfiguracaoModulo.h"

#include <QRegularExpression>
#include <QSettings>

QString CaminhoDispositivoSerial(const QString& nomePorta)
{
    const QString nome = nomePorta.trimmed();
    if (nome.isEmpty() || nome.startsWith(u'/'))
        return nome;
    QSettings mapa(ConfiguracaoModulo::arquivo(), QSettings::IniFormat);
    mapa.beginGroup(QStringLiteral("Portas"));
    for (const QString& chave : mapa.childKeys())
        if (chave.compare(nome, Qt::CaseInsensitive) == 0)
            return mapa.value(chave).toString().trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    const auto m = com.match(nome);
    if (m.hasMatch() && m.captured(1).toInt() > 0)
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return nome;
}

PortaSerial::PortaSerial(QObject* parent) : QObject(parent)
{
    connect(&serial_, &QSerialPort::readyRead, this, &PortaSerial::entregarRecebidos);
}

PortaSerial::~PortaSerial() { fechar(); }

bool PortaSerial::aberta() const { return serial_.isOpen(); }

void PortaSerial::abrir()
{
    if (serial_.isOpen())
        return;
    const QString caminho = CaminhoDispositivoSerial(porta_);
    if (caminho.isEmpty())
        throw ErroPortaSerial(QStringLiteral("Porta serial não informada."));
    serial_.setPortName(caminho);
    // Settings go in before opening: a pseudo-terminal refuses some of them later.
    serial_.setBaudRate(velocidade_);
    serial_.setDataBits(bitsDados_);
    serial_.setParity(paridade_);
    serial_.setStopBits(bitsParada_);
    serial_.setFlowControl(controleFluxo_);
    if (!serial_.open(QIODevice::ReadWrite))
        throw ErroPortaSerial(QStringLiteral("Não foi possível abrir a porta %1 (%2): %3")
                                  .arg(porta_, caminho, serial_.errorString()));
    emit aposAbrir();
}

void PortaSerial::fechar()
{
    if (serial_.isOpen())
        serial_.close();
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
    if (d) {
        serial_.clear(d);
        if (entrada)
            emit entradaLimpa();
    }
}

qint64 PortaSerial::escrever(const QByteArray& dados)
{
    if (!serial_.isOpen())
        throw ErroPortaSerial(QStringLiteral("A porta %1 não está aberta.").arg(porta_));
    const qint64 n = serial_.write(dados);
    serial_.flush();
    return n;
}

QByteArray PortaSerial::lerAguardando(int ms, int maximo)
{
    if (!serial_.isOpen())
        throw ErroPortaSerial(QStringLiteral("A porta %1 não está aberta.").arg(porta_));
    sondando_ = true;
    if (serial_.bytesAvailable() == 0)
        serial_.waitForReadyRead(ms);
    sondando_ = false;
    QByteArray dados = serial_.read(maximo);
    if (descartaNulos_)
        dados.replace('\0', QByteArray());
    return dados;
}

void PortaSerial::entregarRecebidos()
{
    if (sondando_)
        return;
    QByteArray dados = serial_.readAll();
    if (descartaNulos_)
        dados.replace('\0', QByteArray());
    if (!dados.isEmpty())
        emit dadosRecebidos(dados);
}

void DefinirPadraoPortaBalanca(PortaSerial& porta)
{
    porta.definirPorta(QStringLiteral("COM1"));
    porta.definirVelocidade(4800);
    porta.definirBitsDados(QSerialPort::Data7);
    porta.definirParidade(QSerialPort::EvenParity);
    porta.definirBitsParada(QSerialPort::TwoStop);
    porta.definirControleFluxo(QSerialPort::NoFlowControl);
}

void DefinirPadraoPortaLeitor(PortaSerial& porta)
{
    porta.definirPorta(QStringLiteral("COM1"));
    porta.definirVelocidade(9600);
    porta.definirBitsDados(QSerialPort::Data8);
    porta.definirParidade(QSerialPort::NoParity);
    porta.definirBitsParada(QSerialPort::OneStop);
    porta.definirControleFluxo(QSerialPort::NoFlowControl);
}
