// The production stop control beside a real weighing screen on the demo
// plant: what the line does on the screen (a code from the serial reader, a
// weight settling on the serial scale and recorded, a key) starts the idle
// count again, so a line that keeps producing is never stopped; and the
// count stops only for what the line does, never for the scale's own
// messages.
#include "DispositivosDemo.h"
#include "PlantaDemoTela.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/TF_ControleParadaProducao.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QtTest>

namespace {

// Long enough to have counted before the next activity, on any machine.
constexpr qint64 kOcioMinimoMs = 300;

// Runs the event loop as the application does: it waits, so it becomes idle
// (QTest::qWait never waits for events, so the count would never start).
void esperar(int ms)
{
    QEventLoop laco;
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    laco.exec();
}

} // namespace

class TstParadaTela : public QObject, PlantaDemoTela {
    Q_OBJECT
    QElapsedTimer relogio;

    qint64 pesagensDaCaixa(const QString& numero) const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa p"
                                     "  JOIN zenta_pcp.lote_entrada l USING (id_lote_entrada)"
                                     " WHERE l.numero_caixa = '%1'").arg(numero));
    }
    // When the stop control's idle count began, on the test's clock (now
    // while it waits for the next idle moment).
    qint64 inicioContagem(const TF_ControleParadaProducao& parada) const
    {
        if (!parada.TimerOcioso.isActive())
            return relogio.elapsed();
        return relogio.elapsed() - (parada.TimerOcioso.interval() - parada.TimerOcioso.remainingTime());
    }
    // Waits until the station has been idle for a while, the count running.
    bool ocioso(const TF_ControleParadaProducao& parada)
    {
        const auto contando = [&] {
            return parada.TimerOcioso.isActive() && inicioContagem(parada) < relogio.elapsed() - kOcioMinimoMs;
        };
        for (int i = 0; i < 200 && !contando(); ++i)
            esperar(50);
        return contando();
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        relogio.start();
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(dispositivosDemo);
        admin("UPDATE zenta_pcp.parametros SET utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = 10"
              " WHERE codigo_empresa = 1");
    }

    void atividadeDaTelaReiniciaAContagem()
    {
        DispositivosSimulados dispositivos(*configuracao);
        QVERIFY2(dispositivos.pronto(), qPrintable(dispositivos.erro()));

        InteracaoTeste interacao;
        AberturaTela a;
        TF_ControleParadaProducao* parada = a.lista.F_ControleParadaProducao;
        QVERIFY(parada);
        QCOMPARE(parada->TimerOcioso.interval(), 10 * 60000);
        abrirProduto(a, QStringLiteral("1002"));
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(configuracao->pasta.filePath("impressora"));
        QVERIFY(a.w("pnlParar")->isVisibleTo(a.tela.get()));
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        if (auto* automatica = a.w<QCheckBox>("CheckBox1"); automatica->isVisible() && automatica->isEnabled())
            automatica->setChecked(true);
        interacao.registros.clear();

        // The scale's own messages (an empty scale, again and again) are not
        // the line working.
        QVERIFY(ocioso(*parada));
        qint64 marca = relogio.elapsed();
        for (int i = 0; i < 5; ++i) {
            dispositivos.balanca.escrever(QuadroGenerico(0));
            esperar(50);
        }
        QVERIFY(inicioContagem(*parada) < marca);

        // A box label from the serial reader.
        QVERIFY(ocioso(*parada));
        marca = relogio.elapsed();
        dispositivos.leitor.digitar("00000003001");
        QTRY_VERIFY_WITH_TIMEOUT(a.tela->estado.id_lote_entrada > 0, 10000);
        QVERIFY2(interacao.registros.isEmpty(), tudo(interacao));
        QTRY_VERIFY2(inicioContagem(*parada) >= marca, "o código lido não contou como atividade");

        // Its box weighed on the scale and recorded.
        QVERIFY(ocioso(*parada));
        marca = relogio.elapsed();
        dispositivos.pesarAteGravar(a, 31.25, [&] { return pesagensDaCaixa("00000003001") > 0; });
        QCOMPARE(pesagensDaCaixa("00000003001"), qint64(1));
        QTRY_VERIFY2(inicioContagem(*parada) >= marca, "a pesagem não contou como atividade");

        // A key on the screen.
        QVERIFY(ocioso(*parada));
        marca = relogio.elapsed();
        QTest::keyClick(a.tela.get(), Qt::Key_Shift);
        QTRY_VERIFY(inicioContagem(*parada) >= marca);

        // The line kept producing: no stop was recorded, no stop window shown.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.controle_parada_producao WHERE estacao_trabalho = 'DESOSSA01'"
                        " AND data_hora_final IS NULL"), qint64(0));
        QVERIFY(!interacao.janelasModais().contains("F_ControleParadaProducao"));
    }
};

QTEST_MAIN(TstParadaTela)
#include "tst_parada_tela.moc"
