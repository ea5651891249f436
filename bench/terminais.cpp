// Many terminals on one plant: N processes (N = 1, 10, 50), each its own
// session as the demo operator, confirm weighings at once without widgets
// (TerminalPesagem, in the module's weighing unit), all on one shared order,
// then each on an order of its own, then on the shared order reading from
// one shared list of boxes (every box read by two terminals, which race for
// it). Prints weighings per second and the p99 of one confirmation per N,
// the round trips of one confirmation, how many NUMEROs of an order were
// given twice and how many boxes were consumed twice: both must be 0. Every
// confirmation a terminal reports must be a row of the plant, with its
// capote registration and its box consumed; a box another terminal consumed
// first is refused and counted. The rows and boxes of the measure carry the
// marks below and are deleted at the end of each run (and any a broken run
// left, at the start). Exits 1 when a target is missed, 2 when a check is
// missed or the run itself failed.
//
//   bench-terminais [--pesagens N] <large database>
//   bench-terminais --terminal NAME --ordem ID --caixas LIST <large database>   (one terminal; started by the above)
#include "SessaoBench.h"
#include "TerminalPesagem.h"
#include "common/Erro.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace {

const QString marcaTerminal = QStringLiteral("BENCH-TERMINAL-");   // NOME_TERMINAL of the measure's weighings
const QString marcaCaixa = QStringLiteral("BENCHT-");              // NUMERO_CAIXA of its boxes
constexpr int aquecimento = 3;                                      // confirmations of each terminal before the clock
constexpr double metaPorSegundo = 500;                              // at the largest N
constexpr int terminaisMedidos[] = {1, 10, 50};

qint64 agoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double percentil(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::clamp<qsizetype>(qsizetype(std::ceil(p * double(v.size()))) - 1, 0, v.size() - 1)];
}

// The superuser's session on the plant: the measure's boxes, its checks and its clean-up.
class Plantas {
public:
    explicit Plantas(const QString& banco)
    {
        conexao_ = PQconnectdb(conninfoBanco(banco, QStringLiteral("postgres")).toUtf8().constData());
        if (PQstatus(conexao_) != CONNECTION_OK)
            throw std::runtime_error(QStringLiteral("no connection to %1: %2")
                                         .arg(banco, QString::fromUtf8(PQerrorMessage(conexao_)).trimmed())
                                         .toStdString());
    }
    ~Plantas() { PQfinish(conexao_); }

    QList<QList<QByteArray>> linhas(const QString& sql)
    {
        PGresult* r = PQexec(conexao_, sql.toUtf8().constData());
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK) {
            const QString erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
            PQclear(r);
            throw std::runtime_error(QStringLiteral("%1: %2").arg(erro, sql).toStdString());
        }
        QList<QList<QByteArray>> t;
        for (int i = 0; i < PQntuples(r); ++i) {
            QList<QByteArray> l;
            for (int c = 0; c < PQnfields(r); ++c)
                l << QByteArray(PQgetvalue(r, i, c));
            t << l;
        }
        PQclear(r);
        return t;
    }
    qint64 numero(const QString& sql) { return linhas(sql).value(0).value(0).toLongLong(); }

    // Boxes of today's raw material, `quantas` for each list, numbered by list.
    void criarCaixas(int listas, int quantas)
    {
        linhas(QStringLiteral(
                   "INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                   " tipo_movimento, especie_movimento, codigo_almoxarifado, id_linha_producao, cancelado)"
                   " SELECT nextval('zenta_pcp.sq_lote_entrada'), '%1' || t || '-' || lpad(c::text, 6, '0'), 24, 98.45, 1,"
                   "        30, 'EQA', 10, 1, 0"
                   "   FROM generate_series(1, %2) t, generate_series(1, %3) c")
                   .arg(marcaCaixa).arg(listas).arg(quantas));
    }
    void limpar()
    {
        linhas(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE nome_terminal LIKE '%1%'").arg(marcaTerminal));
        linhas(QStringLiteral("DELETE FROM zenta_pcp.lote_entrada WHERE numero_caixa LIKE '%1%'").arg(marcaCaixa));
    }

private:
    PGconn* conexao_ = nullptr;
};

