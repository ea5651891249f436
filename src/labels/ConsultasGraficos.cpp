/*
 * Builds the SQL text for choosing layouts, packages and graphic files; nothing is run or bound
 * here. Three of the four statements filter by the same subselect, so the caller must have stored
 * the keys under CHAVE before opening them.
 */
#include "labels/ConsultasGraficos.h"

namespace consultas::graficos {

namespace {
// The rows carry bare numbers, so their meaning depends on the statement: layout keys in the two
// layout queries, package keys in arquivosDosPacotes.
const QString lista = QStringLiteral("(SELECT C.NUMERO FROM ZENTA.CLAUSULA_IN C WHERE C.CHAVE = :CHAVE)");
}

QString pacotes()
{
    return QStringLiteral("SELECT 0 SELECIONADO, P.* FROM ZENTA_PCP.PACOTE_GRF P ORDER BY P.ID_PACOTE_GRF");
}

QString layoutsDaLista()
{
    return QStringLiteral("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO FROM ZENTA_VEN.LAYOUT_EXP L\n"
                          " WHERE L.ID_LAYOUT_EXP IN %1\n"
                          " ORDER BY L.ID_LAYOUT_EXP").arg(lista);
}

QString pacotesLigadosALista()
{
    return QStringLiteral("SELECT DISTINCT LG.ID_PACOTE_GRF FROM ZENTA_VEN.LAYOUT_EXP_GRF LG\n"
                          " WHERE LG.ID_LAYOUT_EXP IN %1").arg(lista);
}

QString arquivosDosPacotes()
{
    // STATUS comes as 254 spaces, not NULL.
    return QStringLiteral("SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, G.NOME_ARQUIVO, lpad(' ', 254) STATUS,\n"
                          "       P.DESCRICAO DESCRICAO_PACOTE\n"
                          "  FROM ZENTA_PCP.ARQUIVOS_GRF G\n"
                          "  JOIN ZENTA_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF\n"
                          " WHERE G.ID_PACOTE_GRF IN %1\n"
                          " ORDER BY G.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF").arg(lista);
}

} // namespace consultas::graficos
