/*
 * Builds the connection strings of the bench's sessions, counts round trips and prints network
 * figures against their targets. The environment variables that steer this are read at each call,
 * not kept. prepararProgramaTela has to run before the QApplication is made, because Qt chooses
 * its platform plugin then.
 */
#include "SessaoBench.h"

#include "host/ClusterAddress.h"
#include "tools/comum/IdasEVoltas.h"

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
    // Only the values are swapped, each up to the next space, and the rest of the address stays:
    // "dbname=a user=b" becomes "dbname=demo user=operador". A key the address lacks is not added.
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

// Unset counts as strict; only the exact text 0 loosens it.
bool metaDeLatenciaObrigatoria() { return qEnvironmentVariable("BENCH_RTT_ESTRITO") != QLatin1String("0"); }

int imprimirMedidaRede(const char* nome, double medianaMs, double idas, double metaMs, double metaIdas)
{
    constexpr double idaEVoltaDasMetas = 20;
    std::printf("  %-52s median %8.1f ms, round trips %5.1f", nome, medianaMs, idas);
    if (idaEVoltaAdicionadaMs() != idaEVoltaDasMetas || (metaMs <= 0 && metaIdas <= 0)) {
        std::printf("\n");
        return 0;
    }
    // A target of 0 counts as met. Against 120 ms and 6 round trips, 118 ms with 7 fails; against
    // 60 ms and 0, the median alone decides.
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
    QByteArray rastro;
    const int n = contarIdasEVoltas(conexao, trabalho, &rastro);
    // BENCH_RASTRO=<file> keeps the statements counted, to see which they are.
    if (const char* arquivo = std::getenv("BENCH_RASTRO"))
        if (FILE* f = std::fopen(arquivo, "a")) {
            std::fwrite(rastro.constData(), 1, size_t(rastro.size()), f);
            std::fclose(f);
        }
    return n;
}

void encerrarContagem(PGconn* conexao) { PQuntrace(conexao); }

namespace {

// Set when the filter is installed. A second installation would store the filter as its own
// predecessor, and the next message passed on would recurse without end.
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
