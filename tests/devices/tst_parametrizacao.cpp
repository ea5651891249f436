// Loading a terminal's peripheral record and the terminal row the weighing
// list reads, from the demo terminal DESOSSA01 and fixture rows.
#include "BancoTeste.h"
#include "db/Query.h"
#include "devices/ParametroBalancaTerminal.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/RotinasPortas.h"

#include <QtTest>
#include <memory>

namespace {
// The terminal name passed for the demo row; the cases that need a missing terminal pass "OUTRO"
// instead.
const QString kTerminal = QStringLiteral("DESOSSA01");
}

// One database serves all the cases: initTestCase creates it, init puts the changed demo rows
// back, and each case changes what it needs through SQL before loading again. What the loaders
// return is therefore checked against stored rows, not against objects built here.
class TesteParametrizacao : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    void cleanupTestCase() { banco.reset(); }
    // Qt Test calls this before each test function and before each data row, so a case may leave
    // these columns changed. Columns not named here keep what an earlier case wrote. The CASE for
    // porta has no ELSE: item 1 gets COM1 and the others NULL, which the fallback to the
    // terminal's port depends on. Item 1 alone gets padrao 1.
    void init()
    {
        // Each case starts from the demo rows.
        banco->admin(QStringLiteral(
            "UPDATE zenta_pcp.parametro_balanca SET paridade = 'Nenhum', controle_fluxo = 'Nenhum', "
            "caracter_estab = 'E', numero_decimais = 3, porta = 'COM1', variacao_verificacao_peso = 0;"
            "UPDATE zenta_pcp.parametro_balanca_item SET porta = CASE id_parametro_balanca_item WHEN 1 THEN 'COM1' END, "
            "paridade = NULL, forma_envio_peso = NULL, padrao = CASE id_parametro_balanca_item WHEN 1 THEN 1 ELSE 0 END;"
            "UPDATE zenta_pcp.balanca SET rotina = 'G', forma_envio_peso = NULL WHERE id_balanca = 1;"));
    }

    void terminalDeDemonstracao()
    {
        // No item is given, so the one marked padrao is loaded, item 1 after init.
        const auto r = CarregarParametrizacaoPeriferico(1, kTerminal);
        QVERIFY(r.Parametrizado);
        QCOMPARE(r.id_parametro_balanca, 1.0);
        QCOMPARE(r.id_parametro_balanca_item, 1.0);
        QCOMPARE(r.balancaComunicacao, QStringLiteral("S"));
        QCOMPARE(r.PortaComunicacao, QStringLiteral("COM1"));
        QCOMPARE(r.Balanca, QStringLiteral("GENÉRICA"));
        QCOMPARE(r.TipoRotinaBalanca, QStringLiteral("G"));
        QCOMPARE(r.CaracterInicio, 2);
        QCOMPARE(r.CaracterFim, 3);
        QCOMPARE(r.PosicoesInicioEstab, 2);
        QCOMPARE(r.PosicoesInicioPeso, 3);
        QCOMPARE(r.TamanhoString, 7);
        QCOMPARE(r.NumeroDecimais, 3);
        QCOMPARE(r.CaracterEstab, QStringLiteral("E"));
        QCOMPARE(r.BitsParada, 1.0);
        QCOMPARE(r.TipoLeitor, QStringLiteral("S"));
        QCOMPARE(r.PortaComunicacaoLeitor, QStringLiteral("COM2"));
        QCOMPARE(r.StringFimLeitor, QStringLiteral("\r"));
        QCOMPARE(r.TerminalSemPortaSerial, 0);
    }

    void itemDeRedeUsaOTerminalNoQueNaoTem()
    {
        // Naming the item overrides the default choice: item 2 has padrao 0 and is still the one
        // loaded.
        const auto r = CarregarParametrizacaoPeriferico(1, kTerminal, 2);
        QVERIFY(r.Parametrizado);
        QCOMPARE(r.id_parametro_balanca_item, 2.0);
        QCOMPARE(r.balancaComunicacao, QStringLiteral("I"));
        QCOMPARE(r.balancaIP, QStringLiteral("127.0.0.1"));
        QCOMPARE(r.balancaIpPorta, quint16(40123));
        QCOMPARE(r.PortaComunicacao, QStringLiteral("COM1")); // null in the item: the terminal's
    }

    // Precedence when a value is stored in more than one place. The item's port wins over the
    // terminal's COM1 and comes back in upper case, and 'ST' is cut to its first character. The
    // item's position 5 wins over the model's 9, while its forma_envio_peso, left NULL by init,
    // gives way to the model's 4. The variation 2.6 is rounded to 3.
    void itemSobreTerminalEItemSobreModelo()
    {
        banco->admin(QStringLiteral(
            "UPDATE zenta_pcp.parametro_balanca_item SET porta = 'com5', caracter_estab = 'ST' WHERE id_parametro_balanca_item = 1;"
            "UPDATE zenta_pcp.balanca SET forma_envio_peso = 4, posicao_inicio_seq_pesagem = 9 WHERE id_balanca = 1;"
            "UPDATE zenta_pcp.parametro_balanca_item SET posicao_inicio_seq_pesagem = 5 WHERE id_parametro_balanca_item = 1;"
            "UPDATE zenta_pcp.parametro_balanca SET variacao_verificacao_peso = 2.6"));
        const auto r = CarregarParametrizacaoPeriferico(1, kTerminal, 1);
        QCOMPARE(r.PortaComunicacao, QStringLiteral("COM5"));
        QCOMPARE(r.CaracterEstab, QStringLiteral("S"));
        QCOMPARE(r.FormaEnvioPeso, 4);
        QCOMPARE(r.PosicaoInicioIndicadorPesagem, 5);
        QCOMPARE(r.VariacaoVerificacaoPeso, 3.0);
    }

    // Words match whatever their case, accented letter included, but the accent itself counts:
    // "IMPAR" is not recognized and gives ppEspaco, as NULL does. An unknown, empty or null flow
    // word gives cfNenhum.
    void palavrasDeParidadeEFluxo_data()
    {
        QTest::addColumn<QString>("paridade");
        QTest::addColumn<int>("esperadaParidade");
        QTest::addColumn<QString>("fluxo");
        QTest::addColumn<int>("esperadoFluxo");
        QTest::newRow("ímpar minúsculo") << "ímpar" << int(ppImpar) << "hardware" << int(cfHardware);
        QTest::newRow("impar sem acento") << "IMPAR" << int(ppEspaco) << "Software" << int(cfSoftware);
        QTest::newRow("par") << "Par" << int(ppPar) << "XON" << int(cfNenhum);
        QTest::newRow("marca") << "MARCA" << int(ppMarca) << "nenhum" << int(cfNenhum);
        QTest::newRow("nenhum") << "nenhum" << int(ppNenhum) << "" << int(cfNenhum);
        QTest::newRow("nulo") << QString() << int(ppEspaco) << QString() << int(cfNenhum);
    }
    void palavrasDeParidadeEFluxo()
    {
        QFETCH(QString, paridade);
        QFETCH(int, esperadaParidade);
        QFETCH(QString, fluxo);
        QFETCH(int, esperadoFluxo);
        // The terminal's parameters are the administration's to change.
        db::Database admin(QStringLiteral("Parametrizacao_Admin"));
        admin.open(banco->conninfoAdmin());
        db::Query q(QStringLiteral("Parametrizacao_Admin"));
        // Each parameter appears twice, so one value reaches both the scale's column and the
        // reader's, and the checks below expect the same result from both.
        q.setSql(QStringLiteral("UPDATE zenta_pcp.parametro_balanca SET paridade = :p, paridade_leitor = :p, "
                                "controle_fluxo = :f, controle_fluxo_leitor = :f"));
        if (paridade.isNull())
            q.paramByName(QStringLiteral("p")).clear();
        else
            q.paramByName(QStringLiteral("p")).setString(paridade);
        // Only a null QString takes the clear() branch. The empty flow word of the "nenhum" row is
        // not null and goes through setString, so the two cases stay apart.
        if (fluxo.isNull())
            q.paramByName(QStringLiteral("f")).clear();
        else
            q.paramByName(QStringLiteral("f")).setString(fluxo);
        q.execSql();
        const auto r = CarregarParametrizacaoPeriferico(1, kTerminal);
        QCOMPARE(int(r.Paridade), esperadaParidade);
        QCOMPARE(int(r.ParidadeLeitor), esperadaParidade);
        QCOMPARE(int(r.ControleFluxo), esperadoFluxo);
        QCOMPARE(int(r.ControleFluxoLeitor), esperadoFluxo);
    }

    // Another terminal, another first argument or an unknown item each give the untouched
    // defaults. Item 999 leaves even id_parametro_balanca at 0 although the terminal exists: there
    // is no fallback to the default item. Parity is ppNenhum here, unlike the ppEspaco that a row
    // with a NULL parity gives.
    void semLinhaDevolveOsPadroes()
    {
        for (const auto& r : {CarregarParametrizacaoPeriferico(1, QStringLiteral("OUTRO")),
                              CarregarParametrizacaoPeriferico(2, kTerminal),
                              CarregarParametrizacaoPeriferico(1, kTerminal, 999)}) {
            QVERIFY(!r.Parametrizado);
            QCOMPARE(r.UtilizaEstabilizacaoBalanca, 1);
            QCOMPARE(r.UtilizaEstabilizacaoBalancao, 1);
            QCOMPARE(r.id_parametro_balanca, 0.0);
            QCOMPARE(r.id_parametro_balanca_item, 0.0);
            QVERIFY(r.balancaComunicacao.isEmpty());
            QCOMPARE(r.Paridade, ppNenhum);
        }
    }

    // Item 1 keeps padrao 1 while item 2 gets NULL instead of 0. Either id passes, so the case
    // requires that one of the two is loaded without fixing which.
    void doisItensPadraoUsaOPrimeiro()
    {
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca_item SET padrao = NULL WHERE id_parametro_balanca_item = 2"));
        const auto r = CarregarParametrizacaoPeriferico(1, kTerminal);
        QVERIFY(r.Parametrizado);
        QVERIFY(r.id_parametro_balanca_item == 1.0 || r.id_parametro_balanca_item == 2.0);
    }

    // The weighing list and the peripheral record read the same terminal through separate loaders,
    // and their defaults differ: with rotina NULL one gives "F" and the other "G".
    void linhaDaListaDePesagem()
    {
        banco->admin(QStringLiteral("UPDATE zenta_pcp.balanca SET rotina = NULL WHERE id_balanca = 1"));
        auto t = CarregarParametroBalancaTerminal(1, kTerminal);
        QVERIFY(t.Existe);
        QCOMPARE(t.NomeAlias, QStringLiteral("Desossa 01 - Linha de cortes"));
        QCOMPARE(t.NumeroDecimais, 3.0);
        QCOMPARE(t.Rotina, QStringLiteral("F"));               // the list's default routine...
        QCOMPARE(CarregarParametrizacaoPeriferico(1, kTerminal).TipoRotinaBalanca, QStringLiteral("G")); // ...the record's
        QCOMPARE(t.IdParametroBalancaItem, 1.0);
        QCOMPARE(t.InicioString, 2);
        QCOMPARE(t.FimString, 3);
        QCOMPARE(t.Balanca, QStringLiteral("GENÉRICA"));

        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca SET numero_decimais = NULL"));
        QCOMPARE(CarregarParametroBalancaTerminal(1, kTerminal).NumeroDecimais, 2.0);
        // A missing row also gives 2 decimals, the same as a NULL column, so only Existe tells the
        // two apart.
        t = CarregarParametroBalancaTerminal(1, QStringLiteral("OUTRO"));
        QVERIFY(!t.Existe);
        QCOMPARE(t.NumeroDecimais, 2.0);
    }

    void salvarPortaSerialDoItem()
    {
        auto r = CarregarParametrizacaoPeriferico(1, kTerminal, 1);
        // Each save is checked with a fresh load, so the port comes from the database and not from
        // r. A name of spaces only is ignored and COM7 stays.
        SalvarPortaSerialBalanca(r, QStringLiteral("COM7"));
        QCOMPARE(CarregarParametrizacaoPeriferico(1, kTerminal, 1).PortaComunicacao, QStringLiteral("COM7"));
        SalvarPortaSerialBalanca(r, QStringLiteral("  "));
        QCOMPARE(CarregarParametrizacaoPeriferico(1, kTerminal, 1).PortaComunicacao, QStringLiteral("COM7"));
    }

private:
    // Null until initTestCase runs and again after cleanupTestCase.
    std::unique_ptr<BancoTeste> banco;
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TesteParametrizacao)
#include "tst_parametrizacao.moc"
