#include "common/MascaraNumero.h"

#include "common/FormatoNumerico.h"
#include "db/Value.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace {

// A digit other than zero: the number did not round to zero.
bool temAlgarismo(const QString& texto)
{
    static const QRegularExpression naoZero(QStringLiteral("[1-9]"));
    return texto.contains(naoZero);
}

// The sections of a mask, split at the semicolons outside quotes.
QStringList secoes(const QString& mascara)
{
    QStringList partes{QString()};
    QChar aspa;
    for (const QChar c : mascara) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
        } else if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u';') {
            partes << QString();
            continue;
        }
        partes.last() += c;
    }
    return partes;
}

// The number's absolute value with the decimals given, rounded half away
// from zero on its 15 significant digits (what a double holds for certain),
// so 2.675 gives 2.68 although its binary value lies just below.
QString decimaisArredondados(double valor, int casas)
{
    const QString cientifico = QString::number(std::fabs(valor), 'e', 14); // d.dddddddddddddde+XX
    QString algarismos = cientifico.left(1) + cientifico.mid(2, 14);
    int inteiros = cientifico.mid(cientifico.indexOf(u'e') + 1).toInt() + 1; // digits before the point
    const int manter = inteiros + casas;
    if (manter < 0) {
        algarismos.clear();
        inteiros = 0;
    } else if (manter < algarismos.size()) {
        const bool sobe = algarismos[manter] >= u'5';
        algarismos.truncate(manter);
        int i = manter - 1;
        for (; sobe && i >= 0 && algarismos[i] == u'9'; --i)
            algarismos[i] = u'0';
        if (sobe && i < 0) {
            algarismos.prepend(u'1');
            ++inteiros;
        } else if (sobe) {
            algarismos[i] = QChar(algarismos[i].unicode() + 1);
        }
    }
    if (inteiros < 0) {
        algarismos.prepend(QString(-inteiros, u'0'));
        inteiros = 0;
    }
    algarismos = algarismos.leftJustified(inteiros + casas, u'0');
    const QString parteInteira = inteiros > 0 ? algarismos.left(inteiros) : QStringLiteral("0");
    return casas > 0 ? parteInteira + u'.' + algarismos.mid(inteiros, casas) : parteInteira;
}

// What one section asks of the number.
struct Forma {
    int digitosInteiros = 0;   // placeholders before the decimal point
    int minimoInteiros = 0;    // from the first '0' before the point on
    int minimoDecimais = 0;    // up to the last '0' after the point
    int maximoDecimais = 0;    // placeholders after the point
    bool milhar = false;
};

Forma forma(const QString& secao)
{
    Forma f;
    QChar aspa;
    bool aposPonto = false;
    int primeiroZero = -1;
    for (const QChar c : secao) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u'.') {
            aposPonto = true;
        } else if (c == u',' && !aposPonto) {
            f.milhar = true;
        } else if (c == u'0' || c == u'#') {
            if (aposPonto) {
                ++f.maximoDecimais;
                if (c == u'0')
                    f.minimoDecimais = f.maximoDecimais;
            } else {
                if (c == u'0' && primeiroZero < 0)
                    primeiroZero = f.digitosInteiros;
                ++f.digitosInteiros;
            }
        }
    }
    f.minimoInteiros = primeiroZero < 0 ? 0 : f.digitosInteiros - primeiroZero;
    return f;
}

// The number's digits as the section wants them: integer part padded to the
// minimum, fraction rounded to the maximum and cut back to the minimum.
void digitos(double valor, const Forma& f, QString& inteiro, QString& fracao)
{
    const QString fixo = decimaisArredondados(valor, f.maximoDecimais);
    inteiro = fixo.section(u'.', 0, 0);
    fracao = fixo.section(u'.', 1);
    if (inteiro == u"0")
        inteiro.clear();
    if (inteiro.size() < f.minimoInteiros)
        inteiro = QString(f.minimoInteiros - inteiro.size(), u'0') + inteiro;
    while (fracao.size() > f.minimoDecimais && fracao.endsWith(u'0'))
        fracao.chop(1);
}

QString escreve(const QString& secao, double valor)
{
    const Forma f = forma(secao);
    QString inteiro, fracao;
    digitos(valor, f, inteiro, fracao);
    const QChar decimal = formatoNumerico::separadorDecimal();
    const QChar milhar = formatoNumerico::separadorMilhar();

    QString saida;
    QChar aspa;
    bool aposPonto = false;
    bool pontoEscrito = false;
    int posicao = 0;                                  // integer placeholder being filled
    const int sobra = inteiro.size() - f.digitosInteiros; // digits before the first placeholder's
    int casa = 0;                                     // fraction digit being written
    // The integer digit at index i of `inteiro`, with its thousands separator.
    auto digitoInteiro = [&](int i) {
        saida += inteiro[i];
        const int restantes = inteiro.size() - 1 - i;
        if (f.milhar && restantes > 0 && restantes % 3 == 0)
            saida += milhar;
    };
    for (const QChar c : secao) {
        if (!aspa.isNull()) {
            if (c == aspa)
                aspa = QChar();
            else
                saida += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            aspa = c;
        } else if (c == u'.' && !aposPonto) {
            aposPonto = true;
            if (!fracao.isEmpty()) {
                saida += decimal;
                pontoEscrito = true;
            }
        } else if (c == u',' && !aposPonto) {
            // placed by the digits
        } else if ((c == u'0' || c == u'#') && !aposPonto) {
            if (posicao == 0)
                for (int i = 0; i < sobra; ++i)
                    digitoInteiro(i);
            const int i = posicao + sobra;
            if (i >= 0)
                digitoInteiro(i);
            ++posicao;
        } else if (c == u'0' || c == u'#') {
            if (pontoEscrito && casa < fracao.size())
                saida += fracao[casa];
            ++casa;
        } else {
            saida += c;
        }
    }
    return saida;
}

} // namespace

QString FormatFloat(const QString& mascara, double valor)
{
    if (mascara.isEmpty())
        return db::decimalText(valor);
    const QStringList s = secoes(mascara);
    QString inteiro, fracao;
    digitos(valor, forma(s[0]), inteiro, fracao);
    const bool zero = !temAlgarismo(inteiro + fracao);
    if (zero && s.size() >= 3 && !s[2].isEmpty())
        return escreve(s[2], 0);
    const bool negativo = valor < 0 && !zero;
    if (negativo && s.size() >= 2 && !s[1].isEmpty())
        return escreve(s[1], valor);
    const QString texto = escreve(s[0], valor);
    return negativo ? QStringLiteral("-") + texto : texto;
}
