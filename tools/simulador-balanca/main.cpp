// Simulated industrial scale for the deboning terminal: sends weight messages
// over a pseudo-terminal (the terminal opens it as a COM port) or over TCP on
// the loopback, from a script of weights or from the keyboard.
#include "PtySimulado.h"
#include "QuadroBalanca.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace quadroBalanca;

namespace {

// One line of the script: a weight and how many timer ticks it stays current. At the default
// interval of 100 ms, the default 10 lasts one second.
struct Passo {
    Leitura leitura;
    int mensagens = 10;
};

// One buffered stream shared by all console output; a message shows up at once only if its writer
// flushes.
QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

// "PESO [E|I] [MENSAGENS]" per line; "#" starts a comment.
bool lerRoteiro(const QString& arquivo, QList<Passo>* passos, QString* erro)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *erro = QStringLiteral("não foi possível ler %1").arg(arquivo);
        return false;
    }
    int numero = 0;
    while (!f.atEnd()) {
        // Blank and comment lines count too, so the number in an error message matches the file.
        ++numero;
        QString linha = QString::fromUtf8(f.readLine());
        // "12,5 I 3 # cheio" becomes "12,5 I 3"; a line holding just a comment becomes empty and
        // is skipped.
        linha = linha.left(linha.indexOf(u'#') < 0 ? linha.size() : linha.indexOf(u'#')).trimmed();
        if (linha.isEmpty())
            continue;
        const QStringList partes = linha.split(QRegularExpression(QStringLiteral("\\s+")));
        Passo p;
        bool ok = false;
        p.leitura.peso = QString(partes[0]).replace(u',', u'.').toDouble(&ok);
        if (!ok) {
            *erro = QStringLiteral("%1:%2: peso inválido").arg(arquivo).arg(numero);
            return false;
        }
        // Only "I" or "i" means unstable; a missing or different second field leaves the reading
        // stable.
        if (partes.size() > 1)
            p.leitura.estavel = partes[1].compare(QStringLiteral("I"), Qt::CaseInsensitive) != 0;
        // Text that is not a number converts to 0 and is raised to 1, so a step lasts at least one
        // tick.
        if (partes.size() > 2)
            p.mensagens = qMax(1, partes[2].toInt());
        passos->append(p);
    }
    return true;
}

// The scale itself. The public fields are filled in first, then iniciar() is called once. The
// timer moves the script forward and, in continuous mode, sends atual on every tick; with
// protocoloUnico the ticks still advance the script, but a message leaves only when the command
// byte arrives. The pseudo-terminal and the TCP clients get the same bytes and may be served
// together.
class Balanca : public QObject {
public:
    Layout layout = Layout::Generico;
    Simbolos simbolos;
    bool protocoloUnico = false;
    char comando = '\x05';
    QList<Passo> roteiro;
    bool repetir = false;
    Leitura atual;

    std::unique_ptr<PtySimulado> pty;
    QTcpServer* servidor = nullptr;
    // A socket deletes itself after disconnecting and its QPointer turns null; the entry stays in
    // the list and enviar() skips it.
    QList<QPointer<QTcpSocket>> clientes;

    // pty and servidor must already be set, because their signals are connected here only if they
    // exist.
    void iniciar(int intervalo)
    {
        if (pty) {
            auto* n = new QSocketNotifier(pty->mestre(), QSocketNotifier::Read, this);
            // Input is read even in continuous mode, where recebido() ignores it; left unread, it
            // would keep the notifier firing.
            connect(n, &QSocketNotifier::activated, this, [this] { recebido(pty->ler()); });
        }
        if (servidor)
            connect(servidor, &QTcpServer::newConnection, this, [this] {
                // One signal may stand for several waiting connections, so the queue is emptied.
                while (QTcpSocket* c = servidor->nextPendingConnection()) {
                    clientes.append(c);
                    connect(c, &QTcpSocket::readyRead, this, [this, c] { recebido(c->readAll()); });
                    connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
                }
            });
        // A request that comes before the first tick is then answered with the script's first
        // weight, not with the initial one.
        if (!roteiro.isEmpty())
            atual = roteiro.first().leitura;
        auto* t = new QTimer(this);
        connect(t, &QTimer::timeout, this, &Balanca::tique);
        t->start(intervalo);
        OuvirTeclado(this, [this](const QString& linha) { tecla(linha); });
    }

private:
    int passo_ = 0;
    // Ticks spent on the current step, counted even when protocoloUnico keeps them from sending
    // anything.
    int enviadas_ = 0;

