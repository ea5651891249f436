/*
 * Times the query behind the pace chart for the plant's default line and prints one line with the
 * verdict. The same read runs as warm-up, as timed rounds and once more under the statement
 * counter. That last result is the one whose quarters and kilos are added up for the printed line.
 */
#include "MedidaRitmo.h"

#include "PlantaMedida.h"
#include "SessaoBench.h"
#include "db/Database.h"
#include "production/ritmo/RitmoLinha.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The warm-up reads are thrown away, so the median describes warm runs.
constexpr int aquecimento = 2;
constexpr int rodadas = 11;
constexpr double metaMs = 100;

} // namespace

int MedirRitmo(PlantaMedida& planta)
{
    const auto filtro = planta.prepararBusca();
    const int local = planta.lista().LocalProducao;
    RitmoLinha ritmo;
    const auto ler = [&] { ritmo = RitmoLinha::ler(filtro.idLinha, filtro.data, local); };
    for (int i = 0; i < aquecimento; ++i)
        ler();
    QList<double> tempos;
    for (int i = 0; i < rodadas; ++i) {
        QElapsedTimer t;
        t.start();
        ler();
        tempos << t.nsecsElapsed() / 1e6;
    }
    const int idas = idasEVoltas(db::Database::byName(QStringLiteral("Data_Base")).handle(), ler);
    std::sort(tempos.begin(), tempos.end());
    // With 11 sorted times this is index 5, the middle one.
    const double mediana = tempos[rodadas / 2];
    int pontos = 0;
    double kg = 0;
    for (const SerieRitmo& s : ritmo.series)
        for (double v : s.kg) {
            ++pontos;
            kg += v;
        }
    // An empty chart fails however fast it was.
    const bool passou = mediana <= metaMs && idas == 1 && !ritmo.series.isEmpty();
    std::printf("\nPace chart of today's default line on the %s plant (%lld weighings; %lld orders, %d quarters, %.3f kg, "
                "%lld stops): median of %d %.2f ms, round trips %d (target <= %.0f ms, 1 round trip)  %s\n",
                qPrintable(planta.titulo()), planta.pesagens(), qint64(ritmo.series.size()), pontos, kg,
                qint64(ritmo.paradas.size()), rodadas, mediana, idas, metaMs, passou ? "PASS" : "FAIL");
    return passou ? 0 : 1;
}
