// A TCP relay that stands a slow network between a client and a server on
// this machine: it listens on a port and forwards every connection to the
// target, holding what it reads for half the round trip in each direction
// (and, if asked, a random extra of up to the jitter). Bytes keep their
// order within a connection, even with jitter: a chunk never leaves before
// the one read ahead of it. Each connection is its own pair of sockets on
// one event loop; nothing spins while the delays run.
//
//   atraso-tcp --escuta PORT --destino HOST:PORT [--ida-e-volta MS] [--variacao MS]
//
// --escuta 0 picks a free port. Once listening it prints one line,
// "atraso-tcp 127.0.0.1:PORT -> HOST:PORT", so that a script can read the port.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <deque>

namespace {

struct Atraso {
    qint64 meiaIdaEVoltaNs = 0;   // each direction carries half the round trip
    qint64 variacaoNs = 0;        // up to this much more, at random, per chunk
};

// One direction of one connection: what was read from `de`, waiting its time
// to be written to `para`.
class Sentido : public QObject {
public:
    Sentido(QTcpSocket* de, QTcpSocket* para, const Atraso& atraso, const QElapsedTimer& relogio, QObject* pai)
        : QObject(pai), de_(de), para_(para), atraso_(atraso), relogio_(relogio)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &Sentido::entregar);
        connect(de_, &QTcpSocket::readyRead, this, &Sentido::ler);
    }

    bool vazio() const { return fila_.empty(); }
    // The other side is gone: what is still held goes out at its time, then this side closes.
    void fecharDepois() { fechar_ = true; if (fila_.empty()) para_->disconnectFromHost(); }

    void ler()
    {
        const QByteArray dados = de_->readAll();
        if (dados.isEmpty())
            return;
        qint64 quando = relogio_.nsecsElapsed() + atraso_.meiaIdaEVoltaNs;
        if (atraso_.variacaoNs > 0)
            quando += QRandomGenerator::global()->bounded(atraso_.variacaoNs + 1);
        if (!fila_.empty() && fila_.back().quando > quando)
            quando = fila_.back().quando;   // never ahead of what was read before it
        fila_.push_back({quando, dados});
        agendar();
    }

