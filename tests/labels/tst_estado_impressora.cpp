// The label printer's own state: a ZPL printer on the network and one on a
// serial port (the printer simulator on TCP and on a pseudo-terminal) asked
// their host status in each state the simulator can take, the ports that
// cannot answer left unasked, labels reaching a network printer through the
// port map, and the monitor a window keeps: a serial printer counts as
// silent only once it answered, and a printer that comes back is seen again
// without anyone asking.
#include "ImpressoraSimulada.h"
#include "common/Erro.h"
#include "labels/EstadoImpressora.h"
#include "labels/ImpressoraRede.h"
#include "labels/MonitorImpressora.h"
#include "labels/SaidaImpressora.h"
#include "tests/devices/AmbienteDispositivos.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

using Via = ImpressoraSimulada::Via;
Q_DECLARE_METATYPE(ImpressoraSimulada::Via)
Q_DECLARE_METATYPE(SituacaoImpressora)

namespace {
constexpr int espera = 1000;
}

class TstEstadoImpressora : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteDispositivos> ambiente;

private slots:
    void initTestCase() { ambiente = std::make_unique<AmbienteDispositivos>(); }

    // Each state the printer reports, on each of the two lines, read as the
    // printer's answer says it.
    void estados_data()
    {
        QTest::addColumn<Via>("via");
        QTest::addColumn<QString>("estado");
        QTest::addColumn<SituacaoImpressora>("esperada");
        const QList<std::pair<const char*, SituacaoImpressora>> estados {
            {"ok", SituacaoImpressora::Pronta},
            {"sem-papel", SituacaoImpressora::SemPapel},
            {"sem-ribbon", SituacaoImpressora::SemRibbon},
            {"cabeca-aberta", SituacaoImpressora::CabecaAberta},
            {"pausada", SituacaoImpressora::Pausada},
            {"buffer-cheio", SituacaoImpressora::BufferCheio},
        };
        for (const auto& [estado, esperada] : estados) {
            QTest::addRow("rede %s", estado) << Via::Rede << QString::fromLatin1(estado) << esperada;
            QTest::addRow("serial %s", estado) << Via::Serial << QString::fromLatin1(estado) << esperada;
        }
    }
    void estados()
    {
        QFETCH(Via, via);
        QFETCH(QString, estado);
        QFETCH(SituacaoImpressora, esperada);
        ImpressoraSimulada impressora(ambiente->pasta.path(), via, QStringLiteral("COM7"));
        impressora.estado(estado);
        const RespostaImpressora r = ConsultarImpressora(QStringLiteral("COM7"), espera);
        QCOMPARE(r.via, via == Via::Rede ? ViaImpressora::Rede : ViaImpressora::Serial);
        QVERIFY2(r.status.has_value(), qPrintable(r.motivo));
        QCOMPARE(SituacaoDoStatus(*r.status), esperada);
        // The query is not a label: nothing of it is printed or kept.
        QVERIFY(impressora.etiquetas().isEmpty());
        QVERIFY(impressora.recebido().isEmpty());
    }

    // A printer that stops answering gives no status on either line, and a
    // network printer that is not there at all gives none either.
    void semResposta()
    {
        for (Via via : {Via::Rede, Via::Serial}) {
            ImpressoraSimulada impressora(ambiente->pasta.path(), via, QStringLiteral("COM8"), QStringLiteral("mudo"));
            const RespostaImpressora r = ConsultarImpressora(QStringLiteral("COM8"), 300);
            QCOMPARE(r.via, via == Via::Rede ? ViaImpressora::Rede : ViaImpressora::Serial);
            QVERIFY(!r.status.has_value());
        }
        // A port nobody listens on (the printer switched off).
        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        const QString endereco = QStringLiteral("tcp://127.0.0.1:%1").arg(fechado.serverPort());
        fechado.close();
        const RespostaImpressora r = ConsultarImpressora(endereco, 300);
        QCOMPARE(r.via, ViaImpressora::Rede);
        QVERIFY(!r.status.has_value());
    }

    // A plain file, a port with nothing behind it and the print server's
    // ports are not asked (and asking creates no file).
    void portasSemConsulta()
    {
        const QString arquivo = ambiente->caminho(QStringLiteral("arquivo.prn"));
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString ausente = ambiente->caminho(QStringLiteral("ausente"));
        for (const QString& porta : {arquivo, ausente, QStringLiteral("TSPRN"), QStringLiteral("PRN"), QStringLiteral("GENERIC")}) {
            const RespostaImpressora r = ConsultarImpressora(porta, 300);
            QVERIFY2(!r.status.has_value(), qPrintable(porta));
            QVERIFY2(r.via != ViaImpressora::Rede, qPrintable(porta));
        }
        QCOMPARE(ConsultarImpressora(arquivo, 300).via, ViaImpressora::Nenhuma);
        QCOMPARE(QFileInfo(arquivo).size(), 0);
        QVERIFY(!QFileInfo::exists(ausente));
    }

    // The host status strings: the flags read from their places, the cause
    // first; a cut or foreign answer is no status.
    void leituraDoStatus_data()
    {
        QTest::addColumn<QByteArray>("resposta");
        QTest::addColumn<int>("esperada"); // -1: no status
        auto hs = [](const char* um, const char* dois) {
            return QByteArray("\x02") + um + "\x03\r\n\x02" + dois + "\x03\r\n\x02" + "1234,0\x03\r\n";
        };
        QTest::newRow("pronta") << hs("030,0,0,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000") << int(SituacaoImpressora::Pronta);
        QTest::newRow("cabeça aberta e sem papel") << hs("030,1,1,1218,000,0,0,0,000,0,0,0", "001,0,1,0,1,2,6,0,00000000,1,000") << int(SituacaoImpressora::CabecaAberta);
        QTest::newRow("sem papel, pausada") << hs("030,1,1,1218,000,0,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000") << int(SituacaoImpressora::SemPapel);
        QTest::newRow("sem ribbon, pausada") << hs("030,0,1,1218,000,0,0,0,000,0,0,0", "001,0,0,1,1,2,6,0,00000000,1,000") << int(SituacaoImpressora::SemRibbon);
        QTest::newRow("buffer cheio") << hs("030,0,0,1218,012,1,0,0,000,0,0,0", "001,0,0,0,1,2,6,0,00000000,1,000") << int(SituacaoImpressora::BufferCheio);
        QTest::newRow("só a primeira") << QByteArray("\x02" "030,1,0,1218,000,0,0,0,000,0,0,0\x03\r\n") << -1;
        QTest::newRow("outra coisa") << QByteArray("ERROR\r\n") << -1;
    }
    void leituraDoStatus()
    {
        QFETCH(QByteArray, resposta);
        QFETCH(int, esperada);
        const auto status = LerStatusHost(resposta);
        QCOMPARE(status.has_value(), esperada >= 0);
        if (status)
            QCOMPARE(int(SituacaoDoStatus(*status)), esperada);
    }

    // A label to a network printer named in the port map, or by its address
    // itself, is at the printer byte for byte; an address nobody answers on
    // is the usual failure to open the printer's port.
    void etiquetaPelaRede()
    {
        ImpressoraSimulada impressora(ambiente->pasta.path(), Via::Rede, QStringLiteral("LPT2"));
        SaidaImpressora::EnviarTextoPorta(QStringLiteral("^XA^FDPicanha^FS^XZ"), QStringLiteral("LPT2"));
        SaidaImpressora::EnviarTextoPorta(QStringLiteral("^XA^FDAcém^FS^XZ"), impressora.endereco);
        QTRY_COMPARE(impressora.etiquetas().size(), 2);
        QCOMPARE(impressora.etiquetas()[0], QByteArray("^XA^FDPicanha^FS^XZ"));
        QCOMPARE(impressora.etiquetas()[1], QStringLiteral("^XA^FDAcém^FS^XZ").toUtf8());

        QTcpServer fechado;
        QVERIFY(fechado.listen(QHostAddress::LocalHost));
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT3"), QStringLiteral("tcp://127.0.0.1:%1").arg(fechado.serverPort()));
        fechado.close();
        try {
            SaidaImpressora::EnviarTextoPorta(QStringLiteral("^XA^XZ"), QStringLiteral("LPT3"));
            QFAIL("a printer that is not there took the label");
        } catch (const Erro& e) {
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Problemas ao abrir conexão com a porta LPT3 da impressora !"));
        }
    }

    // The monitor: a serial printer silent from the start is printed to as
    // before; once it answered, silence stops it; a network printer silent
    // from the start stops it at once; and a printer that comes back is seen
    // again by itself.
    void monitor()
    {
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEstado"), 300);
        QFile arquivo(ambiente->caminho(QStringLiteral("arquivo.prn")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        {
            ImpressoraSimulada serial(ambiente->pasta.path(), Via::Serial, QStringLiteral("COM9"), QStringLiteral("mudo"));
            MonitorImpressora m;
            m.definirPorta(QStringLiteral("COM9"));
            m.aguardar();
            QCOMPARE(m.situacao(), SituacaoImpressora::SemConsulta);
            serial.estado(QStringLiteral("ok"));
            m.consultar();
            m.aguardar();
            QCOMPARE(m.situacao(), SituacaoImpressora::Pronta);
            serial.estado(QStringLiteral("mudo"));
            m.consultar();
            m.aguardar();
            QCOMPARE(m.situacao(), SituacaoImpressora::SemResposta);
            QSignalSpy mudou(&m, &MonitorImpressora::mudou);
            serial.estado(QStringLiteral("ok"));
            QTRY_COMPARE_WITH_TIMEOUT(m.situacao(), SituacaoImpressora::Pronta, 4 * MonitorImpressora::kIntervaloMs);
            QCOMPARE(mudou.count(), 1);
        }
        {
            ImpressoraSimulada rede(ambiente->pasta.path(), Via::Rede, QStringLiteral("COM10"), QStringLiteral("mudo"));
            MonitorImpressora m;
            m.definirPorta(QStringLiteral("COM10"));
            m.aguardar();
            QCOMPARE(m.situacao(), SituacaoImpressora::SemResposta);
            rede.estado(QStringLiteral("sem-papel"));
            QTRY_COMPARE_WITH_TIMEOUT(m.situacao(), SituacaoImpressora::SemPapel, 4 * MonitorImpressora::kIntervaloMs);
            rede.estado(QStringLiteral("ok"));
            QTRY_COMPARE_WITH_TIMEOUT(m.situacao(), SituacaoImpressora::Pronta, 4 * MonitorImpressora::kIntervaloMs);

            // Another port chosen while the silent one is still being asked:
            // its late answer does not count for the new port.
            rede.estado(QStringLiteral("mudo"));
            m.consultar();
            m.definirPorta(ambiente->caminho(QStringLiteral("arquivo.prn")));
            m.aguardar();
            QCOMPARE(m.situacao(), SituacaoImpressora::SemConsulta);
            QTest::qWait(500);
            QCOMPARE(m.situacao(), SituacaoImpressora::SemConsulta);
        }
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEstado"), 1000);
    }
};

QTEST_GUILESS_MAIN(TstEstadoImpressora)
#include "tst_estado_impressora.moc"
