// One demo label composed and sent to a captured port (a file): the box label
// of the demo's template layout, and the line label of its field layout as
// the weighing screen writes it. Each label's text is checked before any
// figure counts. Prints the median and the 99th percentile of the warm
// samples against the 5 ms target; exits 1 when a target or a check is
// missed, 2 when the run itself failed.
//
//   bench-etiqueta [--repeticoes N] <demo database>
#include "InteracaoTeste.h"
#include "PlantaMedida.h"
#include "SessaoBench.h"
#include "labels/LayoutZPL.h"
#include "labels/ParametrosEtiqueta.h"
#include "production/pesagem/EtiquetasTela.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double metaMs = 5.0;
constexpr int aquecimento = 5;

double percentil(QList<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[std::min<qsizetype>(v.size() - 1, qsizetype(p * double(v.size() - 1) + 0.5))];
}

struct Medida {
    const char* nome;
    QByteArray esperado;                        // a text the port must have received
    std::function<void(const QString&)> imprimir;
};

} // namespace

int main(int argc, char** argv)
{
    prepararProgramaTela();
    QApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("repeticoes"), QStringLiteral("Measured labels (default 200)."), QStringLiteral("n"), QStringLiteral("200")});
    opcoes.addPositionalArgument(QStringLiteral("demo"), QStringLiteral("Database of the demo plant."));
    opcoes.addHelpOption();
    opcoes.process(app);
    if (opcoes.positionalArguments().size() != 1)
        opcoes.showHelp(2);
    const int repeticoes = std::max(1, opcoes.value(QStringLiteral("repeticoes")).toInt());

    InteracaoTeste interacao;
    QTemporaryDir pasta;
    const QString porta = pasta.filePath(QStringLiteral("porta"));
    int resultado = 0;
    try {
        PlantaMedida demo(QStringLiteral("demo"), opcoes.positionalArguments()[0]);
        demo.ativar();

        TParametrosEtiquetaList caixa;
        caixa.Add(QStringLiteral("NUMERO_CAIXA"), QStringLiteral("000100004217"), db::ValueType::Text);
        caixa.Add(QStringLiteral("SEQUENCIAL_PRODUTO"), 1.0, db::ValueType::Float);
        caixa.Add(QStringLiteral("CODIGO_EMPRESA"), 1.0, db::ValueType::Float);
        caixa.Add(QStringLiteral("NUMERO_LOTE"), 20260307.0, db::ValueType::Float);
        caixa.Add(QStringLiteral("PESO_LIQUIDO"), 18.456, db::ValueType::Float);
        caixa.Add(QStringLiteral("TARA_CAIXA"), 0.85, db::ValueType::Float);
        caixa.Add(QStringLiteral("DATA_PRODUCAO"), QDateTime::currentDateTime(), db::ValueType::DateTime);
        caixa.Add(QStringLiteral("DATA_VALIDADE"), QDateTime::currentDateTime().addDays(90), db::ValueType::DateTime);

        // An order of the demo plant with weighings, for the line label.
        db::Query ordem;
        ordem.setSql(QStringLiteral("SELECT max(id_ordem_producao) FROM zenta_pec.pesagem_desossa"));
        ordem.open();
        TParametrosEtiquetaList linha;
        linha.Add(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem.field(0).asFloat(), db::ValueType::Float);
        linha.Add(QStringLiteral("ID_PESAGEM_DESOSSA"), db::Value(), db::ValueType::Float); // the order's latest

        const Medida medidas[] = {
            {"Box label, template layout (203 dpi)", "^FD000100004217^FS",
             [&](const QString& p) { ImprimirLayoutZPL(caixa, p, {}, QStringLiteral("1"), 1); }},
            {"Line label, field layout (screen print)", "^BCN,150,Y,N,N^FD",
             [&](const QString& p) { ImprimirLinhasLayout(2, linha, p); }},
        };
        std::printf("One label composed and sent to a file port, %d labels each (ms)\n", repeticoes);
        std::printf("%-42s %9s %9s %9s\n", "", "median", "p99", "target");
        for (const Medida& m : medidas) {
            QList<double> tempos;
            for (int i = 0; i < aquecimento + repeticoes; ++i) {
                QFile::remove(porta);
                QElapsedTimer relogio;
                relogio.start();
                m.imprimir(porta);
                const double ms = relogio.nsecsElapsed() / 1e6;
                if (i >= aquecimento)
                    tempos << ms;
            }
            QFile enviado(porta);
            if (!enviado.open(QIODevice::ReadOnly) || !enviado.readAll().contains(m.esperado)) {
                std::printf("%s: the port did not receive the label\n", m.nome);
                resultado = 1;
                continue;
            }
            const double p99 = percentil(tempos, 0.99);
            std::printf("%-42s %9.2f %9.2f %9.1f%s\n", m.nome, percentil(tempos, 0.5), p99, metaMs,
                        p99 > metaMs ? "  MISSED" : "");
            if (p99 > metaMs)
                resultado = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-etiqueta: %s\n", e.what());
        return 2;
    }
    return resultado;
}
