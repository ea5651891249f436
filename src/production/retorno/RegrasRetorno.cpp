/*
 * Pure calculations on their arguments, with no window or database; the only state they change is
 * the novaPesagem flag passed by reference.
 */
#include "production/retorno/RegrasRetorno.h"

#include <cmath>

namespace retorno {

namespace {
constexpr int kTamanhoEtiqueta = 16;

// Rounding to whole grams keeps binary fractions from refusing an exact match: 12.1 + 7.9 against
// 20.0 compares 20000 with 20000.
qint64 gramas(double kg) { return std::llround(kg * 1000.0); }
} // namespace

QString completaEtiquetaManual(const QString& texto, int digitosNumeroCaixa)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == u"PA" || t.size() >= kTamanhoEtiqueta || digitosNumeroCaixa == t.size())
        return t;
    // A typed letter keeps its place: A77 becomes A, thirteen zeros, 77.
    const bool comLetra = t.startsWith(u'R') || t.startsWith(u'A');
    const QChar letra = comLetra ? t.at(0) : QChar(u'R');
    const QString resto = comLetra ? t.mid(1) : t;
    return letra + resto.rightJustified(kTamanhoEtiqueta - 1, u'0');
}

bool excedePesoEtiqueta(double jaRetornado, double liquido, double pesoEtiqueta)
{
    return gramas(jaRetornado) + gramas(liquido) > gramas(pesoEtiqueta);
}

Oferta avaliaLeitura(bool& novaPesagem, bool estavel, double bruto)
{
    if (!estavel) {
        if (!novaPesagem && bruto < 0)
            novaPesagem = true;
        return Oferta::Recusa;
    }
    if (!novaPesagem && bruto <= 0)
        novaPesagem = true;
    if (bruto <= 0)
        return Oferta::SoMostra;
    // After a confirmation, stable readings of 12.5, 0 and 12.5 give Recusa, SoMostra and Libera.
    return novaPesagem ? Oferta::Libera : Oferta::Recusa;
}

} // namespace retorno
