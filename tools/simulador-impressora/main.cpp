// Simulated ZPL label printer for the deboning terminal: takes labels over
// TCP (a network printer's raw port, 9100 on a real one) and over a
// pseudo-terminal (a serial printer), keeps every label it prints, and
// answers the host status query ~HS as a ZPL printer does, with a state
// typed on its keyboard (ok, sem-papel, sem-ribbon, cabeca-aberta, pausada,
// buffer-cheio, mudo).
#include "PtySimulado.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

namespace {

QTextStream& saida()
{
    static QTextStream s(stdout);
    return s;
}

// What the printer reports of itself. "mudo" is a printer that hangs: it
// reads nothing and answers nothing until it is back.
struct Estado {
    bool semPapel = false;
    bool semRibbon = false;
    bool cabecaAberta = false;
    bool pausada = false;
    bool bufferCheio = false;
    bool mudo = false;

    bool imprime() const { return !semPapel && !semRibbon && !cabecaAberta && !pausada && !bufferCheio && !mudo; }
};

bool estadoDoNome(const QString& nome, Estado* estado)
{
    Estado e;
    if (nome == u"sem-papel")
        e.semPapel = e.pausada = true; // a printer out of paper pauses itself
    else if (nome == u"sem-ribbon")
        e.semRibbon = e.pausada = true;
    else if (nome == u"cabeca-aberta")
        e.cabecaAberta = true;
    else if (nome == u"pausada")
        e.pausada = true;
    else if (nome == u"buffer-cheio")
        e.bufferCheio = true;
    else if (nome == u"mudo")
        e.mudo = true;
    else if (nome != u"ok")
        return false;
    *estado = e;
    return true;
}

// The three strings of a ZPL printer's host status, each STX ... ETX CR LF.
QByteArray respostaStatus(const Estado& e, int formatosRetidos)
{
    auto f = [](bool b) { return b ? '1' : '0'; };
    QByteArray um = QByteArrayLiteral("030,") + f(e.semPapel) + ',' + f(e.pausada) + ",1218,"
                    + QByteArray::number(qMin(formatosRetidos, 999)).rightJustified(3, '0') + ',' + f(e.bufferCheio)
                    + ",0,0,000,0,0,0";
    QByteArray dois = QByteArrayLiteral("001,0,") + f(e.cabecaAberta) + ',' + f(e.semRibbon) + ",1,2,6,0,00000000,1,000";
    QByteArray tres = QByteArrayLiteral("1234,0");
    QByteArray r;
    for (const QByteArray& s : {um, dois, tres})
        r += '\x02' + s + "\x03\r\n";
    return r;
}

// How many bytes at the end may be the start of "~HS" or "^XA" still on its way.
qsizetype comecoDeComando(const QByteArray& b)
{
    if (b.endsWith("~H") || b.endsWith("^X"))
        return 2;
    return b.endsWith('~') || b.endsWith('^') ? 1 : 0;
}

// One line in: a TCP client or the serial port. What arrived and was not yet
// taken apart waits in pendente.
struct Entrada {
    QByteArray pendente;
    std::function<void(const QByteArray&)> responder;
};

class Impressora : public QObject {
public:
    QString pasta;
    Estado estado;
    std::unique_ptr<PtySimulado> pty;
    QTcpServer* servidor = nullptr;

    void iniciar()
    {
        QDir().mkpath(pasta);
        recebido_.setFileName(QDir(pasta).filePath(QStringLiteral("recebido.bin")));
        recebido_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (pty) {
            serial_.responder = [this](const QByteArray& r) { pty->escrever(r); };
            notificador_ = new QSocketNotifier(pty->mestre(), QSocketNotifier::Read, this);
            connect(notificador_, &QSocketNotifier::activated, this, [this] { lerSerial(); });
        }
        if (servidor)
            connect(servidor, &QTcpServer::newConnection, this, [this] {
                while (QTcpSocket* c = servidor->nextPendingConnection())
                    aceitar(c);
            });
        OuvirTeclado(this, [this](const QString& linha) { tecla(linha); });
        if (notificador_)
            notificador_->setEnabled(!estado.mudo);
    }

private:
    struct Cliente {
        QPointer<QTcpSocket> socket;
        std::shared_ptr<Entrada> entrada;
    };

    QFile recebido_;
    QSocketNotifier* notificador_ = nullptr;
    Entrada serial_;
    QList<Cliente> clientes_;
    QList<QByteArray> retidas_;
    int impressas_ = 0;

    void aceitar(QTcpSocket* c)
    {
        auto entrada = std::make_shared<Entrada>();
        QPointer<QTcpSocket> socket(c);
        entrada->responder = [socket](const QByteArray& r) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write(r);
        };
        clientes_.append({socket, entrada});
        connect(c, &QTcpSocket::readyRead, this, [this, c, entrada] {
            if (!estado.mudo)
                receber(*entrada, c->readAll());
        });
        connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
    }

    void lerSerial()
    {
        if (!estado.mudo)
            receber(serial_, pty->ler());
    }

