/*
 * Measures how long the weighing report takes from the click until its preview holds a rendered
 * first page. It adds 5000 weighings to one order inside a transaction, then opens the report
 * window five times with a filter for that order. The test interaction's modal hook stands in for
 * the preview's own loop: it shows the dialog, waits for the page, notes the time and rejects. The
 * median and the page count decide the returned code.
 */
#include "MedidaRelatorio.h"

#include "InteracaoTeste.h"
#include "PlantaMedida.h"
#include "common/TF_Preview.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "production/TF_PesagemDesossaImpressao.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr int pesagens = 5000;
constexpr int rodadas = 5;
constexpr double metaMs = 1000;

} // namespace

int MedirRelatorio(PlantaMedida& planta)
{
    planta.ativar();
    db::Transaction unidade;
    db::Query q;
    q.setSql(QStringLiteral("SELECT id_ordem_producao, codigo_empresa, to_char(data, 'YYYY-MM-DD') AS data"
                            "  FROM zenta_pcp.ordem_producao WHERE sequencial_produto IS NOT NULL"
                            " ORDER BY id_ordem_producao LIMIT 1"));
    q.open();
    FiltroRelatorioPesagem filtro;
    filtro.idOrdemProducao = q.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    filtro.codigoEmpresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    filtro.data = QDate::fromString(q.fieldByName(QStringLiteral("DATA")).asString(), Qt::ISODate);
    db::Query insere;
    // Numbers start at 100001, weights run from 10.00 to 19.96 and repeat every 997 rows, and the
    // last two id columns cycle through 1 to 2 and 1 to 3.
    insere.setSql(QStringLiteral(
        "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto,"
        " data_movimento, id_especie_gado, id_qualidade_carcaca, tara_carretilha)"
        " SELECT nextval('zenta_pec.sq_pesagem_desossa'), 100000 + g, 10 + (g % 997) / 100.0, o.id_ordem_producao,"
        "        o.sequencial_produto, o.data, 1 + g % 2, 1 + g % 3, 1.5"
        "   FROM zenta_pcp.ordem_producao o, generate_series(1, :N) g WHERE o.id_ordem_producao = :ORDEM"));
    insere.paramByName(QStringLiteral("N")).setInteger(pesagens);
    insere.paramByName(QStringLiteral("ORDEM")).setFloat(filtro.idOrdemProducao);
    insere.execSql();

    auto& interacao = static_cast<InteracaoTeste&>(Interacao::atual());
    QList<double> tempos;
    int paginas = 0;
    for (int r = 0; r < rodadas; ++r) {
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        QElapsedTimer relogio;
        // The hook captures this round's locals by reference, so it is cleared right after the
        // click. A dialog other than a preview is rejected without a time.
        interacao.aoExibirModal = [&](QDialog& d) {
            auto* preview = qobject_cast<TF_Preview*>(&d);
            if (!preview)
                return int(QDialog::Rejected);
            preview->show();
            preview->findChild<QWidget*>(QStringLiteral("NumEdit1"))->setFocus();
            const QLabel* pagina = preview->findChild<QLabel*>(QStringLiteral("lblPagina"));
            // Gives up after 30 s without throwing; the long time is still noted and counts in the
            // median.
            while (pagina->pixmap().isNull() && relogio.elapsed() < 30000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            tempos << relogio.nsecsElapsed() / 1e6;
            // The page count is the last word of the status text. If that is no number, toInt
            // gives 0 and the run fails.
            paginas = preview->findChild<QLabel*>(QStringLiteral("lblStatus"))->text().section(QLatin1Char(' '), -1).toInt();
            return int(QDialog::Rejected);
        };
        relogio.start();
        janela.B_Visualiza->click();
        interacao.aoExibirModal = nullptr;
    }
    // The preview's modal runs are how the report is shown, not messages.
    interacao.registros.removeIf([](const InteracaoTeste::Registro& r) { return r.tipo == InteracaoTeste::Tipo::Modal; });
    // A round without a preview adds no time, so the list comes out short.
    if (tempos.size() != rodadas)
        throw std::runtime_error("the weighing report showed no preview");
    std::sort(tempos.begin(), tempos.end());
    // Index 2 of the five sorted times, so one or two slow rounds cannot decide the result.
    const double mediana = tempos[rodadas / 2];
    const bool passou = mediana <= metaMs && paginas > 1;
    std::printf("\nWeighing report (analytic, %d weighings, %d pages): \"&Visualiza\" -> first page shown, median of %d: "
                "%.1f ms (target <= %.0f ms)  %s\n",
                pesagens, paginas, rodadas, mediana, metaMs, passou ? "PASS" : "FAIL");
    return passou ? 0 : 1;
}
