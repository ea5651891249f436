// Scale and reader connections on real pseudo-terminals and loopback TCP.
#include "AmbienteDispositivos.h"
#include "InteracaoTeste.h"
#include "RegistroCapturado.h"
#include "devices/Balanca.h"
#include "devices/ClienteTcp.h"
#include "devices/LeitorSerial.h"
#include "devices/PacoteDados.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPortas.h"

#include <QSettings>
#include <QTcpServer>
#include <QtTest>
#include <cerrno>
#include <cstring>

namespace {

// Fills the reader half of a record and leaves the scale half at its defaults. Type S is what
// makes the reader open a serial port, and a carriage return ends each code.
TParametrizacaoPeriferico leitorSerial(const QString& porta)
{
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.TipoLeitor = QStringLiteral("S");
    r.PortaComunicacaoLeitor = porta;
    r.StringFimLeitor = QStringLiteral("\r");
    r.BitsSegundosLeitor = 9600;
    r.BitsDadosLeitor = 8;
    r.BitsParadaLeitor = 1;
    return r;
}

// The placeholder takes a COM name for a serial scale and address:port for a network one.
const QString kSemPorta = QStringLiteral("Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.");

// Every warning of the port set-up is a warning box under the set-up's caption.
bool advertenciasDasPortas(const InteracaoTeste& interacao)
{
    // One entry of another kind, icon or caption is enough to fail.
    for (const auto& r : interacao.registros)
        if (r.tipo != InteracaoTeste::Tipo::Dlg || r.icone != Interacao::Icone::Aviso ||
            r.titulo != QStringLiteral(".:: Advertência ::."))
            return false;
    // An empty list gives false, so a true result also proves that a warning was shown.
    return !interacao.registros.isEmpty();
}

// Expected log texts are built from the error number, so the comparison holds whatever language
// the system reports its errors in.
QString textoDoSistema(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

// The scale port with its framing by start and stop, as the weighing screen wires it.
struct PortaEnquadrada {
    // Declared before pacote, which is given its address. Members are destroyed in reverse order,
    // so the packet goes first and does not outlive its port.
    PortaSerial porta;
    PacoteDados pacote;
    explicit PortaEnquadrada(const QString& fim = QStringLiteral("\x03"))
    {
        // Packets keep their start and stop characters. The positions used to decode a weight
        // count the start character as number 1 and would be off by one without it.
        pacote.definirIncluirDelimitadores(true);
        pacote.definirInicio(QStringLiteral("\x02"));
        pacote.definirFim(fim);
        pacote.definirPorta(&porta);
    }
};

} // namespace

// A case usually asks ambiente for a pseudo-terminal under a COM name, opens that name through the
// device code, writes from the other end and waits for signals. Waits use the QTRY macros because
// data is delivered through the event loop. The interaction log is shared by the cases, so those
// that check it clear it first.
class TestePortas : public QObject {
    Q_OBJECT
private slots:
    void balancaSerialRecebeQuadrosPartidosEJuntos();
    void balancaSoComInicioEntregaSemOutroByte();
    void mensagemPartidaNaoSobreviveAReabertura();
    void portaQueSomeAbertaFicaNoRegistro();
    void linhasDeControleBaixadasAoAbrir_data();
    void linhasDeControleBaixadasAoAbrir();
    void umBitEMeioDeParadaFicaNoRegistro();
    void portaInexistenteAvisaERespondeFalso();
    void portaVaziaNaoAbreNemAvisa();
    void bitsDeParada_data();
    void bitsDeParada();
    void velocidadeEBitsDeDados_data();
    void velocidadeEBitsDeDados();
    void paridadeEControleDeFluxo();
    void dispositivoDesconhecido();
    void fecharGravaPortIniQueOLeitorSemParametrosUsa();
    void mapaDePortas();
    void pastaTemporariaSoDoUsuario();
    void balancaDeRede();
    void balancaDeRedeRecusada();
    void leitorSerialEntregaCodigos();
    void leitorDeTecladoNaoAbrePorta();
    void lerPortaSerial();

private:
    // Built with the test object, so both members live through all the cases.
    AmbienteDispositivos ambiente;
    InteracaoTeste interacao;
};

// Follows a weight from raw bytes to a number: the port reads, the packet object cuts out
// messages, and TBalanca decodes them.
void TestePortas::balancaSerialRecebeQuadrosPartidosEJuntos()
{
    // Kept in a variable to the end of the case, because it is the device's side of the line.
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    PortaSerial porta;
    PacoteDados pacote;
    pacote.definirIncluirDelimitadores(true);
    pacote.definirInicio(QStringLiteral("\x02"));
    pacote.definirFim(QStringLiteral("\x03"));
    pacote.definirPorta(&porta);
    interacao.registros.clear();
    QVERIFY(ConfigurarPortaBalanca(&porta, balancaSerial(QStringLiteral("COM3"))));
    QVERIFY(porta.aberta());
    QVERIFY(interacao.registros.isEmpty());

    QSignalSpy lidos(&porta, &PortaSerial::dadosRecebidos);
    QSignalSpy pacotes(&pacote, &PacoteDados::pacote);
    // One message over three reads, then noise, a stray stop and two messages in one read.
    for (const char* parte : {"\x02" "E01", "2,3", "45\x03"}) {
        // The next part is written after the previous one has been read. Without this wait the
        // parts could be joined in the device's buffer and arrive as one read.
        const int antes = int(lidos.count());
        pty->escrever(QByteArray(parte));
        QTRY_VERIFY(lidos.count() > antes);
    }
    QTRY_COMPARE(pacotes.count(), 1);
    // The stop character inside the noise has no start before it and must not produce a packet.
    // The total is then 1 from before plus the 2 complete messages.
    pty->escrever(QByteArray("ru\x03ido\x02" "E013,000\x03\x02" "I000,500\x03"));
    QTRY_COMPARE(pacotes.count(), 3);

    TBalanca balanca;
    // In \x02E012,345\x03 character 2 is E, the stable mark. The 7 characters from position 3 are
    // 012,345, which give 12.345 with 3 decimals.
    balanca.setPosicaoCaracterEstabilizacao(2);
    balanca.setCaracterPesoEstavel(QStringLiteral("E"));
    balanca.setPosicaoInicioPeso(3);
    balanca.setTamanhoPeso(7);
    balanca.setCasasDecimaisPeso(3);
    balanca.setUtilizaEstabilizacaoBalanca(1);
    const double pesos[] = {12.345, 13.0, 0.5};
    const bool estaveis[] = {true, true, false};
    for (int i = 0; i < 3; ++i) {
        balanca.processarString(pacotes[i][0]);
        QCOMPARE(double(balanca.Peso()), pesos[i]);
        QCOMPARE(balanca.PesoEstavel(), estaveis[i]);
    }
    QCOMPARE(pacotes[0][0].toString(), QStringLiteral("\x02" "E012,345\x03"));
    FecharDispositivo(&porta);
    QVERIFY(!porta.aberta());
}

void TestePortas::balancaSoComInicioEntregaSemOutroByte()
{
    // A scale framed by its start character alone: its one message arrives
    // without waiting for the start of the next.
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    // The empty stop replaces the default \x03, which then arrives as ordinary content of the
    // packet.
    PortaEnquadrada b{QString()};
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaSerial(QStringLiteral("COM3"))));
    QSignalSpy pacotes(&b.pacote, &PacoteDados::pacote);
    pty->escrever(QByteArray("\x02" "E012,345\x03"));
    // The second message is written after this wait, so a framing that needed the next start
    // character would time out here.
    QTRY_COMPARE(pacotes.count(), 1);
    QCOMPARE(pacotes[0][0].toString(), QStringLiteral("\x02" "E012,345\x03"));
    pty->escrever(QByteArray("\x02" "E013,000\x03"));
    QTRY_COMPARE(pacotes.count(), 2);
    // The second packet begins at its own start character, with nothing left over from the first.
    QCOMPARE(pacotes[1][0].toString(), QStringLiteral("\x02" "E013,000\x03"));
    FecharDispositivo(&b.porta);
}