// What one terminal process reported.
struct Relato {
    qint64 inicio = 0, fim = 0;   // ns of the steady clock, shared by the processes
    qint64 gravadas = 0;          // confirmations committed, warming up included
    qint64 recusadas = 0;         // boxes another terminal had consumed, warming up included
    double cpuMs = 0, servidorMs = 0;   // CPU of the terminal and of its server process while timed; -1 unknown
    QList<double> ms;
    QString erro;
};

// CPU time a process has used so far (ms), user and system; -1 when it cannot be read.
double cpuMs(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The fields after the command name's closing parenthesis; utime and stime are the 12th and 13th of them.
    const QByteArray linha = f.readAll();
    const QList<QByteArray> campos = linha.mid(linha.lastIndexOf(')') + 2).split(' ');
    if (campos.size() < 13)
        return -1;
    return double(campos[11].toLongLong() + campos[12].toLongLong()) * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The terminal process: connects, warms up, says "pronto", waits for "vai" on
// its input, confirms `pesagens` boxes of its list and reports on its output.
int terminal(const QString& banco, const QString& nome, double ordem, const QString& lista, int pesagens)
{
    QTextStream saida(stdout);
    qint64 gravadas = 0, recusadas = 0;
    const auto conta = [&](bool gravada) { ++(gravada ? gravadas : recusadas); };
    try {
        TerminalPesagem t(banco, nome, ordem, marcaCaixa + lista + u'-');
        bool primeira = false;
        const int idas = t.idasEVoltasDeUma(primeira);
        conta(primeira);
        for (int i = 1; i < aquecimento; ++i)
            conta(t.confirmar());
        saida << "pronto " << idas << Qt::endl;
        QTextStream entrada(stdin);
        if (entrada.readLine() != QLatin1String("vai"))
            return 2;
        QList<double> ms;
        ms.reserve(pesagens);
        const double cpuAntes = cpuMs(QCoreApplication::applicationPid()), servidorAntes = cpuMs(t.pidServidor());
        const qint64 inicio = agoraNs();
        for (int i = 0; i < pesagens; ++i) {
            const qint64 antes = agoraNs();
            conta(t.confirmar());
            ms << double(agoraNs() - antes) / 1e6;
        }
        const qint64 fim = agoraNs();
        const double cpu = cpuMs(QCoreApplication::applicationPid()) - cpuAntes;
        const double servidor = servidorAntes < 0 ? -1 : cpuMs(t.pidServidor()) - servidorAntes;
        saida << "inicio " << inicio << "\nfim " << fim << "\ngravadas " << gravadas << "\nrecusadas " << recusadas
              << "\ncpu " << cpu
              << "\nservidor " << servidor << '\n';
        for (const double v : ms)
            saida << "ms " << v << '\n';
        saida.flush();
        return 0;
    } catch (const std::exception& e) {
        saida << "gravadas " << gravadas << "\nrecusadas " << recusadas << Qt::endl;
        std::fprintf(stderr, "terminal %s: %s\n", qPrintable(nome), qPrintable(TextoExcecao(e)));
        return 2;
    }
}

Relato lerRelato(QProcess& p)
{
    Relato r;
    for (const QByteArray& linha : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> c = linha.split(' ');
        if (c.size() != 2)
            continue;
        if (c[0] == "inicio")
            r.inicio = c[1].toLongLong();
        else if (c[0] == "fim")
            r.fim = c[1].toLongLong();
        else if (c[0] == "gravadas")
            r.gravadas = c[1].toLongLong();
        else if (c[0] == "recusadas")
            r.recusadas = c[1].toLongLong();
        else if (c[0] == "ms")
            r.ms << c[1].toDouble();
        else if (c[0] == "cpu")
            r.cpuMs = c[1].toDouble();
        else if (c[0] == "servidor")
            r.servidorMs = c[1].toDouble();
    }
    r.erro = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

// The rounds: every terminal on the shared order with boxes of its own, on an
// order of its own, or on the shared order racing another terminal for each box.
enum class Tipo { OrdemCompartilhada, OrdemPropria, CaixasCompartilhadas };

struct Rodada {
    int terminais = 0;
    Tipo tipo = Tipo::OrdemCompartilhada;
    double porSegundo = 0, p50 = 0, p99 = 0;
    // CPU of one confirmation, terminal and server (ms; negative when unknown),
    // and the weighings per second the machine's cores would give with nothing else to do.
    double cpuTerminal = 0, cpuServidor = 0, porSegundoCpu = 0;
    int idasEVoltas = 0;
    qint64 gravadas = 0, recusadas = 0, linhas = 0, capotes = 0, caixasConsumidas = 0;
    qint64 numerosRepetidos = 0, linhasRepetidas = 0;   // NUMEROs given more than once, and the rows beyond the first
    qint64 caixasDuasVezes = 0;                         // boxes consumed by more than one weighing
    QStringList erros;
};

// N terminal processes at once on their orders; the plant is cleaned afterwards.
Rodada rodar(Plantas& planta, const QString& banco, const QList<double>& ordens, Tipo tipo, int n, int pesagens)
{
    Rodada r;
    r.terminais = n;
    r.tipo = tipo;
    // Racing for boxes, terminals 1 and 2 read list 1, 3 and 4 list 2, and so on.
    const bool compartilhadas = tipo == Tipo::CaixasCompartilhadas;
    const auto lista = [&](int i) { return compartilhadas ? i / 2 + 1 : i + 1; };
    planta.criarCaixas(lista(n - 1), pesagens + aquecimento);
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--terminal"), marcaTerminal + QString::number(i + 1), QStringLiteral("--ordem"),
                  QString::number(ordens[i % ordens.size()], 'f', 0), QStringLiteral("--caixas"),
                  QString::number(lista(i)), QStringLiteral("--pesagens"),
                  QString::number(pesagens), banco});
        processos.push_back(std::move(p));
    }
    // A terminal not ready within two minutes is stopped; it then counts as failed.
    QElapsedTimer desdeInicio;
    desdeInicio.start();
    for (auto& p : processos) {
        while (!p->canReadLine() && p->state() != QProcess::NotRunning) {
            if (desdeInicio.elapsed() > 120000)
                p->kill();
            p->waitForReadyRead(1000);
        }
        const QByteArray linha = p->readLine().trimmed();
        if (linha.startsWith("pronto "))
            r.idasEVoltas = std::max(r.idasEVoltas, linha.mid(7).toInt());
    }
    for (auto& p : processos)
        p->write("vai\n");
    QList<Relato> relatos;
    for (auto& p : processos) {
        p->closeWriteChannel();
        if (!p->waitForFinished(600000))
            p->kill();
        p->waitForFinished();
        relatos << lerRelato(*p);
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            r.erros << (relatos.last().erro.isEmpty() ? QStringLiteral("a terminal ended with code %1").arg(p->exitCode())
                                                      : relatos.last().erro);
    }
    qint64 inicio = std::numeric_limits<qint64>::max(), fim = 0, medidas = 0;
    QList<double> ms;
    for (const Relato& x : relatos) {
        r.gravadas += x.gravadas;
        r.recusadas += x.recusadas;
        ms += x.ms;
        medidas += x.ms.size();
        if (!x.ms.isEmpty()) {
            inicio = std::min(inicio, x.inicio);
            fim = std::max(fim, x.fim);
        }
    }
    r.porSegundo = fim > inicio ? double(medidas) / (double(fim - inicio) / 1e9) : 0;
    for (const Relato& x : relatos) {
        r.cpuTerminal += x.cpuMs;
        r.cpuServidor = r.cpuServidor < 0 || x.servidorMs < 0 ? -1 : r.cpuServidor + x.servidorMs;
    }
    if (medidas > 0) {
        r.cpuTerminal /= double(medidas);
        r.cpuServidor = r.cpuServidor < 0 ? -1 : r.cpuServidor / double(medidas);
        const double porConfirmacao = r.cpuTerminal + std::max(0.0, r.cpuServidor);
        r.porSegundoCpu = porConfirmacao > 0 ? 1000.0 * QThread::idealThreadCount() / porConfirmacao : 0;
    }
    r.p50 = percentil(ms, 0.5);
    r.p99 = percentil(ms, 0.99);

    const QString minhas = QStringLiteral("nome_terminal LIKE '%1%'").arg(marcaTerminal);
    r.linhas = planta.numero(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE ") + minhas);
    r.capotes = planta.numero(QStringLiteral("SELECT count(*) FROM zenta_pec.registro_capote c"
                                             " JOIN zenta_pec.pesagem_desossa p USING (id_pesagem_desossa) WHERE p.") + minhas);
    r.caixasConsumidas = planta.numero(
        QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE numero_caixa LIKE '%1%' AND cancelado = 1")
            .arg(marcaCaixa));
    const QList<QList<QByteArray>> repetidos = planta.linhas(QStringLiteral(
        "SELECT count(*), coalesce(sum(vezes - 1), 0) FROM ("
        "  SELECT count(*) AS vezes FROM zenta_pec.pesagem_desossa"
        "   WHERE id_ordem_producao IN (SELECT DISTINCT id_ordem_producao FROM zenta_pec.pesagem_desossa WHERE %1)"
        "   GROUP BY id_ordem_producao, numero HAVING count(*) > 1) r").arg(minhas));
    r.numerosRepetidos = repetidos.value(0).value(0).toLongLong();
    r.linhasRepetidas = repetidos.value(0).value(1).toLongLong();
    r.caixasDuasVezes = planta.numero(QStringLiteral(
        "SELECT count(*) FROM (SELECT 1 FROM zenta_pec.pesagem_desossa WHERE %1"
        " GROUP BY id_lote_entrada HAVING count(*) > 1) r").arg(minhas));
    planta.limpar();
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("pesagens"), QStringLiteral("Weighings of each round, shared by its terminals (default 3000)."),
                      QStringLiteral("n"), QStringLiteral("3000")});
    opcoes.addOption({QStringLiteral("terminal"), QStringLiteral("Run as the one terminal of that name."), QStringLiteral("nome")});
    opcoes.addOption({QStringLiteral("ordem"), QStringLiteral("The order the terminal weighs for."), QStringLiteral("id")});
    opcoes.addOption({QStringLiteral("caixas"), QStringLiteral("The list of boxes the terminal reads."), QStringLiteral("n")});
    opcoes.addPositionalArgument(QStringLiteral("grande"), QStringLiteral("Database of the large plant."));
    opcoes.addHelpOption();
    opcoes.process(app);
    if (opcoes.positionalArguments().size() != 1)
        opcoes.showHelp(2);
    const QString banco = opcoes.positionalArguments().first();
    const int pesagens = std::max(1, opcoes.value(QStringLiteral("pesagens")).toInt());
    if (opcoes.isSet(QStringLiteral("terminal")))
        return terminal(banco, opcoes.value(QStringLiteral("terminal")), opcoes.value(QStringLiteral("ordem")).toDouble(),
                        opcoes.value(QStringLiteral("caixas")), pesagens);

    int resultado = 0;
    try {
        Plantas planta(banco);
        planta.limpar();
        // Today's first beef order, as the weighing screen's measures use it;
        // for one order each, the newest orders of the plant.
        const double compartilhada = planta.numero(QStringLiteral(
            "SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
            " WHERE t.id_linha_producao = 1 AND t.prioridade = 1 AND o.sequencial_produto = 1"
            "   AND t.data_programacao = current_date"));
        QList<double> proprias;
        for (const auto& l : planta.linhas(QStringLiteral(
                 "SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
                 " ORDER BY t.data_programacao DESC, o.id_ordem_producao LIMIT %1").arg(terminaisMedidos[std::size(terminaisMedidos) - 1])))
            proprias << l.value(0).toDouble();
        if (compartilhada == 0 || proprias.size() < terminaisMedidos[std::size(terminaisMedidos) - 1])
            throw std::runtime_error("the plant has no order today on the default line, or too few orders");

        // Other work on the machine weighs on every figure: its load comes with them.
        QFile carga(QStringLiteral("/proc/loadavg"));
        // The load averages over 1, 5 and 15 minutes, the first three fields.
        const QByteArray cargaAntes = carga.open(QIODevice::ReadOnly)
                                          ? carga.readLine().split(' ').mid(0, 3).join(' ')
                                          : QByteArray("?");
        std::printf("\nMany terminals: processes with a session each confirming at once on the large plant "
                    "(%d weighings a round after %d each to warm up; machine load %s, %d cores)\n", pesagens,
                    aquecimento, cargaAntes.constData(), QThread::idealThreadCount());
        std::printf("%-22s %4s %12s %9s %9s %7s %18s %10s %22s %9s %8s  %s\n", "", "N", "weighings/s", "p50 ms", "p99 ms",
                    "trips", "CPU ms (idle /s)", "rows", "NUMERO given twice", "refused", "box x2", "result");
        for (const Tipo tipo : {Tipo::OrdemCompartilhada, Tipo::OrdemPropria, Tipo::CaixasCompartilhadas})
            for (const int n : terminaisMedidos) {
                if (tipo == Tipo::CaixasCompartilhadas && n < 2)
                    continue; // a box is raced for by two terminals
                const bool propria = tipo == Tipo::OrdemPropria;
                const Rodada r = rodar(planta, banco, propria ? proprias.mid(0, n) : QList<double>{compartilhada}, tipo, n,
                                       std::max(1, pesagens / n));
                QStringList falhas = r.erros;
                if (r.linhas != r.gravadas || r.capotes != r.gravadas || r.caixasConsumidas != r.gravadas)
                    falhas << QStringLiteral("%1 confirmations committed, but %2 rows, %3 capote registrations, %4 boxes consumed")
                                  .arg(r.gravadas).arg(r.linhas).arg(r.capotes).arg(r.caixasConsumidas);
                if (r.numerosRepetidos > 0)
                    falhas << QStringLiteral("%1 NUMEROs given twice").arg(r.numerosRepetidos);
                if (r.caixasDuasVezes > 0)
                    falhas << QStringLiteral("%1 boxes consumed twice").arg(r.caixasDuasVezes);
                if (tipo != Tipo::CaixasCompartilhadas && r.recusadas > 0)
                    falhas << QStringLiteral("%1 boxes of a terminal's own refused").arg(r.recusadas);
                const bool medeMeta = n == terminaisMedidos[std::size(terminaisMedidos) - 1];
                const bool metaAtingida = !medeMeta || r.porSegundo >= metaPorSegundo;
                if (!falhas.isEmpty())
                    resultado = 2;
                else if (!metaAtingida)
                    resultado = std::max(resultado, 1);
                const QString repetidos = QStringLiteral("%1 (%2 rows, %3%)")
                                              .arg(r.numerosRepetidos).arg(r.linhasRepetidas)
                                              .arg(r.gravadas ? 100.0 * double(r.linhasRepetidas) / double(r.gravadas) : 0, 0, 'f', 1);
                const QString cpu = r.cpuServidor < 0 ? QStringLiteral("%1 + ?").arg(r.cpuTerminal, 0, 'f', 2)
                                                      : QStringLiteral("%1 (%2)").arg(r.cpuTerminal + r.cpuServidor, 0, 'f', 2)
                                                            .arg(r.porSegundoCpu, 0, 'f', 0);
                const char* nome = tipo == Tipo::OrdemPropria ? "one order each"
                                   : tipo == Tipo::OrdemCompartilhada ? "one shared order"
                                                                      : "shared order and boxes";
                std::printf("%-22s %4d %12.0f %9.2f %9.2f %7d %18s %10lld %22s %9lld %8lld  %s\n", nome, n, r.porSegundo,
                            r.p50, r.p99, r.idasEVoltas, qPrintable(cpu), r.linhas, qPrintable(repetidos), r.recusadas,
                            r.caixasDuasVezes, !falhas.isEmpty() ? "FAIL" : !medeMeta ? "" : metaAtingida ? "PASS" : "FAIL");
                for (const QString& f : falhas)
                    std::printf("  %s\n", qPrintable(f));
            }
        std::printf("Target: >= %.0f weighings/s at N = %d; every confirmation a row with its capote registration and "
                    "its box consumed, no NUMERO given twice, no box consumed twice. CPU ms: terminal and server "
                    "process per confirmation; idle /s: what the machine's cores would confirm with nothing else "
                    "running. Refused: boxes another terminal had consumed first.\n\n",
                    metaPorSegundo, terminaisMedidos[std::size(terminaisMedidos) - 1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-terminais: %s\n", qPrintable(TextoExcecao(e)));
        resultado = 2;
    }
    return resultado;
}
