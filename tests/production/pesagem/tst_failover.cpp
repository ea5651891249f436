// The plant's database fails over under a working terminal. The real screen
// in a process of its own (sonda_terminal_pesagem) weighs boxes, reads a hook
// rack and reverses on a primary with its synchronous standby; the primary
// dies as in a crash (pg_ctl stop -m immediate) once at a random moment of a
// step and once while the COMMIT of a random unit is on its way (the terminal
// itself kills it the moment the COMMIT was sent, after a random pause, so the
// standby has it or not), and the standby is promoted, as a plant's failover
// manager does. The terminal goes on on the new primary. At the end the new
// primary holds exactly what the screen announced: every weighing shown as
// recorded ("Peso Confirmado!") is there, none shown as failed is, no box is
// consumed twice, no number given twice (the plant's audit finds nothing) and
// no label names a weighing that is not there. When no server answers at all
// after the COMMIT went, the screen says the outcome is not known, and the
// operator's next attempt records the load once. DESOSSA_FAILOVER_SEMENTE
// replays one run's random moments.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "DispositivosDemo.h"
#include "ParReplicado.h"
#include "PlantaDemoTela.h"
#include "TerminalSonda.h"
#include "production/pesagem/UnidadePesagem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <libpq-fe.h>
#include <memory>

namespace {

// The first value of a statement on its own session; empty when the server
// does not answer.
QByteArray valor(const QString& conninfo, const QString& sql)
{
    PGconn* c = PQconnectdb((conninfo + QStringLiteral(" connect_timeout=2")).toUtf8().constData());
    QByteArray v;
    if (PQstatus(c) == CONNECTION_OK) {
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
            v = PQgetvalue(r, 0, 0);
        PQclear(r);
    }
    PQfinish(c);
    return v;
}

enum class Momento { AoAcaso, DuranteCommit };

} // namespace

class TstFailover : public QObject {
    Q_OBJECT

    std::unique_ptr<ParReplicado> par;
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;
    QRandomGenerator aleatorio;

    // What the screen announced, box by box: the weighings it showed as
    // recorded less the reversals it carried out, and the order's weighings
    // newest last (what F10 reverses).
    QMap<QString, int> anunciadas;
    QMap<QString, QStringList> pilha;
    QStringList estornados; // label codes of the weighings reversed
    QStringList filaCaixas;
    QMap<QString, int> tentativas;
    QString ordemAberta;
    QStringList relato;

    QString impressora() const { return pasta.filePath(QStringLiteral("impressora")); }
    QString conninfo() const { return par->conninfo(banco->nome()); }

    // A statement of the test on whichever server is primary, waiting for one.
    QByteArray consultar(const QString& sql)
    {
        QDeadlineTimer prazo(TerminalSonda::esperaMs);
        for (;;) {
            const QByteArray v = valor(banco->conninfoAdmin(), sql);
            if (!v.isNull() || prazo.hasExpired())
                return v;
            QThread::msleep(100);
        }
    }
    QString codigoDaUltima(const QString& produto)
    {
        return QString::fromLatin1(consultar(
            QStringLiteral("SELECT coalesce((SELECT to_char(d.id_ordem_producao, 'FM000000') || to_char(d.numero, 'FM000000')"
                           " FROM zenta_pec.pesagem_desossa d JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao)"
                           " JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                           " WHERE p.codigo_produto = '%1' AND o.data >= current_date"
                           " ORDER BY d.numero DESC LIMIT 1), '')").arg(produto)));
    }
    static bool anunciou(const QStringList& r) { return r.value(4) == u"1"; }
    static bool falhou(const QStringList& r) { return r.value(0) != u"ok" || r.value(1) == u"1" || r.value(5).toInt() > 0; }

    bool abrir(TerminalSonda& t, const QString& produto, int modo)
    {
        for (int i = 0; i < 5; ++i) {
            const QStringList r = t.passo(QStringLiteral("abrir %1 %2").arg(produto).arg(modo));
            relato << "abrir " + produto + ": " + r.join('|');
            if (r.value(0) == u"ok") {
                ordemAberta = produto;
                return true;
            }
            QThread::msleep(500);
        }
        return false;
    }

