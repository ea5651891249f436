/*
 * Turns one raw scale message into a stability character and a weight, using the delimiters and
 * positions of a terminal row. The message is first checked for usable framing, then cut by the
 * layout of the named model, and the resulting text is converted and scaled. A model without a
 * branch here yields no weight.
 */
#include "devices/LeituraFixa.h"
#include "devices/Digitos.h"

#include "devices/Balanca.h"
#include "devices/ParametroBalancaTerminal.h"

#include <cmath>

// With "<" and ">", "9><12><34>" first loses "9>", whose stop precedes the start, then yields "12"
// and finally "34", which is returned.
QString ExtrairEntreDelimitadores(const QString& inicio, const QString& fim, const QString& mensagem)
{
    if (inicio.isEmpty() || fim.isEmpty())
        return {};
    QString resto = mensagem;
    QString ultimo;
    for (;;) {
        const qsizetype f = resto.indexOf(fim);
        const qsizetype i = resto.indexOf(inicio);
        if (f < 0 || i < 0)
            return ultimo;
        if (f > i)
            ultimo = resto.mid(i + inicio.size(), f - i - inicio.size());
        resto.remove(0, f + fim.size());
    }
}

namespace {

// Code 0 gives a one-character string holding NUL, not an empty one.
QString caracter(int codigo) { return QString(QChar(char16_t(codigo))); }

// Pascal's Pos: 1-based, 0 when absent.
int posicao(const QString& procura, const QString& texto) { return int(texto.indexOf(procura)) + 1; }

} // namespace

TLeituraFixa InterpretarLeituraFixa(const QString& mensagem, const TParametroBalancaTerminal& t,
                                    double numeroDecimais)
{
    TLeituraFixa r;
    const QString inicio = caracter(t.InicioString);
    const QString fim = caracter(t.FimString);
    const int ini = posicao(inicio, mensagem);
    const int fin = posicao(fim, mensagem);
    const bool digitron = t.Balanca == u"DIGITRON";
    // Positions are of the first start and first stop, so a leading stray stop makes the message
    // unusable. Only DIGITRON accepts a missing start (ini 0).
    r.Usavel = ini < fin && (digitron || (ini > 0 && mensagem.at(ini - 1) == inicio.at(0)));
    if (!r.Usavel)
        return r;

    if (t.Balanca == u"TOLEDO") {
        r.CaracterEstab = CopiaTexto(mensagem, ini + 2, 1);
        r.TextoPeso = CopiaTexto(CopiaTexto(mensagem, ini + 4, fin - ini - 2), 1, 6);
    } else if (t.Balanca == u"LIDER") {
        // A body of "12,50E" gives "E" as stability character and "12.50" as weight.
        const QString linha = ExtrairEntreDelimitadores(inicio, fim, mensagem);
        r.CaracterEstab = linha.right(1);
        const int p = r.CaracterEstab.isEmpty() ? 0 : posicao(r.CaracterEstab, linha);
        r.TextoPeso = CopiaTexto(linha, 1, p - 1).replace(u',', u'.').trimmed();
    } else if (digitron) {
        r.CaracterEstab = CopiaTexto(mensagem, t.PosicoesEstab, 1);
        const QString linha = CopiaTexto(mensagem, ini, fin - 1);
        r.TextoPeso = somenteDigitos(CopiaTexto(linha, t.PosicoesPeso, t.TamanhoString).trimmed());
    }

    bool ok = false;
    const QString texto = r.TextoPeso.trimmed();
    // Empty text leaves ok false. "001250" with two decimals becomes 12.5.
    const double numero = texto.isEmpty() ? 0 : texto.toDouble(&ok);
    // Negative decimals scale the number up: "1e308" then is no weight at all.
    const double bruto = ok ? numero / std::pow(10.0, numeroDecimais) : 0;
    if (ok && std::isfinite(bruto)) {
        r.PesoValido = true;
        r.PesoBruto = bruto;
    }
    r.Estavel = r.CaracterEstab == t.CaracterEstab;
    return r;
}
