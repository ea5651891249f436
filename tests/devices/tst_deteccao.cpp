// Finding the serial port a scale is really on, with simulated scales on
// pseudo-terminals behind the plant's COM names, and storing it for the item.
#include "AmbienteDispositivos.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPortas.h"

#include <QProcess>
#include <QtTest>
#include <memory>

namespace {

const QString kNaoLocalizada = QStringLiteral(
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!");

// The scale simulator on a COM name; gone when the object goes.
class BalancaSimulada {
public:
    BalancaSimulada(AmbienteDispositivos& ambiente, const QString& porta)
    {
        const QString ligacao = ambiente.caminho(porta.toLower());
        processo.setProgram(QStringLiteral(DESOSSA_TOOLS_DIR "/simulador-balanca"));
        processo.setArguments({QStringLiteral("--pty"), ligacao, QStringLiteral("--intervalo"), QStringLiteral("20"),
                               QStringLiteral("--peso"), QStringLiteral("7.5")});
        processo.start();
        if (!processo.waitForStarted())
            qFatal("simulador-balanca não iniciou: %s", qPrintable(processo.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(ligacao), 10000);
    }
    ~BalancaSimulada()
    {
        processo.terminate();
        processo.waitForFinished();
    }

private:
    QProcess processo;
};

} // namespace

class TesteDeteccao : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }
    void init()
    {
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca_item SET porta = 'COM3', detectar_porta_serial = 1 "
                                    "WHERE id_parametro_balanca_item = 1"));
        interacao.registros.clear();
    }

    void balancaEmOutraPortaFicaGravadaNoItem()
    {
        BalancaSimulada balanca(ambiente, QStringLiteral("COM7"));
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        QVERIFY(!ConfigurarPortaBalanca(&porta, r)); // COM3 has nothing behind it
        DetectarPortaSerialBalanca(r, porta);
        QVERIFY(porta.aberta());
        QCOMPARE(porta.porta(), QStringLiteral("COM7"));
        QCOMPARE(CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1).PortaComunicacao,
                 QStringLiteral("COM7"));
        QCOMPARE(interacao.textos(),
                 QStringList(QStringLiteral("Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível.")));
    }

    void portaDoItemRespondeEPrimeiroENadaSeGrava()
    {
        // Another scale on COM1 would win if the numbered ports came first.
        BalancaSimulada doItem(ambiente, QStringLiteral("COM3"));
        BalancaSimulada outra(ambiente, QStringLiteral("COM1"));
        banco->admin(QStringLiteral(
            "CREATE FUNCTION zenta_pcp.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'nada deve ser gravado'; END $$;"
            "CREATE TRIGGER sem_gravacao BEFORE UPDATE ON zenta_pcp.parametro_balanca_item "
            "FOR EACH ROW EXECUTE FUNCTION zenta_pcp.teste_recusa()"));
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        QVERIFY(ConfigurarPortaBalanca(&porta, r));
        DetectarPortaSerialBalanca(r, porta);
        banco->admin(QStringLiteral("DROP TRIGGER sem_gravacao ON zenta_pcp.parametro_balanca_item;"
                                    "DROP FUNCTION zenta_pcp.teste_recusa()"));
        QCOMPARE(porta.porta(), QStringLiteral("COM3"));
        QVERIFY(porta.aberta());
        QVERIFY(interacao.registros.isEmpty());
    }

    void semBalancaAvisaENaoMudaOItem()
    {
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        porta.definirPorta(r.PortaComunicacao);
        DetectarPortaSerialBalanca(r, porta);
        QCOMPARE(interacao.textos(), QStringList(kNaoLocalizada));
        QCOMPARE(interacao.registros[0].icone, Interacao::Icone::Aviso);
        QCOMPARE(CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1).PortaComunicacao,
                 QStringLiteral("COM3"));
    }

    void semDeteccaoNadaSeProcura()
    {
        BalancaSimulada balanca(ambiente, QStringLiteral("COM7"));
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca_item SET detectar_porta_serial = 0"));
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        porta.definirPorta(r.PortaComunicacao);
        DetectarPortaSerialBalanca(r, porta);
        QVERIFY(!porta.aberta());
        QVERIFY(interacao.registros.isEmpty());
    }

private:
    AmbienteDispositivos ambiente;
    InteracaoTeste interacao;
    std::unique_ptr<BancoTeste> banco;
};

QTEST_GUILESS_MAIN(TesteDeteccao)
#include "tst_deteccao.moc"
