// Raw-material returns on the demo plant, through the weighing screen's
// "&Retornar Matéria-Prima": the window reads the scale on a pty and the
// label from the reader, records the return and its new box in one unit and
// prints the box's label to a file port. The new-load rule, the weight a label
// may still give back, the manual-label padding, the product of another order
// of the table, the refusals of a label, the single-message protocol, a
// connection lost at each statement of a return, a printer that fails after
// the commit and the second copy that then prints the label.
#include "tests/labels/EtiquetaRenderizada.h"
#include "Fotografia.h"
#include "RetornoTeste.h"
#include "../pesagem/EventoNaUnidade.h"
#include "common/GuardaEventos.h"
#include "common/TNumEdit.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TF_Impressao2Via.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/TF_VerificaSenha.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"
#include "production/retorno/RegrasRetorno.h"

#include <QScopeGuard>
#include "production/retorno/TF_PesagemDesossaRetorno.h"
#include "tools/comum/PtySimulado.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QtTest>

using etiquetaProducao::TGeraEtiquetaTesteira;

namespace {
const QString kInvalida = QStringLiteral("\rEtiqueta inválida, ou não Efetuada a Entrada na Desossa!");
const QString kSemOrdem = QStringLiteral("\rNão foi encontrada a Ordem de Produção para a Etiqueta Lida!");
} // namespace

