// The simulators of tools/ as the terminal meets them: every scale layout over
// a serial port, weights typed at the keyboard, the single-message protocol,
// the network scale, and the barcode reader.
#include "AmbienteDispositivos.h"
#include "InteracaoTeste.h"
#include "devices/Balanca.h"
#include "devices/ClienteTcp.h"
#include "devices/LeitorSerial.h"
#include "devices/LeituraFixa.h"
#include "devices/PacoteDados.h"
#include "devices/ParametroBalancaTerminal.h"
#include "devices/RotinasPortas.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Describes one frame, such as STX, E, 020,500, ETX. Counting STX as position 1, the stability
// flag is at 2 and the weight starts at 3 and takes 7 characters, decimal comma included. The same
// positions are repeated by hand in layouts() for the other scale types, so change both together.
TParametrizacaoPeriferico balancaDemo(const QString& porta)
{
    TParametrizacaoPeriferico r = balancaSerial(porta);
    r.CaracterInicio = 2;
    r.CaracterFim = 3;
    r.PosicoesInicioEstab = 2;
    r.PosicoesInicioPeso = 3;
    r.TamanhoString = 7;
    r.NumeroDecimais = 3;
    r.CaracterEstab = QStringLiteral("E");
    r.UtilizaEstabilizacaoBalanca = 1;
    return r;
}

// The scale port with its framing, as the weighing screen wires it.
struct PortaDaBalanca {
    // Declared before pacote, which holds a pointer to it, so that on destruction pacote goes
    // first.
    PortaSerial porta;
    PacoteDados pacote;
    QStringList mensagens;
    explicit PortaDaBalanca(const QString& fim = QStringLiteral("\x03"))
    {
        pacote.definirIncluirDelimitadores(true);
        pacote.definirInicio(QStringLiteral("\x02"));
        pacote.definirFim(fim);
        pacote.definirPorta(&porta);
        // The lambda keeps this, so the object must stay where it was built. The connection ends
        // with pacote, which is a member of the same object.
        QObject::connect(&pacote, &PacoteDados::pacote, [this](const QString& m) { mensagens << m; });
    }
};

} // namespace

class TesteSimuladores : public QObject {
    Q_OBJECT
private slots:
    void layouts_data();
    void layouts();
    void pesoDigitadoNoTeclado();
    void protocoloDeUmaMensagem_data();
    void protocoloDeUmaMensagem();
    void balancaDeRede();
    void leitor();

private:
    // Shared by all the tests. Three of them open the same COM5, so each closes its port at its
    // end.
    AmbienteDispositivos ambiente;
    InteracaoTeste interacao;
};

void TesteSimuladores::layouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::newRow("genérico") << "generico";
    QTest::newRow("TOLEDO") << "TOLEDO";
    QTest::newRow("LIDER") << "LIDER";
    QTest::newRow("DIGITRON") << "DIGITRON";
}

void TesteSimuladores::layouts()
{
    QFETCH(QString, layout);
    // The simulator takes the layout name in lower case, while the terminal's parameters below
    // keep the row's own spelling.
    const auto simulador = balancaSimulada(ambiente, QStringLiteral("COM5"),
                                           {"--layout", layout.toLower(), "--intervalo", "20", "--peso", "12.345"});
    PortaDaBalanca b;
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaDemo(QStringLiteral("COM5"))));
    // Waits for a second message, so the one examined was cut from a running stream and not just
    // from its beginning.
    QTRY_VERIFY(b.mensagens.size() >= 2);
    const QString mensagem = b.mensagens.last();
    // The generic scale is read by TBalanca with the positions of balancaDemo. The other names go
    // through InterpretarLeituraFixa with the same positions, and both paths must give 12.345 and
    // a stable weight.
    if (layout == u"generico") {
        TBalanca balanca;
        ConfigurarBalancaGenerica(balanca, balancaDemo(QString()));
        balanca.processarString(mensagem);
        QCOMPARE(double(balanca.Peso()), 12.345);
        QVERIFY(balanca.PesoEstavel());
    } else {
        TParametroBalancaTerminal t;
        t.Balanca = layout;
        t.InicioString = 2;
        t.FimString = 3;
        t.PosicoesEstab = 2;
        t.PosicoesPeso = 3;
        t.TamanhoString = 7;
        t.CaracterEstab = QStringLiteral("E");
        const TLeituraFixa l = InterpretarLeituraFixa(mensagem, t, 3);
        QVERIFY(l.Usavel);
        QVERIFY(l.PesoValido);
        QCOMPARE(l.PesoBruto, 12.345);
        QVERIFY(l.Estavel);
    }
    FecharDispositivo(&b.porta);
}