private:
    struct Pedaco {
        qint64 quando;
        QByteArray dados;
    };

    void agendar()
    {
        if (fila_.empty() || timer_.isActive())
            return;
        const qint64 faltaNs = fila_.front().quando - relogio_.nsecsElapsed();
        timer_.start(int(std::max<qint64>(0, (faltaNs + 999'999) / 1'000'000)));
    }

    void entregar()
    {
        const qint64 agora = relogio_.nsecsElapsed();
        while (!fila_.empty() && fila_.front().quando <= agora) {
            para_->write(fila_.front().dados);
            fila_.pop_front();
        }
        if (fila_.empty() && fechar_)
            para_->disconnectFromHost();
        agendar();
    }

    QTcpSocket* de_;
    QTcpSocket* para_;
    Atraso atraso_;
    const QElapsedTimer& relogio_;
    std::deque<Pedaco> fila_;
    QTimer timer_;
    bool fechar_ = false;
};

// A client's connection and its own to the target; gone when both are closed.
class Ligacao : public QObject {
public:
    Ligacao(QTcpSocket* cliente, const QString& host, quint16 porta, const Atraso& atraso, const QElapsedTimer& relogio)
        : cliente_(cliente), servidor_(new QTcpSocket(this))
    {
        cliente_->setParent(this);
        for (QTcpSocket* s : {cliente_, servidor_})
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        ida_ = new Sentido(cliente_, servidor_, atraso, relogio, this);
        volta_ = new Sentido(servidor_, cliente_, atraso, relogio, this);
        // What the client sends while the target is still being reached waits
        // in the socket's buffer until it is connected.
        connect(cliente_, &QTcpSocket::disconnected, this, [this] { encerrado(ida_); });
        connect(servidor_, &QTcpSocket::disconnected, this, [this] { encerrado(volta_); });
        // The target refused or cannot be reached: the client is cut off, as it would be.
        connect(servidor_, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            if (servidor_->state() != QAbstractSocket::ConnectedState && cliente_->state() == QAbstractSocket::ConnectedState &&
                !jaConectou_) {
                cliente_->abort();
                deleteLater();
            }
        });
        connect(servidor_, &QTcpSocket::connected, this, [this] { jaConectou_ = true; });
        servidor_->connectToHost(host, porta);
    }

private:
    // One side closed: whatever it sent still goes out, then the other side closes.
    void encerrado(Sentido* dele)
    {
        dele->ler();
        dele->fecharDepois();
        if (cliente_->state() == QAbstractSocket::UnconnectedState && servidor_->state() == QAbstractSocket::UnconnectedState)
            deleteLater();
    }

    QTcpSocket* cliente_;
    QTcpSocket* servidor_;
    Sentido* ida_ = nullptr;
    Sentido* volta_ = nullptr;
    bool jaConectou_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.setApplicationDescription(QStringLiteral("TCP relay adding a fixed delay in each direction."));
    opcoes.addHelpOption();
    opcoes.addOption({QStringLiteral("escuta"), QStringLiteral("Port to listen on at 127.0.0.1 (0: any free)."), QStringLiteral("porta")});
    opcoes.addOption({QStringLiteral("destino"), QStringLiteral("Where to forward, HOST:PORT."), QStringLiteral("destino")});
    opcoes.addOption({QStringLiteral("ida-e-volta"), QStringLiteral("Round trip added, in ms (half each way)."), QStringLiteral("ms"), QStringLiteral("0")});
    opcoes.addOption({QStringLiteral("variacao"), QStringLiteral("Random extra per chunk and direction, up to this many ms."), QStringLiteral("ms"), QStringLiteral("0")});
    opcoes.process(app);

    const QString destino = opcoes.value(QStringLiteral("destino"));
    const qsizetype doisPontos = destino.lastIndexOf(QLatin1Char(':'));
    bool portaOk = false, escutaOk = false, rttOk = false, variacaoOk = false;
    const quint16 portaDestino = doisPontos > 0 ? destino.mid(doisPontos + 1).toUShort(&portaOk) : 0;
    const QString hostDestino = destino.left(doisPontos);
    const quint16 escuta = opcoes.value(QStringLiteral("escuta")).toUShort(&escutaOk);
    const double rttMs = opcoes.value(QStringLiteral("ida-e-volta")).toDouble(&rttOk);
    const double variacaoMs = opcoes.value(QStringLiteral("variacao")).toDouble(&variacaoOk);
    if (!portaOk || portaDestino == 0 || !escutaOk || !rttOk || rttMs < 0 || !variacaoOk || variacaoMs < 0) {
        std::fprintf(stderr, "atraso-tcp: --escuta PORT --destino HOST:PORT [--ida-e-volta MS] [--variacao MS]\n");
        return 2;
    }
    const Atraso atraso{qint64(rttMs * 1e6 / 2), qint64(variacaoMs * 1e6)};

    QElapsedTimer relogio;
    relogio.start();
    QTcpServer servidor;
    QObject::connect(&servidor, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* cliente = servidor.nextPendingConnection())
            new Ligacao(cliente, hostDestino, portaDestino, atraso, relogio);
    });
    if (!servidor.listen(QHostAddress::LocalHost, escuta)) {
        std::fprintf(stderr, "atraso-tcp: cannot listen on 127.0.0.1:%u: %s\n", escuta, qPrintable(servidor.errorString()));
        return 1;
    }
    std::printf("atraso-tcp 127.0.0.1:%u -> %s:%u\n", servidor.serverPort(), qPrintable(hostDestino), portaDestino);
    std::fflush(stdout);
    return app.exec();
}
