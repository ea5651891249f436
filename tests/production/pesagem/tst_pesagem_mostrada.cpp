// The weighing screen records what it shows, driven as the operator drives
// it on the demo plant: keys, mode changes, the product typed, and the scale
// on a pseudo-terminal. The weight recorded is the gross less the tares the
// screen shows and records; a weighing shown closed records nothing; a load
// lying on the scale is recorded once; the screen works on the order it was
// opened for from its first step; a message the scale never repeated is no
// stable weight; the operator's choices stay usable after a mode change.
#include "DispositivosDemo.h"
#include "PlantaDemoTela.h"
#include "common/FormatoNumerico.h"
#include "common/TNumEdit.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "tools/comum/PtySimulado.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TstPesagemMostrada : public QObject, PlantaDemoTela {
    Q_OBJECT
    std::unique_ptr<PtySimulado> balanca;
    double ordem = 0;
    qint64 antes = 0; // the order's weighings when the screen opened
    QStringList restaurar; // what puts the demo's products back after a test

    // A column of the demo's rows for one test (each row's value put back after it).
    void mudar(const QString& tabela, const QString& coluna, const QString& valor, const QString& chave, const QString& onde)
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT %1, quote_nullable(%2) FROM %3 WHERE %4").arg(chave, coluna, tabela, onde));
        q.open();
        for (; !q.eof(); q.next())
            restaurar << QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4 = %5")
                             .arg(tabela, coluna, q.field(1).asString(), chave, q.field(0).asString());
        admin(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(tabela, coluna, valor, onde));
    }
    void mudarProduto(const QString& coluna, const QString& valor)
    {
        mudar(QStringLiteral("zenta_ven.produto"), coluna, valor, QStringLiteral("sequencial_produto"),
              QStringLiteral("codigo_produto = '1001'"));
    }

    // The screen of the product's order, its labels to a file, the scale on COM1.
    void abrir(AberturaTela& a, const QString& produto = QStringLiteral("1001"))
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(portaArquivo());
        ordem = a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        antes = 0;
        antes = pesagens();
    }
    // The operator types the product and leaves the field.
    static void digitarProduto(AberturaTela& a, const QString& produto)
    {
        auto* campo = a.w<QLineEdit>("Edit3");
        campo->setFocus(Qt::MouseFocusReason);
        campo->selectAll();
        QTest::keyClicks(campo, produto);
        QTest::keyClick(campo, Qt::Key_Tab);
    }
    // A key pressed where the focus is (the screen itself when nothing has it).
    static void tecla(AberturaTela& a, Qt::Key k)
    {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : a.tela.get(), k);
    }
    // One message of the scale, read by the screen.
    void ler(AberturaTela& a, const QByteArray& quadro)
    {
        QSignalSpy lidas(&a.tela->balancas.ComDataPacketBalanca, &PacoteDados::pacote);
        balanca->escrever(quadro);
        QTRY_COMPARE(lidas.count(), 1);
    }
    // The scale shows the load for a while, as a scale repeats its message.
    void carga(AberturaTela& a, double kg, int mensagens = 5)
    {
        for (int i = 0; i < mensagens; ++i)
            ler(a, QuadroGenerico(kg));
    }
    // The weighings the screen recorded on its order.
    qint64 pesagens() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                          .arg(qint64(ordem))) - antes;
    }
    // The newest weighing's net weight and the tares recorded in its row.
    struct Linha {
        double peso = 0, taras = 0, carretilha = 0;
    };
    Linha ultima() const
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT peso, tara_carretilha, tara_gancheira + tara_carretilha + coalesce(tara_balancim, 0)"
                                "       + coalesce(peso_recipiente, 0) + coalesce(tara_total_vara, 0)"
                                "  FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1"
                                " ORDER BY id_pesagem_desossa DESC LIMIT 1")
                     .arg(qint64(ordem)));
        q.open();
        if (q.eof())
            return {};
        return {q.field(0).asFloat(), q.field(2).asFloat(), q.field(1).asFloat()};
    }
    void modo(AberturaTela& a, int m)
    {
        a.tela->cxRadioGroup1->button(m)->click();
        QCOMPARE(a.modo(), m);
    }

