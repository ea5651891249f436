/*
 * Fetches the scale parameter row of one company and terminal and copies it into a plain struct.
 * The opener sets the statement, binds both parameters and opens the query; the reader then works
 * on the current row. The loader runs both on a query of its own, so its result outlives that
 * query.
 */
#include "devices/ParametroBalancaTerminal.h"

#include "db/Query.h"

void PrepararParametroBalancaTerminal(db::Query& q)
{
    // The left joins keep a terminal without scale items: its PBI columns are null, and
    // COALESCE(PBI.PADRAO, 1) = 1 lets that row through with item id 0 and ROTINA 'F'. An item
    // whose PADRAO is null passes too.
    q.setSql(QStringLiteral(
        "SELECT /*PRG# 4814*/ P.*,\n"
        "       B.NOME_MODELO_BALANCA,\n"
        "       COALESCE(B.ROTINA, 'F') ROTINA,\n"
        "       COALESCE(PBI.ID_PARAMETRO_BALANCA_ITEM, 0) ID_PARAMETRO_BALANCA_ITEM\n"
        "  FROM ZENTA_PCP.PARAMETRO_BALANCA P\n"
        "  LEFT JOIN ZENTA_PCP.PARAMETRO_BALANCA_ITEM PBI ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA\n"
        "  LEFT JOIN ZENTA_PCP.BALANCA B ON PBI.ID_BALANCA = B.ID_BALANCA\n"
        " WHERE COALESCE(PBI.PADRAO, 1) = 1\n"
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND P.ESTACAO = :ESTACAO"));
}

void AbrirParametroBalancaTerminal(db::Query& q, qint32 codigoEmpresa, const QString& estacao)
{
    q.close();
    PrepararParametroBalancaTerminal(q);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(codigoEmpresa);
    q.paramByName(QStringLiteral("ESTACAO")).setString(estacao);
    q.open();
}

TParametroBalancaTerminal LerParametroBalancaTerminal(const db::Query& q)
{
    TParametroBalancaTerminal t;
    if (!q.active() || q.eof())
        return t;
    auto campo = [&q](const char* c) { return q.fieldByName(QLatin1String(c)); };
    t.Existe = true;
    t.NomeAlias = campo("NOME_ALIAS").asString();
    // A null keeps the default of 2, while a stored 0 is taken as 0 decimals.
    if (!campo("NUMERO_DECIMAIS").isNull())
        t.NumeroDecimais = campo("NUMERO_DECIMAIS").asFloat();
    t.InicioString = qint32(campo("INICIO_STRING").asInteger());
    t.FimString = qint32(campo("FIM_STRING").asInteger());
    t.PosicoesEstab = qint32(campo("POSICOES_ESTAB").asInteger());
    t.PosicoesPeso = qint32(campo("POSICOES_PESO").asInteger());
    t.TamanhoString = qint32(campo("TAMANHO_STRING").asInteger());
    t.Balanca = campo("BALANCA").asString();
    t.CaracterEstab = campo("CARACTER_ESTAB").asString();
    t.NomeModeloBalanca = campo("NOME_MODELO_BALANCA").asString();
    t.Rotina = campo("ROTINA").asString();
    t.IdParametroBalancaItem = campo("ID_PARAMETRO_BALANCA_ITEM").asFloat();
    return t;
}

TParametroBalancaTerminal CarregarParametroBalancaTerminal(qint32 codigoEmpresa, const QString& estacao)
{
    db::Query q(QStringLiteral("Data_Base"));
    AbrirParametroBalancaTerminal(q, codigoEmpresa, estacao);
    return LerParametroBalancaTerminal(q);
}
