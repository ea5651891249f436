// Framing of serial messages: split and merged reads, noise, a stop before
// any start, delimiters kept or stripped, the quiet gap that ends a message
// framed by its start alone, the bounded queue, and a long random run.
#include "RegistroCapturado.h"
#include "devices/PacoteDados.h"
#include "devices/PortaSerial.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

QStringList entregues(PacoteDados& pacote, const QList<QByteArray>& leituras)
{
    QStringList r;
    auto c = QObject::connect(&pacote, &PacoteDados::pacote, [&r](const QString& t) { r << t; });
    for (const QByteArray& l : leituras)
        pacote.receber(l);
    QObject::disconnect(c);
    return r;
}

} // namespace

class TestePacote : public QObject {
    Q_OBJECT
private slots:
    void enquadramento_data();
    void enquadramento();
    void mensagemSemFimLongaDemaisEDescartada();
    void receptorQueRecebeDeNovoMantemAOrdem();
    void soInicioEntregaQuandoALinhaSilencia();
    void silencioPelaVelocidadeDaPorta_data();
    void silencioPelaVelocidadeDaPorta();
    void filaLimitadaPerdeAsMaisAntigas();
    void limparEsqueceAsMensagensNaoEntregues();
    void sorteioDeLeituras();
};

void TestePacote::enquadramento_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    QTest::addColumn<bool>("incluir");
    QTest::addColumn<QList<QByteArray>>("leituras");
    QTest::addColumn<QStringList>("esperado");
    const QString stx = QStringLiteral("\x02"), etx = QStringLiteral("\x03");
    QTest::newRow("partida em três leituras") << stx << etx << true
        << QList<QByteArray>{"\x02" "E01", "2,3", "45\x03"} << QStringList{"\x02" "E012,345\x03"};
    QTest::newRow("duas numa leitura") << stx << etx << true
        << QList<QByteArray>{"\x02" "A\x03\x02" "B\x03"} << QStringList{"\x02" "A\x03", "\x02" "B\x03"};
    QTest::newRow("ruído e fim antes do início") << stx << etx << true
        << QList<QByteArray>{"lixo\x03mais\x02" "A\x03", "ruido\x02", "B\x03"} << QStringList{"\x02" "A\x03", "\x02" "B\x03"};
    QTest::newRow("sem delimitadores (leitor)") << stx << etx << false
        << QList<QByteArray>{"\x02" "789\x03\x02", "123\x03"} << QStringList{"789", "123"};
    QTest::newRow("só fim (leitor com CR)") << QString() << "\r" << false
        << QList<QByteArray>{"ABC\rDE", "F\r\r"} << QStringList{"ABC", "DEF", ""};
    QTest::newRow("fim de dois caracteres partido") << QString() << "\r\n" << false
        << QList<QByteArray>{"X1\r", "\nX2\r\n"} << QStringList{"X1", "X2"};
    QTest::newRow("início de dois caracteres partido") << "<<" << ">>" << false
        << QList<QByteArray>{"zz<", "<A>", ">"} << QStringList{"A"};
    QTest::newRow("só início: até o próximo início") << stx << QString() << true
        << QList<QByteArray>{"\x02" "A\x02" "B", "\x02"} << QStringList{"\x02" "A", "\x02" "B"};
    QTest::newRow("nenhum delimitador: cada leitura") << QString() << QString() << false
        << QList<QByteArray>{"ab", "c"} << QStringList{"ab", "c"};
    QTest::newRow("bytes altos em Latin-1") << QString() << "\r" << false
        << QList<QByteArray>{"\xc7\xc3O\r"} << QStringList{QStringLiteral("ÇÃO")};
}

void TestePacote::enquadramento()
{
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    QFETCH(bool, incluir);
    QFETCH(QList<QByteArray>, leituras);
    QFETCH(QStringList, esperado);
    PacoteDados pacote;
    pacote.definirInicio(inicio);
    pacote.definirFim(fim);
    pacote.definirIncluirDelimitadores(incluir);
    QCOMPARE(entregues(pacote, leituras), esperado);
}

