// The delaying relay as the bench puts it in front of the database: many
// connections at once, each carrying many small messages both ways with a
// delay and a jitter that would reorder chunks of a careless relay; every
// byte must arrive intact and in its order, a side's close must come after
// what it sent, and a target that refuses cuts the client off.
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// A server that answers every byte it reads with the same byte, and closes
// when its client closes.
class Eco : public QTcpServer {
public:
    Eco()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [s] { s->write(s->readAll()); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
};

// The relay started in front of a port, and the port it listens on.
struct Relay {
    QProcess processo;
    quint16 porta = 0;

    Relay(quint16 destino, const QStringList& atraso)
    {
        processo.setProgram(QStringLiteral(DESOSSA_TOOLS_DIR "/atraso-tcp"));
        processo.setArguments(QStringList{"--escuta", "0", "--destino", QStringLiteral("127.0.0.1:%1").arg(destino)} + atraso);
        processo.start();
        if (!processo.waitForStarted() || !processo.waitForReadyRead(10000))
            return;
        const QString linha = QString::fromLatin1(processo.readLine().trimmed());   // atraso-tcp 127.0.0.1:PORT -> ...
        porta = linha.section(QLatin1Char(' '), 1, 1).section(QLatin1Char(':'), 1, 1).toUShort();
    }
    ~Relay()
    {
        processo.kill();
        processo.waitForFinished();
    }
};

// What one connection sends: numbered lines of its own, so a byte lost,
// doubled or moved shows in the echo.
QByteArray mensagem(int conexao, int i) { return QStringLiteral("c%1 m%2 ").arg(conexao).arg(i).toLatin1().repeated(1 + i % 7) + '\n'; }

} // namespace

class TesteAtrasoTcp : public QObject {
    Q_OBJECT
private slots:
    void muitasConexoesEmOrdem_data();
    void muitasConexoesEmOrdem();
    void fechamentoDepoisDoQueFoiEnviado();
    void destinoRecusado();
};

void TesteAtrasoTcp::muitasConexoesEmOrdem_data()
{
    QTest::addColumn<QStringList>("atraso");
    QTest::newRow("sem atraso") << QStringList{};
    QTest::newRow("10 ms") << QStringList{"--ida-e-volta", "10"};
    QTest::newRow("10 ms, variação de 8 ms") << QStringList{"--ida-e-volta", "10", "--variacao", "8"};
}

void TesteAtrasoTcp::muitasConexoesEmOrdem()
{
    QFETCH(QStringList, atraso);
    Eco eco;
    QVERIFY(eco.listen(QHostAddress::LocalHost));
    Relay relay(eco.serverPort(), atraso);
    QVERIFY2(relay.porta != 0, relay.processo.readAllStandardError().constData());

    constexpr int conexoes = 40, mensagens = 60;
    std::vector<std::unique_ptr<QTcpSocket>> clientes;
    std::vector<QByteArray> recebido(conexoes), esperado(conexoes);
    for (int c = 0; c < conexoes; ++c) {
        clientes.push_back(std::make_unique<QTcpSocket>());
        QTcpSocket* s = clientes.back().get();
        connect(s, &QTcpSocket::readyRead, s, [s, &recebido, c] { recebido[c] += s->readAll(); });
        s->connectToHost(QHostAddress::LocalHost, relay.porta);
    }
    // Messages go out in turns across the connections, each as its own
    // write, while earlier ones are still held by the relay.
    for (int i = 0; i < mensagens; ++i) {
        for (int c = 0; c < conexoes; ++c) {
            clientes[c]->write(mensagem(c, i));
            esperado[c] += mensagem(c, i);
        }
        QTest::qWait(1);
    }
    for (int c = 0; c < conexoes; ++c)
        QTRY_COMPARE_WITH_TIMEOUT(recebido[c].size(), esperado[c].size(), 20000);
    for (int c = 0; c < conexoes; ++c)
        QCOMPARE(recebido[c], esperado[c]);
}

void TesteAtrasoTcp::fechamentoDepoisDoQueFoiEnviado()
{
    // The client sends a block and closes at once: the server must get it
    // all before its end of the connection closes.
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    Relay relay(servidor.serverPort(), {"--ida-e-volta", "20"});
    QVERIFY(relay.porta != 0);
    QByteArray bloco;
    for (int i = 0; i < 5000; ++i)
        bloco += mensagem(0, i);

    QTcpSocket cliente;
    cliente.connectToHost(QHostAddress::LocalHost, relay.porta);
    QVERIFY(cliente.waitForConnected());
    cliente.write(bloco);
    cliente.disconnectFromHost();

    QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), 10000);
    QTcpSocket* lado = servidor.nextPendingConnection();
    QByteArray chegou;
    bool fechou = false;
    connect(lado, &QTcpSocket::readyRead, lado, [&] { chegou += lado->readAll(); });
    connect(lado, &QTcpSocket::disconnected, lado, [&] { chegou += lado->readAll(); fechou = true; });
    // The relay may have delivered and closed before the connection was taken.
    chegou += lado->readAll();
    fechou = fechou || lado->state() == QAbstractSocket::UnconnectedState;
    QTRY_VERIFY_WITH_TIMEOUT(fechou, 10000);
    QCOMPARE(chegou.size(), bloco.size());
    QCOMPARE(chegou, bloco);

    // And the other way: the server answers and closes; the client gets the answer, then the close.
    QTcpSocket outro;
    outro.connectToHost(QHostAddress::LocalHost, relay.porta);
    QTRY_VERIFY_WITH_TIMEOUT(servidor.hasPendingConnections(), 10000);
    QTcpSocket* lado2 = servidor.nextPendingConnection();
    QByteArray resposta;
    bool outroFechou = false;
    connect(&outro, &QTcpSocket::readyRead, &outro, [&] { resposta += outro.readAll(); });
    connect(&outro, &QTcpSocket::disconnected, &outro, [&] { resposta += outro.readAll(); outroFechou = true; });
    lado2->write(bloco);
    lado2->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(outroFechou, 10000);
    QCOMPARE(resposta, bloco);
}

void TesteAtrasoTcp::destinoRecusado()
{
    // A port nobody listens on: the client's connection is closed, not left hanging.
    quint16 livre;
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost));
        livre = s.serverPort();
    }
    Relay relay(livre, {"--ida-e-volta", "10"});
    QVERIFY(relay.porta != 0);
    QTcpSocket cliente;
    bool fechou = false;
    connect(&cliente, &QTcpSocket::disconnected, &cliente, [&] { fechou = true; });
    cliente.connectToHost(QHostAddress::LocalHost, relay.porta);
    QVERIFY(cliente.waitForConnected());
    QTRY_VERIFY_WITH_TIMEOUT(fechou, 10000);
}

QTEST_GUILESS_MAIN(TesteAtrasoTcp)
#include "tst_atraso_tcp.moc"
