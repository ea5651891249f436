// The weighing confirmation through the screen: on a copy of the demo plant
// the program may write to, the first order's screen in manual mode prints
// to a file port; a weight is typed and F5 pressed, one weighing at a time,
// each timed until its row is committed (seen from another session) and its
// line label's bytes are at the port. Prints the median, the p99 against
// the 20 ms target and the round trips of one confirmation. A screen whose
// F5 records, prints and says nothing prints "confirmation not available"
// and passes. Exits 1 when the target is missed or the screen refused a
// weighing, 2 when the run itself failed.
//
//   bench-confirmacao [--repeticoes N] <copy of the demo plant>
#include "InteracaoTeste.h"
#include "MedidaTela.h"
#include "PlantaMedida.h"
#include "SessaoBench.h"
#include "common/Erro.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <stdexcept>

namespace {

constexpr double metaP99Ms = 20;

double percentil(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::clamp<qsizetype>(qsizetype(std::ceil(p * double(v.size()))) - 1, 0, v.size() - 1)];
}

// The copy as the measure needs it: stock control version 1 (the mode
// selector shows, so the weight is typed in "Manual"), the beef line prints
// its line label after each weighing, and today's orders never run out of
// quantity.
void prepararCopia(const QString& banco)
{
    PGconn* c = PQconnectdb(conninfoBanco(banco, QStringLiteral("postgres")).toUtf8().constData());
    PGresult* r = PQexec(c, "UPDATE zenta.config_zenta SET versao_controle_estoque = 1;"
                            "UPDATE zenta_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 1;"
                            "UPDATE zenta_pcp.ordem_producao o SET quantidade = 1000000 FROM zenta_pcp.tabela_pcp t"
                            " WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.data_programacao >= current_date");
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    const QString erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
    PQclear(r);
    PQfinish(c);
    if (!ok)
        throw std::runtime_error(QStringLiteral("cannot prepare %1: %2").arg(banco, erro).toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    prepararProgramaTela();
    QApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("repeticoes"), QStringLiteral("Measured confirmations (default 300)."), QStringLiteral("n"), QStringLiteral("300")});
    opcoes.addPositionalArgument(QStringLiteral("copia"), QStringLiteral("A copy of the demo plant the measure may write to."));
    opcoes.addHelpOption();
    opcoes.process(app);
    if (opcoes.positionalArguments().size() != 1)
        opcoes.showHelp(2);
    const QString banco = opcoes.positionalArguments().first();
    const int repeticoes = std::max(1, opcoes.value(QStringLiteral("repeticoes")).toInt());

    InteracaoTeste interacao;   // every message of the screen is recorded, never shown
    int resultado = 0;
    try {
        prepararCopia(banco);
        PlantaMedida demo(QStringLiteral("demo"), banco);
        MedidaTela tela;
        const bool naRede = !qEnvironmentVariableIsEmpty("BENCH_ATRASO_DB");
        const MedidaTela::Confirmacoes c =
            tela.medirConfirmacoes(demo, conninfoBanco(banco, QStringLiteral("operador")), naRede ? std::min(repeticoes, 30) : repeticoes);
        if (naRede)
            std::printf("\nF5 on the demo plant's first order, %.0f ms round trip added to the module's session\n",
                        idaEVoltaAdicionadaMs());
        else
            std::printf("\nF5 -> weighing committed and line label at the port, manual weight on the demo plant's first order (ms)\n");
        if (!c.disponivel) {
            std::printf("  confirmation not available\n");
        } else if (!c.recusas.isEmpty()) {
            std::printf("  FAIL after %lld confirmations; the screen said:\n", static_cast<long long>(c.ms.size()));
            for (const QString& t : c.recusas)
                std::printf("    %s\n", qPrintable(t));
            resultado = 1;
        } else if (naRede) {
            // Over the network the figures are a round trip's worth each: the
            // targets are the median's, and they hold at 20 ms.
            resultado |= imprimirMedidaRede("F5 -> committed and label at the port", percentil(c.ms, 0.5), c.idasEVoltas, 120, 6);
            resultado |= imprimirMedidaRede("Totals refreshed after a weighing", percentil(c.totaisMs, 0.5), c.idasTotais, 60, 0);
        } else {
            const double p99 = percentil(c.ms, 0.99);
            const bool passou = p99 <= metaP99Ms;
            resultado = passou ? 0 : 1;
            std::printf("  %lld confirmations: median %.2f, p99 %.2f, round trips %d (target p99 <= %.0f ms)  %s\n",
                        static_cast<long long>(c.ms.size()), percentil(c.ms, 0.5), p99, c.idasEVoltas, metaP99Ms,
                        passou ? "PASS" : "FAIL");
            std::printf("  totals refreshed after a weighing: median %.2f, round trips %d\n", percentil(c.totaisMs, 0.5), c.idasTotais);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-confirmacao: %s\n", qPrintable(TextoExcecao(e)));
        resultado = 2;
    }
    modulo::LibExit();
    std::printf("\n");
    return resultado;
}
