/*
 * Reads and writes the stop records of one station. The constructor only sets the SQL texts; later
 * calls bind and open them. The row that abrirParadaAberta leaves in Q_ControleParadaProducao is
 * shared state: gravarOperador and encerrarParada take the stop's key from it, so a stop must be
 * open before either is called. iniciarParada inserts with the order that ordemAtiva found and
 * then reopens the query, which makes the new stop the current one.
 */
#include "production/ParadaProducao.h"

#include "shell/RotinasBanco.h"

ParadaProducao::ParadaProducao()
{
    // A stop counts as open while its final time is null, and the newest start comes first, so the
    // current row is the latest one if a station has several. The left join keeps a stop whose
    // line is not found, and MAX in the subquery keeps several scale rows of one station from
    // multiplying the stop.
    Q_ControleParadaProducao.setSql(QStringLiteral(
        "SELECT C.ID_CONTROLE_PARADA_PRODUCAO, C.ID_LINHA_PRODUCAO, C.ID_TABELA_PCP, C.ESTACAO_TRABALHO,\n"
        "       C.DATA_HORA_INICIO, C.OPERADOR, C.ORIGEM_PARADA, C.DATA_HORA_FINAL, C.ID_CATEGORIA_PARADA_MOTIVO,\n"
        "       L.DESCRICAO AS DESCRICAO_LINHA_PRODUCAO,\n"
        "       (SELECT MAX(PB.NOME_ALIAS) FROM ZENTA_PCP.PARAMETRO_BALANCA PB\n"
        "         WHERE PB.ESTACAO = C.ESTACAO_TRABALHO AND PB.CODIGO_EMPRESA = L.CODIGO_EMPRESA) AS DESCRICAO_ESTACAO_TRABALHO\n"
        "  FROM ZENTA_PCP.CONTROLE_PARADA_PRODUCAO C\n"
        "  LEFT JOIN ZENTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = C.ID_LINHA_PRODUCAO\n"
        " WHERE C.ESTACAO_TRABALHO = :ESTACAO_TRABALHO\n"
        "   AND C.DATA_HORA_FINAL IS NULL\n"
        " ORDER BY C.DATA_HORA_INICIO DESC"));
    // Key first and description second, here and in the motives: the tile grids read both columns
    // by position, not by name.
    Q_CategoriaParada.setSql(QStringLiteral(
        "SELECT ID_CATEGORIA_PARADA, DESCRICAO FROM ZENTA_PCP.CATEGORIA_PARADA ORDER BY DESCRICAO"));
    Q_CategoriaParadaMotivo.setSql(QStringLiteral(
        "SELECT ID_CATEGORIA_PARADA_MOTIVO, DESCRICAO, 0 AS SELECIONADO\n"
        "  FROM ZENTA_PCP.CATEGORIA_PARADA_MOTIVO\n"
        " WHERE ID_CATEGORIA_PARADA = :ID_CATEGORIA_PARADA\n"
        " ORDER BY DESCRICAO"));
}

int ParadaProducao::tempoOciosoMs()
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT TEMPO_OCIOSO_CTRL_PARADAS FROM ZENTA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(RetornaEmpresaAtual().asFloat());
    q.open();
    const double minutos = q.eof() ? 0 : q.fieldByName(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).asFloat();
    // The parameter is in minutes: 2 gives 120000 ms and 0.5 gives 30000 ms. A company without a
    // row, or a value of zero or less, falls back to 30000, so the timer never gets an interval of
    // 0 from an unset parameter.
    return minutos > 0 ? int(minutos * 60000) : 30000;
}

// Closes before binding, so a repeated call reads the table again. That is how the values written
// by gravarOperador or iniciarParada become visible through parada().
bool ParadaProducao::abrirParadaAberta(const QString& estacao)
{
    Q_ControleParadaProducao.close();
    Q_ControleParadaProducao.paramByName(QStringLiteral("ESTACAO_TRABALHO")).setString(estacao);
    Q_ControleParadaProducao.open();
    return temParadaAberta();
}

bool ParadaProducao::temParadaAberta() const
{
    // eof is asked only of an opened query; before the first abrirParadaAberta the answer is
    // simply false.
    return Q_ControleParadaProducao.active() && !Q_ControleParadaProducao.eof();
}

