// Finding the serial port a scale is really on, with simulated scales on
// pseudo-terminals behind the plant's COM names, and storing it for the item.
#include "AmbienteDispositivos.h"
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPortas.h"

#include <QtTest>
#include <memory>

namespace {

const QString kNaoLocalizada = QStringLiteral(
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!");

} // namespace

// Every test slot starts from item row 1 on COM3 with detection on and no recorded messages, which
// init restores. The COM names lead nowhere until a test starts a simulator, and that scale lasts
// only as long as the test's local object.
class TesteDeteccao : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }
    void init()
    {
        // Needed before each test because the database is shared: one test leaves COM7 in this row
        // and another turns detection off.
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca_item SET porta = 'COM3', detectar_porta_serial = 1 "
                                    "WHERE id_parametro_balanca_item = 1"));
        interacao.registros.clear();
    }

    void balancaEmOutraPortaFicaGravadaNoItem()
    {
        const auto balanca = balancaSimulada(ambiente, QStringLiteral("COM7"), {"--intervalo", "20"});
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        // This failed set-up produces the single message expected at the end; the successful
        // detection must add none.
        QVERIFY(!ConfigurarPortaBalanca(&porta, r)); // COM3 has nothing behind it
        DetectarPortaSerialBalanca(r, porta);
        QVERIFY(porta.aberta());
        QCOMPARE(porta.porta(), QStringLiteral("COM7"));
        // Loaded again because r was filled before the detection; only a fresh read shows what was
        // stored.
        QCOMPARE(CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1).PortaComunicacao,
                 QStringLiteral("COM7"));
        QCOMPARE(interacao.textos(),
                 QStringList(QStringLiteral("Porta de Comunicação parametrizada \"COM3\" não existe ou está indisponível.")));
    }

    void portaDoItemRespondeEPrimeiroENadaSeGrava()
    {
        // Another scale on COM1 would win if the numbered ports came first.
        const auto doItem = balancaSimulada(ambiente, QStringLiteral("COM3"), {"--intervalo", "20"});
        const auto outra = balancaSimulada(ambiente, QStringLiteral("COM1"), {"--intervalo", "20"});
        // The trigger makes any UPDATE of the item table raise an exception, so a needless write
        // cannot pass unnoticed.
        banco->admin(QStringLiteral(
            "CREATE FUNCTION zenta_pcp.teste_recusa() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'nada deve ser gravado'; END $$;"
            "CREATE TRIGGER sem_gravacao BEFORE UPDATE ON zenta_pcp.parametro_balanca_item "
            "FOR EACH ROW EXECUTE FUNCTION zenta_pcp.teste_recusa()"));
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        QVERIFY(ConfigurarPortaBalanca(&porta, r));
        DetectarPortaSerialBalanca(r, porta);
        // Must go before the next test, whose init updates this same table. The trigger is dropped
        // first because it depends on the function.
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
        // Only the name is set, without ConfigurarPortaBalanca, so the message about an
        // unavailable COM3 stays out of the recorded list.
        porta.definirPorta(r.PortaComunicacao);
        DetectarPortaSerialBalanca(r, porta);
        QCOMPARE(interacao.textos(), QStringList(kNaoLocalizada));
        QCOMPARE(interacao.registros[0].icone, Interacao::Icone::Aviso);
        QCOMPARE(interacao.registros[0].titulo, QString()); // the plain warning box, not the set-up's
        QCOMPARE(CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1).PortaComunicacao,
                 QStringLiteral("COM3"));
    }

    void semDeteccaoNadaSeProcura()
    {
        // With a scale answering on COM7, a port still closed at the end means that no search was
        // made, not that a search found nothing.
        const auto balanca = balancaSimulada(ambiente, QStringLiteral("COM7"), {"--intervalo", "20"});
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca_item SET detectar_porta_serial = 0"));
        const auto r = CarregarParametrizacaoPeriferico(1, QStringLiteral("DESOSSA01"), 1);
        PortaSerial porta;
        porta.definirPorta(r.PortaComunicacao);
        DetectarPortaSerialBalanca(r, porta);
        QVERIFY(!porta.aberta());
        QVERIFY(interacao.registros.isEmpty());
    }

private:
    // Its constructor sets the environment variables and the port map, so they are in place before
    // initTestCase creates the database.
    AmbienteDispositivos ambiente;
    InteracaoTeste interacao;
    std::unique_ptr<BancoTeste> banco;
};

QTEST_GUILESS_MAIN(TesteDeteccao)
#include "tst_deteccao.moc"
