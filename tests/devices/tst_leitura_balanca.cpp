// Scale messages: the generic positional reader TBalanca and the fixed
// layouts, including long random runs that must never crash.
#include "devices/Balanca.h"
#include "devices/LeituraFixa.h"
#include "devices/ParametroBalancaTerminal.h"
#include "devices/ParametrizacaoPeriferico.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

namespace {

// Kept as separate strings because a hex escape takes every hex digit after it: written in one
// literal, "\x02E012" would swallow the E and the digits instead of giving STX followed by E012.
const QString STX = QStringLiteral("\x02");
const QString ETX = QStringLiteral("\x03");

// The demo terminal's generic layout: STX, stability at 2, 7 weight characters at 3, ETX.
TBalanca balancaGenerica(int utilizaEstab = 1, int verificacoes = 0, bool prt1 = false)
{
    // Positions count from 1 with STX as the first: in STX E012,345 ETX the E is at 2 and the
    // seven characters 012,345 fill 3 to 9. With three decimals, a field without a separator such
    // as 12345 reads as 12.345.
    TParametrizacaoPeriferico r;
    r.PosicoesInicioEstab = 2;
    r.CaracterEstab = QStringLiteral("E");
    r.PosicoesInicioPeso = 3;
    r.TamanhoString = 7;
    r.NumeroDecimais = 3;
    // The two stability criteria are set apart: 1 here judges by the character E, while 0 leaves
    // only the repetition count, so an E in the message then proves nothing.
    r.UtilizaEstabilizacaoBalanca = utilizaEstab;
    r.QuantidadeVerificacaoPeso = verificacoes;
    r.protocoloBalancaPrix = prt1 ? 1 : 0;
    TBalanca b;
    ConfigurarBalancaGenerica(b, r);
    return b;
}

// Scale row for the fixed layouts. The start and end of the frame are given as character codes, so
// the defaults 2 and 3 are STX and ETX; a test passes 0 as the start for a scale that sends no
// start character.
TParametroBalancaTerminal terminal(const QString& modelo, int inicio = 2, int fim = 3)
{
    TParametroBalancaTerminal t;
    t.Existe = true;
    t.Balanca = modelo;
    t.InicioString = inicio;
    t.FimString = fim;
    t.CaracterEstab = QStringLiteral("E");
    t.PosicoesEstab = 2;
    t.PosicoesPeso = 3;
    t.TamanhoString = 7;
    return t;
}

// Random text of 0 to maximo characters, the empty string included, drawn from what real frames
// hold (delimiters, digits, separators, signs) so that many messages come close to a valid one.
QString ruido(QRandomGenerator& g, int maximo)
{
    static const char alfabeto[] = "\x02\x03\r\n 0123456789,.-+EIS[]abc\x00\xff";
    QString s;
    // The upper bound of bounded() is exclusive, hence the + 1 to reach maximo itself.
    const int n = g.bounded(maximo + 1);
    // The alphabet holds a NUL of its own, so its length comes from sizeof, less the closing NUL;
    // strlen would stop short and lose \xff. The cast to uchar keeps \xff at 255 where char is
    // signed.
    for (int i = 0; i < n; ++i)
        s += QChar(uchar(alfabeto[g.bounded(int(sizeof alfabeto - 1))]));
    return s;
}

} // namespace

// QtTest runs each private slot as a test and calls the slot with the same name plus _data first
// to fill its table, so the two must be renamed together. Readers are built inside the tests,
// since TBalanca remembers the last weight and its repeat count from one message to the next.
class TesteLeituraBalanca : public QObject {
    Q_OBJECT
private slots:
    void pesoDaMensagem_data();
    void pesoDaMensagem();
    void estabilidadePorRepeticao_data();
    void estabilidadePorRepeticao();
    void ruidoNaoRepeteOPeso_data();
    void ruidoNaoRepeteOPeso();
    void nuncaEstavelSemCriterio();
    void protocoloUnicoSempreEstavel();
    void configuracaoDoRegistroEmDezesseisBits();
    void extrairEntreDelimitadores_data();
    void extrairEntreDelimitadores();
    void layoutsFixos_data();
    void layoutsFixos();
    void pesoNaoFinitoNuncaValido_data();
    void pesoNaoFinitoNuncaValido();
    void sorteioSemFalhas();
};

