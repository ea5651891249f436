#include "devices/Balanca.h"
#include "devices/Digitos.h"

#include "devices/ParametrizacaoPeriferico.h"

#include <cmath>
#include <optional>
#include <stdexcept>

QString CopiaTexto(const QString& texto, int indice, int quantidade)
{
    if (indice < 1)
        indice = 1;
    if (quantidade <= 0 || indice > texto.size())
        return {};
    return texto.mid(indice - 1, quantidade);
}

namespace {

QString semPrimeiro(QString texto, QChar c)
{
    const qsizetype i = texto.indexOf(c);
    if (i >= 0)
        texto.remove(i, 1);
    return texto;
}

} // namespace

std::optional<long double> TBalanca::pesoDoCampo(const QString& semQuebras) const
{
    const QString campo =
        semPrimeiro(semPrimeiro(CopiaTexto(semQuebras, FPosicaoInicioPeso, FTamanhoPeso), u','), u'.');
    // Only digits, spaces and one decimal point may remain: a sign, a letter
    // or any other character makes the field invalid.
    if (somenteDigitos(campo) != semPrimeiro(campo, u'.').remove(u' '))
        return std::nullopt;
    bool ok = false;
    const double numero = campo.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    // Extreme decimal places (negative or huge) can make it no number at
    // all, or one that no weight field of the screens can hold.
    const long double peso = numero / std::pow(10.0L, FCasasDecimaisPeso);
    if (!std::isfinite(double(peso)))
        return std::nullopt;
    return peso;
}

// The position is 1-based and counts in the raw message, line breaks included, unlike the weight's
// position, which counts after they are removed.
bool TBalanca::caracterEstavel(const QString& mensagem) const
{
    const int p = FPosicaoCaracterEstabilizacao;
    return !FCaracterPesoEstavel.isEmpty() && p >= 1 && p <= mensagem.size() &&
           mensagem.at(p - 1) == FCaracterPesoEstavel.at(0);
}

void TBalanca::processarString(const QVariant& mensagem)
{
    FStringProcessada = false;
    const QString texto = mensagem.toString();
    try {
        QString semQuebras = texto;
        semQuebras.remove(u'\r').remove(u'\n');
        const std::optional<long double> lido = pesoDoCampo(semQuebras);
        if (!lido) {
            // A message without a weight (noise, a cut frame) is no repeat of
            // the last weight: it neither counts towards stability nor makes
            // a weight stable. The last weight stays for the display.
            FPeso = FPesoAnterior;
            FPesoEstavel = false;
            return;
        }
        FPeso = *lido;
        if (FPeso != FPesoAnterior)
            QuantidadeVezesPesoVerificado = 0;
        else
            ++QuantidadeVezesPesoVerificado;

        if (FUtilizaEstabilizacaoBalanca == 1 && caracterEstavel(texto))
            FPesoEstavel = true;
        else
            FPesoEstavel = FUtilizaEstabilizacaoBalanca == 0 &&
                           QuantidadeVezesPesoVerificado >= FQuantidadeVerificacoesPeso;
        if (FQuantidadeVerificacoesPeso == 0 && FUtilizaEstabilizacaoBalanca == 0)
            FPesoEstavel = false;
        if (FUtilizaProtocoloPrt1)
            FPesoEstavel = true;
    } catch (const std::exception&) {
        FPeso = FPesoAnterior;
        FPesoEstavel = FPesoEstavelAnterior;
        return;
    }
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    FStringProcessada = true;
}

// Only settings change here; the last weight and the repeat count stay as they were.
void ConfigurarBalancaGenerica(TBalanca& balanca, const TParametrizacaoPeriferico& r)
{
    balanca.setPosicaoCaracterEstabilizacao(qint16(r.PosicoesInicioEstab));
    balanca.setCaracterPesoEstavel(r.CaracterEstab);
    balanca.setPosicaoInicioPeso(qint16(r.PosicoesInicioPeso));
    balanca.setTamanhoPeso(qint16(r.TamanhoString));
    balanca.setCasasDecimaisPeso(qint16(r.NumeroDecimais));
    balanca.setUtilizaEstabilizacaoBalanca(qint16(r.UtilizaEstabilizacaoBalanca));
    balanca.setQuantidadeVerificacoesPeso(qint16(r.QuantidadeVerificacaoPeso));
    balanca.setUtilizaProtocoloPrt1(r.protocoloBalancaPrix == 1);
}