void TestePortas::mensagemPartidaNaoSobreviveAReabertura()
{
    // Half a message, then the port is closed and opened again: the rest
    // that comes after must not complete the old half into a weight.
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    PortaEnquadrada b;
    // The port is opened directly, without the set-up routine, so that closing and reopening are
    // the steps under test.
    b.porta.definirPorta(QStringLiteral("COM3"));
    b.porta.abrir();
    QSignalSpy lidos(&b.porta, &PortaSerial::dadosRecebidos);
    QSignalSpy pacotes(&b.pacote, &PacoteDados::pacote);
    pty->escrever(QByteArray("\x02" "E01"));
    // The half message must have been read before the port closes. Otherwise it might be lost
    // unread, and the case would pass without testing anything.
    QTRY_COMPARE(lidos.count(), 1);
    b.porta.fechar();
    b.porta.abrir();
    // Joined to the old half, the first bytes would make \x02E012,345\x03, a weight of 12.345 that
    // was not sent as one message.
    pty->escrever(QByteArray("2,345\x03\x02" "E005,000\x03"));
    // Waits for the content of the second message and counts afterwards. Waiting for a count of 1
    // would already be satisfied by a wrongly joined first packet.
    QTRY_VERIFY(!pacotes.isEmpty() && pacotes.last()[0].toString().contains(u"005,000"));
    QCOMPARE(pacotes.count(), 1);
    QCOMPARE(pacotes[0][0].toString(), QStringLiteral("\x02" "E005,000\x03"));
    b.porta.fechar();
}

