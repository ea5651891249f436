#include "labels/EstadoImpressora.h"

#include "common/Registro.h"
#include "devices/PortaSerial.h"
#include "labels/ImpressoraRede.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

const QByteArray pedido = QByteArrayLiteral("~HS");

// The texts between STX and ETX, in order.
QList<QByteArray> textos(const QByteArray& resposta)
{
    QList<QByteArray> r;
    qsizetype i = 0;
    for (;;) {
        const qsizetype inicio = resposta.indexOf('\x02', i);
        const qsizetype fim = inicio < 0 ? -1 : resposta.indexOf('\x03', inicio);
        if (fim < 0)
            return r;
        r << resposta.mid(inicio + 1, fim - inicio - 1);
        i = fim + 1;
    }
}

bool ligado(const QByteArray& campo) { return campo.trimmed() == "1"; }

// The print server's ports: the module talks to the spooler, never to the printer.
bool portaDoSpooler(const QString& porta)
{
    return porta == QLatin1String("TSPRN") || porta == QLatin1String("PRN")
           || porta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0;
}

QString razaoSistema(const QString& caminho)
{
    return caminho + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

// What the printer sends until its answer is whole, the line closes or the
// wait is over.
QByteArray lerResposta(int fd, int esperaMs)
{
    QDeadlineTimer prazo(esperaMs);
    QByteArray lido;
    char buf[256];
    while (!StatusHostCompleto(lido)) {
        pollfd p {fd, POLLIN, 0};
        const int n = ::poll(&p, 1, int(qMax<qint64>(0, prazo.remainingTime())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || !(p.revents & POLLIN))
            break;
        const ssize_t k = ::read(fd, buf, sizeof buf);
        if (k > 0)
            lido.append(buf, k);
        else if (k == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            break;
    }
    return lido;
}

RespostaImpressora consultarRede(const EnderecoImpressora& endereco, int esperaMs)
{
    RespostaImpressora r;
    r.via = ViaImpressora::Rede;
    ConexaoImpressoraRede conexao;
    if (!conexao.conectar(endereco, esperaMs, &r.motivo)
        || !conexao.escrever(pedido, esperaMs, &r.motivo))
        return r;
    const QByteArray lido = lerResposta(conexao.descritor(), esperaMs);
    r.status = LerStatusHost(lido);
    if (!r.status)
        r.motivo = QStringLiteral("%1: no host status in %2 ms (%3 bytes)").arg(endereco.texto()).arg(esperaMs).arg(lido.size());
    QString fechou;
    conexao.fechar(&fechou);
    return r;
}

// A serial printer: the line stops echoing and editing what comes in (its
// speed, framing and flow control stay as the printer needs them), what an
// earlier answer left is dropped, and the answer is awaited once the label
// sent before has left the port.
RespostaImpressora consultarSerial(const QString& caminho, int esperaMs)
{
    RespostaImpressora r;
    const QByteArray nome = QFile::encodeName(caminho);
    int fd;
    do
        fd = ::open(nome.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A printer that answered before and whose port is gone now is silent.
        r.via = ViaImpressora::Serial;
        r.motivo = razaoSistema(caminho);
        return r;
    }
    if (!::isatty(fd)) {
        ::close(fd);
        r.motivo = caminho + QStringLiteral(": not a serial port");
        return r;
    }
    r.via = ViaImpressora::Serial;
    termios tio {};
    if (::tcgetattr(fd, &tio) == 0 && (tio.c_lflag & (ICANON | ECHO | ECHONL | ISIG | IEXTEN))) {
        tio.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    // A label still leaving a slow line would delay the answer past the wait.
    QDeadlineTimer saida(esperaMs);
    for (int naFila = 0; ::ioctl(fd, TIOCOUTQ, &naFila) == 0 && naFila > 0 && !saida.hasExpired();)
        ::usleep(10000);
    ::tcflush(fd, TCIFLUSH);
    QByteArray lido;
    if (::write(fd, pedido.constData(), size_t(pedido.size())) == pedido.size())
        lido = lerResposta(fd, esperaMs);
    else
        r.motivo = razaoSistema(caminho);
    ::close(fd);
    r.status = LerStatusHost(lido);
    if (!r.status && r.motivo.isEmpty())
        r.motivo = QStringLiteral("%1: no host status in %2 ms (%3 bytes)").arg(caminho).arg(esperaMs).arg(lido.size());
    return r;
}

} // namespace

bool StatusHostCompleto(const QByteArray& resposta) { return textos(resposta).size() >= 3; }

std::optional<StatusHost> LerStatusHost(const QByteArray& resposta)
{
    const QList<QByteArray> t = textos(resposta);
    if (t.size() < 2)
        return std::nullopt;
    const QList<QByteArray> um = t[0].split(','), dois = t[1].split(',');
    if (um.size() < 6 || dois.size() < 4)
        return std::nullopt;
    StatusHost s;
    s.semPapel = ligado(um[1]);
    s.pausada = ligado(um[2]);
    s.bufferCheio = ligado(um[5]);
    s.cabecaAberta = ligado(dois[2]);
    s.semRibbon = ligado(dois[3]);
    return s;
}

SituacaoImpressora SituacaoDoStatus(const StatusHost& s)
{
    if (s.cabecaAberta)
        return SituacaoImpressora::CabecaAberta;
    if (s.semPapel)
        return SituacaoImpressora::SemPapel;
    if (s.semRibbon)
        return SituacaoImpressora::SemRibbon;
    if (s.bufferCheio)
        return SituacaoImpressora::BufferCheio;
    if (s.pausada)
        return SituacaoImpressora::Pausada;
    return SituacaoImpressora::Pronta;
}

RespostaImpressora ConsultarImpressora(const QString& porta, int esperaMs)
{
    if (portaDoSpooler(porta))
        return {};
    RespostaImpressora r;
    if (const auto endereco = EnderecoRedeDaPorta(porta))
        r = consultarRede(*endereco, esperaMs);
    else
        r = consultarSerial(CaminhoDispositivoSerial(porta), esperaMs);
    if (!r.status && r.via != ViaImpressora::Nenhuma)
        qCInfo(lcLabels).noquote() << "printer" << porta << "did not answer ~HS:" << r.motivo;
    return r;
}