void TesteSimuladores::pesoDigitadoNoTeclado()
{
    const auto simulador = balancaSimulada(ambiente, QStringLiteral("COM5"), {"--intervalo", "20"});
    PortaDaBalanca b;
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaDemo(QStringLiteral("COM5"))));
    simulador->digitar("20,5 I");
    QTRY_VERIFY(b.mensagens.contains(QStringLiteral("\x02" "I020,500\x03")));
    // A letter alone changes the flag and keeps the weight typed before.
    simulador->digitar("e");
    // The literal is split after \x02 because E is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    QTRY_VERIFY(b.mensagens.contains(QStringLiteral("\x02" "E020,500\x03")));
    FecharDispositivo(&b.porta);
}

void TesteSimuladores::protocoloDeUmaMensagem_data()
{
    // Framed by start and stop, or by the start alone (CARACTER_FIM 0): in
    // both the answer to a request comes before the next request.
    QTest::addColumn<QString>("fim");
    QTest::newRow("início e fim") << QStringLiteral("\x03");
    QTest::newRow("só início") << QString();
}

void TesteSimuladores::protocoloDeUmaMensagem()
{
    QFETCH(QString, fim);
    const auto simulador = balancaSimulada(ambiente, QStringLiteral("COM5"),
                                           {"--protocolo-unico", "--comando", "80", "--peso", "3.25"});
    PortaDaBalanca b(fim);
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaDemo(QStringLiteral("COM5"))));
    b.porta.escrever(QByteArray(1, char(80)));
    // The expected message is the same in both rows. With no end configured, \x03 is not a
    // delimiter but still arrives as the last character of the message.
    QTRY_COMPARE(b.mensagens, QStringList{QStringLiteral("\x02" "E003,250\x03")});
    b.porta.escrever(QByteArray(1, char(80)));
    QTRY_COMPARE(b.mensagens.size(), 2);
    FecharDispositivo(&b.porta);
}

void TesteSimuladores::balancaDeRede()
{
    // Port 0 lets the system choose a free one. The simulator prints its choice, and the number
    // after the last colon is what the client connects to.
    Simulador simulador(QStringLiteral("simulador-balanca"), {"--tcp", "0", "--intervalo", "20", "--peso", "1.5"});
    const QString linha = simulador.aguardarSaida(QStringLiteral("TCP 127.0.0.1:"));
    const auto m = QRegularExpression(QStringLiteral(":(\\d+)$")).match(linha);
    QVERIFY2(m.hasMatch(), qPrintable(linha));
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.balancaComunicacao = QStringLiteral("I");
    r.balancaIP = QStringLiteral("127.0.0.1");
    r.balancaIpPorta = quint16(m.captured(1).toUInt());
    ClienteTcp cliente;
    ConfigurarPortaBalanca(&cliente, r);
    QVERIFY(VerificarConexaoBalanca(&cliente));
    QByteArray recebido;
    // The macro evaluates the expression repeatedly, and each try adds what has arrived, so a
    // frame split between two reads is still found.
    QTRY_VERIFY((recebido += cliente.readAll()).contains("\x02" "E001,500\x03"));
    FecharDispositivo(&cliente);
}

void TesteSimuladores::leitor()
{
    Simulador simulador(QStringLiteral("simulador-leitor"),
                        {"--pty", ambiente.caminho(QStringLiteral("com2")), "--inicio", "\\x02", "--fim", "\\x03\\r"});
    // The pty must exist before the reader opens it, hence the wait for the simulator's
    // announcement.
    QVERIFY(!simulador.aguardarSaida(QStringLiteral("porta serial")).isEmpty());
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.TipoLeitor = QStringLiteral("S");
    r.PortaComunicacaoLeitor = QStringLiteral("COM2");
    r.StringInicioLeitor = QStringLiteral("\x02");
    // The simulator ends each code with \x03 and a carriage return, but the reader knows only
    // \x03. The return falls between frames and must not show up in the next code.
    r.StringFimLeitor = QStringLiteral("\x03");
    r.BitsSegundosLeitor = 9600;
    LeitorSerial leitor;
    QSignalSpy codigos(&leitor, &LeitorSerial::codigo);
    QVERIFY(leitor.abrir(r));
    simulador.digitar("0001234567890123");
    simulador.digitar("CX-77");
    // Two codes sent back to back must come out as two signals, in order, with the leading zeros
    // kept.
    QTRY_COMPARE(codigos.count(), 2);
    QCOMPARE(codigos[0][0].toString(), QStringLiteral("0001234567890123"));
    QCOMPARE(codigos[1][0].toString(), QStringLiteral("CX-77"));
    leitor.fechar();
}

QTEST_GUILESS_MAIN(TesteSimuladores)
#include "tst_simuladores.moc"
