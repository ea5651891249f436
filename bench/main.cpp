// The weighing list and screen at volume: the search of a day, the list
// window, the stop control's active-order query and "I&niciar" until the
// weighing screen is shown, timed on the demo plant, on a plant with a
// year of history and on that plant with a heavy day, the plants taking turns
// sample by sample; medians of the warm rounds. Before any figure counts, the
// large plant must list today exactly as the demo plant does, and the heavy
// day must add to each order exactly what its generator wrote: a fast wrong
// query fails. Then the scale's messages until their weight is on the
// screen, one at a time, median and p99, a box label read until the screen
// is ready for the scale on the large plant, median and p99, a 40-box pallet
// read until committed on the large plant, median and p99 with its round
// trips per box, and the
// recording statement per weighing on the large plant with its round trips, and the
// pace chart's statement on the large plants. Exits 1 when a target or
// a check is missed, 2 when the run itself failed.
//
//   bench-lista-pesagem [--repeticoes N] [--plano] <demo database> <large database> <heavy-day database>
#include "InteracaoTeste.h"
#include "MedidaEtiqueta.h"
#include "MedidaGravacao.h"
#include "MedidaLeitura.h"
#include "MedidaPallet.h"
#include "MedidaRelatorio.h"
#include "MedidaRitmo.h"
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

// The value below which p of the samples lie (nearest rank).
template <class T>
T percentil(QList<T> v, double p)
{
    if (v.isEmpty())
        return T{};
    std::sort(v.begin(), v.end());
    const qsizetype i = std::clamp<qsizetype>(qsizetype(std::ceil(p * double(v.size()))) - 1, 0, v.size() - 1);
    return v[i];
}

// A measure held to a p99 target: every sample must have been taken and the
// p99 must stay within the target, or the run fails (resultado 1).
struct ResultadoP99 {
    double mediana;
    double p99;
    bool passou;
    const char* veredito() const { return passou ? "PASS" : "FAIL"; }
};

ResultadoP99 conferirP99(const QList<double>& ms, int amostras, double metaMs, int& resultado)
{
    const double p99 = percentil(ms, 0.99);
    const ResultadoP99 r{mediana(ms), p99, ms.size() == amostras && p99 <= metaMs};
    if (!r.passou)
        resultado = 1;
    return r;
}

struct Medida {
    const char* nome;
    double meta;    // ms on the large plant; 0: shown for reference only
    int porRodada;  // samples per plant and round: the short ones are sampled more
    std::function<double(PlantaMedida&)> medir;
    QList<double> tempos[3];
};

constexpr int nPlantas = 3;

// The checks that make the figures mean something; each failure is one line.
QStringList conferirResultados(PlantaMedida& demo, PlantaMedida& grande, PlantaMedida& pesada)
{
    QStringList falhas;
    if (demo.ordensDoDia() == 0)
        falhas << QStringLiteral("demo plant: no orders today on the default line (dates not brought forward?)");
    if (grande.linhasDoDia() != demo.linhasDoDia())
        falhas << QStringLiteral("large plant: today's rows differ from the demo plant's (%1 rows against %2)")
                      .arg(grande.ordensDoDia()).arg(demo.ordensDoDia());
    const QString ativaDemo = demo.ordemAtivaDoTerminal();
    if (grande.ordemAtivaDoTerminal() != ativaDemo)
        falhas << QStringLiteral("large plant: the terminal's active order differs from the demo plant's (%1)").arg(ativaDemo);
    const auto antes = grande.realizadoPorOrdem(), depois = pesada.realizadoPorOrdem();
    const auto acrescimo = pesada.acrescimoDoDiaPesado();
    if (acrescimo.isEmpty())
        falhas << QStringLiteral("heavy day: its generator added nothing");
    if (depois.keys().size() != antes.keys().size())
        falhas << QStringLiteral("heavy day: %1 orders listed against %2").arg(depois.size()).arg(antes.size());
    for (auto it = depois.cbegin(); it != depois.cend(); ++it) {
        const double esperado = antes.value(it.key()) + acrescimo.value(it.key());
        if (std::abs(it.value() - esperado) > 0.0005)
            falhas << QStringLiteral("heavy day: order %1 realised %2, expected %3").arg(it.key()).arg(it.value()).arg(esperado);
    }
    for (auto it = acrescimo.cbegin(); it != acrescimo.cend(); ++it)
        if (!depois.contains(it.key()))
            falhas << QStringLiteral("heavy day: order %1 got weighings but is not listed").arg(it.key());
    return falhas;
}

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