void TesteLeituraBalanca::pesoDaMensagem_data()
{
    QTest::addColumn<QString>("anterior");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<double>("peso");
    QTest::addColumn<bool>("estavel");
    QTest::addColumn<bool>("lida");
    const QString cinco = STX + QStringLiteral("E005,000") + ETX;
    QTest::newRow("vírgula e 3 decimais") << QString() << STX + "E012,345" + ETX << 12.345 << true << true;
    QTest::newRow("ponto") << QString() << STX + "E012.345" + ETX << 12.345 << true << true;
    QTest::newRow("oscilando") << QString() << STX + "I012,345" + ETX << 12.345 << false << true;
    QTest::newRow("espaços à frente") << QString() << STX + "E  12345" + ETX << 12.345 << true << true;
    // CR and LF take up no position: although they stand where the weight would begin, the weight
    // is still found whole.
    QTest::newRow("CR e LF fora da posição do peso") << QString() << STX + "E\r\n012,345" + ETX << 12.345 << true << true;
    // A field without a weight is not taken: the last weight stays on
    // display, but even with the stable character it is no stable weight.
    QTest::newRow("sinal mantém o anterior") << cinco << STX + "E-01234" + ETX << 5.0 << false << false;
    QTest::newRow("letra mantém o anterior") << cinco << STX + "E01A,345" + ETX << 5.0 << false << false;
    QTest::newRow("espaço no meio mantém o anterior") << cinco << STX + "E01 2345" + ETX << 5.0 << false << false;
    QTest::newRow("mensagem curta mantém o anterior") << cinco << STX + "E" << 5.0 << false << false;
}

// A row with a previous message feeds two messages to the same reader, which shows what a refused
// one leaves behind: after 005,000 and then a field with a letter, the weight stays 5.0 but the
// message is neither read nor stable.
void TesteLeituraBalanca::pesoDaMensagem()
{
    QFETCH(QString, anterior);
    QFETCH(QString, mensagem);
    QFETCH(double, peso);
    QFETCH(bool, estavel);
    QFETCH(bool, lida);
    TBalanca b = balancaGenerica();
    if (!anterior.isEmpty())
        b.processarString(anterior);
    b.processarString(mensagem);
    QCOMPARE(b.StringProcessada(), lida);
    QCOMPARE(double(b.Peso()), peso);
    QCOMPARE(b.PesoEstavel(), estavel);
    // The previous weight already equals the current one once a message is processed, and a
    // refused message leaves both alone.
    QCOMPARE(double(b.PesoAnterior()), peso);
}

void TesteLeituraBalanca::estabilidadePorRepeticao_data()
{
    QTest::addColumn<int>("verificacoes");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("5") << 5;
}

// The first message with a new weight counts as 0 and only its repeats add up, so N checks need N
// + 1 equal messages: with 2, the third 12.345 is the first stable one.
void TesteLeituraBalanca::estabilidadePorRepeticao()
{
    QFETCH(int, verificacoes);
    TBalanca b = balancaGenerica(0, verificacoes);
    // A different weight restarts the count.
    b.processarString(STX + "E001,000" + ETX);
    for (int vez = 0; vez <= verificacoes; ++vez) {
        b.processarString(STX + "E012,345" + ETX);
        QCOMPARE(b.VezesPesoVerificado(), vez);
        QCOMPARE(b.PesoEstavel(), vez == verificacoes);
    }
    // One unit in the last decimal is already another weight: there is no tolerance, and stability
    // is lost at once.
    b.processarString(STX + "E012,346" + ETX);
    QVERIFY(!b.PesoEstavel());
}

// Stability by repetition counts only messages that hold a weight: 12.345
// followed by noise is a weight the scale never repeated, never stable.
void TesteLeituraBalanca::ruidoNaoRepeteOPeso_data()
{
    QTest::addColumn<QStringList>("ruidos");
    QTest::newRow("quadros cortados") << QStringList{STX + "E", STX + "E01 2345" + ETX};
    QTest::newRow("letras e sinal") << QStringList{STX + "E0A2,345" + ETX, STX + "E-12,345" + ETX};
    QTest::newRow("só ruído") << QStringList{QStringLiteral("\r\n"), QStringLiteral("zz")};
}

