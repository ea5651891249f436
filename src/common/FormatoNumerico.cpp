/*
 * Writes numbers as text with separators held in process-wide atomics, which can be changed while
 * other threads format. Digits are first produced with a plain point, then split and joined again
 * with the current separators.
 */
#include "common/FormatoNumerico.h"

#include <QRegularExpression>
#include <atomic>
#include <cmath>

namespace formatoNumerico {

namespace {
// Read by any thread that formats a number (the label worker included).
std::atomic<char16_t> decimal{u'.'};
std::atomic<char16_t> milhar{u','};
} // namespace

QChar separadorDecimal() { return QChar(decimal.load()); }

QChar separadorMilhar() { return QChar(milhar.load()); }

void definirSeparadores(QChar novoDecimal, QChar novoMilhar)
{
    decimal.store(novoDecimal.unicode());
    milhar.store(novoMilhar.unicode());
}

QString formatar(double valor, int decimais, bool comSeparadorMilhar)
{
    const QString fixo = QString::number(std::fabs(valor), 'f', decimais);
    QString inteiro = fixo.section(u'.', 0, 0);
    const QString fracao = fixo.section(u'.', 1);
    // Goes from right to left so that insertions don't shift positions still to come: 1234567 gets
    // separators at 4, then at 1, giving 1,234,567.
    if (comSeparadorMilhar)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, separadorMilhar());
    // The sign depends on the rounded digits: -0.0004 with 3 decimals is 0.000, without a minus.
    const bool negativo = valor < 0 && fixo.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (negativo ? QStringLiteral("-") : QString()) + inteiro
         + (decimais > 0 ? QString(separadorDecimal()) + fracao : QString());
}

QString formatarDescontado(double valor, int decimais) { return formatar(-valor, decimais, false); }

} // namespace formatoNumerico
