// Framing of serial messages: split and merged reads, noise, a stop before
// any start, delimiters kept or stripped, and a long random run.
#include "devices/PacoteDados.h"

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
    const QStringList r = entregues(pacote, {"\x02" "0123456789", "0123456789", "\x03\x02" "ok\x03"});
    QCOMPARE(r, QStringList{"ok"});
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