    void enviar()
    {
        // A stable 12.345 kg in the generic layout, with the default symbols, goes out as STX,
        // "E012,345", ETX.
        const QByteArray q = Quadro(layout, atual, simbolos);
        if (pty)
            pty->escrever(q);
        for (const auto& c : clientes)
            if (c && c->state() == QAbstractSocket::ConnectedState)
                c->write(q);
    }

    void recebido(const QByteArray& dados)
    {
        // One chunk of input gets one reply, however many command bytes it holds.
        if (protocoloUnico && dados.contains(comando))
            enviar();
    }

    void tique()
    {
        // Past the last step without repetir, passo_ stays equal to the size and atual keeps the
        // last weight, which goes on being sent.
        if (!roteiro.isEmpty() && passo_ < roteiro.size()) {
            atual = roteiro[passo_].leitura;
            // The weight is taken before the count moves, so a step covers exactly its number of
            // ticks. With steps of 2 and 3, ticks 1 and 2 carry the first weight and 3 to 5 the
            // second; on tick 5 passo_ reaches 2 and, with repetir, returns to 0.
            if (++enviadas_ >= roteiro[passo_].mensagens) {
                enviadas_ = 0;
                if (++passo_ >= roteiro.size() && repetir)
                    passo_ = 0;
            }
        }
        if (!protocoloUnico)
            enviar();
    }