void TesteLeituraBalanca::ruidoNaoRepeteOPeso()
{
    QFETCH(QStringList, ruidos);
    TBalanca b = balancaGenerica(0, 2);
    b.processarString(STX + "E012,345" + ETX);
    // Noise must neither add to the count nor pass for a repeat. The count is 0 before it and has
    // to be 0 after each piece, otherwise two pieces would be enough to reach the two checks asked
    // for.
    for (const QString& ruido : ruidos) {
        b.processarString(ruido);
        QVERIFY(!b.StringProcessada());
        QVERIFY(!b.PesoEstavel());
        QCOMPARE(b.VezesPesoVerificado(), 0);
    }
    // The scale's own repeats still make it stable: the second repeat.
    b.processarString(STX + "E012,345" + ETX);
    QVERIFY(!b.PesoEstavel());
    b.processarString(STX + "E012,345" + ETX);
    QVERIFY(b.PesoEstavel());
    QCOMPARE(double(b.Peso()), 12.345);
}

// With the character switched off and zero checks, a repeat count of 0 must not pass for "zero
// repeats reached": twenty equal messages, each with an E, stay unstable.
void TesteLeituraBalanca::nuncaEstavelSemCriterio()
{
    TBalanca b = balancaGenerica(0, 0);
    for (int i = 0; i < 20; ++i) {
        b.processarString(STX + "E012,345" + ETX);
        QVERIFY(!b.PesoEstavel());
    }
}

// With this protocol on, a weight that was read is stable even if the message says I, and whether
// or not another criterion is configured.
void TesteLeituraBalanca::protocoloUnicoSempreEstavel()
{
    TBalanca b = balancaGenerica(1, 0, true);
    b.processarString(STX + "I012,345" + ETX);
    QVERIFY(b.PesoEstavel());
    TBalanca semCriterio = balancaGenerica(0, 0, true);
    semCriterio.processarString(STX + "I012,345" + ETX);
    QVERIFY(semCriterio.PesoEstavel());
}

void TesteLeituraBalanca::configuracaoDoRegistroEmDezesseisBits()
{
    TParametrizacaoPeriferico r;
    // The setting is cut to 16 bits: 65543 less 65536 leaves 7, the length expected below.
    r.TamanhoString = 65536 + 7;
    r.PosicoesInicioPeso = 3;
    r.NumeroDecimais = 3;
    TBalanca b;
    ConfigurarBalancaGenerica(b, r);
    QCOMPARE(b.TamanhoPeso(), qint16(7));
    QVERIFY(!b.UtilizaProtocoloPrt1());
}

// The last complete pair wins. An end without a start before it or a start never closed is passed
// over, and without a complete pair, or with an empty delimiter, the result is empty.
void TesteLeituraBalanca::extrairEntreDelimitadores_data()
{
    QTest::addColumn<QString>("inicio");
    QTest::addColumn<QString>("fim");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("último par") << "[" << "]" << "a[1]b[2]c" << "2";
    QTest::newRow("fim antes do início") << "[" << "]" << "]x[1]" << "1";
    QTest::newRow("par incompleto no fim") << "[" << "]" << "[1]x[2" << "1";
    QTest::newRow("nenhum par") << "[" << "]" << "sem nada" << "";
    QTest::newRow("só fins") << "[" << "]" << "]]]" << "";
    QTest::newRow("delimitadores de vários caracteres") << "<<" << ">>" << "<<a>> <<bb>>" << "bb";
    QTest::newRow("delimitador vazio") << "" << "]" << "a]" << "";
}

void TesteLeituraBalanca::extrairEntreDelimitadores()
{
    QFETCH(QString, inicio);
    QFETCH(QString, fim);
    QFETCH(QString, mensagem);
    QFETCH(QString, esperado);
    QCOMPARE(ExtrairEntreDelimitadores(inicio, fim, mensagem), esperado);
}