void TestePacote::mensagemSemFimLongaDemaisEDescartada()
{
    PacoteDados pacote;
    pacote.definirInicio(QStringLiteral("\x02"));
    pacote.definirFim(QStringLiteral("\x03"));
    pacote.definirTamanhoMaximo(16);
    RegistroCapturado registro;
    const QStringList r = entregues(pacote, {"\x02" "0123456789", "0123456789", "\x03\x02" "ok\x03"});
    QCOMPARE(r, QStringList{"ok"});
    QVERIFY2(registro.contem({"descartou uma mensagem de 21 bytes sem o fim"}), registro.tudo().constData());
}

void TestePacote::receptorQueRecebeDeNovoMantemAOrdem()
{
    // A receiver that lets more data in (as a wait that processes events does).
    PacoteDados pacote;
    pacote.definirFim(QStringLiteral(";"));
    QStringList r;
    connect(&pacote, &PacoteDados::pacote, this, [&](const QString& t) {
        r << t;
        if (t == u"1")
            pacote.receber("3;");
    });
    pacote.receber("1;2;");
    QCOMPARE(r, (QStringList{"1", "2", "3"}));
}

void TestePacote::soInicioEntregaQuandoALinhaSilencia()
{
    // Without a stop string the last message is not held until the next
    // start: it goes out once the line is quiet, whole, with what came in
    // pieces before the gap.
    PacoteDados pacote;
    pacote.definirInicio(QStringLiteral("\x02"));
    pacote.definirIncluirDelimitadores(true);
    QSignalSpy pacotes(&pacote, &PacoteDados::pacote);
    pacote.receber("ru\x02" "E01");
    pacote.receber("2,345\x03");
    QCOMPARE(pacotes.count(), 0);
    QTRY_COMPARE(pacotes.count(), 1);
    QCOMPARE(pacotes[0][0].toString(), QStringLiteral("\x02" "E012,345\x03"));

    // Stripped of its start for a reader; noise alone never makes a message.
    pacote.definirIncluirDelimitadores(false);
    pacote.receber("ruido\x02" "789");
    QTRY_COMPARE(pacotes.count(), 2);
    QCOMPARE(pacotes[1][0].toString(), QStringLiteral("789"));
    pacote.receber("so ruido");
    QVERIFY(!pacotes.wait(10 * PacoteDados::kSilencioMinimoMs));
}

void TestePacote::silencioPelaVelocidadeDaPorta_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("paridade");
    QTest::addColumn<int>("parada");
    QTest::addColumn<int>("esperado");
    QTest::newRow("9600 8N1: o mínimo") << 9600 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop)
                                        << PacoteDados::kSilencioMinimoMs;
    // Four characters of 11 bits at 110 baud.
    QTest::newRow("110 7E2") << 110 << 7 << int(QSerialPort::EvenParity) << int(QSerialPort::TwoStop) << 400;
    QTest::newRow("300 8N1") << 300 << 8 << int(QSerialPort::NoParity) << int(QSerialPort::OneStop) << 134;
}

void TestePacote::silencioPelaVelocidadeDaPorta()
{
    QFETCH(int, baud);
    QFETCH(int, bits);
    QFETCH(int, paridade);
    QFETCH(int, parada);
    QFETCH(int, esperado);
    PacoteDados pacote;
    QCOMPARE(pacote.silencioMs(), PacoteDados::kSilencioMinimoMs); // no port
    PortaSerial porta;
    porta.definirVelocidade(baud);
    porta.definirBitsDados(QSerialPort::DataBits(bits));
    porta.definirParidade(QSerialPort::Parity(paridade));
    porta.definirBitsParada(QSerialPort::StopBits(parada));
    pacote.definirPorta(&porta);
    QCOMPARE(pacote.silencioMs(), esperado);
}

