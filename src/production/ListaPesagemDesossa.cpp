/*
 * Runs the database side of the weighing list and keeps its state: the cursors of the open queries
 * are the current line and order, and most methods read from them. The usual path is to open the
 * lines, select one, set the production location, check the refusals and then search. The search
 * depends on the terminal name and location stored by the earlier steps. Closing an order is done
 * in a transaction of its own.
 */
#include "production/ListaPesagemDesossa.h"

#include "common/Textos.h"
#include "db/Transaction.h"
#include "production/ConsultasPesagemDesossa.h"
#include "production/LogPesagemDesossa.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include <QDateTime>


// The texts are set once here and reused; later calls only close, bind and reopen.
// Q_Parametro_Balanca gets no text here because it is handed to AbrirParametroBalancaTerminal().
ListaPesagemDesossa::ListaPesagemDesossa()
{
    Q_Linha.setSql(consultas::linhas());
    Q_Processos.setSql(consultas::processosDaLinha());
    Q_ParametrosEmpresa.setSql(consultas::parametrosEmpresa());
    Q_PesagemDesossa.setSql(consultas::ordens());
}

// Only reports the default line's row; it does not move the list there, which is left to
// selecionarLinha().
int ListaPesagemDesossa::abrirLinhas()
{
    // Must be set before buscar(), which binds it as TERMINAL and passes it on to find the scale's
    // row.
    NomeTerminal = NomeEstacao().toUpper();
    Q_Linha.close();
    Q_Linha.paramByName(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))
        .setFloat(BuscaConfiguracao(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).asFloat());
    Q_Linha.open();

    db::Query padrao;
    padrao.setSql(consultas::linhaPadrao());
    padrao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(RetornaEmpresaAtual().asFloat());
    padrao.open();
    if (padrao.eof())
        return -1;
    // Ids are compared as doubles, which is exact for whole numbers up to 2^53.
    const double id = padrao.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
    for (int i = 0; i < Q_Linha.recordCount(); ++i)
        if (Q_Linha.valueAt(i, 0).asFloat() == id)
            return i;
    // The default line exists but linhas() did not return it, for example because of its entry
    // form.
    return -1;
}

// The -1 that abrirLinhas() can return is refused here, and the current line stays as it was.
bool ListaPesagemDesossa::selecionarLinha(int linha)
{
    if (linha < 0 || linha >= Q_Linha.recordCount())
        return false;
    Q_Linha.moveTo(linha);
    return true;
}

// Fields are read from the current row only, so the search has to move the cursor itself; that is
// why the starting row is remembered.
int ListaPesagemDesossa::posicionarOrdem(double idOrdemProducao)
{
    const int atual = Q_PesagemDesossa.recNo();
    for (int i = 0; i < Q_PesagemDesossa.recordCount(); ++i) {
        Q_PesagemDesossa.moveTo(i);
        if (Q_PesagemDesossa.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat() == idOrdemProducao)
            return i;
    }
    // A negative row means there was no current one, so there is nothing to go back to.
    if (atual >= 0)
        Q_PesagemDesossa.moveTo(atual);
    return -1;
}

