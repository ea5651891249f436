// The label reading from end to end on the demo plant: the reader simulator
// on a pseudo-terminal sends a box label, the box is accepted and the
// weighing opened, the scale's stable weight on another pseudo-terminal is
// recorded consuming that box, and the line's label reaches the printer's
// port. Then the same stable weight is never offered twice for one box.
#include "DispositivosDemo.h"
#include "PlantaDemoTela.h"
#include "labels/TF_PesagemQuarteioImpressora.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>


class TstLeituraPontaAPonta : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;

    qint64 idCaixa(const QString& numero) const
    {
        return contar(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                          .arg(numero));
    }
    qint64 pesagensDaCaixa(qint64 id) const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_lote_entrada = %1").arg(id));
    }
    QByteArray bytesPorta() const
    {
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(dispositivosDemo);
    }

    void leitorBalancaEtiqueta()
    {
        DispositivosSimulados dispositivos(*configuracao);
        QVERIFY2(dispositivos.pronto(), qPrintable(dispositivos.erro()));

        InteracaoTeste interacao;
        AberturaTela a;
        abrirProduto(a, QStringLiteral("1002"));
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
        QVERIFY(a.tela->leitor.leitorSerial.aberto());
        // The operator chooses "Leitor e Balança".
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        QCOMPARE(a.modo(), int(feLeitorBalanca));
        if (auto* automatica = a.w<QCheckBox>("CheckBox1"); automatica->isVisible() && automatica->isEnabled())
            automatica->setChecked(true);
        interacao.registros.clear();

        // The label of box 3 read: the box accepted, the weighing open.
        const qint64 caixa = idCaixa(QStringLiteral("00000003001"));
        dispositivos.leitor.digitar("00000003001");
        QTRY_COMPARE_WITH_TIMEOUT(qint64(a.tela->estado.id_lote_entrada), caixa, 10000);
        QVERIFY2(interacao.registros.isEmpty(), tudo(interacao));
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar);

        dispositivos.pesarAteGravar(a, 31.25, [&] { return pesagensDaCaixa(caixa) > 0; });
        QVERIFY2(pesagensDaCaixa(caixa) == 1, tudo(interacao));
        QCOMPARE(contar(QStringLiteral("SELECT cancelado::bigint FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1")
                            .arg(caixa)),
                 qint64(1));
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_lote_entrada = %1"
                                       " AND forma_entrada = 'A'").arg(caixa)),
                 qint64(1));
        QTRY_VERIFY(bytesPorta().endsWith("^XZ\r\n"));
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());

        // After a recorded weighing no code is remembered: the next box read
        // opens the weighing again. The load still lying on the scale is the
        // box just recorded, no new load: its stable weight, the weight just
        // recorded, is not recorded again for box 4.
        QVERIFY(a.tela->estado.vUltimoCodigoBarraConfirmado.isEmpty());
        const qint64 caixa4 = idCaixa(QStringLiteral("00000004001"));
        dispositivos.leitor.digitar("00000004001");
        QTRY_COMPARE_WITH_TIMEOUT(qint64(a.tela->estado.id_lote_entrada), caixa4, 10000);
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar);
        for (int i = 0; i < 5; ++i) {
            dispositivos.balanca.escrever(QuadroGenerico(31.25));
            QTest::qWait(100);
        }
        QCOMPARE(pesagensDaCaixa(caixa4), qint64(0));
        QVERIFY(!a.tela->estado.Nova_Pesagem);
        // A confirmation of box 4 that recorded nothing remembered its code:
        // reading it again on the same stable weight does not offer it again.
        a.tela->estado.vUltimoCodigoBarraConfirmado = QStringLiteral("00000004001");
        a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("00000004001"));
        QVERIFY2(!a.tela->estado.v_erro, tudo(interacao));
        QCOMPARE(qint64(a.tela->estado.id_lote_entrada), idCaixa(QStringLiteral("00000004001")));
        QVERIFY(!a.tela->estado.Nova_Pesagem);
    }
};

QTEST_MAIN(TstLeituraPontaAPonta)
#include "tst_leitura_ponta_a_ponta.moc"