void TestePortas::portaQueSomeAbertaFicaNoRegistro()
{
    // The adapter is pulled out while the port is open.
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    PortaEnquadrada b;
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaSerial(QStringLiteral("COM3"))));
    QSignalSpy falhas(&b.porta, &PortaSerial::falha);
    // Created after the port is open, so the text checked below comes from the removal.
    RegistroCapturado registro;
    pty->desligar();
    // One removal gives one failure signal, and the port has closed itself by then.
    QTRY_COMPARE(falhas.count(), 1);
    QVERIFY(!b.porta.aberta());
    // Reading a pseudo-terminal whose other end is gone fails with EIO on Linux. The reason must
    // reach both the log and the signal's text.
    QVERIFY2(registro.contem({"COM3", textoDoSistema(EIO)}), registro.tudo().constData());
    QVERIFY(falhas[0][0].toString().contains(textoDoSistema(EIO)));
    // The port opens again once the device is back.
    pty.reset();
    pty = ambiente.dispositivo(QStringLiteral("COM3"));
    QVERIFY(ConfigurarPortaBalanca(&b.porta, balancaSerial(QStringLiteral("COM3"))));
    QSignalSpy pacotes(&b.pacote, &PacoteDados::pacote);
    pty->escrever(QByteArray("\x02" "E001,000\x03"));
    // The packet object was not attached again, so its link to the port survives the failure and
    // the reopening.
    QTRY_COMPARE(pacotes.count(), 1);
    FecharDispositivo(&b.porta);
}

// Software flow control travels as characters in the data, which leaves RTS free to be lowered as
// it is with no flow control.
void TestePortas::linhasDeControleBaixadasAoAbrir_data()
{
    QTest::addColumn<int>("fluxo");
    QTest::addColumn<QStringList>("linhas");
    QTest::newRow("sem controle de fluxo") << int(cfNenhum) << QStringList{"DTR", "RTS"};
    QTest::newRow("XON/XOFF") << int(cfSoftware) << QStringList{"DTR", "RTS"};
    // Under the hardware handshake RTS is the driver's.
    QTest::newRow("hardware") << int(cfHardware) << QStringList{"DTR"};
}

void TestePortas::linhasDeControleBaixadasAoAbrir()
{
    // A pseudo-terminal has no modem lines and refuses to change them, so the
    // lowering is seen in what the port tried: each refusal is in the log.
    QFETCH(int, fluxo);
    QFETCH(QStringList, linhas);
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    TParametrizacaoPeriferico r = balancaSerial(QStringLiteral("COM3"));
    // The data table holds the enum as an int, so it is converted back here.
    r.ControleFluxo = TControleFluxo(fluxo);
    PortaSerial porta;
    RegistroCapturado registro;
    QVERIFY(ConfigurarPortaBalanca(&porta, r));
    QStringList tentadas;
    // DTR is looked up before RTS, the order of the expected lists, because the list comparison
    // depends on order.
    for (const QString& linha : {QStringLiteral("DTR"), QStringLiteral("RTS")})
        if (RegistroCapturado::contem(registro.depuracao, {"COM3", "não baixou " + linha}))
            tentadas << linha;
    QVERIFY2(tentadas == linhas, registro.tudo().constData());
    QVERIFY(registro.avisos.isEmpty()); // a refusal is no failure
    // The refusal leaves no error behind: data still flows.
    PacoteDados pacote;
    // With a stop and no start, everything up to \x03 is one packet.
    pacote.definirFim(QStringLiteral("\x03"));
    pacote.definirPorta(&porta);
    QSignalSpy pacotes(&pacote, &PacoteDados::pacote);
    pty->escrever(QByteArray("ok\x03"));
    QTRY_COMPARE(pacotes.count(), 1);
    FecharDispositivo(&porta);
}