// The screen's measures on the large plant with the round trip the relay
// adds: fewer samples than at full speed, each a round trip's worth slower.
int medirTelasNaRede(MedidaTela& tela, PlantaMedida& grande)
{
    constexpr int aberturas = 5, etiquetas = 40, pallets = 3;
    std::printf("\nScreen measures on the large plant, %.0f ms round trip added to the module's session\n",
                idaEVoltaAdicionadaMs());
    int resultado = 0;
    QList<double> abertura;
    int idasAbertura = 0;
    for (int i = 0; i < aquecimento + aberturas; ++i) {
        const double t = tela.medirAbertura(grande, &idasAbertura);
        if (i >= aquecimento)
            abertura << t;
    }
    resultado |= imprimirMedidaRede("I&niciar -> weighing screen shown", mediana(abertura), idasAbertura, 400, 0);
    const LeiturasEtiqueta le = MedirLeituraEtiqueta(tela, grande, etiquetas);
    resultado |= imprimirMedidaRede("Box label read -> ready for the scale", mediana(le.ms), le.idasEVoltas, 160, 8);
    const LeiturasPallet lp = MedirLeituraPallet(tela, grande, pallets);
    const QByteArray nomePallet = QStringLiteral("Pallet of %1 boxes read -> committed").arg(lp.caixas).toUtf8();
    resultado |= imprimirMedidaRede(nomePallet.constData(), mediana(lp.ms), lp.idasPorCaixa * lp.caixas, 1600, 2.0 * lp.caixas);
    if (le.ms.size() != etiquetas || lp.ms.size() != pallets) {
        std::printf("  FAIL: %lld of %d labels and %lld of %d pallets measured\n", static_cast<long long>(le.ms.size()), etiquetas,
                    static_cast<long long>(lp.ms.size()), pallets);
        resultado = 1;
    }
    return resultado;
}

} // namespace