// Usavel, PesoValido and Estavel are separate answers: a frame can be usable and stable while its
// weight field holds letters. Where a row expects no valid weight, its 0.0 is only a filler that
// the test does not compare.
void TesteLeituraBalanca::layoutsFixos_data()
{
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<int>("inicio");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<bool>("usavel");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<double>("peso");
    QTest::addColumn<bool>("estavel");
    QTest::newRow("TOLEDO estável") << "TOLEDO" << 2 << STX + "0E0012345000000" + ETX << true << true << 12.345 << true;
    QTest::newRow("TOLEDO com ruído antes") << "TOLEDO" << 2 << "xx" + STX + "0I0012345000000" + ETX << true << true << 12.345 << false;
    QTest::newRow("TOLEDO sem início") << "TOLEDO" << 2 << "0E0012345000000" + ETX << false << false << 0.0 << false;
    QTest::newRow("TOLEDO fim antes do início") << "TOLEDO" << 2 << ETX + STX + "0E0012345" << false << false << 0.0 << false;
    QTest::newRow("TOLEDO peso com letras") << "TOLEDO" << 2 << STX + "0E0ABCDEF000000" + ETX << true << false << 0.0 << true;
    QTest::newRow("LIDER vários pares") << "LIDER" << 2 << STX + "001000I" + ETX + STX + "012340E" + ETX << true << true << 12.34 << true;
    // The trailing STX 01 is a frame still arriving; the last closed one, 013000I, gives 13.0 and
    // oscillating, although an earlier frame was stable.
    QTest::newRow("LIDER último par oscilando") << "LIDER" << 2 << STX + "012340E" + ETX + STX + "013000I" + ETX + STX + "01" << true << true << 13.0 << false;
    // Here the comma is a decimal point and the three decimals still apply on top: 12.34 / 1000 =
    // 0.01234. Without the comma, 012340 gives 12.34.
    QTest::newRow("LIDER vírgula") << "LIDER" << 2 << STX + "12,340E" + ETX << true << true << 0.01234 << true;
    QTest::newRow("DIGITRON") << "DIGITRON" << 2 << STX + "E  12345" + ETX << true << true << 12.345 << true;
    // No start character to look for: the x takes the place of STX, so the E is still at position
    // 2 and the weight still begins at 3.
    QTest::newRow("DIGITRON sem caractere de início") << "DIGITRON" << 0 << "xE12,345" + ETX << true << true << 12.345 << true;
    // An unknown model is no error: the frame is usable, but yields no weight and is not stable.
    QTest::newRow("modelo desconhecido") << "OUTRA" << 2 << STX + "E012,345" + ETX << true << false << 0.0 << false;
}

void TesteLeituraBalanca::layoutsFixos()
{
    QFETCH(QString, modelo);
    QFETCH(int, inicio);
    QFETCH(QString, mensagem);
    QFETCH(bool, usavel);
    QFETCH(bool, valido);
    QFETCH(double, peso);
    QFETCH(bool, estavel);
    const TLeituraFixa l = InterpretarLeituraFixa(mensagem, terminal(modelo, inicio), 3);
    QCOMPARE(l.Usavel, usavel);
    QCOMPARE(l.PesoValido, valido);
    if (valido)
        QCOMPARE(l.PesoBruto, peso);
    // Stability is compared only for a usable frame; for the others the column has no meaning.
    if (usavel)
        QCOMPARE(l.Estavel, estavel);
}

void TesteLeituraBalanca::pesoNaoFinitoNuncaValido_data()
{
    // Decimal places as a bad scale row may hold them: negative ones scale
    // the number up, extreme ones leave no number at all.
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("decimais");
    // The field reads as a number in exponent form: 1e308 times 10 is 1e309, beyond the largest
    // double, about 1.8e308.
    QTest::newRow("TOLEDO 1e308, -1 decimal") << "TOLEDO" << STX + "0E01e308 000000" + ETX << -1;
    QTest::newRow("LIDER 1e308, -1 decimal") << "LIDER" << STX + "1e308E" + ETX << -1;
    QTest::newRow("LIDER 9e307, -400 decimais") << "LIDER" << STX + "9e307E" + ETX << -400;
    QTest::newRow("DIGITRON, -400 decimais") << "DIGITRON" << STX + "E  12345" + ETX << -400;
    QTest::newRow("genérico, -400 decimais") << "G" << STX + "E012,345" + ETX << -400;
    // The lowest value a qint16 can hold; its opposite, 32768, no longer fits in 16 bits.
    QTest::newRow("genérico, -32768 decimais") << "G" << STX + "E012,345" + ETX << -32768;
    // A zero weight does not escape the overflow: 0 times an infinite power of ten is not a
    // number.
    QTest::newRow("genérico zero, -32768 decimais") << "G" << STX + "E000,000" + ETX << -32768;
}