// A failed read counts as not using locations, so an error here does not stop the list.
bool ListaPesagemDesossa::UsaProducaoPorLocal()
{
    try {
        db::Query q;
        q.setSql(consultas::producaoPorLocal());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(linha(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        q.open();
        return !q.eof() && q.fieldByName(QStringLiteral("PRODUCAO_POR_LOCAL")).asInteger() == 1;
    } catch (...) {
        return false;
    }
}

// -1 stands both for a user without a location and for a failed read; recusaLocalProducao() turns
// either into its message.
int ListaPesagemDesossa::LocalProducaoUsuario()
{
    try {
        db::Query q;
        q.setSql(consultas::localProducaoUsuario());
        q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(linha(QStringLiteral("CODIGO_EMPRESA")).asFloat());
        q.open();
        return q.eof() ? -1 : int(q.fieldByName(QStringLiteral("ID_LOCAL_PRODUCAO")).asInteger());
    } catch (...) {
        return -1;
    }
}

// Call again whenever the line changes, since the company comes from it. LocalProducao ends as 0
// when locations are not used, as -1 when they are but none was found, and otherwise as the
// location's id.
void ListaPesagemDesossa::configurarLocalProducao()
{
    UsandoLocalProducao = UsaProducaoPorLocal();
    LocalProducao = UsandoLocalProducao ? LocalProducaoUsuario() : 0;
}

// The result follows the line's flag, not the number of steps found, so true can come with an
// empty query.
bool ListaPesagemDesossa::abrirProcessos()
{
    // Closed before the test, so that a line without steps does not leave those of the previous
    // line open.
    Q_Processos.close();
    if (Q_Linha.eof() || linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).asInteger() != 1)
        return false;
    Q_Processos.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setFloat(linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
    Q_Processos.open();
    return true;
}

// Compares with the server's date, so a wrong clock on the terminal does not matter. Today is
// accepted.
QString ListaPesagemDesossa::recusaData(const QDate& data) const
{
    if (data > DataHoraServidor().date())
        return TextoProducao::tr("Data ordem não pode ser maior que a atual !");
    return {};
}

// Relies on configurarLocalProducao() having run; with the initial values it refuses nothing.
QString ListaPesagemDesossa::recusaLocalProducao() const
{
    if (UsandoLocalProducao && LocalProducao == -1)
        return TextoProducao::tr("Nenhum \"Local de Produção\" cadastrado para o usuário %1.\r Informe o Local de Produção nos "
                                 "Parâmetros para continuar !")
            .arg(RetornaUsuario());
    return {};
}

// False until buscar() has opened the company's parameters, and false when the company has none.
bool ListaPesagemDesossa::controlaProducaoTerminal() const
{
    return Q_ParametrosEmpresa.active() && !Q_ParametrosEmpresa.eof() &&
           Q_ParametrosEmpresa.fieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).asInteger() != 0;
}

bool ListaPesagemDesossa::utilizaControleParadas() const
{
    return Q_ParametrosEmpresa.active() && !Q_ParametrosEmpresa.eof() &&
           Q_ParametrosEmpresa.fieldByName(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).asInteger() == 1;
}

// The parameters are opened before the orders because CONTROLA_PRODUCAO_TERMINAL is itself a bind
// of the order query.
void ListaPesagemDesossa::buscar(const Filtro& filtro)
{
    Q_PesagemDesossa.close();
    const double empresa = linha(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    Q_ParametrosEmpresa.close();
    Q_ParametrosEmpresa.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(empresa);
    Q_ParametrosEmpresa.open();
    // A company without parameters is searched with 0, which leaves the station test off.
    const double controlaTerminal = Q_ParametrosEmpresa.eof()
        ? 0 : Q_ParametrosEmpresa.fieldByName(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")).asFloat();

    auto p = [this](const char* nome) -> db::Param& { return Q_PesagemDesossa.paramByName(QLatin1String(nome)); };
    // An unticked situation is bound as X, a text the situation rule does not produce itself, so
    // the IN list keeps its three places. With only programada ticked it reads 'Programada', 'X',
    // 'X'.
    auto situacao = [](bool marcada, const char* texto) { return marcada ? QString::fromUtf8(texto) : QStringLiteral("X"); };
    p("ID_LINHA_PRODUCAO").setFloat(filtro.idLinha);
    p("DATA_DESOSSA").setDate(filtro.data);
    p("ID_LOCAL_PRODUCAO").setFloat(LocalProducao);
    p("TERMINAL").setString(NomeTerminal);
    p("CONTROLA_PRODUCAO_TERMINAL").setFloat(controlaTerminal);
    p("ID_PROCESSO").setFloat(filtro.idProcesso);
    // At 0 the three situations below are bound but ignored.
    p("FILTRA_SITUACAO").setFloat(filtro.filtraSituacao ? 1 : 0);
    p("PROGRAMADA").setString(situacao(filtro.programada, "Programada"));
    p("ATIVA").setString(situacao(filtro.ativa, "Ativa"));
    p("DESATIVADA").setString(situacao(filtro.desativada, "Desativada"));
    Q_PesagemDesossa.open();

    AbrirParametroBalancaTerminal(Q_Parametro_Balanca, qint32(empresa), NomeTerminal);
    const TParametroBalancaTerminal terminal = LerParametroBalancaTerminal(Q_Parametro_Balanca);
    AliasTerminal = terminal.NomeAlias;
    parametro_balanca = terminal.Existe;
    numero_decimais = terminal.NumeroDecimais;
}

// Works on the list's current order. The list row is not refreshed, so it shows the old situation
// until the next buscar().
ListaPesagemDesossa::Encerramento ListaPesagemDesossa::encerrarOrdem(const QString& liberadoPor)
{
    const double idOrdem = ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    db::Transaction transacao;
    // The order as it is now, held until the end: another terminal may have closed it.
    db::Query atual;
    // A second terminal closing the same order waits at this lock, then reads 'A' and gets
    // JaEncerrada without writing a log entry.
    atual.setSql(QStringLiteral("SELECT SITUACAO FROM ZENTA_PCP.ORDEM_PRODUCAO WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO FOR UPDATE"));
    atual.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdem);
    atual.open();
    // An order that no longer exists is reported as JaEncerrada too.
    const QString situacao = atual.eof() ? QString() : atual.fieldByName(QStringLiteral("SITUACAO")).asString();
    if (atual.eof() || situacao == QStringLiteral("A"))
        return Encerramento::JaEncerrada;

    // Uses the situation read under the lock, not the one in the list, which may be older.
    RegistroLogPesagem log;
    log.idPesagemDesossa = 0;
    log.data = QDateTime::currentDateTime();
    log.username = liberadoPor;
    log.descricao = QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacao + u' ';
    log.liberacao = 0;
    log.idOrdemProducao = idOrdem;
    GravarLogPesagem(log);

    db::Query encerra;
    encerra.setSql(QStringLiteral("UPDATE ZENTA_PCP.ORDEM_PRODUCAO SET SITUACAO = :SITUACAO\n"
                                  " WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO"));
    encerra.paramByName(QStringLiteral("SITUACAO")).setString(QStringLiteral("A"));
    encerra.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdem);
    encerra.execSql();
    transacao.commit();
    return Encerramento::Encerrada;
}

// Asks the database again, because the list's column is only as recent as the last search.
QString ListaPesagemDesossa::situacaoAtualTabelaPcp(double idTabelaPcp)
{
    db::Query q;
    q.setSql(consultas::situacaoTabelaPcp());
    q.paramByName(QStringLiteral("ID_TABELA_PCP")).setFloat(idTabelaPcp);
    q.open();
    return q.fieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).asString();
}

// Acts on the production table, not on one order. Since regraSituacaoOp() derives an order's
// situation from its table, the change can show on all orders of that table once the list is
// searched again.
void ListaPesagemDesossa::desativaEntradaOP(double idTabelaPcp)
{
    db::Query q;
    q.setSql(QStringLiteral(
        "CALL /*PRG# 7994*/ zenta_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(:p_id_tabela_pcp, :p_motivo_parada, 'E')"));
    q.paramByName(QStringLiteral("p_id_tabela_pcp")).setFloat(idTabelaPcp);
    q.paramByName(QStringLiteral("p_motivo_parada")).setString(QStringLiteral("Produção Finalizada"));
    q.execSql();
}
