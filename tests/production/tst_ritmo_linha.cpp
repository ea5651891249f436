// "&Ritmo" on the weighing list: the chart of a line's day shows, for each of
// the day's orders, the kilograms weighed in each quarter of an hour (past
// midnight too, the quarters between at zero) and the line's stops of the
// day as bands, an open stop running on to the server's clock; the window
// is drawn to PNG for the operator's guide.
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
constexpr int outraOrdem = 2961; // of the demo's table 473, not of the fixture's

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

// Weighings of the two orders, one of them after midnight (the shift ran
// on), and one of another table's order on the day, which is not the line's
// day's.
const Pesagem pesagens[] = {
    {ordemA, 0, "06:01:00", "10.000"},
    {ordemA, 0, "06:14:59", "12.500"},
    {ordemA, 0, "06:15:00", "7.250"},
    {ordemA, 0, "06:50:10", "5.000"},
    {ordemB, 0, "06:05:00", "3.000"},
    {ordemB, 0, "07:44:00", "4.500"},
    {ordemB, 1, "00:10:00", "6.000"},
    {outraOrdem, 0, "06:20:00", "60.000"},
};

// Kilograms per quarter by hand, the quarters with weighings: order ->
// time -> kg. Between its first and last, an order's other quarters are at zero.
const QMap<int, QMap<QString, double>> esperado = {
    {ordemA, {{"06:00", 22.5}, {"06:15", 7.25}, {"06:45", 5}}},
    {ordemB, {{"06:00", 3}, {"07:30", 4.5}, {"+1 00:00", 6}}},
};

// The time of a point of the chart on the fixture's day, "+1 " before it on
// the day after.
QString hora(double x)
{
    const QDateTime t = QDateTime::fromMSecsSinceEpoch(qint64(x));
    return (t.date() == diaDoTeste() ? QString() : QStringLiteral("+1 ")) + t.toString(QStringLiteral("HH:mm"));
}

// The quarters with weighings of a line of the chart; false when its points
// do not run quarter after quarter.
bool pontos(const QLineSeries& serie, QMap<QString, double>& pesados)
{
    const QList<QPointF> p = serie.points();
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (i > 0 && qint64(p[i].x() - p[i - 1].x()) != 15 * 60 * 1000)
            return false;
        if (p[i].y() != 0)
            pesados.insert(hora(p[i].x()), p[i].y());
    }
    return true;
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

    // The list shown on the line and day.
    static void mostrarLista(TF_PesagemDesossa& lista, int linha, const QDate& data)
    {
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
    }

    // Opens the chart of the line and day through the list's button and
    // hands the window to the check; the window is pictured as nome.
    void abrirGrafico(int linha, const QDate& data, const QString& nome, const std::function<void(TF_RitmoLinha&)>& conferir)
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa lista;
        mostrarLista(lista, linha, data);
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
        int numero = 100000; // above the demo's numbers of its order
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
                    QVERIFY2(pontos(*linha, visto[ordem]), qPrintable(linha->name()));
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

    // Yesterday on the demo plant's pork line, as the guide shows it:
    // a line for each order of the day that was weighed.
    void graficoDoDemo()
    {
        const int linhaSuinos = 2;
        const QString dias = QStringLiteral(
            "FROM zenta_pcp.tabela_pcp t JOIN zenta_pcp.ordem_producao o USING (id_tabela_pcp)"
            " JOIN zenta_pec.pesagem_desossa pd USING (id_ordem_producao) WHERE t.id_linha_producao = %1").arg(linhaSuinos);
        const qint64 ultimo = contar(QStringLiteral("SELECT zenta.sysdate()::date - 1 - DATE '2000-01-01'"));
        const qint64 pesadas = contar(QStringLiteral("SELECT count(DISTINCT o.id_ordem_producao) ") + dias +
                                      QStringLiteral(" AND t.data_programacao = DATE '2000-01-01' + %1").arg(ultimo));
        QVERIFY(pesadas > 1);
        qsizetype series = -1;
        abrirGrafico(linhaSuinos, QDate(2000, 1, 1).addDays(ultimo), QStringLiteral("TF_RitmoLinha_demo"),
                     [&](TF_RitmoLinha& janela) { series = janela.ritmo().series.size(); });
        QCOMPARE(series, pesadas);
    }

    // A chart the database cannot answer is said once, opens no window, and
    // the next press opens it when the database answers again.
    void falhaDaLeituraDitaUmaVez()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossa lista;
        mostrarLista(lista, linhaBovinos, dia);
        int janelas = 0;
        interacao.aoExibirModal = [&](QDialog& d) {
            janelas += qobject_cast<TF_RitmoLinha*>(&d) ? 1 : 0;
            return int(QDialog::Rejected);
        };
        banco->admin(QStringLiteral("ALTER TABLE zenta_pcp.controle_parada_producao RENAME TO controle_parada_fora"));
        filho<QToolButton>(lista, "btnRitmo")->click();
        banco->admin(QStringLiteral("ALTER TABLE zenta_pcp.controle_parada_fora RENAME TO controle_parada_producao"));
        QCOMPARE(janelas, 0);
        QCOMPARE(interacao.erros.size() + interacao.registros.size(), 1);
        filho<QToolButton>(lista, "btnRitmo")->click();
        QCOMPARE(janelas, 1);
    }

    // Stops still open today run to the server's clock: one begun a moment
    // ago and one begun two days ago, whose band starts where the chart does
    // (midnight, or the first quarter of today's orders weighed before it).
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
        const QDateTime inicio = antes.addSecs(-1);
        parada(linhaBovinos, QStringLiteral("TIMESTAMP '%1'").arg(inicio.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))),
               QStringLiteral("NULL"));
        parada(linhaBovinos, instante(hoje, -2, "23:00:00"), QStringLiteral("NULL"));
        QList<BandaParada> bandas;
        QDateTime inicioDoGrafico(hoje, QTime(0, 0));
        abrirGrafico(linhaBovinos, hoje, QStringLiteral("TF_RitmoLinha_parada_aberta"), [&](TF_RitmoLinha& janela) {
            for (const SerieRitmo& s : janela.ritmo().series)
                inicioDoGrafico = std::min(inicioDoGrafico, s.kg.firstKey());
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
        QCOMPARE(bandas[0].inicio, inicioDoGrafico);
        QCOMPARE(bandas[1].inicio, inicio);
        for (const BandaParada& b : bandas)
            QVERIFY2(b.fim >= antes && b.fim <= depois, qPrintable(b.fim.toString(Qt::ISODate)));
    }
};

QTEST_MAIN_TELA_DO_TERMINAL(TstRitmoLinha)
#include "tst_ritmo_linha.moc"
