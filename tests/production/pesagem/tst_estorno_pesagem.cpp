// Reversal of weighings and labels on the demo plant: F10 and its
// questions, the refusals and the choices of the dialog, the reversal's own
// rules (a composed label, every deleted weighing's stock), and a connection lost in
// the middle of a reversal.
#include "EstornoTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {
// Barcode parameters for codes of 12 characters: the box number in 5-12,
// with the factory code after it (so a 12-character code is too short).
const char* const parametrosDe12 =
    "INSERT INTO zenta_pcp.parametro_codigo_barras VALUES (9, 12, 'TESTE');"
    "INSERT INTO zenta_pcp.item_parametro_codigo_barras VALUES (91, 9, 'NUMERO_CAIXA', 5, 8),"
    " (92, 9, 'CODIGO_FABRICA', 13, 3)";
const char* const semParametrosDe12 =
    "DELETE FROM zenta_pcp.item_parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;"
    "DELETE FROM zenta_pcp.parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;";
} // namespace

class TstEstornoPesagem : public QObject, EstornoTeste {
    Q_OBJECT

private slots:
    void initTestCase() { prepararEstorno(); }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { iniciarEstorno(); }
    void cleanup() { limparEstorno(); }

    // ------------------------------------------------------------ F10

    // No to the question: the weighing stays, but the weighing on the screen is closed.
    void naoAPerguntaNadaEstorna()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1001");
        pesagemAvulsa(a, 12);
        QCOMPARE(pesagensNovas(), 1);
        a.tela->modos.SpeedButton10Click(); // open again for the next box
        interacao.registros.clear();
        interacao.respostasDlg.enqueue(QMessageBox::No);
        f10(a);
        QCOMPARE(mostrados(interacao, Tipo::Dlg), QStringList{"Deseja estornar a ultima pesagem?"});
        QCOMPARE(pesagensNovas(), 1);
        QVERIFY(!a.tela->estado.Pesando);
        QCOMPARE(a.w<QAbstractButton>("SpeedButton10")->text(), ModosEntrada::CaptionAbrir);
    }

    // F10 on a box of a rack asks for the whole rack; No reverses nothing,
    // Yes every box of the rack.
    void ultimaPesagemDeGancheira()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const QString antes = estado();
        gancheira(77, {3, 4});
        const QString comGancheira = estado();
        gravaCaixa(ordem(a), numeroCaixa(3));
        gravaCaixa(ordem(a), numeroCaixa(4));
        interacao.respostasDlg << QMessageBox::Yes << QMessageBox::No;
        f10(a);
        QCOMPARE(mostrados(interacao, Tipo::Dlg).last(),
                 QStringLiteral("Esta etiqueta está na gancheira 77. Serão estornadas todas as etiquetas desta "
                                "gancheira.\rDeseja continuar?"));
        QCOMPARE(pesagensNovas(), 2);
        interacao.respostasDlg << QMessageBox::Yes << QMessageBox::Yes;
        f10(a);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(pesagensNovas(), 0);
        QCOMPARE(estado(), comGancheira);
        QVERIFY(antes != comGancheira);
    }

    // ------------------------------------------------------------ the dialog

    // Labels the order cannot reverse are not found; a box of a rack only
    // goes with its rack; a code too short for its parameters is ignored.
    void recusasDoDialogo_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("texto");
        const QString nao = QStringLiteral("Etiqueta não Encontrada !");
        QTest::newRow("de outra ordem")
            << "UPDATE zenta_pec.pesagem_desossa w SET id_ordem_producao = d.id_ordem_producao,"
               "       numero = (SELECT coalesce(max(n.numero), 0) + 1 FROM zenta_pec.pesagem_desossa n"
               "                  WHERE n.id_ordem_producao = d.id_ordem_producao)"
               "  FROM (SELECT min(o.id_ordem_producao) AS id_ordem_producao FROM zenta_pcp.ordem_producao o"
               "         WHERE o.id_ordem_producao <> (SELECT id_ordem_producao FROM zenta_pec.pesagem_desossa"
               "                                        ORDER BY id_pesagem_desossa DESC LIMIT 1)) d"
               " WHERE w.id_pesagem_desossa = (SELECT max(id_pesagem_desossa) FROM zenta_pec.pesagem_desossa)"
            << "00000002001" << nao;
        QTest::newRow("expedida") << "UPDATE zenta_pcp.lote_entrada SET expedido = 1 WHERE numero_caixa = '00000002001'"
                                  << "00000002001" << nao;
        QTest::newRow("de um item de pedido")
            << "UPDATE zenta_pcp.lote_entrada SET id_item_pedido_lote = 5 WHERE numero_caixa = '00000002001'"
            << "00000002001" << nao;
        QTest::newRow("sem pesagem") << "" << "00000003001" << nao;
        QTest::newRow("gancheira inexistente") << "" << "G999" << nao;
        QTest::newRow("caixa de gancheira") << "UPDATE zenta_pcp.lote_entrada SET id_gancheira = 55 WHERE numero_caixa = '00000002001'"
                                            << "00000002001"
                                            << "A Etiqueta lida pertence à Gancheira 55.\rPara estornar informe a etiqueta da Gancheira!";
        // Company 1 prints its factory code in its numbers: 8 digits of the
        // number are a box number too short, without a message.
        QTest::newRow("sem o código da fábrica")
            << "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 0 WHERE codigo_empresa = 1"
            << "AB00000002001009587141" << nao;
        QTest::newRow("curta para os parâmetros")
            << parametrosDe12
            << "XXXX00000002" << "";
        QTest::newRow("comprimento sem parâmetros") << "" << "1234567" << "";
    }
    void recusasDoDialogo()
    {
        QFETCH(QString, antes);
        QFETCH(QString, codigo);
        QFETCH(QString, texto);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        gravaCaixa(ordem(a), numeroCaixa(2));
        if (!antes.isEmpty())
            admin(antes);
        const QString pesada = estado();
        bool okHabilitado = true;
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) {
            d.SpeedButton2->setEnabled(false);
            d.ComDataPacket1Packet(codigo);
            okHabilitado = d.SpeedButton2->isEnabled();
            d.SpeedButton1->click();
        });
        altF10(a);
        admin(semParametrosDe12);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(mostrados(interacao, Tipo::Grande), texto.isEmpty() ? QStringList() : QStringList{texto});
        QVERIFY(!okHabilitado);
        QCOMPARE(estado(), pesada);
    }

    // A box label shows its details, and OK reverses it; the long label
    // finds the box by the number cut from it.
    void etiquetaDaCaixa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("número da caixa") << "00000002001";
        QTest::newRow("etiqueta completa") << "AB00000002001009587141";
    }
    void etiquetaDaCaixa()
    {
        QFETCH(QString, codigo);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const QString antes = estado();
        gravaCaixa(ordem(a), numeroCaixa(2));
        QStringList detalhes;
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            d.ComDataPacket1Packet(codigo);
            QCoreApplication::processEvents();
            QDir().mkpath(pastaFotografias());
            d.grab().save(QDir(pastaFotografias()).filePath(QStringLiteral("estorno_etiqueta_%1.png").arg(codigo.size())));
            for (const char* campo : {"Label4", "Label10", "Label14", "Label15", "Label16", "Label8", "Label20"})
                detalhes << d.detalhe(campo);
            d.SpeedButton2->click();
            d.hide();
        });
        altF10(a);
        QVERIFY2(interacao.erros.isEmpty() && mostrados(interacao, Tipo::Grande).isEmpty(), tudo(interacao));
        QCOMPARE(detalhes, (QStringList{"9001 - TRASEIRO BOVINO", "00000002001", "103.200", "2.000", "101.200",
                                        "0001", RetornaUsuario()}));
        QCOMPARE(estado(), antes);
    }

    // A label or rack found and then an input the dialog ignores (a code
    // with no barcode parameters): the dialog shows nothing, OK is disabled,
    // and pressing it reverses nothing of what was found first.
    void entradaIgnoradaEsqueceALeitura_data()
    {
        QTest::addColumn<QString>("primeira");
        QTest::addColumn<QString>("ignorada");
        QTest::newRow("caixa, depois sem parâmetros") << numeroCaixa(2) << "1234567";
        QTest::newRow("gancheira, depois sem parâmetros") << "G88" << "1234567";
        QTest::newRow("caixa, depois curta") << numeroCaixa(2) << "XXXX00000002";
        QTest::newRow("gancheira, depois não encontrada") << "G88" << numeroCaixa(3);
    }
    void entradaIgnoradaEsqueceALeitura()
    {
        QFETCH(QString, primeira);
        QFETCH(QString, ignorada);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        admin(parametrosDe12);
        if (primeira.startsWith(u'G'))
            gancheira(88, {2, 5});
        gravaCaixa(ordem(a), numeroCaixa(2));
        gravaCaixa(ordem(a), numeroCaixa(5));
        const QString pesada = estado();
        bool achouPrimeira = false, okHabilitado = true;
        QString mostrado = QStringLiteral("?");
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) {
            d.ComDataPacket1Packet(primeira);
            achouPrimeira = d.SpeedButton2->isEnabled();
            d.ComDataPacket1Packet(ignorada);
            okHabilitado = d.SpeedButton2->isEnabled();
            mostrado = d.detalhe("Label10");
            d.SpeedButton2->click();
            if (d.isVisible() || d.result() != QDialog::Accepted)
                d.SpeedButton1->click();
        });
        altF10(a);
        admin(semParametrosDe12);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QVERIFY(achouPrimeira);
        QVERIFY(!okHabilitado);
        QCOMPARE(mostrado, QString());
        QCOMPARE(estado(), pesada);
        QVERIFY(!a.tela->estorno.Etiqueta.ConfimadoEstorno);
    }

    // Closing the dialog with its close box after a label was found reverses nothing.
    void fecharDialogoNadaEstorna()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        gravaCaixa(ordem(a), numeroCaixa(2));
        const QString pesada = estado();
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) {
            d.ComDataPacket1Packet(numeroCaixa(2));
            QVERIFY(d.SpeedButton2->isEnabled());
            d.close();
        });
        altF10(a);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(estado(), pesada);
        QVERIFY(!a.tela->estorno.Etiqueta.ConfimadoEstorno);
    }

    // The rack label reverses every label of the rack; when one of them was
    // not weighed in this order nothing of the rack is reversed.
    void gancheiraPeloDialogo()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        gancheira(88, {2, 5, 6});
        const QString antes = estado();
        gravaCaixa(ordem(a), numeroCaixa(2));
        gravaCaixa(ordem(a), numeroCaixa(5));
        const QString meia = estado();
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) { leEOk(d, QStringLiteral("G88")); });
        altF10(a);
        QCOMPARE(mostrados(interacao, Tipo::Grande),
                 QStringList{"Etiqueta de Gancheira não encontrada nessa Pesagem !"});
        QCOMPARE(estado(), meia);

        gravaCaixa(ordem(a), numeroCaixa(6));
        interacao.registros.clear();
        QString numeroMostrado;
        conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) {
            d.ComDataPacket1Packet(QStringLiteral("G88"));
            numeroMostrado = d.detalhe("Label10");
            d.SpeedButton2->click();
        });
        altF10(a);
        QVERIFY2(interacao.erros.isEmpty() && mostrados(interacao, Tipo::Grande).isEmpty(), tudo(interacao));
        QCOMPARE(numeroMostrado, QStringLiteral("00.000.000-88"));
        QCOMPARE(estado(), antes);
    }

    // ------------------------------------------------------------ the reversal itself

    // A composed label goes back into stock with an entry of its own,
    // unless its code is a traceability label.
    void etiquetaComposta_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("entradas");
        QTest::newRow("caixa") << "00000004001" << 1;
        QTest::newRow("rastreabilidade") << "R0100000000001A1" << 0;
    }
    void etiquetaComposta()
    {
        QFETCH(QString, codigo);
        QFETCH(int, entradas);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const double id = gravaCaixa(ordem(a), numeroCaixa(4));
        TEtiqueta e;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(4), e));
        QCOMPARE(e.idPesagemDesossa, id);
        e.flagProdutoComposto = 1;
        e.CodigoBarras = codigo;
        e.ConfimadoEstorno = true;
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada_conta_corrente WHERE entrada_saida = 'E'"
                        " AND numero_caixa = '00000004001'"),
                 entradas);
        QCOMPARE(contar("SELECT cancelado::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '00000004001'"), 0);
        QCOMPARE(pesagensNovas(), 0);
    }

    // Every weighing the reversal deletes (the label's and its box's other
    // weighings, whatever their entry mode) takes its stock rows with it: no
    // stock row is left pointing at a weighing that is gone.
    void filtroDasPesagens_data()
    {
        QTest::addColumn<QString>("outraForma");
        QTest::addColumn<QString>("propriaForma");
        QTest::newRow("nenhuma do leitor") << "A" << "A";
        QTest::newRow("uma do leitor") << "A" << "L";
        QTest::newRow("duas do leitor") << "L" << "L";
    }
    void filtroDasPesagens()
    {
        QFETCH(QString, outraForma);
        QFETCH(QString, propriaForma);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const QString antes = estado();
        gravaCaixa(ordem(a), numeroCaixa(5), outraForma);
        const double propria = gravaCaixa(ordem(a), numeroCaixa(5), propriaForma);
        admin(QString::fromLatin1(postaEstoque).arg(base));
        TEtiqueta e;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(5), e));
        QCOMPARE(e.idPesagemDesossa, propria);
        e.ConfimadoEstorno = true;
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(pesagensNovas(), 0);
        QCOMPARE(contar("SELECT count(*) FROM zenta_ven.conta_corrente_produto c WHERE c.id_pesagem_desossa IS NOT NULL"
                        " AND NOT EXISTS (SELECT 1 FROM zenta_pec.pesagem_desossa p"
                        "                  WHERE p.id_pesagem_desossa = c.id_pesagem_desossa)"),
                 0);
        QCOMPARE(estado(), antes);
    }

    // A weighing of a carcass side quartered automatically (stock control
    // version 1), whatever its traceability code spells the side ("A" or
    // "1"): the quartering is reversed for the side it was made for, its box
    // withdrawn, and the screen gets the box's product back.
    void quarteioAutomaticoPelaBanda_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::newRow("banda A") << "R0100000000001A1";
        QTest::newRow("banda 1") << "R010000000000111";
    }
    void quarteioAutomaticoPelaBanda()
    {
        QFETCH(QString, codigo);
        admin("UPDATE zenta.config_zenta SET gerar_estoque_abate = 'X';"
              "INSERT INTO zenta_pcp.regra_quarteio_automatico SELECT sequencial_produto FROM zenta_ven.produto"
              " WHERE codigo_produto = '9001';"
              "UPDATE zenta_pcp.quarteio SET automatico = 1 WHERE id_lote_entrada = 1");
        const auto volta = qScopeGuard([this] {
            admin("UPDATE zenta_pcp.quarteio SET automatico = 0, data_estorno = NULL, usuario_estorno = NULL"
                  " WHERE id_lote_entrada = 1;"
                  "UPDATE zenta_pcp.lote_entrada SET estorno = 0 WHERE id_lote_entrada = 1");
        });
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const double id = gravaCaixa(ordem(a), numeroCaixa(1));
        admin(QStringLiteral("UPDATE zenta_pec.pesagem_desossa SET etiqueta_rastreabilidade = '%1'"
                             " WHERE id_pesagem_desossa = %2").arg(codigo).arg(qint64(id)));
        TEtiqueta& e = a.tela->estorno.Etiqueta;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("R"), codigo, e));
        e.ConfimadoEstorno = true;
        executarGuardado([&] { a.tela->estorno.estornarEtiquetas(e); });
        const qint64 quarteioEstornado =
            contar("SELECT count(*) FROM zenta_pcp.quarteio WHERE id_lote_entrada = 1 AND data_estorno IS NOT NULL");
        const qint64 caixaRetirada =
            contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = 1 AND estorno = 1 AND cancelado = 1");
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(pesagensNovas(), 0);
        QCOMPARE(quarteioEstornado, 1);
        QCOMPARE(caixaRetirada, 1);
        QCOMPARE(a.w<QLineEdit>("Edit3")->text(), QStringLiteral("9001"));
    }

    // The label read in the dialog is reversed on another terminal and its
    // box weighed again there before this one confirms: this reversal
    // refuses and leaves the newer weighing with its box consumed; read
    // again, the label reverses the newer weighing, once.
    void etiquetaAlteradaDesdeALeitura()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const double antiga = gravaCaixa(ordem(a), numeroCaixa(3));
        TEtiqueta& e = a.tela->estorno.Etiqueta;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(3), e));
        admin(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1").arg(qint64(antiga)));
        const double nova = gravaCaixa(ordem(a), numeroCaixa(3));
        auto existe = [&](double id) {
            return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1").arg(qint64(id)));
        };
        const QString cancelada = QStringLiteral("SELECT cancelado::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                                      .arg(numeroCaixa(3));
        e.ConfimadoEstorno = true;
        interacao.registros.clear();
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(existe(nova), 1);
        QCOMPARE(contar(cancelada), 1);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Grande),
                 QStringList{"Operação não permitida! Esta pesagem já foi estornada ou alterada em outro terminal. Leia a "
                             "etiqueta novamente!"});
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(3), e));
        e.ConfimadoEstorno = true;
        TEtiqueta outraVez = e;
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(existe(nova), 0);
        QCOMPARE(contar(cancelada), 0);
        // The same reading confirmed again finds its rows gone: nothing more is undone.
        a.tela->estorno.estornarEtiquetas(outraVez);
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Grande).size(), 2);
    }

    // Nothing happens to a label that is not confirmed, and the screen's
    // record is cleared either way.
    void semConfirmacaoNada()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        gravaCaixa(ordem(a), numeroCaixa(2));
        const QString pesada = estado();
        TEtiqueta& e = a.tela->estorno.Etiqueta;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(2), e));
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(estado(), pesada);
        QCOMPARE(a.tela->estorno.Etiqueta.idLoteEntrada, 0.0);
        QVERIFY(a.tela->estorno.Etiqueta.numeroCaixa.isEmpty());
    }

    // The connection lost at the reversal's COMMIT: committed with its answer
    // lost, the weighing is gone and nothing is said; not committed, it is
    // whole, one message says so, and F10 then reverses it.
    void estornoSemResposta_data() { CorteConexao::casosNoCommit(); }
    void estornoSemResposta()
    {
        QFETCH(bool, gravado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const QString antes = estado();
        CorteConexao corte(*this->banco);
        gravaCaixa(ordem(a), numeroCaixa(6));
        admin(QString::fromLatin1(postaEstoque).arg(base));
        const QString pesada = estado();
        QVERIFY(pesada != antes);
        interacao.erros.clear();
        interacao.respostasDlg.enqueue(QMessageBox::Yes);
        corte.cortarNoCommit(gravado, [&] { f10(a); });
        QCOMPARE(estado(), gravado ? antes : pesada);
        QVERIFY2(interacao.erros.size() == (gravado ? 0 : 1), qPrintable(interacao.erros.join('|')));
        if (!gravado) {
            QVERIFY2(interacao.erros.first().contains("Conexão com o banco de dados perdida"), qPrintable(interacao.erros.first()));
            interacao.respostasDlg.enqueue(QMessageBox::Yes);
            f10(a);
            QCOMPARE(estado(), antes);
        }
        auditoria::verificar(*banco);
    }

    // The backend terminated before each statement of a reversal in turn:
    // the weighing is either whole or wholly reversed, never half.
    void conexaoPerdida()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const QString antes = estado();
        db::Database& banco = db::Database::byName("Data_Base");
        CorteConexao corte(*this->banco);
        auto pesa = [&] {
            gravaCaixa(ordem(a), numeroCaixa(6));
            admin(QString::fromLatin1(postaEstoque).arg(base));
            return estado();
        };

        QString pesada = pesa();
        interacao.respostasDlg.enqueue(QMessageBox::Yes);
        const int enviados = corte.contar([&] { f10(a); });
        QCOMPARE(estado(), antes);
        QVERIFY(enviados > 5);

        for (int alvo = 1; alvo <= enviados; ++alvo) {
            pesada = pesa();
            interacao.erros.clear();
            interacao.respostasDlg.enqueue(QMessageBox::Yes);
            const bool cortada = corte.cortarEm(alvo, [&] { f10(a); });
            QVERIFY2(banco.reconnect(), "o servidor voltou");
            const QString depois = estado();
            const QByteArray onde = (QString::number(alvo) + ": " + interacao.erros.join('|')).toUtf8();
            QVERIFY2(depois == antes || depois == pesada, onde.constData());
            // Cut inside the unit: one message. Cut before it, the reversal
            // goes on on a session made again and says nothing of it.
            const bool naUnidade = cortada && corte.cortadaNaUnidade();
            QVERIFY2(interacao.erros.size() == (naUnidade ? 1 : 0), onde.constData());
            if (cortada && !naUnidade)
                QVERIFY2(depois == antes, onde.constData());
            if (depois == pesada) {
                interacao.respostasDlg.enqueue(QMessageBox::Yes);
                f10(a);
                QCOMPARE(estado(), antes);
            }
        }
    }
};

QTEST_MAIN(TstEstornoPesagem)
#include "tst_estorno_pesagem.moc"