class TstRetornoMateriaPrima : public QObject, RetornoTeste {
    Q_OBJECT

private slots:
    void initTestCase() { prepararRetornos(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { limparRetornos(); }

    // The padding of a label typed by hand.
    void completaEtiqueta_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("digitos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("três dígitos") << "123" << 0 << "R000000000000123";
        QTest::newRow("A e dois") << "A12" << 0 << "A000000000000012";
        QTest::newRow("R e dois") << "R45" << 0 << "R000000000000045";
        QTest::newRow("PA") << "PA" << 0 << "PA";
        QTest::newRow("número de caixa inteiro") << "00000901001" << 11 << "00000901001";
        QTest::newRow("número de outro tamanho") << "00000901001" << 8 << "R000000000901001";
        QTest::newRow("dezesseis") << "R010000000000111" << 0 << "R010000000000111";
        QTest::newRow("vazio") << "  " << 0 << "";
    }
    void completaEtiqueta()
    {
        QFETCH(QString, texto);
        QFETCH(int, digitos);
        QFETCH(QString, esperado);
        QCOMPARE(retorno::completaEtiquetaManual(texto, digitos), esperado);
    }

    // The demo has no box parameter for three digits: the window pads what is
    // typed in manual mode and writes it back; a box number of its own length stays.
    void etiquetaManual()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            w<QCheckBox>(j, "chkManual")->setChecked(true);
            auto* campo = w<QLineEdit>(j, "edtManualID");
            QVERIFY(!campo->isReadOnly());
            campo->setText("123");
            j.edtManualIDExit();
            QCOMPARE(campo->text(), QString("R000000000000123"));
            campo->setText("00000901001");
            j.edtManualIDExit();
            QCOMPARE(campo->text(), QString("00000901001"));
            QVERIFY(j.Pesando);
        });
    }

    // The weight panel's tare: taken off with a minus, in red; no tare is
    // "0.000" and not red (never "-0.000"), on opening and at each reading.
    void taraNoPainel_data()
    {
        QTest::addColumn<double>("tara");
        QTest::addColumn<QString>("mostrada");
        QTest::addColumn<QString>("liquido");
        QTest::addColumn<bool>("vermelha");
        QTest::newRow("sem tara") << 0.0 << "0.000" << "20.500" << false;
        QTest::newRow("com tara") << 2.5 << "-2.500" << "18.000" << true;
    }
    void taraNoPainel()
    {
        QFETCH(double, tara);
        QFETCH(QString, mostrada);
        QFETCH(QString, liquido);
        QFETCH(bool, vermelha);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            auto* painel = w<QLabel>(j, "txtTara");
            QCOMPARE(painel->text(), QString("0.000"));
            QVERIFY2(!painel->styleSheet().contains("red"), qPrintable(painel->styleSheet()));
            w<TNumEdit>(j, "edtTara")->setValue(tara);
            j.ComDataPacketLeitorPacket("00000901001");
            QVERIFY(j.Pesando);
            j.LeituraGenerica(QuadroGenerico(20.5, false));
            QCOMPARE(painel->text(), mostrada);
            QCOMPARE(painel->styleSheet().contains("red"), vermelha);
            QCOMPARE(w<QLabel>(j, "txtPesoLiquido")->text(), liquido);
        });
    }

    // The same load cannot be confirmed twice; the label's label reaches the
    // port; the newest return comes first in the grid.
    void mesmaCargaUmaVez()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            auto* f5 = w<QPushButton>(j, "btnConfirma");
            j.ComDataPacketLeitorPacket("00000901001");
            QVERIFY(j.Pesando);
            j.LeituraGenerica(QuadroGenerico(20.5, false));
            QVERIFY(!f5->isEnabled());
            j.LeituraGenerica(QuadroGenerico(20.5));
            QVERIFY(f5->isEnabled());
            QCOMPARE(w<QLabel>(j, "txtPesoLiquido")->text(), QString("20.500"));
            j.btnConfirmaClick();
            QCOMPARE(retornos(), 1);
            QVERIFY2(w<QLabel>(j, "lblMensagem")->text() ==
                         "Etiqueta : 00000901001. Peso Liquido: 20.50, Gravada com Sucesso",
                     qPrintable(w<QLabel>(j, "lblMensagem")->text() + interacao.textos().join('|')));
            // The next label read with the load still on the scale: not offered.
            j.ComDataPacketLeitorPacket("00000901001");
            j.LeituraGenerica(QuadroGenerico(20.5));
            QVERIFY(!f5->isEnabled());
            j.LeituraGenerica(QuadroGenerico(10.0, false));
            QVERIFY(!f5->isEnabled());
            // A stable 0 re-arms.
            j.LeituraGenerica(QuadroGenerico(0));
            j.LeituraGenerica(QuadroGenerico(10.0));
            QVERIFY(f5->isEnabled());
            j.btnConfirmaClick();
            QCOMPARE(retornos(), 2);
            QCOMPARE(caixasRetorno(), 2);
            QCOMPARE(j.Q_PesagemRetorno.recordCount(), 2);
            j.Q_PesagemRetorno.first();
            QCOMPARE(j.Q_PesagemRetorno.fieldByName("PESO_RETORNO").asFloat(), 10.0);
        });
        QVERIFY2(interacao.textos(Tipo::Padrao).isEmpty(), qPrintable(interacao.textos().join('|')));
        QTRY_VERIFY(bytesPorta().count("^XZ") == 2);
        // The new box as the return wrote it: the label read's dates and product, the line's stock place.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada n"
                        " JOIN zenta_pec.entrada_desossa_retorno e ON e.id_lote_entrada_retorno = n.id_lote_entrada"
                        " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = e.id_lote_entrada_lido"
                        " WHERE l.numero_caixa = '00000901001' AND n.sequencial_produto = l.sequencial_produto"
                        "   AND n.data_producao = l.data_producao AND n.codigo_almoxarifado = 10"
                        "   AND n.especie_movimento = 'RMP' AND n.numero_caixa <> '' AND n.peso = e.peso_retorno"),
                 2);
    }

    // The company prints the factory code in its box numbers and the line
    // has none: the box number cannot be made, so the return is refused
    // with its message, nothing is recorded and no label goes out.
    void semNumeroDeCaixa()
    {
        admin("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = NULL");
        const auto volta = qScopeGuard([this] {
            admin("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = CASE id_linha_producao WHEN 6 THEN '02' ELSE '01' END");
        });
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QString mostrada;
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            interacao.registros.clear();
            interacao.sons.clear();
            interacao.bipes = 0;
            pesaEConfirma(j, "00000901001", 12.5);
            mostrada = w<QLabel>(j, "lblMensagem")->text();
        });
        QCOMPARE(interacao.textos(Tipo::Padrao),
                 QStringList{"Número da caixa não gerado! Verifique o código de fábrica da linha de produção e os "
                             "parâmetros do número da etiqueta."});
        QCOMPARE(mostrada, QString());
        QVERIFY(!interacao.sons.contains(Interacao::Som::Ok) && interacao.bipes == 0); // no success sound
        QCOMPARE(retornos(), 0);
        QCOMPARE(caixasRetorno(), 0);
        QVERIFY(bytesPorta().isEmpty());
    }

    // Returns from one label add up at most to its weighed weight (95.400).
    void pesoDaEtiqueta()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000901001", 50.0);
            pesaEConfirma(j, "00000901001", 45.4);
            QCOMPARE(retornos(), 2);
            interacao.registros.clear();
            pesaEConfirma(j, "00000901001", 0.001);
            QCOMPARE(retornos(), 2);
        });
        QCOMPARE(interacao.textos(Tipo::Padrao),
                 QStringList{"Atenção! O Peso da Etiqueta Lida: 95.400 é Menor que o Peso de Retorno: 95.401 !"});
    }

    // While the return records, the operator's keys, another label and the
    // scale reach the window: F5 is refused, the label read waits until the
    // return is committed, the weight is dropped. The return records the
    // label it showed, once.
    void entradaDuranteOGravacao()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            j.ComDataPacketLeitorPacket("00000901001");
            j.LeituraGenerica(QuadroGenerico(0));
            j.LeituraGenerica(QuadroGenerico(12.5));
            bool chegou = false;
            noMeioDaUnidade([&] {
                chegou = true;
                QTest::keyClick(&j, Qt::Key_F5);
                emit j.leitor.codigo(QStringLiteral("00000903001"));
                emit j.ComDataPacketBalanca.pacote(QuadroGenerico(33.0));
                QCoreApplication::processEvents();
            });
            const auto desliga = qScopeGuard([] { db::Database::byName("Data_Base").beforeStatement = nullptr; });
            j.btnConfirmaClick();
            QVERIFY(chegou);
            QVERIFY(interacao.bipes >= 1); // F5 refused
            QCOMPARE(retornos(), 1);
            QTRY_COMPARE(j.CodBarra, QString("00000903001")); // read once the return was committed
        });
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno e"
                        " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = e.id_lote_entrada_lido"
                        " JOIN zenta_pcp.lote_entrada n ON n.id_lote_entrada = e.id_lote_entrada_retorno"
                        " WHERE l.numero_caixa = '00000901001' AND e.peso_retorno = 12.5"
                        "   AND n.sequencial_produto = l.sequencial_produto"),
                 1);
    }

    // Another terminal returns 50 kg of the same label after this one checked
    // its 50 kg and before it records them: what went back is read again
    // under the label's lock, and this return is refused: the label's 95.400
    // kg are never exceeded.
    void pesoDaEtiquetaEntreTerminais()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        const qint64 ordem = qint64(a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
        db::Database& banco = db::Database::byName("Data_Base");
        const auto desliga = qScopeGuard([&] { banco.beforeStatement = nullptr; });
        bool feito = false;
        banco.beforeStatement = [&](db::Database& d) {
            if (feito || !naUnidade(d))
                return;
            feito = true;
            admin(QStringLiteral(
                      "INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(NULL::zenta_pcp.lote_entrada, to_jsonb(c)"
                      " || jsonb_build_object('id_lote_entrada', 889001, 'numero_caixa', '00889001001'))).*"
                      " FROM (SELECT * FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000901001') c;"
                      "INSERT INTO zenta_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao,"
                      " id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno)"
                      " SELECT nextval('zenta_pec.sq_entrada_desossa_retorno'), %1, id_lote_entrada, 50, 1, 889001"
                      " FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000901001'")
                      .arg(ordem));
        };
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            interacao.registros.clear();
            pesaEConfirma(j, "00000901001", 50.0);
        });
        QVERIFY(feito);
        QCOMPARE(retornos(), 1);
        QCOMPARE(numero("SELECT sum(peso_retorno) FROM zenta_pec.entrada_desossa_retorno"), 50.0);
        QCOMPARE(interacao.textos(Tipo::Padrao),
                 QStringList{"Atenção! O Peso da Etiqueta Lida: 95.400 é Menor que o Peso de Retorno: 100.000 !"});
    }

    // A product weighed under another order of the same table moves the
    // window and the weighing list to that order, until the window closes.
    void produtoDeOutraOrdem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1014");
        const double ordem1014 = a.lista.lista().ordem("ID_ORDEM_PRODUCAO").asFloat();
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000901001", 5);
            QCOMPARE(j.Q_PesagemRetorno.recordCount(), 1);
            w<QLineEdit>(j, "edtProduto")->setText("1015");
            j.edtProdutoExit();
            QVERIFY(j.idOrdemProducao() != ordem1014);
            QCOMPARE(a.lista.lista().ordem("CODIGO_PRODUTO").asString(), QString("1015"));
            QCOMPARE(j.Q_PesagemRetorno.recordCount(), 0);
            // The other order's box is read there, this order's is not.
            j.ComDataPacketLeitorPacket("00000901001");
            QVERIFY(!j.Pesando);
            interacao.registros.clear();
            pesaEConfirma(j, "00000903001", 7);
            QCOMPARE(j.Q_PesagemRetorno.recordCount(), 1);
            QCOMPARE(j.Q_PesagemRetorno.fieldByName("ID_ORDEM_PRODUCAO").asFloat(), j.idOrdemProducao());
            w<QLineEdit>(j, "edtProduto")->setText("9999");
            j.edtProdutoExit();
        });
        QVERIFY(mensagens(interacao).contains(QStringLiteral("Produto não Localizado!")));
        const double outraOrdem = numero("SELECT id_ordem_producao FROM zenta_pec.entrada_desossa_retorno"
                                         " ORDER BY id_entrada_desossa_retorno DESC LIMIT 1");
        QVERIFY(outraOrdem != ordem1014);

        // Closed, the window leaves the list on the screen's order; the
        // screen's reversal offers only the labels of its own order, also
        // while the list shows another one.
        QCOMPARE(a.lista.lista().ordem("ID_ORDEM_PRODUCAO").asFloat(), ordem1014);
        interacao.registros.clear();
        bool okHabilitado = true;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            auto& dialogo = static_cast<TF_PesagemDesossaDetalheEstorno&>(d);
            dialogo.ComDataPacket1Packet("00000903001");
            okHabilitado = dialogo.SpeedButton2->isEnabled();
            dialogo.SpeedButton1->click();
        });
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaEtiquetas); });
        interacao.aoExibirModal = nullptr;
        QVERIFY(!okHabilitado);
        QCOMPARE(interacao.textos(Tipo::Grande), QStringList{"Etiqueta não Encontrada !"});
        QVERIFY(a.lista.lista().posicionarOrdem(outraOrdem) >= 0);
        TEtiqueta e;
        QVERIFY(!a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), QStringLiteral("00000903001"), e));
        QVERIFY(a.lista.lista().posicionarOrdem(ordem1014) >= 0);
    }

    // An unknown label: the invalid-label message, then the order-not-found
    // one; a box of a table not running in production control.
    void etiquetaRecusada_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::newRow("desconhecida") << "1014" << "99999999999" << QStringList{kInvalida, kSemOrdem};
        QTest::newRow("de outra ordem") << "1014" << "00000903001" << QStringList{kInvalida, kSemOrdem};
    }
    void etiquetaRecusada()
    {
        QFETCH(QString, produto);
        QFETCH(QString, etiqueta);
        QFETCH(QStringList, mensagens);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, produto);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            interacao.registros.clear();
            j.ComDataPacketLeitorPacket(etiqueta);
            QVERIFY(!j.Pesando);
            QCOMPARE(interacao.textos(Tipo::Mensagem), mensagens);
            QVERIFY(interacao.registros.first().fonte == 16 && interacao.registros.first().botaoOk);
        });
    }
    void tabelaParada()
    {
        // Box 13 was deboned under the second table of the day, which production control never started.
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaOrdem([](ListaPesagemDesossa& l) {
            return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa d JOIN zenta_pcp.lote_entrada l"
                                         " USING (id_lote_entrada) WHERE l.numero_caixa = '00000013001'"
                                         " AND d.id_ordem_producao = %1")
                              .arg(qint64(l.ordem("ID_ORDEM_PRODUCAO").asFloat()))) == 1;
        }));
        a.abrir();
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            interacao.registros.clear();
            j.ComDataPacketLeitorPacket("00000013001");
            QVERIFY(!j.Pesando);
        });
        const QStringList padrao = interacao.textos(Tipo::Padrao);
        QCOMPARE(padrao.size(), 1);
        QVERIFY2(padrao[0].startsWith("Atenção! \rA Ordem de Produção ") &&
                     padrao[0].endsWith(" , não esta ativa no Controle de Produção!"),
                 qPrintable(padrao[0]));
    }

    // The scale on a pty with the single-message protocol: F5 with the
    // weighing closed refuses, open it sends the read command only, the
    // scale's answer saves, and "Aguardando Pesagem..." comes back after a pause.
    void protocoloMensagemUnica()
    {
        admin("UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 5"
              " WHERE id_parametro_balanca_item = 1");
        PtySimulado balanca;
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            QCOMPARE(j.parametroPeriferico.protocoloBalancaPrix, 1);
            QVERIFY(j.ComPortBalanca.aberta());
            QVERIFY(!w<QCheckBox>(j, "chkPesagemAuto")->isEnabled());
            interacao.registros.clear();
            j.btnConfirmaClick();
            QCOMPARE(interacao.textos(Tipo::Padrao), QStringList{"É Necessário abrir a pesagem!"});
            abrePesagem(j);
            j.ComDataPacketLeitorPacket("00000902001");
            QVERIFY(j.Pesando);
            balanca.ler();
            j.btnConfirmaClick();
            QByteArray pedido;
            QTRY_VERIFY_WITH_TIMEOUT(!(pedido += balanca.ler()).isEmpty(), 10000);
            QCOMPARE(pedido, QByteArray("\x05"));
            QCOMPARE(retornos(), 0);
            auto* aguardando = w<QLabel>(j, "lblAguardandoPesagem");
            balanca.escrever(QuadroGenerico(12.25));
            QTRY_VERIFY_WITH_TIMEOUT(retornos() == 1, 15000);
            // The outcome stays alone on the window for a while, then the
            // window asks for the next load.
            QVERIFY(aguardando->isHidden());
            QTRY_VERIFY_WITH_TIMEOUT(!aguardando->isHidden(), 10000);
        });
        QCOMPARE(numero("SELECT peso_retorno FROM zenta_pec.entrada_desossa_retorno"), 12.25);
        // The screen has its scale back.
        QVERIFY(a.tela->balancas.FListaDeBalanca.size() > 0);
        QVERIFY(qobject_cast<PortaSerial*>(a.tela->balancas.FListaDeBalanca.first())->aberta());
    }

    // End to end on the devices: the screen lends its serial reader and its
    // scale to the window; the code read on the reader's pty and the stable
    // weight on the scale's pty make a return, and the screen has both back.
    void dispositivosSeriais()
    {
        PtySimulado balanca, leitor;
        QString erro;
        QVERIFY2(balanca.criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
        QVERIFY2(leitor.criar(configuracao->pasta.filePath(QStringLiteral("com2")), &erro), qPrintable(erro));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QVERIFY(a.tela->leitor.leitorSerial.aberto());
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            QVERIFY(!a.tela->leitor.leitorSerial.aberto());
            QVERIFY(j.leitor.aberto() && j.ComPortBalanca.aberta());
            abrePesagem(j);
            leitor.escrever("00000901001\r");
            QTRY_VERIFY_WITH_TIMEOUT(j.Pesando, 10000);
            auto* f5 = w<QPushButton>(j, "btnConfirma");
            for (int i = 0; i < 100 && !f5->isEnabled(); ++i) {
                balanca.escrever(QuadroGenerico(14.2));
                QTest::qWait(50);
            }
            QVERIFY(f5->isEnabled());
            QTest::keyClick(f5, Qt::Key_F5);
            QCOMPARE(retornos(), 1);
        });
        QCOMPARE(numero("SELECT peso_retorno FROM zenta_pec.entrada_desossa_retorno"), 14.2);
        QVERIFY(a.tela->leitor.leitorSerial.aberto());
        QVERIFY(qobject_cast<PortaSerial*>(a.tela->balancas.FListaDeBalanca.first())->aberta());
    }

    // The connection lost at each statement of the return's unit leaves
    // neither the record nor the box.
    void conexaoPerdida()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        int enviadas = 0;
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            enviadas = instrucoesNaUnidade([&] { pesaEConfirma(j, "00000901001", 1); });
        });
        QCOMPARE(retornos(), 1);
        QVERIFY(enviadas >= 4);

        for (int alvo = 1; alvo <= enviadas; ++alvo) {
            const qint64 antes = retornos(), caixasAntes = caixasRetorno();
            interacao.erros.clear();
            interacao.registros.clear();
            retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
                abrePesagem(j);
                derrubandoNaInstrucao(alvo, [&] { pesaEConfirma(j, "00000901001", 1); });
            });
            const QByteArray onde = (QString::number(alvo) + ": " + (interacao.textos() + interacao.erros).join('|')).toUtf8();
            QVERIFY2(retornos() == antes && caixasRetorno() == caixasAntes, onde.constData());
            // The operator was told the return was not recorded.
            QVERIFY2(!interacao.textos(Tipo::Padrao).isEmpty() || !interacao.erros.isEmpty(), onde.constData());
        }
    }

    // The connection lost at the return's COMMIT: committed with its answer
    // lost, the return and its box stand and the operator is told it was
    // recorded; not committed, neither is there and the operator is told so.
    void commitSemResposta_data() { CorteConexao::casosNoCommit(); }
    void commitSemResposta()
    {
        QFETCH(bool, gravado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        const qint64 antes = retornos(), caixasAntes = caixasRetorno();
        QString mensagem;
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            interacao.registros.clear();
            cortandoNoCommit(gravado, [&] { pesaEConfirma(j, "00000901001", 1); });
            mensagem = w<QLabel>(j, "lblMensagem")->text();
        });
        const QStringList erros = interacao.textos(Tipo::Padrao) + interacao.erros;
        const QByteArray onde = (mensagem + " | " + erros.join('|')).toUtf8();
        QVERIFY2(retornos() == antes + (gravado ? 1 : 0), onde.constData());
        QVERIFY2(caixasRetorno() == caixasAntes + (gravado ? 1 : 0), onde.constData());
        QVERIFY2(mensagem.endsWith("Gravada com Sucesso") == gravado, onde.constData());
        QVERIFY2(erros.filter("Conexão com o banco de dados perdida").size() == (gravado ? 0 : 1), onde.constData());
        auditoria::verificar(*banco);
    }

    // A printer that fails after the commit: the return stays recorded, the
    // operator is told the label did not print, and a supervisor's second
    // copy prints it, unless the product prints no production labels. The
    // copy's label is rendered for a look.
    void impressoraFalhaESegundaVia()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(
            configuracao->pasta.filePath(QStringLiteral("sem-pasta/impressora")));
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000902001", 33.3);
        });
        QCOMPARE(retornos(), 1);
        const QStringList avisos = interacao.textos(Tipo::Padrao);
        QVERIFY2(avisos.size() == 1, qPrintable(interacao.textos().join('|')));
        qInfo() << "the operator is told:" << avisos;
        db::Query caixa;
        caixa.setSql("SELECT l.numero_caixa FROM zenta_pcp.lote_entrada l JOIN zenta_pec.entrada_desossa_retorno e"
                     " ON e.id_lote_entrada_retorno = l.id_lote_entrada");
        caixa.open();
        const QString numeroCaixa = caixa.field(0).asString();
        QVERIFY(!numeroCaixa.isEmpty());

        // A later return prints; the copy is asked for the older one, chosen in the grid.
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000901001", 5);
        });
        QTRY_VERIFY(bytesPorta().contains("^XZ"));
        QVERIFY(!bytesPorta().contains(numeroCaixa.toLatin1()));
        QFile::remove(porta);
        const auto copia = [](TF_PesagemDesossaRetorno& j) {
            w<QTableView>(j, "grdRetorno")->selectRow(1);
            j.btnSegundaViaGarraoClick();
        };

        // Without the right, then with the supervisor's; the password is
        // checked by the server, so the module's connection goes over TCP.
        db::Database& modulo = db::Database::byName("Data_Base");
        const auto reconecta = [&](const QString& conninfo) {
            modulo.close();
            modulo.open(conninfo);
            prepararSessaoHost(modulo.handle());
        };
        reconecta(banco->conninfoTcp("operador", senha("DESOSSA_OPERATOR_PASSWORD", "operador")));
        const auto volta = qScopeGuard([&] { reconecta(banco->conninfo()); });
        const auto login = [](const QString& usuario, const QString& senhaUsuario) {
            return [usuario, senhaUsuario](QDialog& d) {
                auto& l = static_cast<TF_VerificaSenha&>(d);
                l.Usuario->setText(usuario);
                l.Senha->setText(senhaUsuario);
                l.SpeedButton2Click();
            };
        };
        const Condutor motivo = [](QDialog& d) {
            auto& s = static_cast<TF_Impressao2Via&>(d);
            s.FormShow();
            s.edtMotivo->setText("1");
            s.edtMotivoExit();
            fotografa(s, QStringLiteral("TF_Impressao2Via_retorno")); // the operator's guide shows it
            s.SpeedButton2Click();
        };
        interacao.registros.clear();
        retorno(interacao, a, copia,
                {{"F_VerificaSenha", login("operador", senha("DESOSSA_OPERATOR_PASSWORD", "operador"))}, {"F_Impressao2Via", motivo}});
        QCOMPARE(interacao.textos(Tipo::Padrao),
                 QStringList{"Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no "
                             "cadastro de funcionário!"});
        QVERIFY(bytesPorta().isEmpty());
        interacao.registros.clear();
        retorno(interacao, a, copia,
                {{"F_VerificaSenha", login("supervisor", senha("DESOSSA_SUPERVISOR_PASSWORD", "supervisor"))}, {"F_Impressao2Via", motivo}});
        QVERIFY2(interacao.textos(Tipo::Padrao).isEmpty(), qPrintable(interacao.textos().join('|')));
        QTRY_VERIFY(bytesPorta().contains("^XZ"));
        QVERIFY(bytesPorta().contains(numeroCaixa.toLatin1()));
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.segunda_via s JOIN zenta_pec.entrada_desossa_retorno e"
                        " ON e.id_lote_entrada_retorno = s.id_lote_entrada"),
                 1);
        const QByteArray impressa = bytesPorta();

        // A product that prints no production labels has no copy either.
        admin("UPDATE zenta_ven.produto SET imprimir_etiqueta_producao = 0 WHERE codigo_produto IN ('9001', '9002')");
        const auto imprimeDeNovo = qScopeGuard([this] {
            admin("UPDATE zenta_ven.produto SET imprimir_etiqueta_producao = 1 WHERE codigo_produto IN ('9001', '9002')");
        });
        QFile::remove(porta);
        interacao.registros.clear();
        retorno(interacao, a, copia,
                {{"F_VerificaSenha", login("supervisor", senha("DESOSSA_SUPERVISOR_PASSWORD", "supervisor"))}, {"F_Impressao2Via", motivo}});
        QVERIFY2(interacao.textos(Tipo::Padrao).isEmpty(), qPrintable(interacao.textos().join('|')));
        QVERIFY(bytesPorta().isEmpty());
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.segunda_via s JOIN zenta_pec.entrada_desossa_retorno e"
                        " ON e.id_lote_entrada_retorno = s.id_lote_entrada"),
                 1);

        const QString falta = etiqueta_renderizada::rendererIndisponivel();
        if (!falta.isEmpty())
            QSKIP(qPrintable(falta));
        QDir().mkpath(pastaFotografias());
        const QString png = QDir(pastaFotografias()).filePath("etiqueta_retorno.png");
        const QString falha = etiqueta_renderizada::renderizar(impressa, png, 100, 80, 8);
        QVERIFY2(falha.isEmpty(), qPrintable(falha));
        QCOMPARE(etiqueta_renderizada::lerCode128(png), numeroCaixa);
    }

    // The window drawn for a look, with two returns in its grid.
    void fotografia()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            abrePesagem(j);
            pesaEConfirma(j, "00000901001", 12.5);
            pesaEConfirma(j, "00000902001", 8.25);
            j.ComDataPacketLeitorPacket("00000901001");
            j.LeituraGenerica(QuadroGenerico(4.75, false));
            // The label field holds a whole 22-character box label, the
            // product's description its whole text, at every size.
            auto* etiqueta = j.findChild<QLineEdit*>(QStringLiteral("edtManualID"));
            auto* descricao = j.findChild<QLabel*>(QStringLiteral("lblDescricaoProduto"));
            const auto cabe = [&] {
                const int largura = etiqueta->fontMetrics().horizontalAdvance(QString(22, u'0'));
                QVERIFY2(etiqueta->contentsRect().width() >= largura, qPrintable(QString::number(etiqueta->contentsRect().width())));
                QVERIFY(descricao->heightForWidth(descricao->width()) <= descricao->height());
            };
            j.resize(1000, 680);
            fotografa(j, QStringLiteral("TF_PesagemDesossaRetorno"));
            cabe();
            // Maximised on a terminal's usual screens.
            for (const QSize tamanho : {QSize(1366, 768), QSize(1920, 1080)}) {
                j.resize(tamanho);
                fotografa(j, QStringLiteral("TF_PesagemDesossaRetorno_%1").arg(tamanho.width()));
                cabe();
            }
        });
    }
};

QTEST_MAIN(TstRetornoMateriaPrima)
#include "tst_retorno_materia_prima.moc"
