/*
 * Works out the figures and texts of a confirmation from the arguments alone, with no state kept
 * between calls. Splits give the last part whatever the rounded parts before it left over, so the
 * parts add up to the weight. Limits are computed in kilograms but compared in whole grams.
 */
#include "production/pesagem/RegrasConfirmacao.h"
#include "common/Textos.h"

#include <QLocale>
#include <cmath>

namespace regras {

namespace {
// General-format decimal text with "." as the separator.
QString geral(double v) { return QString::number(v, 'g', 15); }

QString formatoPeso(double v)
{
    // The fixed C locale makes 1234.5 read "1,234.50" whatever the machine's settings.
    QLocale c(QLocale::C);
    c.setNumberOptions(QLocale::DefaultNumberOptions); // with the "," thousands separator
    return c.toString(v, 'f', 2);
}

// Rounded to 3 decimals, an exact half to the even last digit.
double arredondaPar3(double v)
{
    const double escala = std::nearbyint(v * 1e6) / 1e3; // drop binary noise below the 6th decimal
    // nearbyint follows the current rounding mode, by default half to even: 1.0005 gives 1 and
    // 1.0015 gives 1.002.
    return std::nearbyint(escala) / 1e3;
}
} // namespace

double PesoPeca(double peso, int pecas)
{
    // A count below 1 is taken as one piece, which also avoids dividing by zero.
    if (pecas < 1)
        pecas = 1;
    // A tiny nudge keeps 9.999999... (binary for 10.0) from losing a unit when cut.
    return std::floor(peso / pecas * 1000 + 1e-7) / 1000;
}

double PesoDaPeca(double peso, int pecas, int i)
{
    const double y = PesoPeca(peso, pecas);
    if (i < pecas)
        return y;
    // 10 over 3 pieces gives 3.333, 3.333 and a last piece of 3.334. Rounding to 6 decimals
    // removes the binary noise of the subtraction.
    return std::round((peso - y * (pecas - 1)) * 1e6) / 1e6;
}

namespace {
qint64 gramas(double kg) { return std::llround(kg * 1000); }
} // namespace

bool LimitesPeso::abaixo(double peso) const { return gramas(peso) < gramas(minimo); }

// With a maximum of 1.070, a weight of 1.0704 still counts as 1070 g and passes, while 1.0706 is
// 1071 g and is above.
bool LimitesPeso::acima(double peso) const { return gramas(peso) > gramas(maximo); }

LimitesPeso CalculaLimites(double pesoBruto, double percentualMinimo, double percentualMaximo)
{
    // The minimum is a share of the gross weight, the maximum an addition to it: 20 kg with 90 and
    // 5 gives 18 to 21.
    return {percentualMinimo * pesoBruto / 100, pesoBruto + percentualMaximo * pesoBruto / 100};
}

QString MensagemPesoInvalido(double peso, const LimitesPeso& limites)
{
    // Expects a weight that aceita() refused: whatever is not below the minimum is worded as above
    // the maximum.
    if (!limites.abaixo(peso))
        return TextoPesagem::tr("Peso Inválido !!! %1 acima do peso máximo %2").arg(formatoPeso(peso), formatoPeso(limites.maximo));
    return TextoPesagem::tr("Peso Inválido !!! %1 abaixo do peso mínimo %2").arg(formatoPeso(peso), formatoPeso(limites.minimo));
}

QList<double> PartilhaPallet(const QList<double>& pesosCaixas, double pesoTotal, double peso)
{
    QList<double> partes;
    double antes = 0;
    for (int i = 0; i < pesosCaixas.size(); ++i) {
        double parte;
        if (i + 1 < pesosCaixas.size()) {
            // Boxes of 10, 10 and 10 sharing a weight of 10 get 3.333, 3.333 and 3.334. With a
            // total of 0 the last box gets the whole weight; an empty list gives an empty result.
            parte = pesoTotal > 0 ? arredondaPar3(pesosCaixas[i] / pesoTotal * peso) : 0;
            antes += parte;
        } else {
            parte = std::round((peso - antes) * 1e6) / 1e6;
        }
        partes << parte;
    }
    return partes;
}

QString CodigoProduto(const QString& codigo)
{
    const QString texto = codigo.trimmed();
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    return numero && std::isfinite(valor) ? geral(valor) : texto;
}

QString TextoLog(double idPesagem, double numero, double peso, bool pesoInvalido)
{
    const QString texto = (pesoInvalido ? QStringLiteral("PESO INVÁLIDO - ID_PESAGEM: ") : QStringLiteral(" ID_PESAGEM: "))
                          + geral(idPesagem) + QStringLiteral(" NÚMERO: ") + geral(numero) + QStringLiteral(" PESO: ")
                          + geral(peso) + QStringLiteral(" ");
    return texto.left(250);
}

QDateTime DataMovimento(const QDateTime& servidor, const QString& horaTransacao, const QString& horaInicioDia)
{
    // Comparing as text works because both times are zero-padded: "05:30" sorts before "06:00".
    // The day before keeps the server's time of day.
    if (!horaInicioDia.isEmpty() && horaTransacao < horaInicioDia)
        return servidor.addDays(-1);
    return servidor;
}

} // namespace regras
