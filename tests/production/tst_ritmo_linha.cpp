// "&Ritmo" on the weighing list: the chart of a line's day shows, for each of
// the day's orders, the kilograms weighed in each quarter of an hour (those
// of the day only, the quarters between at zero) and the line's stops of the
// day as bands, an open stop running on to the end of the day it is in; the
// window is drawn to PNG for the operator's guide.
#include "BancoTeste.h"
#include "Filho.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "db/Query.h"
#include "production/TF_PesagemDesossa.h"
#include "production/ritmo/TF_RitmoLinha.h"

#include <QAreaSeries>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QLineSeries>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

constexpr int linhaBovinos = 1;
constexpr int tabela = 9001;
constexpr int ordemA = 90001, ordemB = 90002;

// The fixture's day: a day before the demo plant's history, with nothing on it.
QDate diaDoTeste()
{
    return QDate(2000, 1, 1).addDays(contar(QStringLiteral("SELECT (zenta.sysdate()::date - 400) - DATE '2000-01-01'")));
}

QString instante(const QDate& dia, int diaMais, const char* hora)
{
    return QStringLiteral("TIMESTAMP '%1 %2'").arg(dia.addDays(diaMais).toString(Qt::ISODate), QLatin1String(hora));
}

struct Pesagem {
    int ordem;
    int diaMais; // days after the fixture's day
    const char* hora;
    const char* peso;
};

// Weighings of the two orders, on the day and just outside it.
const Pesagem pesagens[] = {
    {ordemA, -1, "23:59:59", "50.000"}, // the day before
    {ordemA, 0, "06:01:00", "10.000"},
    {ordemA, 0, "06:14:59", "12.500"},
    {ordemA, 0, "06:15:00", "7.250"},
    {ordemA, 0, "06:50:10", "5.000"},
    {ordemB, 0, "06:05:00", "3.000"},
    {ordemB, 0, "07:44:00", "4.500"},
    {ordemB, 1, "00:00:00", "60.000"}, // the day after
};

// Kilograms per quarter by hand: order -> "HH:mm" -> kg.
const QMap<int, QMap<QString, double>> esperado = {
    {ordemA, {{"06:00", 22.5}, {"06:15", 7.25}, {"06:30", 0}, {"06:45", 5}}},
    {ordemB, {{"06:00", 3}, {"06:15", 0}, {"06:30", 0}, {"06:45", 0}, {"07:00", 0}, {"07:15", 0}, {"07:30", 4.5}}},
};

// The time of a point of the chart on the fixture's day, its end "24:00".
QString hora(double x)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(x));
    return t.time() == QTime(0, 0) && t.date() == diaDoTeste().addDays(1) ? QStringLiteral("24:00")
                                                                          : t.toString(QStringLiteral("HH:mm"));
}

QMap<QString, double> pontos(const QLineSeries& serie)
{
    QMap<QString, double> r;
    for (const QPointF& p : serie.points())
        r.insert(hora(p.x()), p.y());
    return r;
}

} // namespace