private slots:
    void initTestCase() { prepararPrograma(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin(dispositivosDemo);
        balanca = std::make_unique<PtySimulado>();
        QString erro;
        QVERIFY2(balanca->criar(configuracao->pasta.filePath(QStringLiteral("com1")), &erro), qPrintable(erro));
    }
    void cleanup()
    {
        balanca.reset();
        for (const QString& sql : std::as_const(restaurar))
            admin(sql);
        restaurar.clear();
    }

    // The trolley's tare stays in the reading after the mode changes: the
    // weight recorded is the gross less the tares its own row records.
    void pesoEhBrutoMenosAsTarasGravadas()
    {
        mudarProduto(QStringLiteral("tara_carretilha"), QStringLiteral("0.8"));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        digitarProduto(a, "1001");
        QCOMPARE(a.w<TNumEdit>("NumEdit1")->Value(), 0.8);
        modo(a, feLeitor);
        modo(a, feBalanca);
        QCOMPARE(a.w<QLabel>("Label19")->text(), QStringLiteral("-0.800"));
        tecla(a, Qt::Key_F1);
        QVERIFY(a.tela->estado.Pesando);
        carga(a, 0.0, 1);
        carga(a, 12.345);
        QVERIFY2(pesagens() == 1, tudo(interacao));
        const Linha l = ultima();
        QCOMPARE(l.carretilha, 0.8);
        QCOMPARE(l.peso + l.taras, 12.345);
        QCOMPARE(l.peso, 11.545);
    }

    // Every key that shows the weighing closed stops the scale from
    // recording: with another product typed and not yet checked, the box
    // on the scale is recorded for no product at all.
    void fechadaPorTeclaNaoGrava_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("F2") << int(Qt::Key_F2);
        QTest::newRow("F3") << int(Qt::Key_F3);
        QTest::newRow("F4") << int(Qt::Key_F4);
        QTest::newRow("F6") << int(Qt::Key_F6);
        QTest::newRow("F8") << int(Qt::Key_F8);
        QTest::newRow("F9") << int(Qt::Key_F9);
        QTest::newRow("F11") << int(Qt::Key_F11);
        QTest::newRow("entrar no produto") << 0;
    }
    void fechadaPorTeclaNaoGrava()
    {
        QFETCH(int, k);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        digitarProduto(a, "1001");
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionEncerrar);
        carga(a, 0.0, 1);
        if (k)
            tecla(a, Qt::Key(k));
        else
            a.w("Edit3")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionAbrir);
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1003")); // typed, not left
        ler(a, QuadroGenerico(0.5, false)); // the next box going on
        carga(a, 12.345);
        QVERIFY2(pesagens() == 0, tudo(interacao));
        QVERIFY(!a.tela->estado.Pesando);
    }

    // A load is offered once: after it was recorded, neither a mode change,
    // F1 nor the product typed again records it a second time; the load
    // taken off and the next one put on is recorded.
    void cargaGravadaUmaVez()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        digitarProduto(a, "1001");
        carga(a, 0.0, 1);
        carga(a, 12.345);
        QVERIFY2(pesagens() == 1, tudo(interacao));

        modo(a, feLeitor);
        modo(a, feBalanca);
        tecla(a, Qt::Key_F1);
        QVERIFY(a.tela->estado.Pesando);
        carga(a, 12.345);
        QCOMPARE(pesagens(), qint64(1));

        tecla(a, Qt::Key_F1);
        tecla(a, Qt::Key_F1);
        QVERIFY(a.tela->estado.Pesando);
        carga(a, 12.345);
        QCOMPARE(pesagens(), qint64(1));

        digitarProduto(a, "1001");
        QVERIFY(a.tela->estado.Pesando);
        carga(a, 12.345);
        QCOMPARE(pesagens(), qint64(1));

        carga(a, 0.0, 1);
        carga(a, 12.5);
        QVERIFY2(pesagens() == 2, tudo(interacao));
    }

    // What went back to stock through the return window lies on the scale
    // when the screen has it again: no box of this screen.
    void retornoNaoFicaParaATela()
    {
        mudar("zenta_pcp.linha_producao", "utiliza_retorno_materia_prima", "1", "id_linha_producao", "id_linha_producao = 1");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        digitarProduto(a, "1001");
        carga(a, 0.0, 1);
        QVERIFY(a.tela->estado.Nova_Pesagem);
        a.w<QAbstractButton>("btnRetornarMateriaPrima")->click();
        QCOMPARE(interacao.janelasModais(), QStringList{QStringLiteral("F_PesagemDesossaRetorno")});
        carga(a, 20.5);
        QVERIFY2(pesagens() == 0, tudo(interacao));
        carga(a, 0.0, 1);
        carga(a, 12.5);
        QVERIFY2(pesagens() == 1, tudo(interacao));
    }

    // Noise between the scale's messages is no repeat: with stability by two
    // repeats, 12.345 followed by two unreadable frames is never offered.
    void ruidoNaoEstabiliza()
    {
        for (const auto& [tabela, chave] : {std::pair{"zenta_pcp.parametro_balanca", "id_parametro_balanca"},
                                            std::pair{"zenta_pcp.parametro_balanca_item", "id_parametro_balanca_item"}}) {
            mudar(tabela, "utiliza_estabilizacao_balanca", "0", chave, "true");
            mudar(tabela, "quantidade_verificacao_peso", "2", chave, "true");
        }
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        QCOMPARE(a.tela->balancas.objBalanca.QuantidadeVerificacoesPeso(), qint16(2));
        digitarProduto(a, "1001");
        carga(a, 0.0, 3);
        ler(a, QuadroGenerico(12.345));
        ler(a, QByteArray("\x02" "E01A,3") + '\x03');
        ler(a, QByteArray("\x02" "E-12,345") + '\x03');
        QVERIFY(!a.tela->balancas.objBalanca.PesoEstavel());
        QCOMPARE(pesagens(), qint64(0));
        // The scale's own repeats make it stable.
        carga(a, 12.345, 2);
        QVERIFY2(pesagens() == 1, tudo(interacao));
    }

    // The screen is on the order it was opened for from its first step: its
    // number, the order list, and (stock control 2) the product a pallet
    // order puts into the field.
    void naOrdemDaListaDesdeOInicio()
    {
        mudarProduto(QStringLiteral("forma_movimentacao"), QStringLiteral("'L'"));
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 2;"
              "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
              " sequencial_produto, data_movimento)"
              " SELECT nextval('zenta_pec.sq_pesagem_desossa'), 7, 12, o.id_ordem_producao, o.sequencial_produto,"
              "        localtimestamp(0)"
              "   FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
              "   JOIN zenta_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
              "  WHERE t.id_linha_producao = 1 AND p.codigo_produto = '1001' AND o.data >= current_date");
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1003"));
        const double daLista = a.lista.lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        const double proximo = contar(QStringLiteral("SELECT coalesce(max(numero), 0) + 1 FROM zenta_pec.pesagem_desossa"
                                                     " WHERE id_ordem_producao = %1").arg(qint64(daLista)));
        a.abrir();
        TF_PesagemDesossaDetalhe& t = *a.tela;
        QCOMPARE(t.ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat(), daLista);
        QCOMPARE(a.lista.lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat(), daLista);
        QCOMPARE(a.w<QComboBox>("cmbOrdemProducao")->currentData().toDouble(), daLista);
        QCOMPARE(a.w<TNumEdit>("Edit1")->Value(), proximo);
        QCOMPARE(t.estado.numero_carcaca, proximo);
        QVERIFY(a.w<QLineEdit>("Edit3")->text() != QStringLiteral("1001"));
    }

    // After "Leitor", automatic weighing can be turned off again.
    void pesagemAutomaticaVoltaAposLeitor()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        auto* automatica = a.w<QCheckBox>("CheckBox1");
        QVERIFY(automatica->isVisible() && automatica->isEnabled());
        for (int m : {feLeitor, feBalanca, feLeitor, feLeitorBalanca, feLeitor, feManual}) {
            modo(a, m);
            QCOMPARE(automatica->isEnabled(), m != feLeitor);
        }
        modo(a, feBalanca);
        automatica->click();
        QVERIFY(!automatica->isChecked());
    }

    // Lot numbers are numbers.
    void loteComoNumero_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::newRow("zeros à frente") << "0%1";
        QTest::newRow("decimal zero") << "%1.0";
        QTest::newRow("espaços") << " %1 ";
    }
    void loteComoNumero()
    {
        QFETCH(QString, digitado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        db::Query lote;
        lote.setSql(QStringLiteral("SELECT p.id_parametro_lote, p.numero_lote, p.descricao FROM zenta_pcp.parametro_lote p"
                                   " JOIN zenta_pcp.familia_lote f ON f.id_parametro_lote = p.id_parametro_lote"
                                   " WHERE p.codigo_empresa = 1 AND f.id_familia = %1 ORDER BY 1 LIMIT 1")
                        .arg(a.lista.lista().ordem(QStringLiteral("ID_FAMILIA")).asString()));
        lote.open();
        QVERIFY(!lote.eof());
        auto* campo = a.w<QLineEdit>("Edit4");
        campo->setFocus(Qt::MouseFocusReason);
        campo->setText(digitado.arg(lote.field(1).asString()));
        QTest::keyClick(campo, Qt::Key_Tab);
        QCOMPARE(a.tela->estado.id_parametro_lote, lote.field(0).asFloat());
        QCOMPARE(a.w<QLabel>("Label16")->text(), lote.field(2).asString());
        QVERIFY2(mensagens(interacao).isEmpty(), tudo(interacao));
    }

    // In "Manual" a slip of the keyboard is not recorded as it comes: a weight
    // above ten times the product's gross weight is asked about, a weight of
    // 0 is refused; a plausible weight is recorded as typed.
    void pesoDigitadoImpossivel_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QMessageBox::StandardButton>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("grava");
        QTest::newRow("plausível") << "17.25" << QMessageBox::NoButton << false << true;
        QTest::newRow("dez vezes o bruto, confirmado") << "1718.255" << QMessageBox::Yes << true << true;
        QTest::newRow("dez vezes o bruto, não") << "1718.255" << QMessageBox::No << true << false;
        QTest::newRow("zero") << "0" << QMessageBox::NoButton << false << false;
    }
    void pesoDigitadoImpossivel()
    {
        QFETCH(QString, digitado);
        QFETCH(QMessageBox::StandardButton, resposta);
        QFETCH(bool, pergunta);
        QFETCH(bool, grava);
        mudarProduto(QStringLiteral("peso_bruto"), QStringLiteral("18"));
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        modo(a, feManual);
        digitarProduto(a, "1001");
        auto* peso = a.w<TNumEdit>("Edit2");
        peso->setFocus(Qt::MouseFocusReason);
        peso->selectAll();
        QTest::keyClicks(peso, digitado);
        interacao.registros.clear();
        if (resposta != QMessageBox::NoButton)
            interacao.respostasDlg.enqueue(resposta);
        tecla(a, Qt::Key_F5);
        const QString texto = QStringLiteral("Confirma o peso %1 kg?").arg(formatoNumerico::formatar(peso->Value(), 3, true));
        QCOMPARE(interacao.textos().contains(texto), pergunta);
        QCOMPARE(pesagens(), qint64(grava ? 1 : 0));
        if (grava)
            QCOMPARE(ultima().peso, digitado.toDouble());
        else
            QCOMPARE(interacao.textos().size(), 1); // said once
    }
};

QTEST_MAIN(TstPesagemMostrada)
#include "tst_pesagem_mostrada.moc"
