// The scales and the reader of the weighing screen, on the demo plant with
// the scale on a pseudo-terminal or the network simulator: which connection
// each scale gets, the readings offered once per load (generic and fixed
// layouts), the check against the last recorded weight after a label read,
// a scale that goes away and comes back, and codes reaching the label reading
// from the serial reader, the keyboard reader and Ctrl+Shift+E.
#include "Auditoria.h"
#include "Filho.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/TNumEdit.h"
#include "devices/PortaSerial.h"
#include "production/GradeOrdens.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "tests/devices/AmbienteDispositivos.h"
#include "tools/comum/QuadroBalanca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The demo terminal as every test starts: stock control version 1 (weights
// offered without a label message), the serial scale on COM1 as the default,
// the network scale beside it, and a keyboard reader.
const char* terminalDemo =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1, utiliza_rendimento = 1;"
    "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = 'B';"
    "UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 1, pesagem_desossa_manual = 1,"
    "       permitir_pesagem_desossa_aut = 1, pesagem_desossa_leitor = 1 WHERE username = 'operador';"
    "UPDATE zenta_pcp.parametro_balanca SET balanca = 'GENÉRICA', porta = 'COM1', porta_leitor = 'COM2',"
    "       tipo_leitor = 'L' WHERE id_parametro_balanca = 1;"
    "DELETE FROM zenta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item > 2;"
    "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 1, protocolo_captura_peso = 0,"
    "       porta = CASE id_parametro_balanca_item WHEN 1 THEN 'COM1' END,"
    "       ip = CASE id_parametro_balanca_item WHEN 2 THEN '127.0.0.1' END, ip_porta = 40123,"
    "       padrao = CASE id_parametro_balanca_item WHEN 1 THEN 1 ELSE 0 END"
    " WHERE id_parametro_balanca = 1;";

// The scale's messages: the demo terminal's generic layout, and "LIDER".
using quadroBalanca::Quadro;
using quadroBalanca::QuadroGenerico;

// The weighing list on the demo plant and the screen of one of its orders.
class Tela {
public:
    explicit Tela(const std::function<bool(ListaPesagemDesossa&)>& ordem)
    {
        lista.show();
        auto& l = lista.lista();
        for (int i = 0; i < l.Q_PesagemDesossa.recordCount(); ++i) {
            l.Q_PesagemDesossa.moveTo(i);
            if (ordem(l)) {
                lista.grade()->selecionarLinha(i);
                break;
            }
        }
        tela = std::make_unique<TF_PesagemDesossaDetalhe>(&lista);
        tela->show();
        if (!QTest::qWaitForWindowExposed(tela.get()))
            qWarning("a tela não apareceu");
    }
    static bool picanha(ListaPesagemDesossa& l) { return l.ordem("CODIGO_PRODUTO").asString() == u"1001"; }
    static bool comDataAbate(ListaPesagemDesossa& l) { return !l.ordem("DATA_ABATE").isNull(); }

    template <class T = QWidget>
    T* w(const char* nome) const
    {
        return filho<T>(*tela, nome);
    }
    QString bruto() const { return w<QLabel>("Label8")->text(); }
    // Writes a scale message to the device and waits until the screen has read it.
    void ler(PtySimulado& dispositivo, const QByteArray& texto)
    {
        QSignalSpy lidas(&tela->balancas.ComDataPacketBalanca, &PacoteDados::pacote);
        dispositivo.escrever(texto);
        QTRY_COMPARE(lidas.count(), 1);
    }
    bool desconectada() const { return w("lblBalancaDesconectada")->isVisibleTo(tela.get()); }
    // F1 opens the weighing: the scale is read.
    void abrirPesagem()
    {
        QCOMPARE(tela->cxRadioGroup1->checkedId(), int(feBalanca));
        w<QAbstractButton>("SpeedButton10")->click();
        QVERIFY(tela->estado.Pesando);
    }
    // Counts the presses of B_Confirma; each stands for a confirmation, which
    // ends the load as the confirmation does.
    void contarConfirmacoes()
    {
        QObject::connect(w<QPushButton>("B_Confirma"), &QPushButton::clicked, tela.get(), [this] {
            ++confirmacoes;
            tela->estado.Nova_Pesagem = false;
        });
    }

