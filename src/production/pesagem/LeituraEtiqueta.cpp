/*
 * Finds the stock box for a box number and cuts that number out of a scanned code. The cut depends
 * on the code's length: LocalizaParametros looks up position and digit count for a column and
 * length, campoCodigo returns them, and CortarNumeroCaixa combines them. abreLoteEntrada then
 * opens the box record, which temCaixa and caixa read.
 */
#include "production/pesagem/LeituraEtiqueta.h"

#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

LeituraEtiqueta::LeituraEtiqueta(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_LoteEntrada.setSql(consultas::leitura::loteEntrada());
    Q_ParametoCodigoBarras.setSql(consultas::leitura::parametoCodigoBarras());
}

void LeituraEtiqueta::abreLoteEntrada(const QString& numeroCaixa)
{
    Q_LoteEntrada.close();
    Q_LoteEntrada.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(numeroCaixa);
    Q_LoteEntrada.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
    Q_LoteEntrada.open();
}

void LeituraEtiqueta::reabreLoteEntrada()
{
    if (!Q_LoteEntrada.hasParam(QStringLiteral("NUMERO_CAIXA")))
        return;
    // Nothing is bound again, so this rereads the box last asked for.
    Q_LoteEntrada.close();
    Q_LoteEntrada.open();
}

bool LeituraEtiqueta::temCaixa() const { return Q_LoteEntrada.active() && !Q_LoteEntrada.eof(); }

db::Value LeituraEtiqueta::caixa(const QString& coluna) const
{
    // Null can mean no box or an empty column; temCaixa tells them apart.
    return temCaixa() ? Q_LoteEntrada.fieldByName(coluna) : db::Value();
}

void LeituraEtiqueta::LocalizaParametros(const QString& coluna, int comprimento)
{
    Q_ParametoCodigoBarras.close();
    Q_ParametoCodigoBarras.paramByName(QStringLiteral("CAMPO_CHAVE")).setInteger(comprimento);
    Q_ParametoCodigoBarras.paramByName(QStringLiteral("COLUNA_RELACIONADA")).setString(coluna);
    Q_ParametoCodigoBarras.open();
}

int LeituraEtiqueta::campoCodigo(const QString& coluna, int comprimento, int* posicao)
{
    LocalizaParametros(coluna, comprimento);
    // Without a matching row the length is 0 and posicao is left as the caller set it.
    if (Q_ParametoCodigoBarras.eof())
        return 0;
    if (posicao)
        *posicao = int(Q_ParametoCodigoBarras.fieldByName(QStringLiteral("POSICAO")).asInteger());
    return int(Q_ParametoCodigoBarras.fieldByName(QStringLiteral("QTD_DIGITOS")).asInteger());
}

bool LeituraEtiqueta::imprimeEmpresa()
{
    db::Query q;
    q.setSql(consultas::leitura::imprimeEmpresa());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(tela().ciclo.codigoEmpresa());
    q.open();
    return !q.eof() && q.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1;
}

QString LeituraEtiqueta::CortarNumeroCaixa(const QString& codigo)
{
    const int comprimento = int(codigo.size());
    int inicio = 0;
    int tamanho = campoCodigo(QStringLiteral("NUMERO_CAIXA"), comprimento, &inicio);
    // The second lookup reuses the same query but passes no position, so only the length grows and
    // inicio stays that of NUMERO_CAIXA.
    if (imprimeEmpresa())
        tamanho += campoCodigo(QStringLiteral("CODIGO_FABRICA"), comprimento);
    tamanhoNumeroCaixa = tamanho;
    if (tamanho <= 0)
        return {};
    // Positions count from 1, and a 0 is taken as 1. For "1234567890123" with position 3 and 8
    // digits the result is "34567890"; with 3 more digits for CODIGO_FABRICA it is "34567890123".
    return codigo.trimmed().mid(qMax(inicio, 1) - 1, tamanho);
}
