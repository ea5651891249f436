// Two weighing terminals on one order and the same boxes, each the real
// screen in a process of its own with its own database session, driven
// step by step: both read the same box and confirm it at the same moment;
// both confirm their own boxes at the same moment; one reverses while the
// other weighs; one reads a hook rack while the other reads one of its
// boxes. A box is consumed at most once, a number is never given twice,
// and the plant's audit finds nothing. Where two steps must meet inside
// the database, the test holds the boxes' rows locked until both
// terminals wait there, then lets them go together.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "DispositivosDemo.h"
#include "PlantaDemoTela.h"
#include "TerminalSonda.h"

#include <QProcess>
#include <QtTest>
#include <libpq-fe.h>

namespace {

constexpr int esperaMs = TerminalSonda::esperaMs;

// One terminal: sonda_terminal_pesagem on the test's database.
class Terminal : public TerminalSonda {
public:
    explicit Terminal(const BancoTeste& banco) : TerminalSonda(banco.conninfo()) {}
};

} // namespace

class TstDoisTerminais : public QObject, PlantaDemoTela {
    Q_OBJECT

    PGconn* trava = nullptr; // the test's session holding boxes locked
    qint64 base = 0;         // the highest weighing key of the demo plant

    static qint64 pesagensDaCaixa(const QString& numero)
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                     " USING (id_lote_entrada) WHERE l.numero_caixa = '%1'").arg(numero));
    }
    static qint64 numerosRepetidos()
    {
        return contar("SELECT count(*) FROM (SELECT 1 FROM zenta_pec.pesagem_desossa GROUP BY id_ordem_producao, numero"
                      " HAVING count(*) > 1) r");
    }
    void abrirDois(Terminal& a, Terminal& b, const QString& produtoA, int modoA, const QString& produtoB, int modoB)
    {
        QVERIFY(a.pronto() && b.pronto());
        QCOMPARE(a.passo(QStringLiteral("abrir %1 %2").arg(produtoA).arg(modoA)).value(0), QStringLiteral("ok"));
        QCOMPARE(b.passo(QStringLiteral("abrir %1 %2").arg(produtoB).arg(modoB)).value(0), QStringLiteral("ok"));
    }
    // The boxes' rows locked by the test's own session.
    void travar(const QStringList& caixas)
    {
        trava = banco->novaSessao();
        PQclear(PQexec(trava, "BEGIN"));
        PGresult* r = PQexec(trava, QStringLiteral("SELECT 1 FROM zenta_pcp.lote_entrada WHERE numero_caixa IN ('%1') FOR UPDATE")
                                        .arg(caixas.join(QStringLiteral("','")))
                                        .toUtf8()
                                        .constData());
        QCOMPARE(PQntuples(r), int(caixas.size()));
        PQclear(r);
    }
    // Waits until `sessoes` sessions of the terminals wait on a lock (or
    // the terminals answered without waiting), then lets them all go.
    void soltarQuandoEsperarem(int sessoes, const QList<Terminal*>& terminais)
    {
        const QString esperando = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = '%1'"
                                                 " AND wait_event_type = 'Lock' AND pid <> %2")
                                      .arg(banco->nome())
                                      .arg(PQbackendPID(trava));
        QDeadlineTimer prazo(esperaMs);
        auto responderam = [&] {
            for (Terminal* t : terminais)
                if (!t->respondeu())
                    return false;
            return true;
        };
        while (contar(esperando) < sessoes && !responderam() && !prazo.hasExpired())
            QTest::qWait(20);
        PQclear(PQexec(trava, "COMMIT"));
        PQfinish(trava);
        trava = nullptr;
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        base = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(dispositivosDemo);
    }
    // Each case ends with the plant whole.
    void cleanup()
    {
        if (trava) {
            PQfinish(trava);
            trava = nullptr;
        }
        const qint64 repetidos = numerosRepetidos();
        auditoria::verificar(*banco);
        // The next case starts from the demo plant again.
        admin(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa_log;"
                             "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                             "UPDATE zenta_pcp.lote_entrada l SET cancelado = 0, data_cancelamento = NULL,"
                             "       usuario_cancelamento = NULL"
                             " WHERE l.cancelado = 1 AND coalesce(l.estorno, 0) = 0 AND NOT EXISTS"
                             "       (SELECT 1 FROM zenta_pec.pesagem_desossa d WHERE d.id_lote_entrada = l.id_lote_entrada);")
                  .arg(base));
        QCOMPARE(repetidos, qint64(0));
    }

    // Both terminals read box 1 of the rump order, then confirm it at the
    // same moment: one records it, the other is refused and records nothing.
    void mesmaCaixaConfirmadaPelosDois()
    {
        Terminal a(*banco), b(*banco);
        abrirDois(a, b, "1002", feLeitorBalanca, "1002", feLeitorBalanca);
        const QString caixa = QStringLiteral("00000001001");
        const QStringList lidaA = a.passo("ler " + caixa), lidaB = b.passo("ler " + caixa);
        QVERIFY2(lidaA.value(1) == u"0" && lidaB.value(1) == u"0", qPrintable(lidaA.join('|') + " / " + lidaB.join('|')));
        travar({caixa});
        a.enviar("confirmar 30.5");
        b.enviar("confirmar 30.5");
        soltarQuandoEsperarem(2, {&a, &b});
        const QStringList ra = a.resposta(), rb = b.resposta();
        QCOMPARE(pesagensDaCaixa(caixa), qint64(1));
        // The one refused said so.
        QVERIFY2(!ra.value(3).isEmpty() || !rb.value(3).isEmpty(), qPrintable(ra.join('|') + " / " + rb.join('|')));
    }

    // Each terminal confirms a box of its own on the same order at the same
    // moment: both are recorded, under two numbers.
    void confirmacoesAoMesmoTempo()
    {
        Terminal a(*banco), b(*banco);
        abrirDois(a, b, "1002", feLeitorBalanca, "1002", feLeitorBalanca);
        const qint64 antes = contar("SELECT count(*) FROM zenta_pec.pesagem_desossa");
        QCOMPARE(a.passo("ler 00000002001").value(1), QStringLiteral("0"));
        QCOMPARE(b.passo("ler 00000003001").value(1), QStringLiteral("0"));
        travar({"00000002001", "00000003001"});
        a.enviar("confirmar 31.25");
        b.enviar("confirmar 32.5");
        soltarQuandoEsperarem(2, {&a, &b});
        const QStringList ra = a.resposta(), rb = b.resposta();
        QVERIFY2(pesagensDaCaixa("00000002001") == 1 && pesagensDaCaixa("00000003001") == 1,
                 qPrintable(ra.join('|') + " / " + rb.join('|')));
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa"), antes + 2);
    }

    // One terminal reverses its last weighing (F10) while the other weighs
    // a box of the same order: the reversal undoes exactly that weighing
    // and its box is back in stock; the other weighing stands.
    void estornoEnquantoOutroPesa()
    {
        Terminal a(*banco), b(*banco);
        abrirDois(a, b, "1002", feLeitorBalanca, "1002", feLeitorBalanca);
        QCOMPARE(a.passo("ler 00000004001").value(1), QStringLiteral("0"));
        a.passo("confirmar 30");
        QCOMPARE(pesagensDaCaixa("00000004001"), qint64(1));
        QCOMPARE(b.passo("ler 00000005001").value(1), QStringLiteral("0"));
        travar({"00000004001", "00000005001"});
        a.enviar("estornar");
        b.enviar("confirmar 33");
        soltarQuandoEsperarem(2, {&a, &b});
        const QStringList ra = a.resposta(), rb = b.resposta();
        const QByteArray relato = (ra.join('|') + " / " + rb.join('|')).toUtf8();
        QVERIFY2(pesagensDaCaixa("00000004001") == 0, relato.constData());
        QCOMPARE(contar("SELECT cancelado::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000004001'"), qint64(0));
        QVERIFY2(pesagensDaCaixa("00000005001") == 1, relato.constData());
    }

    // One terminal reads hook rack 501 in "Leitor" on the chuck order while
    // the other reads its second box and confirms it: the rack is recorded
    // whole, each of its boxes once.
    void gancheiraEnquantoOutroLeCaixa()
    {
        Terminal a(*banco), b(*banco);
        abrirDois(a, b, "1008", feLeitor, "1002", feLeitorBalanca);
        travar({"00000503001"});
        a.enviar("ler G000000000000501");
        const QStringList lidaB = b.passo("ler 00000502001");
        const QStringList confirmadaB = b.passo("confirmar 30");
        soltarQuandoEsperarem(1, {&a});
        const QStringList ra = a.resposta();
        QString relato = ra.join('|') + " / " + lidaB.join('|') + " / " + confirmadaB.join('|') + " / ordens: "
                         + QString::number(contar("SELECT string_agg(DISTINCT p.codigo_produto, ',') FROM zenta_pec.pesagem_desossa d"
                                                  " JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao)"
                                                  " JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
                                                  " WHERE d.id_pesagem_desossa > " + QString::number(base)));
        for (const char* caixa : {"00000501001", "00000502001", "00000503001"})
            relato += QStringLiteral(" / %1: %2").arg(caixa).arg(pesagensDaCaixa(caixa));
        for (const char* caixa : {"00000501001", "00000502001", "00000503001"})
            QVERIFY2(pesagensDaCaixa(caixa) == 1, qPrintable(relato));
    }
};

QTEST_MAIN(TstDoisTerminais)
#include "tst_dois_terminais.moc"