    // Host status queries are answered as they come, wherever they are in
    // the stream (a printer takes ~ commands at once); every ^XA ... ^XZ is
    // a label.
    void receber(Entrada& e, const QByteArray& dados)
    {
        e.pendente += dados;
        for (qsizetype i; (i = e.pendente.indexOf("~HS")) >= 0;) {
            e.pendente.remove(i, 3);
            e.responder(respostaStatus(estado, int(retidas_.size())));
        }
        for (;;) {
            const qsizetype inicio = e.pendente.indexOf("^XA");
            const qsizetype fim = inicio < 0 ? -1 : e.pendente.indexOf("^XZ", inicio);
            if (fim < 0)
                break;
            const QByteArray etiqueta = e.pendente.mid(inicio, fim + 3 - inicio);
            guardar(e.pendente.left(fim + 3));
            e.pendente.remove(0, fim + 3);
            estado.imprime() ? imprimir(etiqueta) : reter(etiqueta);
        }
        // What can no longer be part of a label or of a query (graphics,
        // line ends) is kept as received.
        const qsizetype inicio = e.pendente.indexOf("^XA");
        const qsizetype livre = inicio >= 0 ? inicio : e.pendente.size() - comecoDeComando(e.pendente);
        guardar(e.pendente.left(livre));
        e.pendente.remove(0, livre);
    }

    void guardar(const QByteArray& dados)
    {
        if (!dados.isEmpty()) {
            recebido_.write(dados);
            recebido_.flush();
        }
    }

    void reter(const QByteArray& etiqueta)
    {
        retidas_.append(etiqueta);
        saida() << "Etiqueta retida (" << retidas_.size() << " aguardando)\n" << Qt::flush;
    }

    void imprimir(const QByteArray& etiqueta)
    {
        const QString arquivo = QDir(pasta).filePath(QStringLiteral("etiqueta-%1.zpl").arg(++impressas_, 4, 10, QLatin1Char('0')));
        QFile f(arquivo);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(etiqueta);
        saida() << "Etiqueta " << impressas_ << ": " << arquivo << "\n" << Qt::flush;
    }

    void mudar(const Estado& novo, const QString& nome)
    {
        estado = novo;
        saida() << "Estado: " << nome << "\n" << Qt::flush;
        if (notificador_)
            notificador_->setEnabled(!estado.mudo);
        if (estado.mudo)
            return;
        // Back: what waited in the lines is read now, held labels come out.
        if (pty)
            lerSerial();
        for (const Cliente& c : std::as_const(clientes_))
            if (c.socket)
                receber(*c.entrada, c.socket->readAll());
        while (estado.imprime() && !retidas_.isEmpty())
            imprimir(retidas_.takeFirst());
    }

    void tecla(const QString& linha)
    {
        const QString l = linha.toLower();
        Estado novo;
        if (!estadoDoNome(l, &novo)) {
            saida() << "Use: ok, sem-papel, sem-ribbon, cabeca-aberta, pausada, buffer-cheio, mudo ou q\n" << Qt::flush;
            return;
        }
        mudar(novo, l);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("simulador-impressora"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Impressora de etiquetas ZPL simulada para o terminal da desossa."));
    p.addHelpOption();
    const QCommandLineOption optPty(QStringLiteral("pty"), QStringLiteral("Cria a porta serial simulada e uma ligação neste caminho."), QStringLiteral("caminho"));
    const QCommandLineOption optTcp(QStringLiteral("tcp"), QStringLiteral("Atende em 127.0.0.1 nesta porta TCP (0: uma livre)."), QStringLiteral("porta"));
    const QCommandLineOption optCaptura(QStringLiteral("captura"), QStringLiteral("Pasta onde ficam as etiquetas impressas."), QStringLiteral("pasta"), QStringLiteral("."));
    const QCommandLineOption optEstado(QStringLiteral("estado"), QStringLiteral("Estado inicial: ok, sem-papel, sem-ribbon, cabeca-aberta, pausada, buffer-cheio ou mudo."), QStringLiteral("nome"), QStringLiteral("ok"));
    p.addOptions({optPty, optTcp, optCaptura, optEstado});
    p.process(app);

    auto sair = [](const QString& texto) {
        std::fprintf(stderr, "simulador-impressora: %s\n", qPrintable(texto));
        return 2;
    };
    if (!p.isSet(optPty) && !p.isSet(optTcp))
        return sair(QStringLiteral("informe --pty CAMINHO ou --tcp PORTA"));

    Impressora imp;
    imp.pasta = p.value(optCaptura);
    if (!estadoDoNome(p.value(optEstado), &imp.estado))
        return sair(QStringLiteral("estado desconhecido: %1").arg(p.value(optEstado)));
    QString erro;
    if (p.isSet(optPty)) {
        imp.pty = std::make_unique<PtySimulado>();
        if (!imp.pty->criar(p.value(optPty), &erro))
            return sair(erro);
        saida() << "Impressora na porta serial " << imp.pty->caminhoEscravo() << " (ligação " << imp.pty->ligacao() << ")\n";
    }
    if (p.isSet(optTcp)) {
        imp.servidor = new QTcpServer(&imp);
        if (!imp.servidor->listen(QHostAddress::LocalHost, quint16(p.value(optTcp).toUInt())))
            return sair(QStringLiteral("porta TCP %1: %2").arg(p.value(optTcp), imp.servidor->errorString()));
        saida() << "Impressora em TCP 127.0.0.1:" << imp.servidor->serverPort() << "\n";
    }
    saida() << "Etiquetas em " << QDir(imp.pasta).absolutePath() << "\n"
            << "Digite ok, sem-papel, sem-ribbon, cabeca-aberta, pausada, buffer-cheio ou mudo e Enter; q para sair.\n"
            << Qt::flush;
    SairNosSinais();
    imp.iniciar();
    return app.exec();
}