int main(int argc, char** argv)
{
    prepararProgramaTela();
    QApplication app(argc, argv);

    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("repeticoes"), QStringLiteral("Measured rounds (default 21)."), QStringLiteral("n"), QStringLiteral("21")});
    opcoes.addOption({QStringLiteral("plano"), QStringLiteral("Print the whole plan of the order query.")});
    opcoes.addOption({QStringLiteral("so-etiquetas"), QStringLiteral("Only the box labels read on the large plant.")});
    opcoes.addOption({QStringLiteral("so-pallets"), QStringLiteral("Only the whole pallets read on the large plant.")});
    opcoes.addOption({QStringLiteral("rede"), QStringLiteral("Only the screen measures on the large plant, as over a slow network "
                                                             "(the module's session through the bench's relay).")});
    opcoes.addPositionalArgument(QStringLiteral("demo"), QStringLiteral("Database of the demo plant."));
    opcoes.addPositionalArgument(QStringLiteral("grande"), QStringLiteral("Database of the large plant."));
    opcoes.addPositionalArgument(QStringLiteral("pesada"), QStringLiteral("Database of the large plant with a heavy day."));
    opcoes.addHelpOption();
    opcoes.process(app);
    if (opcoes.positionalArguments().size() != nPlantas)
        opcoes.showHelp(2);
    const int repeticoes = std::max(1, opcoes.value(QStringLiteral("repeticoes")).toInt());

    InteracaoTeste interacao;   // any message or error the list raises is recorded, never shown
    int resultado = 0;
    try {
        PlantaMedida demo(QStringLiteral("demo"), opcoes.positionalArguments()[0]);
        PlantaMedida grande(QStringLiteral("large"), opcoes.positionalArguments()[1]);
        PlantaMedida pesada(QStringLiteral("heavy"), opcoes.positionalArguments()[2]);
        PlantaMedida* plantas[nPlantas] = {&demo, &grande, &pesada};
        MedidaTela tela;
        // Box labels read on the large plant's screen until it is ready for the scale.
        const auto medirEtiquetas = [&] {
            constexpr int etiquetas = 500;
            const LeiturasEtiqueta le = MedirLeituraEtiqueta(tela, grande, etiquetas);
            const ResultadoP99 r = conferirP99(le.ms, etiquetas, 30, resultado);
            std::printf("\nBox label read -> screen ready for the scale, %d labels on the large plant (%s boxes in stock): "
                        "median %.3f ms, p99 %.3f ms, round trips %d (target p99 <= 30 ms)  %s\n",
                        etiquetas, qPrintable(grupos(le.caixas)), r.mediana, r.p99, le.idasEVoltas, r.veredito());
        };
        // Whole pallets of 40 boxes read until committed, on the large plant.
        const auto medirPallets = [&] {
            constexpr int pallets = 15;
            const LeiturasPallet lp = MedirLeituraPallet(tela, grande, pallets);
            const ResultadoP99 r = conferirP99(lp.ms, pallets, 300, resultado);
            std::printf("\nPallet of %d boxes read -> committed, %d pallets on the large plant: median %.1f ms, p99 %.1f ms, "
                        "%.1f round trips per box (target p99 <= 300 ms)  %s\n",
                        lp.caixas, pallets, r.mediana, r.p99, lp.idasPorCaixa, r.veredito());
        };
        if (opcoes.isSet(QStringLiteral("rede"))) {
            resultado = medirTelasNaRede(tela, grande);
            modulo::LibExit();
            return resultado;
        }
        if (opcoes.isSet(QStringLiteral("so-pallets"))) {
            medirPallets();
            modulo::LibExit();
            return resultado;
        }
        if (opcoes.isSet(QStringLiteral("so-etiquetas"))) {
            medirEtiquetas();
            modulo::LibExit();
            return resultado;
        }
        for (PlantaMedida* p : plantas) {
            p->prepararBusca();
            p->medirBusca();
        }
        const QStringList falhas = conferirResultados(demo, grande, pesada);

        Medida medidas[] = {
            {"Search of the day (buscar)", 50, 5, [](PlantaMedida& p) { return p.medirBusca(); }, {}},
            {"  order query alone", 0, 5, [](PlantaMedida& p) { return p.medirConsultaOrdens(); }, {}},
            {"Ex_F_PesagemDesossa -> list shown", 300, 1, [](PlantaMedida& p) { return p.medirListaExibida(); }, {}},
            {"Stop control: active order", 50, 5, [](PlantaMedida& p) { return p.medirOrdemAtiva(); }, {}},
            {"I&niciar -> weighing screen shown", 500, 1, [&tela](PlantaMedida& p) { return tela.medirAbertura(p); }, {}},
        };
        // The plants take turns sample by sample, so a busy machine weighs on all alike.
        for (int rodada = 0; rodada < aquecimento + repeticoes; ++rodada)
            for (Medida& m : medidas)
                for (int k = 0; k < m.porRodada; ++k)
                    for (int i = 0; i < nPlantas; ++i) {
                        const int planta = (rodada + k + i) % nPlantas;
                        const double t = m.medir(*plantas[planta]);
                        if (rodada >= aquecimento)
                            m.tempos[planta] << t;
                    }

        std::printf("\nWeighing list at volume: medians over %d warm rounds, plants taking turns (ms)\n", repeticoes);
        for (PlantaMedida* p : plantas) {
            p->medirBusca();
            std::printf("  %-5s plant: %s weighings; today's default line: %d orders, %s realised\n",
                        qPrintable(p->titulo()), qPrintable(grupos(p->pesagens())), p->ordensDoDia(),
                        qPrintable(grupos(qRound64(p->realizadoDoDia()))));
        }
        std::printf("  terminal %s works on: %s\n", qPrintable(demo.lista().NomeTerminal), qPrintable(demo.ordemAtivaDoTerminal()));
        std::printf("\nChecks: %s\n", falhas.isEmpty() ? "the large plant lists today as the demo plant does; "
                                                             "the heavy day adds exactly what was weighed"
                                                           : "FAIL");
        for (const QString& f : falhas)
            std::printf("  %s\n", qPrintable(f));
        if (!falhas.isEmpty())
            resultado = 1;

        std::printf("\n%-36s %9s %9s %9s %7s %7s  %-16s %s\n", "", "demo", "large", "heavy", "ratio", "ratio", "target", "result");
        for (const Medida& m : medidas) {
            double t[nPlantas];
            for (int i = 0; i < nPlantas; ++i)
                t[i] = mediana(m.tempos[i]);
            const double r1 = t[0] > 0 ? t[1] / t[0] : 0, r2 = t[0] > 0 ? t[2] / t[0] : 0;
            if (m.meta == 0) {
                std::printf("%-36s %9.2f %9.2f %9.2f %7.2f %7.2f\n", m.nome, t[0], t[1], t[2], r1, r2);
                continue;
            }
            const bool passou = t[1] < m.meta && t[2] < m.meta && r1 <= razaoMaxima && r2 <= razaoMaxima;
            if (!passou)
                resultado = 1;
            std::printf("%-36s %9.2f %9.2f %9.2f %7.2f %7.2f  < %3.0f ms, <= %.0fx  %s\n", m.nome, t[0], t[1], t[2], r1, r2,
                        m.meta, razaoMaxima, passou ? "PASS" : "FAIL");
        }

        // Each message's body goes in a turn before its stop byte, so the
        // time counts from the byte that completes it.
        constexpr int mensagens = 1000;
        const MedidaTela::Leituras leituras = tela.medirLeituras(demo, mensagens);
        const int voltasMax = percentil(leituras.voltas, 1.0);
        const bool leituraPassou = voltasMax <= 1;
        if (!leituraPassou)
            resultado = 1;
        std::printf("\nScale message -> weight on the screen, %d messages on the demo plant: median %.3f ms, p99 %.3f ms, "
                    "event-loop turns after the stop byte: at most %d (target 1)  %s\n",
                    mensagens, mediana(leituras.ms), percentil(leituras.ms, 0.99), voltasMax, leituraPassou ? "PASS" : "FAIL");

        medirEtiquetas();
        medirPallets();

        // Plain pieces and pieces that quarter, in turns, in one unit rolled back.
        constexpr int gravacoes = 1000;
        const Gravacoes g = medirGravacao(grande, gravacoes);
        std::printf("\nRecording statement per weighing, %d weighings on the large plant in one unit rolled back (ms)\n",
                    gravacoes);
        for (const Gravacoes::Caso* c : {&g.simples, &g.quarteio}) {
            const double p99 = percentil(c->ms, 0.99);
            const bool passou = p99 <= 5 && c->idasEVoltas == 1;
            if (!passou)
                resultado = 1;
            std::printf("  %-30s median %.3f, p99 %.3f, round trips %d (target p99 <= 5 ms, 1 round trip)  %s\n",
                        c->nome, mediana(c->ms), p99, c->idasEVoltas, passou ? "PASS" : "FAIL");
        }
        if (g.pesagensDepois != g.pesagensAntes) {
            std::printf("  FAIL: the plant kept %lld weighings of the measure\n", g.pesagensDepois - g.pesagensAntes);
            resultado = 1;
        }

        for (PlantaMedida* p : {&grande, &pesada}) {
            const QStringList plano = p->planoConsultaOrdens();
            std::printf("\nOrder query on the %s plant, EXPLAIN (ANALYZE, BUFFERS):\n", qPrintable(p->titulo()));
            for (const QString& l : opcoes.isSet(QStringLiteral("plano")) ? plano : resumoDoPlano(plano))
                std::printf("  %s\n", qPrintable(l));
        }
        resultado = std::max(resultado, MedirEnvioEtiqueta(500));
        resultado = std::max(resultado, MedirRelatorio(demo));
        for (PlantaMedida* p : {&grande, &pesada})
            resultado = std::max(resultado, MedirRitmo(*p));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(TextoExcecao(e)));
        resultado = 2;
    }
    if (!interacao.registros.isEmpty() || !interacao.erros.isEmpty()) {
        std::fprintf(stderr, "bench: the list or the screen raised messages, the figures do not stand:\n");
        for (const QString& t : interacao.textos() + interacao.erros)
            std::fprintf(stderr, "  %s\n", qPrintable(t));
        resultado = 2;
    }
    modulo::LibExit();
    std::printf("\n");
    return resultado;
}
