// The weighing list at volume: the search of a day and the list window timed
// on the demo plant and on a plant with a year of history, the plants taking
// turns sample by sample; medians of the warm rounds. Exits 1 when a target
// is missed, 2 when the run itself failed.
//
//   bench-lista-pesagem [--repeticoes N] [--plano] <demo database> <large database>
#include "InteracaoTeste.h"
#include "PlantaMedida.h"
#include "common/Erro.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int aquecimento = 2;
constexpr double razaoMaxima = 2.0;

double mediana(QList<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

struct Medida {
    const char* nome;
    double meta;    // ms on the large plant; 0: shown for reference only
    int porRodada;  // samples per plant and round: the short ones are sampled more
    std::function<double(PlantaMedida&)> medir;
    QList<double> tempos[2];
};

QString grupos(qint64 n) { return QLocale(QLocale::English).toString(n); }

// The lines of the plan worth a glance: top node, buffers, planning and run times.
QStringList resumoDoPlano(const QStringList& plano)
{
    QStringList r;
    if (!plano.isEmpty())
        r << plano.first();
    bool buffers = false;
    for (const QString& l : plano) {
        const QString t = l.trimmed();
        if ((!buffers && t.startsWith(QLatin1String("Buffers:"))) || t.startsWith(QLatin1String("Planning Time")) ||
            t.startsWith(QLatin1String("Execution Time"))) {
            buffers = buffers || t.startsWith(QLatin1String("Buffers:"));
            r << l;
        }
    }
    return r;
}

// The offscreen platform's notes on every window shown say nothing about the figures.
QtMessageHandler tratadorAnterior = nullptr;

void filtrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo == QtWarningMsg && (texto.contains(QLatin1String("propagateSizeHints")) ||
                                 texto.contains(QLatin1String("XDG_RUNTIME_DIR"))))
        return;
    tratadorAnterior(tipo, contexto, texto);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The demo plant's terminal, so the search finds its scale row as on the floor.
    if (qEnvironmentVariableIsEmpty("ClientName"))
        qputenv("ClientName", "DESOSSA01");
    tratadorAnterior = qInstallMessageHandler(filtrarMensagens);
    QApplication app(argc, argv);

    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("repeticoes"), QStringLiteral("Measured rounds (default 21)."), QStringLiteral("n"), QStringLiteral("21")});
    opcoes.addOption({QStringLiteral("plano"), QStringLiteral("Print the whole plan of the order query.")});
    opcoes.addPositionalArgument(QStringLiteral("demo"), QStringLiteral("Database of the demo plant."));
    opcoes.addPositionalArgument(QStringLiteral("grande"), QStringLiteral("Database of the large plant."));
    opcoes.addHelpOption();
    opcoes.process(app);
    if (opcoes.positionalArguments().size() != 2)
        opcoes.showHelp(2);
    const int repeticoes = std::max(1, opcoes.value(QStringLiteral("repeticoes")).toInt());

    InteracaoTeste interacao;   // any message or error the list raises is recorded, never shown
    int resultado = 0;
    try {
        PlantaMedida demo(QStringLiteral("demo"), opcoes.positionalArguments()[0]);
        PlantaMedida grande(QStringLiteral("large"), opcoes.positionalArguments()[1]);
        PlantaMedida* plantas[2] = {&demo, &grande};
        for (PlantaMedida* p : plantas)
            p->prepararBusca();

        Medida medidas[] = {
            {"Search of the day (buscar)", 50, 5, [](PlantaMedida& p) { return p.medirBusca(); }, {}},
            {"  order query alone", 0, 5, [](PlantaMedida& p) { return p.medirConsultaOrdens(); }, {}},
            {"Ex_F_PesagemDesossa -> list shown", 300, 1, [](PlantaMedida& p) { return p.medirListaExibida(); }, {}},
        };
        // The plants take turns sample by sample, so a busy machine weighs on both alike.
        for (int rodada = 0; rodada < aquecimento + repeticoes; ++rodada)
            for (Medida& m : medidas)
                for (int k = 0; k < m.porRodada; ++k)
                    for (int i = 0; i < 2; ++i) {
                        const int planta = (rodada + k + i) % 2;
                        const double t = m.medir(*plantas[planta]);
                        if (rodada >= aquecimento)
                            m.tempos[planta] << t;
                    }
        for (PlantaMedida* p : plantas) {
            p->medirBusca();
            if (p->ordensDoDia() == 0)
                throw std::runtime_error(QStringLiteral("%1 plant: no orders today on the default line (dates not brought forward?)")
                                             .arg(p->titulo()).toStdString());
        }

        std::printf("\nWeighing list at volume: medians over %d warm rounds, plants taking turns (ms)\n", repeticoes);
        for (PlantaMedida* p : plantas)
            std::printf("  %-5s plant: %s weighings; today's default line: %d orders, %s realised\n",
                        qPrintable(p->titulo()), qPrintable(grupos(p->pesagens())), p->ordensDoDia(),
                        qPrintable(grupos(qRound64(p->realizadoDoDia()))));
        std::printf("\n%-36s %10s %10s %8s  %-16s %s\n", "", "demo", "large", "ratio", "target", "result");
        for (const Medida& m : medidas) {
            const double a = mediana(m.tempos[0]), b = mediana(m.tempos[1]);
            const double razao = a > 0 ? b / a : 0;
            if (m.meta == 0) {
                std::printf("%-36s %10.2f %10.2f %8.2f\n", m.nome, a, b, razao);
                continue;
            }
            const bool passou = b < m.meta && razao <= razaoMaxima;
            if (!passou)
                resultado = 1;
            std::printf("%-36s %10.2f %10.2f %8.2f  < %3.0f ms, <= %.0fx  %s\n", m.nome, a, b, razao, m.meta, razaoMaxima,
                        passou ? "PASS" : "FAIL");
        }

        const QStringList plano = grande.planoConsultaOrdens();
        std::printf("\nOrder query on the large plant, EXPLAIN (ANALYZE, BUFFERS):\n");
        for (const QString& l : opcoes.isSet(QStringLiteral("plano")) ? plano : resumoDoPlano(plano))
            std::printf("  %s\n", qPrintable(l));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(TextoExcecao(e)));
        resultado = 2;
    }
    if (!interacao.registros.isEmpty() || !interacao.erros.isEmpty()) {
        std::fprintf(stderr, "bench: the list raised messages, the figures do not stand:\n");
        for (const QString& t : interacao.textos() + interacao.erros)
            std::fprintf(stderr, "  %s\n", qPrintable(t));
        resultado = 2;
    }
    modulo::LibExit();
    std::printf("\n");
    return resultado;
}