// Separates the setting the port object keeps from what the system can do: the port still opens,
// and the difference goes to the log as a warning.
void TestePortas::umBitEMeioDeParadaFicaNoRegistro()
{
    // Linux has no 1.5 stop bits: the port opens with one, and says so.
    auto pty = ambiente.dispositivo(QStringLiteral("COM3"));
    TParametrizacaoPeriferico r = balancaSerial(QStringLiteral("COM3"));
    r.BitsParada = 1.5;
    PortaSerial porta;
    RegistroCapturado registro;
    QVERIFY(ConfigurarPortaBalanca(&porta, r));
    QCOMPARE(porta.bitsParada(), QSerialPort::OneAndHalfStop); // the setting itself is kept
    QVERIFY2(registro.contem({"COM3", "1,5 bit de parada"}), registro.tudo().constData());
    FecharDispositivo(&porta);

    // Other stop bits say nothing.
    registro.avisos.clear();
    QVERIFY(ConfigurarPortaBalanca(&porta, balancaSerial(QStringLiteral("COM3"))));
    QVERIFY(registro.avisos.isEmpty());
    FecharDispositivo(&porta);
}

// Covers two ways of failing to open: a name with no device behind it, and a device that is
// already in use.
void TestePortas::portaInexistenteAvisaERespondeFalso()
{
    PortaSerial porta;
    interacao.registros.clear();
    RegistroCapturado registro;
    // No device was made for COM9. The set-up routine reports this with one warning box and a
    // false result, not with an exception.
    QVERIFY(!ConfigurarPortaBalanca(&porta, balancaSerial(QStringLiteral("COM9"))));
    QVERIFY(!porta.aberta());
    QCOMPARE(interacao.registros.size(), 1);
    QCOMPARE(interacao.registros[0].texto, kSemPorta.arg(QStringLiteral("COM9")));
    QVERIFY(advertenciasDasPortas(interacao));
    QVERIFY(!PortaSerialExiste(QStringLiteral("COM9")));
    // The module's log has the port and the system's reason.
    QVERIFY2(registro.contem({"COM9", textoDoSistema(ENOENT)}), registro.tudo().constData());

    // A port that exists but cannot be opened: the reason is logged as well.
    auto pty = ambiente.dispositivo(QStringLiteral("COM8"));
    PortaSerial ocupada;
    ocupada.definirPorta(QStringLiteral("COM8"));
    ocupada.abrir(); // opened without sharing
    PortaSerial outra;
    outra.definirPorta(QStringLiteral("COM8"));
    // Calling abrir() directly throws, so code that does not go through the set-up routine has to
    // catch ErroPortaSerial.
    QVERIFY_THROWS_EXCEPTION(ErroPortaSerial, outra.abrir());
    QVERIFY2(registro.contem({"Não foi possível abrir a porta COM8"}), registro.tudo().constData());
}

// An empty port name also gives false, but silently, unlike a name that is filled in and cannot be
// found.
void TestePortas::portaVaziaNaoAbreNemAvisa()
{
    PortaSerial porta;
    interacao.registros.clear();
    QVERIFY(!ConfigurarPortaBalanca(&porta, balancaSerial(QString())));
    QVERIFY(!porta.aberta());
    QVERIFY(interacao.registros.isEmpty());
}

// 1 and 1.5 map to their own settings, and the other values tried, including the 0 that stands for
// NULL, give two stop bits.
void TestePortas::bitsDeParada_data()
{
    QTest::addColumn<double>("registro");
    QTest::addColumn<int>("esperado");
    QTest::newRow("0 (nulo)") << 0.0 << int(QSerialPort::TwoStop);
    QTest::newRow("1") << 1.0 << int(QSerialPort::OneStop);
    QTest::newRow("1,5") << 1.5 << int(QSerialPort::OneAndHalfStop);
    QTest::newRow("2") << 2.0 << int(QSerialPort::TwoStop);
    QTest::newRow("3") << 3.0 << int(QSerialPort::TwoStop);
}

