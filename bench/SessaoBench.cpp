#include "SessaoBench.h"

#include "host/ClusterAddress.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

QString conninfoBanco(const QString& banco, const QString& usuario)
{
    QString c = cluster::conninfoAdmin();
    c.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + banco);
    c.replace(QRegularExpression(QStringLiteral("user=\\S+")), QStringLiteral("user=") + usuario);
    return c;
}

QString conninfoModulo(const QString& banco, const QString& usuario)
{
    const QString atraso = qEnvironmentVariable("BENCH_ATRASO_DB");
    if (atraso.isEmpty())
        return conninfoBanco(banco, usuario);
    return atraso + QStringLiteral(" dbname=") + banco + QStringLiteral(" user=") + usuario;
}

double idaEVoltaAdicionadaMs() { return qEnvironmentVariable("BENCH_RTT_MS").toDouble(); }

bool metaDeLatenciaObrigatoria() { return qEnvironmentVariable("BENCH_RTT_ESTRITO") != QLatin1String("0"); }

int imprimirMedidaRede(const char* nome, double medianaMs, double idas, double metaMs, double metaIdas)
{
    constexpr double idaEVoltaDasMetas = 20;
    std::printf("  %-52s median %8.1f ms, round trips %5.1f", nome, medianaMs, idas);
    if (idaEVoltaAdicionadaMs() != idaEVoltaDasMetas || (metaMs <= 0 && metaIdas <= 0)) {
        std::printf("\n");
        return 0;
    }
    const bool passou = (metaMs <= 0 || medianaMs <= metaMs) && (metaIdas <= 0 || idas <= metaIdas);
    std::printf("  (target");
    if (metaMs > 0)
        std::printf(" <= %.0f ms", metaMs);
    if (metaIdas > 0)
        std::printf("%s <= %g round trips", metaMs > 0 ? "," : "", metaIdas);
    std::printf(")  %s\n", passou ? "PASS" : "FAIL");
    return !passou && metaDeLatenciaObrigatoria() ? 1 : 0;
}

int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho)
{
    char* texto = nullptr;
    size_t tamanho = 0;
    FILE* rastro = open_memstream(&texto, &tamanho);
    PQtrace(conexao, rastro);
    PQsetTraceFlags(conexao, PQTRACE_SUPPRESS_TIMESTAMPS);
    try {
        trabalho();
    } catch (...) {
        PQuntrace(conexao);
        std::fclose(rastro);
        std::free(texto);
        throw;
    }
    PQuntrace(conexao);
    std::fclose(rastro);
    // A trace line is direction, length, message and its fields, tab-separated:
    // a Sync ends a statement of the extended protocol, a Query is a plain one
    // (BEGIN, COMMIT).
    // BENCH_RASTRO=<file> keeps the statements counted, to see which they are.
    if (const char* arquivo = std::getenv("BENCH_RASTRO"))
        if (FILE* f = std::fopen(arquivo, "a")) {
            std::fwrite(texto, 1, tamanho, f);
            std::fclose(f);
        }
    int n = 0;
    for (const QByteArray& linha : QByteArray(texto, qsizetype(tamanho)).split('\n')) {
        const QList<QByteArray> campos = linha.split('\t');
        n += campos.size() >= 3 && campos[0] == "F" && (campos[2] == "Sync" || campos[2] == "Query");
    }
    std::free(texto);
    return n;
}

void encerrarContagem(PGconn* conexao) { PQuntrace(conexao); }

namespace {

QtMessageHandler tratadorAnterior = nullptr;

void filtrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && (texto.contains(QLatin1String("propagateSizeHints")) ||
                                 texto.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    tratadorAnterior(tipo, contexto, texto);
}

} // namespace

void calarNotasOffscreen() { tratadorAnterior = qInstallMessageHandler(filtrarMensagens); }

void prepararProgramaTela()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ClientName"))
        qputenv("ClientName", "DESOSSA01");
    calarNotasOffscreen();
}
