/*
 * Copies a stored graphic file to a printer port and, as a separate step, logs the sending. The
 * port is opened before the content is read, so a port that does not open costs no query and comes
 * back as a result, while later failures are thrown. The sending does not write the log itself:
 * the caller calls registrarEnvio with the names to record.
 */
#include "labels/EnvioGrf.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "labels/MensagensImpressora.h"
#include "labels/SaidaPorta.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

namespace EnvioGrf {

namespace {

// A key with no row throws, so a missing file is not mistaken for an empty one.
QByteArray conteudo(double idArquivo)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT G.ARQUIVO FROM ZENTA_PCP.ARQUIVOS_GRF G WHERE G.ID_ARQUIVOS_GRF = :ID_ARQUIVOS_GRF"));
    q.paramByName(QStringLiteral("ID_ARQUIVOS_GRF")).setFloat(idArquivo);
    q.open();
    if (q.isEmpty())
        throw Erro(TextoEtiquetas::tr("Arquivo GRF (%1) não localizado").arg(idArquivo));
    return q.fieldByName(QStringLiteral("ARQUIVO")).asString().toUtf8();
}

} // namespace

Resultado enviar(double idArquivo, const QString& porta)
{
    const auto saida = SaidaPorta::daPorta(porta, PortaImpressora::Uso::Arquivo);
    QString motivo;
    if (!saida->abrir(&motivo)) {
        qCWarning(lcLabels).noquote() << "graphics port" << porta << "not opened:" << motivo;
        return Resultado::PortaNaoAbriu;
    }
    QByteArray dados;
    try {
        dados = conteudo(idArquivo);
    } catch (...) {
        // The port is already open at this point, so it is closed before the read error goes on to
        // the caller.
        saida->fechar(&motivo);
        throw;
    }
    // concluir runs only if the whole write succeeded; a failure in either is reported as the same
    // sending error.
    if (!saida->escrever(dados, &motivo) || !saida->concluir(&motivo)) {
        qCWarning(lcLabels).noquote() << "graphics port" << porta << "write failed:" << motivo;
        // The cause is already logged, and a second failure while closing must not replace the
        // error about to be thrown.
        QString ignorado;
        saida->fechar(&ignorado);
        throw Erro(MensagensImpressora::enviarDados());
    }
    // A failed close also counts as a failed sending: Enviado is returned only once writing,
    // concluding and closing have all succeeded.
    if (!saida->fechar(&motivo)) {
        qCWarning(lcLabels).noquote() << "graphics port" << porta << "close failed:" << motivo;
        throw Erro(MensagensImpressora::fecharConexao());
    }
    qCDebug(lcLabels).noquote() << "graphics file" << idArquivo << "sent to" << porta << dados.size() << "bytes";
    return Resultado::Enviado;
}

void registrarEnvio(double idArquivo, const QString& descricaoPacote, const QString& nomeArquivo, const QString& porta)
{
    // Read before the transaction begins, so it stays open only for the insert and the lookups
    // that fill it.
    const QString estacao = NomeEstacao();
    db::Transaction transacao;
    db::Query q;
    q.setSql(QStringLiteral(
        "INSERT INTO zenta_pcp.arquivos_grf_impressao\n"
        "  (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo,\n"
        "   data_impressao, usuario_impressao, estacao_trabalho, porta_impressao)\n"
        "VALUES (nextval('zenta_pcp.sq_arquivos_grf_impressao'), :id_arquivos_grf, :descricao_pacote, :nome_arquivo,\n"
        "        :data_impressao, :usuario_impressao, :estacao_trabalho, :porta_impressao)"));
    q.paramByName(QStringLiteral("id_arquivos_grf")).setFloat(idArquivo);
    q.paramByName(QStringLiteral("descricao_pacote")).setString(descricaoPacote);
    q.paramByName(QStringLiteral("nome_arquivo")).setString(nomeArquivo);
    // The time comes from the server, so rows logged by different stations can be compared
    // whatever their own clocks say.
    q.paramByName(QStringLiteral("data_impressao")).setDateTime(DataHoraServidor());
    q.paramByName(QStringLiteral("usuario_impressao")).setString(RetornaUsuario().trimmed());
    q.paramByName(QStringLiteral("estacao_trabalho")).setString(estacao);
    q.paramByName(QStringLiteral("porta_impressao")).setString(porta);
    q.execSql();
    // Reached only if the insert did not throw.
    transacao.commit();
}

} // namespace EnvioGrf