// The settings are applied to ports that are not open, so no device is needed.
void TestePortas::bitsDeParada()
{
    QFETCH(double, registro);
    QFETCH(int, esperado);
    TParametrizacaoPeriferico r;
    r.BitsParada = registro;
    r.BitsParadaLeitor = registro;
    PortaSerial balanca, leitor;
    AplicarConfiguracaoBalanca(balanca, r);
    AplicarConfiguracaoLeitor(leitor, r);
    QCOMPARE(int(balanca.bitsParada()), esperado);
    QCOMPARE(int(leitor.bitsParada()), esperado);
}

// The scale and the reader accept different speeds. A speed or a number of data bits that is not
// accepted leaves the port's earlier value in place.
void TestePortas::velocidadeEBitsDeDados_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("baudBalanca");
    QTest::addColumn<int>("baudLeitor");
    QTest::addColumn<int>("bitsEsperados");
    // Both ports start at 1200 baud and 6 data bits.
    QTest::newRow("57600: só a balança aceita") << 57600 << 7 << 57600 << 1200 << 7;
    QTest::newRow("19200: ambos") << 19200 << 8 << 19200 << 19200 << 8;
    QTest::newRow("fora das listas") << 12345 << 9 << 1200 << 1200 << 6;
    QTest::newRow("zero") << 0 << 0 << 1200 << 1200 << 6;
}

void TestePortas::velocidadeEBitsDeDados()
{
    QFETCH(int, baud);
    QFETCH(int, bits);
    QFETCH(int, baudBalanca);
    QFETCH(int, baudLeitor);
    QFETCH(int, bitsEsperados);
    TParametrizacaoPeriferico r;
    r.BitsSegundos = r.BitsSegundosLeitor = baud;
    r.BitsDados = r.BitsDadosLeitor = bits;
    PortaSerial balanca, leitor;
    // The starting values differ from every accepted value in the table, so a setting that was
    // left alone can be told from one that was applied.
    for (PortaSerial* p : {&balanca, &leitor}) {
        p->definirVelocidade(1200);
        p->definirBitsDados(QSerialPort::Data6);
    }
    AplicarConfiguracaoBalanca(balanca, r);
    AplicarConfiguracaoLeitor(leitor, r);
    QCOMPARE(balanca.velocidade(), baudBalanca);
    QCOMPARE(leitor.velocidade(), baudLeitor);
    QCOMPARE(int(balanca.bitsDados()), bitsEsperados);
    QCOMPARE(int(leitor.bitsDados()), bitsEsperados);
}

// Checks that the record's enums translate to Qt's for both ports.
void TestePortas::paridadeEControleDeFluxo()
{
    // Indexed by the parity enum's number: 0 is none, 1 even, 2 odd, 3 mark and 4 space.
    // Reordering that enum or this array breaks the match.
    const QSerialPort::Parity paridades[] = {QSerialPort::NoParity, QSerialPort::EvenParity, QSerialPort::OddParity,
                                             QSerialPort::MarkParity, QSerialPort::SpaceParity};
    const QSerialPort::FlowControl fluxos[] = {QSerialPort::NoFlowControl, QSerialPort::HardwareControl,
                                               QSerialPort::SoftwareControl};
    for (int p = ppNenhum; p <= ppEspaco; ++p) {
        TParametrizacaoPeriferico r;
        r.Paridade = r.ParidadeLeitor = TParidadePeriferico(p);
        // The remainder runs 0, 1, 2, 0, 1 over the five parities, so each of the three flow
        // controls is used at least once.
        r.ControleFluxo = r.ControleFluxoLeitor = TControleFluxo(p % 3);
        PortaSerial balanca, leitor;
        AplicarConfiguracaoBalanca(balanca, r);
        AplicarConfiguracaoLeitor(leitor, r);
        QCOMPARE(balanca.paridade(), paridades[p]);
        QCOMPARE(leitor.paridade(), paridades[p]);
        QCOMPARE(balanca.controleFluxo(), fluxos[p % 3]);
        QCOMPARE(leitor.controleFluxo(), fluxos[p % 3]);
    }
}