    // The steps of one box on the rump order: the reader's code, then its weight.
    void enviarCaixa(TerminalSonda& t, const QString& caixa) { t.enviar("ler " + caixa); }
    void resultadoCaixa(TerminalSonda& t, const QString& caixa, const QStringList& lida)
    {
        relato << "ler " + caixa + ": " + lida.join('|');
        if (lida.value(1) == u"1" || falhou(lida))
            return devolver(caixa);
        const QStringList r = t.passo(QStringLiteral("confirmar %1").arg(30 + aleatorio.bounded(300) / 100.0));
        resultadoConfirmacao(caixa, r);
    }
    void resultadoConfirmacao(const QString& caixa, const QStringList& r)
    {
        relato << "confirmar " + caixa + ": " + r.join('|');
        if (anunciou(r)) {
            ++gravacoes;
            ++anunciadas[caixa];
            pilha[ordemAberta] << caixa;
        } else {
            devolver(caixa);
        }
    }
    // A box the screen did not record is weighed again later, as the operator does.
    void devolver(const QString& caixa)
    {
        if (++tentativas[caixa] < 30)
            filaCaixas << caixa;
    }
    void pesarCaixa(TerminalSonda& t)
    {
        if (filaCaixas.isEmpty())
            return;
        const QString caixa = filaCaixas.takeFirst();
        enviarCaixa(t, caixa);
        resultadoCaixa(t, caixa, t.resposta());
    }
    // F10 on the order's last weighing; what it reverses is known beforehand.
    void estornar(TerminalSonda& t)
    {
        if (pilha[ordemAberta].isEmpty())
            return;
        const QString codigo = codigoDaUltima(ordemAberta);
        const QStringList r = t.passo(QStringLiteral("estornar"));
        relato << "estornar " + codigo + ": " + r.join('|');
        if (!falhou(r)) {
            const QString caixa = pilha[ordemAberta].takeLast();
            --anunciadas[caixa];
            estornados << codigo;
            filaCaixas << caixa;
        }
    }
    // Hook rack 501 read whole on the chuck order, "Leitor": its boxes all
    // recorded in one unit, or none.
    void lerGancheira(TerminalSonda& t)
    {
        if (!abrir(t, QStringLiteral("1008"), feLeitor))
            return;
        const QStringList r = t.passo(QStringLiteral("ler G000000000000501"));
        relato << "ler gancheira: " + r.join('|');
        if (!falhou(r))
            for (const char* caixa : {"00000501001", "00000502001", "00000503001"})
                ++anunciadas[QString::fromLatin1(caixa)];
        abrir(t, QStringLiteral("1002"), feLeitorBalanca);
    }
    int contarRegistradas(const QStringList& caixas)
    {
        return consultar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa d JOIN zenta_pcp.lote_entrada l"
                                        " USING (id_lote_entrada) WHERE l.numero_caixa IN ('%1')")
                             .arg(caixas.join(QStringLiteral("','"))))
            .toInt();
    }

    // A random step of the terminal's work.
    void trabalhar(TerminalSonda& t, int passos)
    {
        for (int i = 0; i < passos; ++i) {
            if (aleatorio.bounded(3) == 0)
                estornar(t);
            else
                pesarCaixa(t);
        }
    }

    // Every box weighed: the last weighing undone gives one back.
    void caixaDisponivel(TerminalSonda& t)
    {
        for (int i = 0; i < 3 && filaCaixas.isEmpty() && !pilha[ordemAberta].isEmpty(); ++i)
            estornar(t);
    }

    // The primary dies while a box is weighed: at a random moment of the
    // step, or while its COMMIT waits for the standby.
    void falharDurante(TerminalSonda& t, Momento momento)
    {
        caixaDisponivel(t);
        while (!filaCaixas.isEmpty()) {
            const QString caixa = filaCaixas.takeFirst();
            const QStringList lida = t.passo("ler " + caixa);
            if (momento == Momento::DuranteCommit)
                armarCommit(t);
            relato << "ler " + caixa + ": " + lida.join('|');
            if (lida.value(1) == u"1" || falhou(lida)) {
                devolver(caixa);
                continue;
            }
            QElapsedTimer relogio;
            relogio.start();
            t.enviar(QStringLiteral("confirmar %1").arg(30 + aleatorio.bounded(300) / 100.0));
            if (momento == Momento::AoAcaso) {
                QThread::msleep(aleatorio.bounded(duracaoPasso * 3 / 2 + 1));
                relato << QStringLiteral("primary killed %1 ms after confirmar %2").arg(relogio.elapsed()).arg(caixa);
            } else {
                // The unit's COMMIT on its way: the terminal kills the primary
                // once it sent it; the test waits for its death or the answer
                // (a weighing refused before its COMMIT kills nothing).
                const qint64 pid = par->pidPrimario();
                while (!t.respondeu(20) && ParReplicado::vivo(pid)) {
                }
                if (ParReplicado::vivo(pid)) {
                    const QStringList r = t.resposta();
                    QVERIFY2(r.value(6) != u"1", qPrintable("the primary outlived its kill\n" + relato.join('\n')));
                    resultadoConfirmacao(caixa, r);
                    caixaDisponivel(t);
                    continue;
                }
                relato << QStringLiteral("primary killed during COMMIT of confirmar %1").arg(caixa);
            }
            ++falhasInjetadas;
            par->matarPrimario();
            guardarPorta();
            par->promover();
            const QStringList r = t.resposta();
            if (momento == Momento::DuranteCommit) {
                QVERIFY2(r.value(6) == u"1", qPrintable("the primary died but not during COMMIT\n" + relato.join('\n')));
                ++durantesCommit;
                relato << (anunciou(r) ? QStringLiteral("COMMIT on the standby: announced recorded")
                                       : QStringLiteral("COMMIT not on the standby: announced failed"));
            }
            resultadoConfirmacao(caixa, r);
            return;
        }
    }
    // While the dead primary's port is free, it is held here: no other
    // cluster on this machine takes it before the pair is whole again (its
    // servers are the ports the terminal's connection string names).
    std::unique_ptr<QTcpServer> portaGuardada;
    void guardarPorta()
    {
        portaGuardada = std::make_unique<QTcpServer>();
        portaGuardada->listen(QHostAddress(QStringLiteral("127.0.0.1")), quint16(par->portaPrimario()));
    }
    // The next unit's COMMIT kills the primary once sent, at once (the
    // server is most likely still writing it) or after a random pause.
    void armarCommit(TerminalSonda& t)
    {
        const QString pausa = aleatorio.bounded(2) == 0 ? QStringLiteral("pausa ") : QString();
        const QStringList r = t.passo(QStringLiteral("armar ") + pausa + QStringLiteral("matar:") + par->arquivoPidPrimario());
        QVERIFY(r.value(0) == u"ok");
    }
    int durantesCommit = 0;
    int duracaoPasso = 200;
    int falhasInjetadas = 0;
    int gravacoes = 0; // weighings the screen announced as recorded

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        const QByteArray semente = qgetenv("DESOSSA_FAILOVER_SEMENTE");
        const quint32 s = semente.isEmpty() ? QRandomGenerator::system()->generate() : semente.toUInt();
        aleatorio.seed(s);
        qInfo("DESOSSA_FAILOVER_SEMENTE=%u", s);
        par = std::make_unique<ParReplicado>();
        banco = std::make_unique<BancoTeste>(QString(), BancoTeste::Durabilidade::Duravel);
        banco->admin(plantaDemo);
        banco->admin(dispositivosDemo);
        // The demo's boxes in stock that the rump order takes; a reversal
        // puts its box back in stock, and in the queue.
        for (int n : {1, 2, 3, 4, 5, 6, 9})
            filaCaixas << QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')) + QStringLiteral("001");
    }
    // The steps and what the screen answered, whole, when the case failed.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            for (const QString& linha : std::as_const(relato))
                qInfo().noquote() << linha;
    }
    void cleanupTestCase()
    {
        banco.reset();
        par.reset();
    }

    void pesagensSobreviveAoFailover()
    {
        QFile::remove(impressora());
        TerminalSonda t(conninfo(), impressora());
        QVERIFY(t.pronto());
        QVERIFY(abrir(t, QStringLiteral("1002"), feLeitorBalanca));
        QElapsedTimer relogio;
        relogio.start();
        pesarCaixa(t);
        duracaoPasso = int(relogio.elapsed());
        trabalhar(t, 2);
        lerGancheira(t);

        int falhas = 0;
        for (Momento m : {Momento::AoAcaso, Momento::DuranteCommit}) {
            if (m == Momento::DuranteCommit)
                trabalhar(t, aleatorio.bounded(3));
            falharDurante(t, m);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(falhasInjetadas == ++falhas, qPrintable("no box left to weigh when the primary was to die\n" + relato.join('\n')));
            // The terminal goes on on the new primary, once its panel says
            // the database is back (the operator weighs again meanwhile).
            const int antes = gravacoes;
            for (int tentativa = 0; tentativa < 20 && gravacoes == antes; ++tentativa) {
                if (tentativa > 0)
                    QThread::msleep(500);
                caixaDisponivel(t);
                pesarCaixa(t);
            }
            QVERIFY2(gravacoes > antes, qPrintable("no weighing recorded after the failover\n" + relato.join('\n')));
            trabalhar(t, 3);
            portaGuardada.reset();
            par->refazerStandby();
        }
        t.sair();
        QVERIFY2(durantesCommit >= 1, qPrintable("the primary never died during a COMMIT\n" + relato.join('\n')));

        const QByteArray r = relato.join('\n').toUtf8();
        const QStringList violacoes = auditoria::violacoes(*banco);
        QVERIFY2(violacoes.isEmpty(), qPrintable(violacoes.join('\n') + "\n" + r));
        QStringList diferencas;
        for (auto i = anunciadas.cbegin(); i != anunciadas.cend(); ++i) {
            const int n = contarRegistradas({i.key()});
            if (n != i.value())
                diferencas << QStringLiteral("%1: announced %2, recorded %3").arg(i.key()).arg(i.value()).arg(n);
        }
        QVERIFY2(diferencas.isEmpty(), qPrintable(diferencas.join('\n') + "\n" + r));

        // Every line label printed names a weighing that is there (or one
        // reversed after its label was printed).
        QFile f(impressora());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QStringList orfas;
        for (qsizetype inicio = bytes.indexOf("^XA"); inicio >= 0; inicio = bytes.indexOf("^XA", inicio + 3)) {
            const qsizetype fim = bytes.indexOf("^XZ", inicio);
            for (const QString& codigo : CodigosDeBarrasZpl(QString::fromUtf8(bytes.mid(inicio, fim - inicio)))) {
                if (codigo.size() != 12 || estornados.contains(codigo))
                    continue;
                const QString existe = QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa"
                                                      " WHERE to_char(id_ordem_producao, 'FM000000') || to_char(numero, 'FM000000') = '%1'")
                                           .arg(codigo);
                if (consultar(existe) != "1")
                    orfas << codigo;
            }
        }
        QVERIFY2(orfas.isEmpty(), qPrintable("labels of no weighing: " + orfas.join(' ') + "\n" + r));
        qInfo().noquote() << r;
    }

    // Both servers die around the COMMIT: the standby just before it is
    // sent, the primary once the commit is in its own WAL and waits for the
    // standby. Nobody can tell the terminal what became of the weighing. The
    // screen says so, not a success nor a plain failure, and prints nothing
    // more; while it looks, the "database away" panel is painted. Once the
    // pair is back, the operator's next attempt at the same load (a weighing
    // with no box, which nothing else stops) finds the first one recorded:
    // the load is recorded once, its label names it.
    void desfechoDesconhecidoNaoDobraPesagem()
    {
        relato.clear();
        par->refazerStandby();
        QFile::remove(impressora());
        TerminalSonda t(conninfo(), impressora());
        QVERIFY(t.pronto());
        QVERIFY(abrir(t, QStringLiteral("1002"), feBalanca));
        const auto pesagens = [this] {
            return consultar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa d JOIN zenta_pcp.ordem_producao o"
                                            " USING (id_ordem_producao) JOIN zenta_ven.produto p ON p.sequencial_produto ="
                                            " o.sequencial_produto WHERE p.codigo_produto = '1002' AND o.data >= current_date"))
                .toInt();
        };
        const int antes = pesagens();
        const QStringList armado = t.passo(QStringLiteral("armar antes:matar:%1 syncrep:%2 matar:%3")
                                               .arg(par->arquivoPidStandby(), par->uriPrimario(banco->nome()),
                                                    par->arquivoPidPrimario()));
        QCOMPARE(armado.value(0), QStringLiteral("ok"));
        const qint64 pid = par->pidPrimario();
        t.enviar(QStringLiteral("confirmar 31.25"));
        while (!t.respondeu(20) && ParReplicado::vivo(pid)) {
        }
        guardarPorta();
        const QStringList primeira = t.resposta();
        relato << "confirmar, no server: " + primeira.join('|');
        QVERIFY2(primeira.value(6) == u"1", qPrintable(relato.join('\n')));
        QVERIFY2(!anunciou(primeira), qPrintable(relato.join('\n')));
        QVERIFY2(primeira.value(3).contains(QStringLiteral("não foi possível saber se ela foi gravada")), qPrintable(relato.join('\n')));
        QVERIFY2(primeira.value(3).count(QStringLiteral("não foi possível saber")) == 1, qPrintable(relato.join('\n')));
        QVERIFY2(primeira.value(7) == u"1", qPrintable("the panel was not painted while the outcome was looked up\n" + relato.join('\n')));
        QFile f(impressora());
        const QByteArray impressoAntes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        f.close();

        portaGuardada.reset();
        par->refazerStandby();
        const QStringList segunda = t.passo(QStringLiteral("confirmar 31.25"));
        relato << "confirmar again: " + segunda.join('|');
        QVERIFY2(!anunciou(segunda), qPrintable(relato.join('\n')));
        QVERIFY2(segunda.value(3).contains(QStringLiteral("está gravada")), qPrintable(relato.join('\n')));
        QCOMPARE(pesagens() - antes, 1);
        t.sair();

        // The label printed before the COMMIT names the weighing that stands; nothing more was printed.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray impresso = f.readAll();
        QCOMPARE(impresso, impressoAntes);
        const QStringList codigos = CodigosDeBarrasZpl(QString::fromUtf8(impresso));
        QVERIFY2(!codigos.isEmpty(), qPrintable(relato.join('\n')));
        for (const QString& codigo : codigos)
            if (codigo.size() == 12)
                QCOMPARE(consultar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE"
                                                  " to_char(id_ordem_producao, 'FM000000') || to_char(numero, 'FM000000') = '%1'")
                                       .arg(codigo)),
                         QByteArray("1"));
    }
};

QTEST_GUILESS_MAIN(TstFailover)
#include "tst_failover.moc"