// Changes the table only. The open row is not refreshed here, and encerrarParada writes back the
// operator it finds in that row, so call abrirParadaAberta again after this.
void ParadaProducao::gravarOperador()
{
    db::Query q;
    q.setSql(QStringLiteral("UPDATE ZENTA_PCP.CONTROLE_PARADA_PRODUCAO SET OPERADOR = :OPERADOR\n"
                            " WHERE ID_CONTROLE_PARADA_PRODUCAO = :ID_CONTROLE_PARADA_PRODUCAO"));
    q.paramByName(QStringLiteral("OPERADOR")).setString(RetornaUsuario());
    q.paramByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).setFloat(parada(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).asFloat());
    q.execSql();
}

// Gives the line and table of the newest matching weighing, or nothing when no weighing fits. The
// outer conditions apply to both ways of searching, so a given table that is closed or belongs to
// another line also yields nothing.
std::optional<ParadaProducao::OrdemAtiva> ParadaProducao::ordemAtiva(const QString& estacao, double idLinhaProducao,
                                                                     double idTabelaPcp)
{
    db::Query q;
    // Only one half of the UNION can give a row: with table 0 the first runs, with table 57 the
    // second. HAVING is needed because an aggregate over no rows would still return one row of
    // nulls. The two MAX values may come from different weighings, which does no harm: the order
    // only leads back to its table, and that is the same for all of them.
    q.setSql(QStringLiteral(
        // Only the newest movement counts. Today's: the terminal's weighings
        // are walked newest first on its (terminal, time) index until one of
        // an open order of the line ("+ 0" keeps the order index out, so a
        // day of twenty thousand weighings is not read whole). A given
        // table's: its orders' weighings.
        "SELECT L.CODIGO_EMPRESA, T.ID_LINHA_PRODUCAO, T.ID_TABELA_PCP, L.DESCRICAO AS DESCRICAO_LINHA_PRODUCAO,\n"
        "       PD.DATA_MOVIMENTO AS ULTIMO_MOVIMENTO\n"
        "  FROM ((SELECT P.ID_ORDEM_PRODUCAO, P.DATA_MOVIMENTO\n"
        "           FROM ZENTA_PEC.PESAGEM_DESOSSA P\n"
        "          WHERE :ID_TABELA_PCP = 0\n"
        "            AND P.NOME_TERMINAL = :NOME_TERMINAL\n"
        "            AND P.DATA_MOVIMENTO >= (SELECT DATE_TRUNC('day', ZENTA.SYSDATE()))\n"
        "            AND P.DATA_MOVIMENTO < (SELECT DATE_TRUNC('day', ZENTA.SYSDATE()) + INTERVAL '1 day')\n"
        "            AND P.ID_ORDEM_PRODUCAO + 0 = ANY (ARRAY(\n"
        "                  SELECT OA.ID_ORDEM_PRODUCAO\n"
        "                    FROM ZENTA_PCP.TABELA_PCP TA\n"
        "                    JOIN ZENTA_PCP.ORDEM_PRODUCAO OA ON OA.ID_TABELA_PCP = TA.ID_TABELA_PCP\n"
        "                   WHERE TA.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO AND TA.DATA_ENCERRAMENTO IS NULL))\n"
        "          ORDER BY P.DATA_MOVIMENTO DESC\n"
        "          LIMIT 1)\n"
        "        UNION ALL\n"
        "        (SELECT MAX(P.ID_ORDEM_PRODUCAO), MAX(P.DATA_MOVIMENTO)\n"
        "           FROM ZENTA_PCP.ORDEM_PRODUCAO OT\n"
        "           JOIN ZENTA_PEC.PESAGEM_DESOSSA P ON P.ID_ORDEM_PRODUCAO = OT.ID_ORDEM_PRODUCAO\n"
        "          WHERE :ID_TABELA_PCP <> 0\n"
        "            AND OT.ID_TABELA_PCP = :ID_TABELA_PCP\n"
        "            AND P.NOME_TERMINAL = :NOME_TERMINAL\n"
        "         HAVING COUNT(*) > 0)) PD\n"
        "  JOIN ZENTA_PCP.ORDEM_PRODUCAO O ON O.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO\n"
        "  JOIN ZENTA_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = O.ID_TABELA_PCP\n"
        "  JOIN ZENTA_PCP.LINHA_PRODUCAO L ON L.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
        " WHERE T.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO\n"
        "   AND T.DATA_ENCERRAMENTO IS NULL"));
    q.paramByName(QStringLiteral("NOME_TERMINAL")).setString(estacao);
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setFloat(idLinhaProducao);
    q.paramByName(QStringLiteral("ID_TABELA_PCP")).setFloat(idTabelaPcp);
    q.open();
    if (q.eof())
        return std::nullopt;
    return OrdemAtiva{q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                      q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat(),
                      q.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat(),
                      q.fieldByName(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString()};
}

// The final time and the motive are left out of the INSERT, and a null final time is what makes
// the row an open stop. If the INSERT throws, the query is not reopened and no new stop becomes
// current.
void ParadaProducao::iniciarParada(const QDateTime& inicio, const QString& estacao, TPrograma programa,
                                   const OrdemAtiva& ordem)
{
    db::Query q;
    q.setSql(QStringLiteral(
        "INSERT INTO ZENTA_PCP.CONTROLE_PARADA_PRODUCAO\n"
        "  (ID_CONTROLE_PARADA_PRODUCAO, ID_LINHA_PRODUCAO, ID_TABELA_PCP, ESTACAO_TRABALHO, DATA_HORA_INICIO,\n"
        "   OPERADOR, ORIGEM_PARADA)\n"
        "VALUES (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO,\n"
        "        :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA)"));
    q.paramByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"))
        .setFloat(ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_CONTROLE_PARADA_PRODUCAO")));
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setFloat(ordem.idLinhaProducao);
    q.paramByName(QStringLiteral("ID_TABELA_PCP")).setFloat(ordem.idTabelaPcp);
    q.paramByName(QStringLiteral("ESTACAO_TRABALHO")).setString(estacao);
    // The caller's time, not the moment of the insert: after an idle timeout the start lies one
    // idle interval in the past.
    q.paramByName(QStringLiteral("DATA_HORA_INICIO")).setDateTime(inicio);
    q.paramByName(QStringLiteral("OPERADOR")).setString(RetornaUsuario());
    // 0 marks a stop raised from EntradaProducao, 1 one from SaidaProducao.
    q.paramByName(QStringLiteral("ORIGEM_PARADA")).setFloat(programa == TPrograma::EntradaProducao ? 0 : 1);
    q.execSql();
    // Read back because the line and station descriptions come from the query's join and subquery,
    // not from the values just inserted.
    abrirParadaAberta(estacao);
}

// Setting the final time is what takes the stop out of the open-stop query. Needs a current row,
// since both the key and the operator are taken from it.
void ParadaProducao::encerrarParada(double idCategoriaParadaMotivo)
{
    db::Query q;
    q.setSql(QStringLiteral(
        "UPDATE ZENTA_PCP.CONTROLE_PARADA_PRODUCAO\n"
        "   SET OPERADOR = :OPERADOR, DATA_HORA_FINAL = :DATA_HORA_FINAL,\n"
        "       ID_CATEGORIA_PARADA_MOTIVO = :ID_CATEGORIA_PARADA_MOTIVO\n"
        " WHERE ID_CONTROLE_PARADA_PRODUCAO = :ID_CONTROLE_PARADA_PRODUCAO"));
    q.paramByName(QStringLiteral("OPERADOR")).setString(parada(QStringLiteral("OPERADOR")).asString());
    // The server's clock, which the window also uses for the start, so a wrong clock at the
    // station does not distort the length of the stop.
    q.paramByName(QStringLiteral("DATA_HORA_FINAL")).setDateTime(DataHoraServidor());
    q.paramByName(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO")).setFloat(idCategoriaParadaMotivo);
    q.paramByName(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).setFloat(parada(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).asFloat());
    q.execSql();
}

void ParadaProducao::abrirCategorias()
{
    Q_CategoriaParada.close();
    Q_CategoriaParada.open();
}

// The motives depend on the category, so the query is closed and bound again for each one. The
// window passes 0 when it has no category tiles.
void ParadaProducao::abrirMotivos(double idCategoriaParada)
{
    Q_CategoriaParadaMotivo.close();
    Q_CategoriaParadaMotivo.paramByName(QStringLiteral("ID_CATEGORIA_PARADA")).setFloat(idCategoriaParada);
    Q_CategoriaParadaMotivo.open();
}