// A plain QObject is no scale device. A TCP client is unknown to the reader set-up, although the
// scale set-up takes it without a warning.
void TestePortas::dispositivoDesconhecido()
{
    QObject outro;
    ClienteTcp cliente;
    interacao.registros.clear();
    QVERIFY(!ConfigurarPortaBalanca(&outro, balancaSerial(QStringLiteral("COM3"))));
    QVERIFY(!ConfigurarPortaLeitor(&cliente, nullptr, leitorSerial(QStringLiteral("COM2"))));
    const QString texto = QStringLiteral("Dispositivo desconhecido.\rEntre em contato com o suporte técnico!");
    // Two texts in the list mean that each call warned exactly once.
    QCOMPARE(interacao.textos(), QStringList({texto, texto}));
    QVERIFY(advertenciasDasPortas(interacao));
}

// Closing an open port stores its name and settings, and a reader whose record is empty picks them
// up.
void TestePortas::fecharGravaPortIniQueOLeitorSemParametrosUsa()
{
    auto pty = ambiente.dispositivo(QStringLiteral("COM4"));
    PortaSerial balanca;
    TParametrizacaoPeriferico r = balancaSerial(QStringLiteral("COM4"));
    // These values differ from the 9600, 8 and 1 used for the reader elsewhere, so finding them
    // later shows that they came from the file.
    r.BitsSegundos = 4800;
    r.BitsDados = 7;
    r.BitsParada = 2;
    r.Paridade = ppPar;
    QVERIFY(ConfigurarPortaBalanca(&balanca, r));
    // Writes PORT.INI and also frees COM4, which the reader opens next.
    FecharDispositivo(&balanca);
    // PastaTemporaria() ends in a slash, so the file name is added directly.
    const QString ini = PastaTemporaria() + QStringLiteral("PORT.INI");
    QVERIFY(QFileInfo::exists(ini));

    // A reader without parameters takes port and settings from PORT.INI.
    PortaSerial leitor;
    PacoteDados pacote;
    interacao.registros.clear();
    // The default record has Parametrizado false and no port name, which leads the set-up to the
    // file.
    QVERIFY(ConfigurarPortaLeitor(&leitor, &pacote, TParametrizacaoPeriferico()));
    QVERIFY(interacao.registros.isEmpty());
    QCOMPARE(leitor.porta(), QStringLiteral("COM4"));
    QCOMPARE(leitor.velocidade(), 4800);
    QCOMPARE(leitor.bitsDados(), QSerialPort::Data7);
    QCOMPARE(leitor.bitsParada(), QSerialPort::TwoStop);
    QCOMPARE(leitor.paridade(), QSerialPort::EvenParity);
    // The reader set-up attaches the packet object itself; the case did not call definirPorta.
    QCOMPARE(pacote.porta(), &leitor);
    FecharDispositivo(&leitor);

    // Closing a closed port leaves the file alone.
    QFile::remove(ini);
    FecharDispositivo(&leitor);
    QVERIFY(!QFileInfo::exists(ini));
}

// Names are resolved without opening anything, so the devices do not have to exist.
void TestePortas::mapaDePortas()
{
    // A mapped name wins over the numbering rule, which would turn COM15 into /dev/ttyS14.
    ambiente.mapear(QStringLiteral("COM15"), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("COM15")), QStringLiteral("/dev/ttyUSB3"));
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("com15")), QStringLiteral("/dev/ttyUSB3"));
    // Linux counts these ports from 0, so COM31 without a mapping is ttyS30, and LPT2 below is lp1
    // in the same way.
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("COM31")), QStringLiteral("/dev/ttyS30"));
    // a label printer's parallel port, and the printer-output names that are no device
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("LPT2")), QStringLiteral("/dev/lp1"));
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("PRN")), QStringLiteral("PRN"));
    // A name that is already a device path passes through unchanged, as does an empty one.
    QCOMPARE(CaminhoDispositivoSerial(QStringLiteral("/dev/pts/7")), QStringLiteral("/dev/pts/7"));
    QCOMPARE(CaminhoDispositivoSerial(QString()), QString());
}