void TesteLeituraBalanca::pesoNaoFinitoNuncaValido()
{
    QFETCH(QString, modelo);
    QFETCH(QString, mensagem);
    QFETCH(int, decimais);
    if (modelo == u"G") {
        // The generic reader takes nothing and keeps the previous weight, as for any field it cannot take.
        TBalanca b = balancaGenerica();
        b.processarString(STX + "E005,000" + ETX);
        // Changed only after the first message, so that 5.000 is read with the normal three
        // decimals and there is a weight to keep.
        b.setCasasDecimaisPeso(qint16(decimais));
        b.processarString(mensagem);
        QVERIFY(!b.StringProcessada());
        QVERIFY(!b.PesoEstavel());
        QCOMPARE(double(b.Peso()), 5.0);
        return;
    }
    const TLeituraFixa l = InterpretarLeituraFixa(mensagem, terminal(modelo), decimais);
    // The frame itself is sound; only its weight must be refused.
    QVERIFY(l.Usavel);
    QVERIFY2(!l.PesoValido, qPrintable(QString::number(l.PesoBruto)));
}

void TesteLeituraBalanca::sorteioSemFalhas()
{
    // A fixed seed gives the same sequence on every run, so a failure can be repeated.
    QRandomGenerator g(20240611);
    const QStringList modelos = {"TOLEDO", "LIDER", "DIGITRON", "OUTRA"};
    TBalanca b;
    for (int i = 0; i < 200000; ++i) {
        // A new random configuration every 500 messages, 400 in all, the first at i = 0. In
        // between, the same reader goes on, so weights and counts left by earlier messages are
        // exercised too. Negative positions and lengths, and ones past the end of a message of at
        // most 40 characters, are wanted.
        if (i % 500 == 0) {
            b = TBalanca();
            b.setPosicaoCaracterEstabilizacao(qint16(g.bounded(-5, 40)));
            b.setCaracterPesoEstavel(ruido(g, 2));
            b.setPosicaoInicioPeso(qint16(g.bounded(-5, 40)));
            b.setTamanhoPeso(qint16(g.bounded(-5, 40)));
            b.setCasasDecimaisPeso(qint16(g.bounded(-4, 12)));
            b.setUtilizaEstabilizacaoBalanca(qint16(g.bounded(0, 3)));
            b.setQuantidadeVerificacoesPeso(qint16(g.bounded(0, 4)));
            b.setUtilizaProtocoloPrt1(g.bounded(2) == 1);
        }
        const QString msg = ruido(g, 40);
        b.processarString(msg);
        QVERIFY(std::isfinite(double(b.Peso())));
        // Whatever the configuration, a message that was not read can never leave a stable weight.
        QVERIFY(b.StringProcessada() || !b.PesoEstavel());

        // Codes 0 to 4 cover no start character, the STX and ETX that the noise contains, and
        // codes it never contains.
        TParametroBalancaTerminal t = terminal(modelos[g.bounded(modelos.size())], g.bounded(0, 5), g.bounded(0, 5));
        t.PosicoesEstab = g.bounded(-3, 30);
        t.PosicoesPeso = g.bounded(-3, 30);
        t.TamanhoString = g.bounded(-3, 30);
        const TLeituraFixa l = InterpretarLeituraFixa(msg, t, g.bounded(-3, 8));
        QVERIFY(!l.PesoValido || std::isfinite(l.PesoBruto));
        // No result to compare: delimiters of 0 to 2 random characters, empty or equal ones
        // included, only have to get through without a crash.
        ExtrairEntreDelimitadores(ruido(g, 2), ruido(g, 2), msg);
    }
}

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include after it is
// required because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TesteLeituraBalanca)
#include "tst_leitura_balanca.moc"
