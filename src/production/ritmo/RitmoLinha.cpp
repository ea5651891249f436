/*
 * Runs the pace query once and splits its rows by TIPO into stop bands and one weight series per
 * order. A last pass over the finished series makes equal product names distinct for the legend.
 */
#include "production/ritmo/RitmoLinha.h"

#include "db/Query.h"
#include "production/ritmo/ConsultasRitmoLinha.h"

RitmoLinha RitmoLinha::ler(double idLinha, const QDate& dia, int idLocalProducao)
{
    db::Query q;
    q.setSql(consultas::ritmoLinha());
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setFloat(idLinha);
    q.paramByName(QStringLiteral("DIA")).setDate(dia);
    q.paramByName(QStringLiteral("ID_LOCAL_PRODUCAO")).setFloat(idLocalProducao);
    q.open();
    RitmoLinha ritmo;
    for (; !q.eof(); q.next()) {
        const QDateTime inicio = q.fieldByName(QStringLiteral("INICIO")).asDateTime();
        if (q.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("S")) {
            ritmo.paradas.append({inicio, q.fieldByName(QStringLiteral("FIM")).asDateTime()});
            continue;
        }
        // Comparing with the last series is enough because the query sorts an order's rows next to
        // each other; in another sort an order could be split into several series.
        const double ordem = q.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        if (ritmo.series.isEmpty() || ritmo.series.last().idOrdem != ordem) {
            const QString codigo = q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
            const QString descricao = q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString();
            ritmo.series.append({ordem, descricao.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + descricao, {}});
        }
        ritmo.series.last().kg.insert(inicio, q.fieldByName(QStringLiteral("PESO")).asFloat());
    }
    // Two orders of one product are told apart by their numbers.
    for (SerieRitmo& s : ritmo.series) {
        // Names are compared without the suffix: once the first of two equal products has become
        // "X (OP 12)", the second must still match it, or it would stay a bare "X".
        const auto mesmo = [&s](const SerieRitmo& o) { return o.produto.section(QStringLiteral(" (OP "), 0, 0) == s.produto.section(QStringLiteral(" (OP "), 0, 0); };
        if (std::count_if(ritmo.series.cbegin(), ritmo.series.cend(), mesmo) > 1)
            s.produto += QStringLiteral(" (OP %1)").arg(s.idOrdem, 0, 'f', 0);
    }
    return ritmo;
}
