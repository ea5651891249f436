#include "production/pesagem/TipoCodigoLido.h"

#include "common/Erro.h"

TipoCodigo TipoCodigoLido(const QString& codigo)
{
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

qint64 RegistroAbateDoCodigo(const QString& codigo)
{
    bool ok = false;
    const qint64 chave = codigo.mid(1, 13).toLongLong(&ok);
    return ok ? chave : 0;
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
    return ok ? peca : 0;
}