// The folder is created by the call that asks for it and is returned with a final slash.
void TestePortas::pastaTemporariaSoDoUsuario()
{
    const QString tmp = ambiente.caminho(QStringLiteral("tmp"));
    QCOMPARE(PastaTemporaria(), tmp + QStringLiteral("/QUINTARA/"));
    QVERIFY(QFileInfo(tmp + QStringLiteral("/QUINTARA")).isDir());

    // A QUINTARA that is a link (someone else's trap in a shared /tmp) is not used.
    const QString outroTmp = ambiente.caminho(QStringLiteral("tmp-compartilhado"));
    QDir().mkpath(outroTmp);
    QVERIFY(QFile::link(ambiente.caminho(QStringLiteral("alheia")), outroTmp + QStringLiteral("/QUINTARA")));
    // Gives the link a real folder to point to, so it is refused for being a link and not for
    // being broken.
    QDir().mkpath(ambiente.caminho(QStringLiteral("alheia")));
    qputenv("TMPDIR", outroTmp.toLocal8Bit());
    const QString pasta = PastaTemporaria();
    // TMPDIR belongs to the whole process. It is put back before the checks because a failed
    // QCOMPARE leaves the function at once and later cases would use the wrong folder.
    qputenv("TMPDIR", tmp.toLocal8Bit());
    QCOMPARE(pasta, ambiente.caminho(QStringLiteral("cache")) + QStringLiteral("/ZENTA/"));
    QVERIFY(QFileInfo(pasta).isDir());
}

// A network scale takes two calls. The set-up receives the record with the address, and the
// connection check, which gets no record, must come after it.
void TestePortas::balancaDeRede()
{
    QTcpServer servidor;
    // No port number is given, so the system picks a free one and the record takes it from the
    // server.
    QVERIFY(servidor.listen(QHostAddress::LocalHost));
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.balancaComunicacao = QStringLiteral("I");
    r.balancaIP = QStringLiteral("127.0.0.1");
    r.balancaIpPorta = servidor.serverPort(); // usually above 32767
    ClienteTcp cliente;
    interacao.registros.clear();
    QVERIFY(!ConfigurarPortaBalanca(&cliente, r)); // a TCP client is judged by the check
    QVERIFY(VerificarConexaoBalanca(&cliente));
    QVERIFY(interacao.registros.isEmpty());
    // Client and server share this thread, so the wait has to run the event loop for the server to
    // see the connection.
    QTRY_VERIFY(servidor.hasPendingConnections());
    // The socket belongs to the server and is deleted with it.
    QTcpSocket* lado = servidor.nextPendingConnection();
    lado->write("\x02" "E012,345\x03");
    QTRY_VERIFY(cliente.bytesAvailable() > 0);
    // The client hands over the raw bytes, with no packet object in between.
    QCOMPARE(cliente.readAll(), QByteArray("\x02" "E012,345\x03"));
    FecharDispositivo(&cliente);
    QVERIFY(!cliente.ativo());
}

void TestePortas::balancaDeRedeRecusada()
{
    // A server listens just long enough to learn a free port number. It closes at the end of the
    // inner block, so nothing answers there when the client tries.
    quint16 livre = 0;
    {
        QTcpServer s;
        QVERIFY(s.listen(QHostAddress::LocalHost));
        livre = s.serverPort();
    }
    TParametrizacaoPeriferico r;
    r.Parametrizado = true;
    r.balancaComunicacao = QStringLiteral("I");
    r.balancaIP = QStringLiteral("127.0.0.1");
    r.balancaIpPorta = livre;
    ClienteTcp cliente;
    interacao.registros.clear();
    RegistroCapturado registro;
    QVERIFY(!ConfigurarPortaBalanca(&cliente, r));
    QVERIFY(!VerificarConexaoBalanca(&cliente));
    // Comparing with a list of one text also shows that the two calls together warned once.
    QCOMPARE(interacao.textos(), QStringList(kSemPorta.arg(QStringLiteral("127.0.0.1:%1").arg(livre))));
    QVERIFY(advertenciasDasPortas(interacao));
    QVERIFY2(registro.contem({QStringLiteral("127.0.0.1:%1").arg(livre), cliente.errorString()}),
             registro.tudo().constData());
}

