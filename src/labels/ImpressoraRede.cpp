#include "labels/ImpressoraRede.h"

#include "common/ConfiguracaoModulo.h"
#include "devices/PortaSerial.h"

#include <QUrl>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString esquema = QStringLiteral("tcp://");

std::optional<EnderecoImpressora> enderecoDoTexto(const QString& texto)
{
    if (!texto.startsWith(esquema, Qt::CaseInsensitive))
        return std::nullopt;
    const QUrl url(QStringLiteral("tcp://") + texto.mid(esquema.size()).trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    EnderecoImpressora e;
    e.host = url.host();
    e.porta = quint16(url.port(9100));
    return e;
}

QString razao(const QString& endereco, int erro)
{
    return endereco + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(erro));
}

// Waits for the socket to be ready for events, at most until the deadline.
bool aguardar(int fd, short eventos, const QDeadlineTimer& prazo)
{
    for (;;) {
        pollfd p {fd, eventos, 0};
        const int r = ::poll(&p, 1, int(qMax<qint64>(0, prazo.remainingTime())));
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0;
    }
}

class SaidaRede : public SaidaPorta {
public:
    explicit SaidaRede(const EnderecoImpressora& endereco) : endereco_(endereco) {}
    bool abrir(QString* motivo) override
    {
        return conexao_.conectar(endereco_, ConexaoImpressoraRede::kEsperaConexaoMs, motivo);
    }
    bool escrever(const QByteArray& dados, QString* motivo) override
    {
        return conexao_.escrever(dados, ConfiguracaoModulo::valor(QStringLiteral("impressao/esperaPorta"), 5000).toInt(), motivo);
    }
    bool concluir(QString*) override { return true; }
    bool fechar(QString* motivo) override { return conexao_.fechar(motivo); }

private:
    EnderecoImpressora endereco_;
    ConexaoImpressoraRede conexao_;
};

} // namespace

std::optional<EnderecoImpressora> EnderecoRedeDaPorta(const QString& porta)
{
    if (auto e = enderecoDoTexto(porta))
        return e;
    return enderecoDoTexto(CaminhoDispositivoSerial(porta));
}

ConexaoImpressoraRede::~ConexaoImpressoraRede()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ConexaoImpressoraRede::conectar(const EnderecoImpressora& endereco, int esperaMs, QString* motivo)
{
    endereco_ = endereco.texto();
    QDeadlineTimer prazo(esperaMs);
    addrinfo dica {};
    dica.ai_family = AF_UNSPEC;
    dica.ai_socktype = SOCK_STREAM;
    addrinfo* enderecos = nullptr;
    const int r = ::getaddrinfo(endereco.host.toUtf8().constData(), QByteArray::number(endereco.porta).constData(), &dica, &enderecos);
    if (r != 0) {
        *motivo = endereco_ + QStringLiteral(": ") + QString::fromLocal8Bit(::gai_strerror(r));
        return false;
    }
    int erro = ETIMEDOUT;
    for (addrinfo* a = enderecos; a && fd_ < 0 && !prazo.hasExpired(); a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            erro = errno;
            continue;
        }
        int resultado = ::connect(fd, a->ai_addr, a->ai_addrlen);
        if (resultado != 0 && errno == EINPROGRESS) {
            socklen_t tamanho = sizeof resultado;
            if (!aguardar(fd, POLLOUT, prazo))
                resultado = ETIMEDOUT;
            else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &resultado, &tamanho) != 0)
                resultado = errno;
        } else if (resultado != 0) {
            resultado = errno;
        }
        if (resultado == 0)
            fd_ = fd;
        else {
            erro = resultado;
            ::close(fd);
        }
    }
    ::freeaddrinfo(enderecos);
    if (fd_ < 0)
        *motivo = razao(endereco_, erro);
    return fd_ >= 0;
}

bool ConexaoImpressoraRede::escrever(const QByteArray& dados, int esperaMs, QString* motivo)
{
    QDeadlineTimer prazo(esperaMs);
    qsizetype feito = 0;
    while (feito < dados.size()) {
        const ssize_t n = ::send(fd_, dados.constData() + feito, size_t(dados.size() - feito), MSG_NOSIGNAL);
        if (n > 0) {
            feito += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            *motivo = razao(endereco_, errno);
            return false;
        }
        // The printer's buffer is full: wait for room, but not forever.
        if (!aguardar(fd_, POLLOUT, prazo)) {
            *motivo = QStringLiteral("%1: the printer took %2 of %3 bytes in %4 ms")
                          .arg(endereco_).arg(feito).arg(dados.size()).arg(esperaMs);
            return false;
        }
    }
    return true;
}

bool ConexaoImpressoraRede::fechar(QString* motivo)
{
    const int fd = fd_;
    fd_ = -1;
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) {
        *motivo = razao(endereco_, errno);
        return false;
    }
    return true;
}

std::unique_ptr<SaidaPorta> SaidaImpressoraRede(const EnderecoImpressora& endereco)
{
    return std::make_unique<SaidaRede>(endereco);
}