    TF_PesagemDesossa lista;
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    int confirmacoes = 0;
};

} // namespace

class TstBalancaTela : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteDispositivos> ambiente;
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        ambiente = std::make_unique<AmbienteDispositivos>();
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase()
    {
        auditoria::verificar(*banco);
        banco.reset();
    }
    void init() { banco->admin(terminalDemo); }

    // Two serial and two network scales: every scale's INDICE leads to a
    // connection of its own kind, and a serial scale reads on its own port.
    void indiceDeSerialERede()
    {
        banco->admin("INSERT INTO zenta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca,"
                     " id_balanca, padrao, descricao_balanca, comunicacao, porta, ip, ip_porta)"
                     " VALUES (3, 1, 1, 0, 'Balança 3 - serial', 'S', 'COM3', NULL, NULL),"
                     "        (4, 1, 1, 0, 'Balança 4 - rede', 'I', NULL, '10.0.0.9', 4001)");
        InteracaoTeste interacao;
        auto com1 = ambiente->dispositivo("COM1");
        auto com3 = ambiente->dispositivo("COM3");
        Tela t(Tela::picanha);
        BalancasTela& b = t.tela->balancas;
        QCOMPARE(b.FListaDeBalanca.size(), 4);
        auto* combo = t.w<QComboBox>("cmbBalanca");
        QCOMPARE(combo->count(), 4);
        QSet<int> indices;
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            const int indice = b.indiceEscolhido();
            QVERIFY2(indice >= 0 && indice < b.FListaDeBalanca.size(), qPrintable(combo->itemText(i)));
            indices.insert(indice);
            const bool serial = combo->itemText(i).endsWith(u"serial");
            QObject* conexao = b.FListaDeBalanca.at(indice);
            QVERIFY2(serial ? qobject_cast<PortaSerial*>(conexao) != nullptr : qobject_cast<ClienteTcp*>(conexao) != nullptr,
                     qPrintable(combo->itemText(i)));
        }
        QCOMPARE(indices.size(), 4);

        // The second serial scale chosen: its own port opens and is read.
        combo->setCurrentIndex(combo->findText("Balança 3 - serial"));
        b.cmbBalancaClick();
        QVERIFY(b.ComDataPacketBalanca.porta());
        QCOMPARE(b.ComDataPacketBalanca.porta()->porta(), QString("COM3"));
        QVERIFY(b.ComDataPacketBalanca.porta()->aberta());
        t.abrirPesagem();
        com3->escrever(QuadroGenerico(7.5));
        QTRY_COMPARE(t.bruto(), QString("7.500"));
    }

    // The screen opens on the records of the terminal's scales read with its
    // other settings; a scale chosen afterwards is set up as its row says by
    // then, and the default scale's record is the one the opening read.
    void escolhaDepoisDaAberturaLeORegistro()
    {
        InteracaoTeste interacao;
        Tela t(Tela::picanha);
        QCOMPARE(t.tela->estado.parametroPeriferico.id_parametro_balanca_item, 1.0);
        QCOMPARE(t.tela->estado.parametroPeriferico.balancaComunicacao, QString("S"));
        banco->admin("UPDATE zenta_pcp.parametro_balanca_item SET ip_porta = 40124 WHERE id_parametro_balanca_item = 2");
        auto* combo = t.w<QComboBox>("cmbBalanca");
        combo->setCurrentIndex(combo->findData(2.0));
        t.tela->balancas.cmbBalancaClick();
        QCOMPARE(t.tela->estado.parametroPeriferico.id_parametro_balanca_item, 2.0);
        QCOMPARE(t.tela->estado.parametroPeriferico.balancaIpPorta, quint16(40124));
    }

    // The generic layout offers the first stable net weight of a load once;
    // a new load is counted only after the net went down to 1.0 or to the
    // product's minimum.
    void genericaOfereceUmaVezPorCarga()
    {
        InteracaoTeste interacao;
        auto com1 = ambiente->dispositivo("COM1");
        Tela t(Tela::picanha);
        QVERIFY(t.w<QCheckBox>("CheckBox1")->isChecked());
        t.contarConfirmacoes();
        t.abrirPesagem();
        auto* peso = t.w<TNumEdit>("Edit2");
        const auto ler = [&](double kg, bool estavel) {
            t.ler(*com1, QuadroGenerico(kg, estavel));
            QCOMPARE(t.bruto(), QString::asprintf("%.3f", kg));
        };

        // What lay on the scale when the weighing opened is no new load.
        ler(12.345, true);
        QCOMPARE(t.confirmacoes, 0);
        ler(0.0, true); // the scale empty: the next load is new
        ler(12.345, true);
        QCOMPARE(t.confirmacoes, 1);
        QCOMPARE(peso->Value(), 9.045); // less the trolley's 3.3
        ler(12.346, true);
        QCOMPARE(t.confirmacoes, 1);
        ler(5.0, false); // net 1.7: the box is still on
        ler(12.345, true);
        QCOMPARE(t.confirmacoes, 1);
        ler(4.3, false); // net 1.0: the box went off
        ler(12.345, true);
        QCOMPARE(t.confirmacoes, 2);

        t.tela->estado.PesoMinimoBalanca = 3.0;
        ler(6.2, false); // net 2.9, under the product's minimum
        ler(10.0, true);
        QCOMPARE(t.confirmacoes, 3);
        QCOMPARE(peso->Value(), 6.7);
    }

    // The fixed layouts offer a stable weight when two stable readings in a row pair up.
    void fixaPareiaLeituras_data()
    {
        QTest::addColumn<QList<double>>("pesos");
        QTest::addColumn<int>("ofertaNa");
        QTest::newRow("iguais") << QList<double>{12.34, 12.34} << 2;
        QTest::newRow("diferentes e depois iguais") << QList<double>{12.34, 12.35, 12.35} << 3;
        QTest::newRow("nunca iguais") << QList<double>{12.34, 12.35, 12.34, 12.35} << 0;
    }
    void fixaPareiaLeituras()
    {
        QFETCH(QList<double>, pesos);
        QFETCH(int, ofertaNa);
        banco->admin("UPDATE zenta_pcp.parametro_balanca SET balanca = 'LIDER', numero_decimais = 3;"
                     "UPDATE zenta_pcp.parametro_balanca_item SET id_balanca = 3 WHERE id_parametro_balanca_item = 1");
        InteracaoTeste interacao;
        auto com1 = ambiente->dispositivo("COM1");
        Tela t(Tela::picanha);
        QCOMPARE(t.tela->estado.parametroPeriferico.TipoRotinaBalanca, QString("F"));
        t.contarConfirmacoes();
        t.abrirPesagem();
        t.ler(*com1, Quadro(quadroBalanca::Layout::Lider, {0.5, false})); // a load goes on
        int oferta = 0;
        for (int i = 0; i < pesos.size(); ++i) {
            t.ler(*com1, Quadro(quadroBalanca::Layout::Lider, {pesos[i]}));
            QCOMPARE(t.bruto(), QString::asprintf("%.3f", pesos[i]));
            if (t.confirmacoes > 0 && oferta == 0)
                oferta = i + 1;
        }
        QCOMPARE(oferta, ofertaNa);
        QCOMPARE(t.confirmacoes, ofertaNa ? 1 : 0);
    }

    // After a label read the next stable net weight is compared with the
    // order's last recorded weighing: the same weight (to 0.01) is no new load.
    void aposLeituraComparaUltimoPeso_data()
    {
        QTest::addColumn<double>("bruto");
        QTest::addColumn<bool>("esvaziada");
        QTest::addColumn<bool>("oferecido");
        QTest::newRow("igual ao gravado") << 12.340 << false << false;
        QTest::newRow("igual até 0,01") << 12.343 << false << false;
        QTest::newRow("outro peso") << 12.360 << false << true;
        // The scale emptied after the read: the box put on next is a new load.
        QTest::newRow("igual, com a balança vazia antes") << 12.340 << true << true;
    }
    void aposLeituraComparaUltimoPeso()
    {
        QFETCH(double, bruto);
        QFETCH(bool, esvaziada);
        QFETCH(bool, oferecido);
        InteracaoTeste interacao;
        auto com1 = ambiente->dispositivo("COM1");
        Tela t(Tela::picanha);
        // The order's last recorded weighing: 9.040 kg.
        db::Query& gravadas = t.tela->taras.Q_Principal;
        gravadas.close();
        gravadas.setSql("SELECT 9.040::numeric AS PESO");
        gravadas.open();
        t.contarConfirmacoes();
        t.abrirPesagem();
        // The reader's packet without a code: the path of a label read, whose
        // box the label reading itself would refuse in the scale mode.
        t.tela->leitor.LerCodigoBarraAcumulado("   ");
        QVERIFY(t.tela->estado.v_validar_nova_pesagem);
        QVERIFY(t.tela->estado.Pesando);
        if (esvaziada)
            t.ler(*com1, QuadroGenerico(0.0));
        t.ler(*com1, QuadroGenerico(bruto));
        QCOMPARE(t.bruto(), QString::asprintf("%.3f", bruto));
        QCOMPARE(t.confirmacoes, oferecido ? 1 : 0);
        QVERIFY(!t.tela->estado.v_validar_nova_pesagem);
    }

    // A serial scale whose device goes away: the panel says so, the weight
    // read before cannot be confirmed, and the scale reads again once back.
    void serialQueSomeEVolta()
    {
        InteracaoTeste interacao;
        auto com1 = ambiente->dispositivo("COM1");
        Tela t(Tela::picanha);
        t.w<QCheckBox>("CheckBox1")->setChecked(false); // offered weights wait for F5
        t.abrirPesagem();
        t.ler(*com1, QuadroGenerico(0.0));
        com1->escrever(QuadroGenerico(12.345));
        QTRY_COMPARE(t.bruto(), QString("12.345"));
        QVERIFY(t.w("B_Confirma")->isEnabled());
        QCOMPARE(t.w<TNumEdit>("Edit2")->Value(), 9.045);

        com1->desligar();
        QTRY_VERIFY_WITH_TIMEOUT(t.desconectada(), 10000);
        QVERIFY(t.tela->balancas.balancaDesconectada());
        QVERIFY(t.bruto() != QString("12.345"));
        QVERIFY(t.w<QLabel>("Label22")->text() != QString("9.045"));
        QVERIFY(!t.w("B_Confirma")->isEnabled());
        QCOMPARE(t.w<TNumEdit>("Edit2")->Value(), -3.3);
        QCOMPARE(t.tela->estado.Peso_Gravar, 0.0);

        com1.reset(); // the old device's link goes with it
        com1 = ambiente->dispositivo("COM1"); // plugged in again
        QTRY_VERIFY_WITH_TIMEOUT(!t.desconectada(), 5 * BalancasTela::kIntervaloReconexaoMs + 10000);
        com1->escrever(QuadroGenerico(8.3));
        QTRY_COMPARE(t.bruto(), QString("8.300"));
        QVERIFY(t.w("B_Confirma")->isEnabled());
        QCOMPARE(t.w<TNumEdit>("Edit2")->Value(), 5.0);
    }

    // A network scale whose simulator stops, then starts again on its port.
    void redeQueSomeEVolta()
    {
        auto simulador = std::make_unique<Simulador>("simulador-balanca", QStringList{"--tcp", "0", "--peso", "8.75"});
        const QString linha = simulador->aguardarSaida("TCP");
        const QString porta = linha.section(u':', -1).trimmed();
        QVERIFY2(porta.toInt() > 0, qPrintable(linha));
        banco->admin("UPDATE zenta_pcp.parametro_balanca_item SET ip_porta = " + porta +
                     " WHERE id_parametro_balanca_item = 2");
        InteracaoTeste interacao;
        Tela t(Tela::picanha);
        auto* combo = t.w<QComboBox>("cmbBalanca");
        combo->setCurrentIndex(combo->findText("Balança 2 - rede"));
        t.tela->balancas.cmbBalancaClick();
        QTRY_VERIFY(t.tela->balancas.ssClientBalanca.conectado());
        t.abrirPesagem();
        QTRY_COMPARE(t.bruto(), QString("8.750"));

        simulador.reset();
        QTRY_VERIFY_WITH_TIMEOUT(t.desconectada(), 10000);
        QCOMPARE(t.bruto(), QString("-----"));

        simulador = std::make_unique<Simulador>("simulador-balanca", QStringList{"--tcp", porta, "--peso", "6.5"});
        QVERIFY(!simulador->aguardarSaida("TCP").isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!t.desconectada(), 5 * BalancasTela::kIntervaloReconexaoMs + 10000);
        QTRY_COMPARE(t.bruto(), QString("6.500"));
    }

    // A serial reader's code reaches the label reading, trimmed and in its own case.
    void leitorSerial()
    {
        banco->admin("UPDATE zenta_pcp.parametro_balanca SET tipo_leitor = 'S', string_fim_leitor = E'\\r'");
        InteracaoTeste interacao;
        auto com2 = ambiente->dispositivo("COM2");
        Tela t(Tela::comDataAbate);
        QCOMPARE(t.tela->cxRadioGroup1->checkedId(), int(feLeitor));
        QVERIFY(t.tela->leitor.leitorSerial.aberto());
        com2->escrever(" cx-0001\r");
        QTRY_COMPARE(t.tela->leitor.codigosEncaminhados, QStringList{"cx-0001"});
        QVERIFY(t.tela->estado.CodBarra.isEmpty());
    }

    // A keyboard reader types into Edit6 and leaves it; Ctrl+Shift+E asks for a
    // code in the reader modes only.
    void leitorTecladoECtrlShiftE()
    {
        InteracaoTeste interacao;
        Tela t(Tela::comDataAbate);
        QCOMPARE(t.tela->cxRadioGroup1->checkedId(), int(feLeitor));
        auto* campo = t.w<QLineEdit>("Edit6");
        QVERIFY(t.w<QCheckBox>("CheckBox2")->isChecked());
        QVERIFY(campo->isEnabled());
        t.tela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.tela.get()));
        campo->setFocus();
        QTest::keyClicks(campo, "cx-0002");
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(t.tela->leitor.codigosEncaminhados, QStringList{"CX-0002"});

        interacao.entradas.enqueue("  cx-0003 ");
        QTest::keyClick(t.tela.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(t.tela->leitor.codigosEncaminhados, (QStringList{"CX-0002", "cx-0003"}));
        // The code typed is asked for, then read on its own (no box has it).
        QVERIFY(interacao.textos().contains(QString("Entrada da Desossa - Código de Barras|Código de Barras:")));
        QCOMPARE(interacao.registros.last().texto, QString("Etiqueta não localizada no estoque!"));

        // Not in the scale mode. Its scale (no device on COM1) is reported missing once.
        // (Leaving the code field on the way hands over what it still holds.)
        t.tela->cxRadioGroup1->button(feBalanca)->setChecked(true);
        QCOMPARE(interacao.textos().filter("Porta de Comunicação parametrizada \"COM1\"").size(), 1);
        const int perguntas = int(interacao.registros.size());
        const qsizetype encaminhados = t.tela->leitor.codigosEncaminhados.size();
        QTest::keyClick(t.tela.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(int(interacao.registros.size()), perguntas);
        QCOMPARE(t.tela->leitor.codigosEncaminhados.size(), encaminhados);
    }
};

QTEST_MAIN(TstBalancaTela)
#include "tst_balanca_tela.moc"
