/*
 * Sorts a code by its prefix and cuts the parts out of a traceability code, working on the text
 * alone. The extracting functions do not call CodigoRastreabilidadeValido; a malformed part gives
 * 0, or an Erro from BandaDoCodigo.
 */
#include "production/pesagem/TipoCodigoLido.h"

#include "common/Erro.h"

#include <algorithm>

TipoCodigo TipoCodigoLido(const QString& codigo)
{
    // Tested before the single letters, or "RP12" would come out as Rastreabilidade.
    if (codigo.startsWith(u"OP") || codigo.startsWith(u"RP"))
        return TipoCodigo::Agrupado;
    if (codigo.startsWith(u'P'))
        return TipoCodigo::Pallet;
    if (codigo.startsWith(u'G'))
        return TipoCodigo::Gancheira;
    if (codigo.startsWith(u'R'))
        return TipoCodigo::Rastreabilidade;
    return TipoCodigo::Caixa;
}

namespace {
bool soDigitos(const QString& texto)
{
    // The empty check is needed because all_of is true for an empty range.
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}
} // namespace

qint64 RegistroAbateDoCodigo(const QString& codigo)
{
    const QString registro = codigo.mid(1, 13);
    // A shorter run of digits is converted too: "R123" gives 123.
    return soDigitos(registro) ? registro.toLongLong() : 0;
}

bool CodigoRastreabilidadeValido(const QString& codigo)
{
    static const QString bandas = QStringLiteral("12AB");
    // The size test comes first so that at(14) stays inside the text.
    return (codigo.size() == 15 || codigo.size() == 16) && codigo.startsWith(u'R') && soDigitos(codigo.mid(1, 13)) &&
           bandas.contains(codigo.at(14).toUpper()) && (codigo.size() == 15 || soDigitos(codigo.mid(15, 1)));
}

int BandaDoCodigo(const QString& codigo)
{
    const QString letra = codigo.mid(14, 1).toUpper();
    if (letra == u"A")
        return 1;
    if (letra == u"B")
        return 2;
    bool ok = false;
    const int banda = letra.toInt(&ok);
    if (!ok)
        throw Erro(QStringLiteral("'%1' is not a valid integer value").arg(letra));
    return banda;
}

int PecaDoCodigo(const QString& codigo)
{
    bool ok = false;
    const int peca = codigo.mid(15, 1).toInt(&ok);
    // A piece printed as 0 and a missing one give the same result.
    return ok ? peca : 0;
}
