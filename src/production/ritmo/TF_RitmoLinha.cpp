#include "production/ritmo/TF_RitmoLinha.h"

#include "ui_TF_RitmoLinha.h"

#include <QAreaSeries>
#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

constexpr qint64 quarto = 15 * 60; // seconds in one point of the chart

// The chart spans whole hours around what the day holds (the whole day when
// it holds nothing).
std::pair<QDateTime, QDateTime> faixaDoDia(const RitmoLinha& ritmo, const QDate& dia)
{
    QList<QDateTime> instantes;
    for (const SerieRitmo& s : ritmo.series) {
        instantes.append(s.kg.firstKey());
        instantes.append(s.kg.lastKey().addSecs(quarto));
    }
    for (const BandaParada& p : ritmo.paradas)
        instantes << p.inicio << p.fim;
    const QDateTime meiaNoite(dia, QTime(0, 0));
    if (instantes.isEmpty())
        return {meiaNoite, meiaNoite.addDays(1)};
    const auto [menor, maior] = std::minmax_element(instantes.cbegin(), instantes.cend());
    const QDateTime inicio(menor->date(), QTime(menor->time().hour(), 0));
    QDateTime fim(maior->date(), QTime(maior->time().hour(), 0));
    if (fim < *maior || fim == inicio)
        fim = fim.addSecs(3600);
    return {inicio, fim};
}

} // namespace

TF_RitmoLinha::TF_RitmoLinha(QWidget* parent, double idLinha, const QString& linha, const QDate& dia, int idLocalProducao)
    : QDialog(parent), ui(new Ui::TF_RitmoLinha)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("F_RitmoLinha"));
    ui->lblTitulo->setText(tr("%1 em %2").arg(linha, dia.toString(QStringLiteral("dd/MM/yyyy"))));
    connect(ui->B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    ritmo_ = RitmoLinha::ler(idLinha, dia, idLocalProducao);
    montarGrafico(dia);
}

TF_RitmoLinha::~TF_RitmoLinha() { delete ui; }

QChart* TF_RitmoLinha::grafico() const { return ui->chtRitmo->chart(); }

void TF_RitmoLinha::montarGrafico(const QDate& dia)
{
    auto* grafico = new QChart;
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setAnimationOptions(QChart::NoAnimation);

    const auto [inicio, fim] = faixaDoDia(ritmo_, dia);
    auto* eixoX = new QDateTimeAxis;
    // Hours of the day alone; with the date where the chart leaves the day.
    const bool soODia = inicio.date() == dia && fim <= QDateTime(dia.addDays(1), QTime(0, 0));
    eixoX->setFormat(soODia ? QStringLiteral("HH:mm") : QStringLiteral("dd/MM HH:mm"));
    eixoX->setTitleText(tr("Hora"));
    // At most a dozen marks, on quarters of an hour, half hours or whole hours.
    const qint64 segundos = inicio.secsTo(fim);
    qint64 passo = quarto;
    while (segundos > 12 * passo)
        passo = passo < 3600 ? passo * 2 : passo + 3600;
    const qint64 marcas = (segundos + passo - 1) / passo;
    eixoX->setRange(inicio, inicio.addSecs(marcas * passo));
    eixoX->setTickCount(int(marcas) + 1);
    auto* eixoY = new QValueAxis;
    eixoY->setTitleText(tr("kg por 15 minutos"));
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    double maior = 0;
    for (const SerieRitmo& s : ritmo_.series)
        for (double kg : s.kg)
            maior = std::max(maior, kg);
    eixoY->setRange(0, std::max(10.0, maior * 1.1));
    eixoY->applyNiceNumbers();
    grafico->addAxis(eixoX, Qt::AlignBottom);
    grafico->addAxis(eixoY, Qt::AlignLeft);

    // The stops go first, behind the lines, from the floor to the top.
    bool primeira = true;
    for (const BandaParada& p : ritmo_.paradas) {
        auto* topo = new QLineSeries;
        auto* base = new QLineSeries;
        for (const QDateTime& t : {p.inicio, p.fim}) {
            topo->append(double(t.toMSecsSinceEpoch()), eixoY->max());
            base->append(double(t.toMSecsSinceEpoch()), 0);
        }
        auto* banda = new QAreaSeries(topo, base);
        // The area spans its two lines but does not own them.
        topo->setParent(banda);
        base->setParent(banda);
        banda->setName(tr("Parada"));
        banda->setColor(QColor(214, 39, 40, 60));
        banda->setBorderColor(QColor(214, 39, 40, 120));
        grafico->addSeries(banda);
        banda->attachAxis(eixoX);
        banda->attachAxis(eixoY);
        if (!std::exchange(primeira, false))
            for (QLegendMarker* m : grafico->legend()->markers(banda))
                m->setVisible(false);
    }

    // Each order's quarters from its first to its last weighing, the quarters
    // without a weighing at zero: a line that stops is a line that fell.
    for (const SerieRitmo& s : ritmo_.series) {
        auto* linha = new QLineSeries;
        linha->setName(s.produto);
        linha->setPointsVisible(true);
        for (QDateTime t = s.kg.firstKey(); t <= s.kg.lastKey(); t = t.addSecs(quarto))
            linha->append(double(t.toMSecsSinceEpoch()), s.kg.value(t, 0));
        grafico->addSeries(linha);
        linha->attachAxis(eixoX);
        linha->attachAxis(eixoY);
    }
    if (ritmo_.series.isEmpty())
        grafico->setTitle(tr("Nenhuma pesagem no dia"));
    ui->chtRitmo->setRenderHint(QPainter::Antialiasing);
    ui->chtRitmo->setChart(grafico);
}
