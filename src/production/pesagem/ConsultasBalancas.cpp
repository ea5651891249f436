#include "production/pesagem/ConsultasBalancas.h"

namespace consultas::balancas {

namespace {

// The terminal's items with their address (the serial port, or the network
// address "IP:IP_PORTA" when the item names no port) and the distinct
// addresses ranked from 0: serial ports first in port order, then network
// addresses in address order. Serial and network items rank in one order.
QString enderecos()
{
    return QStringLiteral(
        "WITH ITENS AS (\n"
        "  SELECT PB.*, COALESCE(PB.PORTA, PB.IP || COALESCE(':' || PB.IP_PORTA, '')) AS ENDERECO\n"
        "    FROM ZENTA_PCP.PARAMETRO_BALANCA_ITEM PB\n"
        "    JOIN ZENTA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PB.ID_PARAMETRO_BALANCA\n"
        "   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "     AND P.ESTACAO = :NOME_ESTACAO),\n"
        "ENDERECOS AS (\n"
        "  SELECT ENDERECO, MIN(PORTA) AS PORTA, MIN(ID_PARAMETRO_BALANCA_ITEM) AS ID_PARAMETRO_BALANCA_ITEM,\n"
        "         ROW_NUMBER() OVER (ORDER BY MIN(PORTA) NULLS LAST, ENDERECO NULLS LAST) - 1 AS INDICE\n"
        "    FROM ITENS\n"
        "   GROUP BY ENDERECO)\n");
}

} // namespace

QString balancasTerminal()
{
    return enderecos() + QStringLiteral(
        "SELECT PB.DESCRICAO_BALANCA, PB.ID_BALANCA, PB.ID_PARAMETRO_BALANCA_ITEM, PB.PORTA,\n"
        "       PB.ID_PARAMETRO_BALANCA, PB.PADRAO, E.INDICE\n"
        "  FROM ITENS PB\n"
        "  JOIN ZENTA_PCP.BALANCA B ON B.ID_BALANCA = PB.ID_BALANCA\n"
        "  JOIN ENDERECOS E ON E.ENDERECO IS NOT DISTINCT FROM PB.ENDERECO\n"
        " ORDER BY COALESCE(PB.PADRAO, 1) DESC, PB.ID_PARAMETRO_BALANCA_ITEM");
}

QString enderecosBalancas()
{
    return enderecos() + QStringLiteral(
        "SELECT INDICE, PORTA, ID_PARAMETRO_BALANCA_ITEM\n"
        "  FROM ENDERECOS\n"
        " ORDER BY INDICE");
}

} // namespace consultas::balancas