// Covers the reader from opening to closing, including what happens to bytes that arrive while a
// code is being handled.
void TestePortas::leitorSerialEntregaCodigos()
{
    auto pty = ambiente.dispositivo(QStringLiteral("COM2"));
    LeitorSerial leitor;
    QSignalSpy codigos(&leitor, &LeitorSerial::codigo);
    TParametrizacaoPeriferico r = leitorSerial(QStringLiteral("COM2"));
    r.BitsSegundosLeitor = 57600; // not a reader speed: the port keeps its 9600
    interacao.registros.clear();
    QVERIFY(leitor.abrir(r));
    QVERIFY(interacao.registros.isEmpty());
    QCOMPARE(leitor.ComPortLeitor().velocidade(), 9600);

    pty->escrever(QByteArray("7891234567895\r"));
    QTRY_COMPARE(codigos.count(), 1);
    // The carriage return that ends the code is not part of it.
    QCOMPARE(codigos[0][0].toString(), QStringLiteral("7891234567895"));

    // While a code is processed nulls are dropped...
    leitor.descartaNulos();
    // The length is given because a QByteArray built from a plain literal would stop at the first
    // null. The five bytes are null, A, null, B and carriage return, which leave AB.
    pty->escrever(QByteArray("\0A\0B\r", 5));
    QTRY_COMPARE(codigos.count(), 2);
    QCOMPARE(codigos[1][0].toString(), QStringLiteral("AB"));
    // ...and what arrived meanwhile is cleared afterwards.
    QSignalSpy lidos(&leitor.ComPortLeitor(), &PortaSerial::dadosRecebidos);
    pty->escrever(QByteArray("PELA-METADE"));
    // The unfinished code must have been read before the buffer is cleared, or it could arrive
    // later and join the next one.
    QTRY_COMPARE(lidos.count(), 1);
    leitor.limpaBuffer();
    // Clearing the buffer also ends the dropping of nulls, so the two calls work as a pair around
    // the handling of a code.
    QVERIFY(!leitor.ComPortLeitor().descartaNulos());
    pty->escrever(QByteArray("XYZ\r"));
    QTRY_COMPARE(codigos.count(), 3);
    // Had the buffer kept the unfinished text, this would read PELA-METADEXYZ.
    QCOMPARE(codigos[2][0].toString(), QStringLiteral("XYZ"));

    leitor.fechar();
    QVERIFY(!leitor.aberto());

    // A reader port that is not there.
    r.PortaComunicacaoLeitor = QStringLiteral("COM18");
    interacao.registros.clear();
    QVERIFY(!leitor.abrir(r));
    // The reader has its own wording for a missing port, different from the scale's.
    QCOMPARE(interacao.textos(),
             QStringList(QStringLiteral("Leitor Serial parametrizado \"COM18\" não existe ou está indisponível.")));
    QVERIFY(advertenciasDasPortas(interacao));
}

// The record names COM2, so it is the type L that keeps the port closed. That is a normal set-up:
// the result is false but nobody is warned.
void TestePortas::leitorDeTecladoNaoAbrePorta()
{
    LeitorSerial leitor;
    TParametrizacaoPeriferico r = leitorSerial(QStringLiteral("COM2"));
    r.TipoLeitor = QStringLiteral("L");
    interacao.registros.clear();
    QVERIFY(!leitor.abrir(r));
    QVERIFY(!leitor.aberto());
    QVERIFY(interacao.registros.isEmpty());
}

void TestePortas::lerPortaSerial()
{
    auto pty = ambiente.dispositivo(QStringLiteral("COM6"));
    // Written before the port is opened; the bytes wait in the device until the first read.
    pty->escrever(QByteArray("\x02" "E001,000\x03"));
    PortaSerial porta;
    // Opens the port when needed and returns what is waiting, delimiters included, because no
    // packet object takes part.
    QCOMPARE(LerPortaSerial(porta, QStringLiteral("COM6")), QStringLiteral("\x02" "E001,000\x03"));
    QVERIFY(porta.aberta());
    QCOMPARE(porta.porta(), QStringLiteral("COM6"));
    QCOMPARE(LerPortaSerial(porta, QStringLiteral("COM6")), QString()); // nothing new
    // A missing port gives the same empty text as a silent one, without an exception. The
    // difference shows in aberta(), since the port that was open is now closed.
    QCOMPARE(LerPortaSerial(porta, QStringLiteral("COM17")), QString()); // not there
    QVERIFY(!porta.aberta());
}

// Runs the cases under a QCoreApplication, which supplies the event loop for ports and sockets
// without needing a display.
QTEST_GUILESS_MAIN(TestePortas)
#include "tst_portas.moc"