class TstRitmoLinha : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    QDate dia;

    // A stop of another station (this terminal is not stopped); fim NULL while open.
    void parada(int linha, const QString& inicio, const QString& fim) const
    {
        banco->admin(QStringLiteral(
            "INSERT INTO zenta_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, estacao_trabalho,"
            " data_hora_inicio, origem_parada, data_hora_final)"
            " VALUES (nextval('zenta_pcp.sq_controle_parada_producao'), %1, 'OUTRA', %2, 0, %3)")
            .arg(linha).arg(inicio, fim));
    }

    // Opens the chart of the line and day through the list's button and
    // hands the window to the check; the window is pictured as nome.
    void abrirGrafico(int linha, const QDate& data, const QString& nome, const std::function<void(TF_RitmoLinha&)>& conferir)
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa lista;
        lista.resize(1180, 700);
        lista.show();
        auto* linhas = filho<QComboBox>(lista, "DBLookupComboBox2");
        const int indice = linhas->findData(double(linha));
        QVERIFY(indice >= 0);
        linhas->setCurrentIndex(indice);
        lista.DBLookupComboBox2CloseUp();
        auto* campo = filho<QDateEdit>(lista, "AdrockDateTimeEdit1");
        campo->setDate(data);
        emit campo->editingFinished();
        int janelas = 0;
        interacao.aoExibirModal = [&](QDialog& d) {
            if (auto* janela = qobject_cast<TF_RitmoLinha*>(&d)) {
                ++janelas;
                fotografa(*janela, nome);
                conferir(*janela);
            }
            return int(QDialog::Rejected);
        };
        filho<QToolButton>(lista, "btnRitmo")->click();
        QCOMPARE(janelas, 1);
        QCOMPARE(interacao.textos(), QStringList{QStringLiteral("Ritmo da Linha")}); // and no message
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "RITMO01");
        banco = std::make_unique<BancoTeste>();
        dia = diaDoTeste();
        const QString d = dia.toString(Qt::ISODate);
        // A table of the beef line on the fixture's day with two of the
        // demo's orders copied into it.
        banco->admin(QStringLiteral(
            "CREATE TEMP TABLE t AS SELECT * FROM zenta_pcp.tabela_pcp WHERE id_tabela_pcp = 473;"
            "UPDATE t SET id_tabela_pcp = %1, data_programacao = DATE '%2';"
            "INSERT INTO zenta_pcp.tabela_pcp SELECT * FROM t;"
            "CREATE TEMP TABLE o AS SELECT * FROM zenta_pcp.ordem_producao WHERE id_ordem_producao IN (2959, 2960);"
            "UPDATE o SET id_tabela_pcp = %1, data = DATE '%2', id_ordem_producao = id_ordem_producao - 2959 + %3;"
            "INSERT INTO zenta_pcp.ordem_producao SELECT * FROM o;").arg(tabela).arg(d).arg(ordemA));
        int numero = 0;
        for (const Pesagem& p : pesagens)
            banco->admin(QStringLiteral(
                "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, sequencial_produto, data_movimento)"
                " SELECT nextval('zenta_pec.sq_pesagem_desossa'), %1, %2, id_ordem_producao, sequencial_produto, %3"
                "   FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = %4")
                .arg(++numero).arg(QLatin1String(p.peso), instante(dia, p.diaMais, p.hora)).arg(p.ordem));
        // A stop of the line, one of another line and one of the day before.
        parada(linhaBovinos, instante(dia, 0, "07:00:00"), instante(dia, 0, "07:20:00"));
        parada(2, instante(dia, 0, "06:30:00"), instante(dia, 0, "06:40:00"));
        parada(linhaBovinos, instante(dia, -1, "10:00:00"), instante(dia, -1, "11:00:00"));
    }
    void cleanupTestCase() { banco.reset(); }

    void graficoDoDiaDaLinha()
    {
        QMap<int, QMap<QString, double>> visto;
        QMap<int, QString> nomes;
        QList<QPair<QString, QString>> bandas;
        abrirGrafico(linhaBovinos, dia, QStringLiteral("TF_RitmoLinha"), [&](TF_RitmoLinha& janela) {
            QMap<QString, int> ordemDoNome;
            for (const SerieRitmo& s : janela.ritmo().series)
                ordemDoNome.insert(s.produto, int(s.idOrdem));
            for (QAbstractSeries* s : janela.grafico()->series()) {
                if (auto* linha = qobject_cast<QLineSeries*>(s)) {
                    const int ordem = ordemDoNome.value(linha->name());
                    nomes.insert(ordem, linha->name());
                    visto.insert(ordem, pontos(*linha));
                } else if (auto* banda = qobject_cast<QAreaSeries*>(s)) {
                    const QList<QPointF> topo = banda->upperSeries()->points();
                    bandas.append({hora(topo.first().x()), hora(topo.last().x())});
                }
            }
        });
        QCOMPARE(visto, esperado);
        // each order is named by its product
        for (int ordem : {ordemA, ordemB}) {
            const QString codigo = QString::number(contar(QStringLiteral(
                "SELECT p.codigo_produto::bigint FROM zenta_pcp.ordem_producao o JOIN zenta_ven.produto p USING (sequencial_produto)"
                " WHERE o.id_ordem_producao = %1").arg(ordem)));
            QVERIFY2(nomes.value(ordem).startsWith(codigo + QStringLiteral(" - ")), qPrintable(nomes.value(ordem)));
        }
        QCOMPARE(bandas, (QList<QPair<QString, QString>>{{"07:00", "07:20"}}));
    }

    // Stops still open today run to the server's clock: one begun a moment
    // ago and one begun yesterday evening, whose band starts at midnight.
    void paradaAbertaVaiAteAgora()
    {
        const auto relogio = [] {
            db::Query q;
            q.setSql(QStringLiteral("SELECT zenta.sysdate() AS AGORA"));
            q.open();
            return q.fieldByName(QStringLiteral("AGORA")).asDateTime();
        };
        const QDateTime antes = relogio();
        const QDate hoje = antes.date();
        const int linhaSuinos = 2;
        const QDateTime inicio = antes.addSecs(-1);
        parada(linhaSuinos, QStringLiteral("TIMESTAMP '%1'").arg(inicio.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
               QStringLiteral("NULL"));
        parada(linhaSuinos, instante(hoje, -1, "23:00:00"), QStringLiteral("NULL"));
        QList<BandaParada> bandas;
        abrirGrafico(linhaSuinos, hoje, QStringLiteral("TF_RitmoLinha_parada_aberta"), [&](TF_RitmoLinha& janela) {
            for (QAbstractSeries* s : janela.grafico()->series())
                if (auto* banda = qobject_cast<QAreaSeries*>(s)) {
                    const QList<QPointF> topo = banda->upperSeries()->points();
                    bandas.append({QDateTime::fromMSecsSinceEpoch(qint64(topo.first().x())),
                                   QDateTime::fromMSecsSinceEpoch(qint64(topo.last().x()))});
                }
        });
        const QDateTime depois = relogio();
        QCOMPARE(bandas.size(), 2);
        std::sort(bandas.begin(), bandas.end(), [](const BandaParada& a, const BandaParada& b) { return a.inicio < b.inicio; });
        QCOMPARE(bandas[0].inicio, QDateTime(hoje, QTime(0, 0)));
        QCOMPARE(bandas[1].inicio, inicio);
        for (const BandaParada& b : bandas)
            QVERIFY2(b.fim >= antes && b.fim <= depois, qPrintable(b.fim.toString(Qt::ISODate)));
    }
};

QTEST_MAIN_TELA_DO_TERMINAL(TstRitmoLinha)
#include "tst_ritmo_linha.moc"