    void tecla(const QString& l)
    {
        if (l.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0 ||
            l.compare(QStringLiteral("i"), Qt::CaseInsensitive) == 0) {
            atual.estavel = l.compare(QStringLiteral("e"), Qt::CaseInsensitive) == 0;
        } else {
            const QStringList partes = l.split(QRegularExpression(QStringLiteral("\\s+")));
            bool ok = false;
            const double peso = QString(partes[0]).replace(u',', u'.').toDouble(&ok);
            if (!ok) {
                saida() << "Use: PESO [E|I], E, I ou q\n" << Qt::flush;
                return;
            }
            roteiro.clear(); // the keyboard takes over from the script
            atual.peso = peso;
            // A weight typed without a letter is stable, even if the previous reading was not.
            atual.estavel = partes.size() < 2 || partes[1].compare(QStringLiteral("I"), Qt::CaseInsensitive) != 0;
        }
        saida() << "Peso " << QString::number(atual.peso, 'f', 3) << " kg "
                << (atual.estavel ? "estável" : "instável") << "\n" << Qt::flush;
        if (protocoloUnico)
            saida() << "(enviado quando o terminal pedir)\n" << Qt::flush;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("simulador-balanca"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Balança simulada para o terminal da desossa."));
    p.addHelpOption();
    const QCommandLineOption optPty(QStringLiteral("pty"), QStringLiteral("Cria a porta serial simulada e uma ligação neste caminho."), QStringLiteral("caminho"));
    const QCommandLineOption optTcp(QStringLiteral("tcp"), QStringLiteral("Atende em 127.0.0.1 nesta porta TCP (0: uma livre)."), QStringLiteral("porta"));
    const QCommandLineOption optLayout(QStringLiteral("layout"), QStringLiteral("generico, toledo, lider ou digitron."), QStringLiteral("nome"), QStringLiteral("generico"));
    const QCommandLineOption optUnico(QStringLiteral("protocolo-unico"), QStringLiteral("Envia uma mensagem só quando o terminal pede (caractere de comando)."));
    const QCommandLineOption optComando(QStringLiteral("comando"), QStringLiteral("Código do caractere de pedido de leitura."), QStringLiteral("codigo"), QStringLiteral("5"));
    const QCommandLineOption optIntervalo(QStringLiteral("intervalo"), QStringLiteral("Milissegundos entre mensagens."), QStringLiteral("ms"), QStringLiteral("100"));
    const QCommandLineOption optRoteiro(QStringLiteral("roteiro"), QStringLiteral("Arquivo de pesos: PESO [E|I] [MENSAGENS] por linha."), QStringLiteral("arquivo"));
    const QCommandLineOption optRepetir(QStringLiteral("repetir"), QStringLiteral("Recomeça o roteiro ao terminar."));
    const QCommandLineOption optPeso(QStringLiteral("peso"), QStringLiteral("Peso inicial em kg."), QStringLiteral("kg"), QStringLiteral("0"));
    const QCommandLineOption optEstavel(QStringLiteral("estavel"), QStringLiteral("Caractere de peso estável."), QStringLiteral("c"), QStringLiteral("E"));
    const QCommandLineOption optInstavel(QStringLiteral("instavel"), QStringLiteral("Caractere de peso instável."), QStringLiteral("c"), QStringLiteral("I"));
    p.addOptions({optPty, optTcp, optLayout, optUnico, optComando, optIntervalo, optRoteiro, optRepetir, optPeso,
                  optEstavel, optInstavel});
    p.process(app);

    // Prints the reason on stderr and hands back 2, which main returns as its exit code.
    auto sair = [](const QString& texto) {
        std::fprintf(stderr, "simulador-balanca: %s\n", qPrintable(texto));
        return 2;
    };
    if (!p.isSet(optPty) && !p.isSet(optTcp))
        return sair(QStringLiteral("informe --pty CAMINHO ou --tcp PORTA"));

    // Declared after app, so it is destroyed first, on early returns as well; destroying its pty
    // removes the symbolic link.
    Balanca b;
    if (!LayoutDoNome(p.value(optLayout), &b.layout))
        return sair(QStringLiteral("layout desconhecido: %1").arg(p.value(optLayout)));
    b.protocoloUnico = p.isSet(optUnico);
    // The option is a decimal character code: the default "5" gives the byte 0x05.
    b.comando = char(p.value(optComando).toInt());
    b.repetir = p.isSet(optRepetir);
    // This weight is what gets sent when there is no script; otherwise iniciar() replaces it with
    // the first step's.
    b.atual.peso = p.value(optPeso).replace(u',', u'.').toDouble();
    const QByteArray estavel = p.value(optEstavel).toLatin1(), instavel = p.value(optInstavel).toLatin1();
    // Only the first character counts, as the stability field is a single byte; an empty value
    // falls back to the default letter.
    b.simbolos.estavel = estavel.isEmpty() ? 'E' : estavel[0];
    b.simbolos.instavel = instavel.isEmpty() ? 'I' : instavel[0];
    QString erro;
    if (p.isSet(optRoteiro) && !lerRoteiro(p.value(optRoteiro), &b.roteiro, &erro))
        return sair(erro);
    if (p.isSet(optPty)) {
        b.pty = std::make_unique<PtySimulado>();
        if (!b.pty->criar(p.value(optPty), &erro))
            return sair(erro);
        saida() << "Balança na porta serial " << b.pty->caminhoEscravo() << " (ligação " << b.pty->ligacao()
                << ")\n";
    }
    if (p.isSet(optTcp)) {
        b.servidor = new QTcpServer(&b);
        // Listens on the loopback address only. Port 0 lets the system choose a free one, which is
        // why serverPort() is printed below and not the option's value.
        if (!b.servidor->listen(QHostAddress::LocalHost, quint16(p.value(optTcp).toUInt())))
            return sair(QStringLiteral("porta TCP %1: %2").arg(p.value(optTcp), b.servidor->errorString()));
        saida() << "Balança em TCP 127.0.0.1:" << b.servidor->serverPort() << "\n";
    }
    saida() << "Digite PESO [E|I] e Enter para mudar o peso, E/I para estabilizar, q para sair.\n" << Qt::flush;
    // Ctrl+C now makes exec() return, so b is destroyed normally.
    SairNosSinais();
    // Zero, negative or unreadable intervals become 1 ms; a QTimer with interval 0 would fire on
    // every pass of the event loop.
    b.iniciar(qMax(1, p.value(optIntervalo).toInt()));
    return app.exec();
}