void TestePacote::filaLimitadaPerdeAsMaisAntigas()
{
    // A scale that sent many readings while nobody read them: only the
    // newest reach the receiver, and the drop is written to the log.
    PacoteDados pacote;
    pacote.definirInicio(QStringLiteral("\x02"));
    pacote.definirFim(QStringLiteral("\x03"));
    QByteArray acumulado;
    QStringList novas;
    for (int i = 1; i <= 20; ++i) {
        const QByteArray peso = QByteArray::number(i);
        acumulado += "\x02" + peso + "\x03";
        if (i > 20 - PacoteDados::kMensagensPendentesMaximo)
            novas << QString::fromLatin1(peso);
    }
    RegistroCapturado registro;
    QCOMPARE(entregues(pacote, {acumulado}), novas);
    QVERIFY(registro.contem({"descartou a mensagem mais antiga"}));

    // A receiver that lets events run while the device keeps sending.
    QStringList r;
    connect(&pacote, &PacoteDados::pacote, this, [&](const QString& t) {
        r << t;
        if (t == u"a")
            for (int i = 0; i < 10; ++i)
                pacote.receber("\x02" + QByteArray::number(i) + "\x03");
    });
    pacote.receber("\x02" "a\x03");
    QCOMPARE(r, (QStringList{"a", "6", "7", "8", "9"}));
}

void TestePacote::limparEsqueceAsMensagensNaoEntregues()
{
    // The reader clears the port after a code: codes that were read while it
    // was processed are gone, complete or not.
    PacoteDados pacote;
    pacote.definirFim(QStringLiteral("\r"));
    QStringList r;
    connect(&pacote, &PacoteDados::pacote, this, [&](const QString& t) {
        r << t;
        if (t == u"1")
            pacote.limpar();
    });
    pacote.receber("1\r2\r3\r4");
    pacote.receber("5\r");
    QCOMPARE(r, (QStringList{"1", "5"}));
}

void TestePacote::sorteioDeLeituras()
{
    // Messages with noise between them, cut at random: every message comes out,
    // in order, whatever the cuts; random bytes alone never crash it.
    QRandomGenerator g(4242);
    for (int rodada = 0; rodada < 300; ++rodada) {
        QByteArray fluxo;
        QStringList esperado;
        for (int m = 0; m < 40; ++m) {
            QByteArray ruido;
            for (int n = g.bounded(6); n > 0; --n)
                ruido += char(g.bounded(4, 256)); // no STX or ETX in the noise
            QByteArray corpo;
            for (int n = g.bounded(12); n > 0; --n)
                corpo += char(g.bounded(4, 256));
            fluxo += ruido + '\x02' + corpo + '\x03';
            esperado << QString::fromLatin1(corpo);
        }
        QList<QByteArray> leituras;
        for (qsizetype i = 0; i < fluxo.size();) {
            const int n = g.bounded(1, 20);
            leituras << fluxo.mid(i, n);
            i += n;
        }
        PacoteDados pacote;
        pacote.definirInicio(QStringLiteral("\x02"));
        pacote.definirFim(QStringLiteral("\x03"));
        QCOMPARE(entregues(pacote, leituras), esperado);
    }
    PacoteDados qualquer;
    qualquer.definirTamanhoMaximo(64);
    int total = 0;
    connect(&qualquer, &PacoteDados::pacote, this, [&total](const QString& t) { total += int(t.size()); });
    for (int i = 0; i < 100000; ++i) {
        if (i % 1000 == 0) {
            QByteArray a, b;
            for (int n = g.bounded(3); n > 0; --n) a += char(g.bounded(256));
            for (int n = g.bounded(3); n > 0; --n) b += char(g.bounded(256));
            qualquer.definirInicio(QString::fromLatin1(a));
            qualquer.definirFim(QString::fromLatin1(b));
            qualquer.definirIncluirDelimitadores(g.bounded(2));
        }
        QByteArray leitura;
        for (int n = g.bounded(8); n > 0; --n)
            leitura += char(g.bounded(256));
        qualquer.receber(leitura);
    }
    QVERIFY(total >= 0);
}

QTEST_GUILESS_MAIN(TestePacote)
#include "tst_pacote.moc"
