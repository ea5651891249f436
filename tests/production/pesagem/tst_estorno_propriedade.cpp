// Weighing and then reversing leaves the demo plant as it was, over random
// weighings of the kinds the screen records (a plain weighing, a box read
// and weighed, a hook rack read whole, a box of a grouped lot consumed
// whole, a rail pallet shared on the scale, a whole pallet read, a product
// quartered automatically), rows as the grouped reading writes them, and
// raw-material returns.
#include "EstornoTeste.h"
#include "../retorno/RetornoTeste.h"
#include "production/retorno/TF_PesagemDesossaRetornoEstorno.h"

#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

class TstEstornoPropriedade : public QObject, EstornoTeste {
    Q_OBJECT

    // The box of the newest weighing of the test; empty when it has none.
    QString caixaDaUltimaPesagem() const
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT l.numero_caixa FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                " USING (id_lote_entrada) WHERE p.id_pesagem_desossa > %1"
                                " ORDER BY p.id_pesagem_desossa DESC LIMIT 1").arg(base));
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    // A box of the pallet read whole and reversed is a loose box in stock:
    // read on its own, it is weighed and consumed.
    void caixaDePalletLidaDeNovo(AberturaTela& a, InteracaoTeste& interacao, const QByteArray& onde)
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT numero_caixa FROM zenta_pcp.lote_entrada l JOIN public.pallets_estorno d"
                                " USING (id_lote_entrada) WHERE d.id_pallet = 100001 ORDER BY id_lote_entrada LIMIT 1"));
        q.open();
        const QString numero = q.field(0).asString();
        if (a.w<QAbstractButton>("SpeedButton10")->text() == ModosEntrada::CaptionAbrir)
            a.tela->modos.SpeedButton10Click(); // the reversal closed the weighing
        interacao.registros.clear();
        a.tela->leitor.LerCodigoBarraAcumulado(numero);
        // Recorded, and the label field's exit does not read the consumed box again.
        QVERIFY2(!a.tela->estado.v_erro && mostrados(interacao, Tipo::Grande).isEmpty(),
                 onde + " " + numero.toUtf8() + " " + tudo(interacao));
        QVERIFY2(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                       " USING (id_lote_entrada) WHERE p.id_pesagem_desossa > %1 AND l.numero_caixa = '%2'"
                                       " AND l.cancelado = 1").arg(base).arg(numero)) == 1,
                 onde + " " + numero.toUtf8());
    }

    // A raw-material return of a box weighed into the knuckle order (1014),
    // at a random weight, reversed in the return window (Ctrl+F2, the
    // newest return): the plant is what it was before.
    void retornoEEstorno(QRandomGenerator& sorte, const QByteArray& onde)
    {
        admin(balancaGenerica);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1014");
        const QString antes = estado();
        const QString etiqueta = sorte.bounded(2) == 1 ? "00000901001" : "00000902001";
        const double peso = 1 + sorte.bounded(300) / 10.0;
        JanelaRetorno::retorno(interacao, a, [&](TF_PesagemDesossaRetorno& j) {
            JanelaRetorno::abrePesagem(j);
            JanelaRetorno::pesaEConfirma(j, etiqueta, peso);
        });
        QVERIFY2(contar("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno") == 1, onde + " " + tudo(interacao));
        QVERIFY2(estado() != antes, onde);
        JanelaRetorno::retorno(interacao, a, [](TF_PesagemDesossaRetorno& j) { j.btnEstornoClick(); },
                               {{"F_PesagemDesossaRetornoEstorno", [](QDialog& d) {
                                     auto& e = static_cast<TF_PesagemDesossaRetornoEstorno&>(d);
                                     e.FormShow();
                                     e.SpeedButton2->click();
                                 }}});
        QVERIFY2(interacao.erros.isEmpty(), onde + " " + tudo(interacao));
        QCOMPARE(estado(), antes);
    }

private slots:
    // The program's plant also runs a rail (tendal) table, where the
    // automatic quartering of a carcass side puts its box.
    void initTestCase()
    {
        prepararEstorno();
        admin("INSERT INTO zenta_pcp.tabela_pcp SELECT (jsonb_populate_record(NULL::zenta_pcp.tabela_pcp,"
              " to_jsonb(t) || '{\"id_tabela_pcp\": 900, \"origem\": \"T\"}')).* FROM zenta_pcp.tabela_pcp t"
              " WHERE t.id_tabela_pcp = 1;"
              "INSERT INTO zenta_pcp.historico_horas_tabela_pcp SELECT max(id_historico_horas_tabela_pcp) + 1, 900, current_date, 'A', NULL, 'operador', NULL FROM zenta_pcp.historico_horas_tabela_pcp");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { iniciarEstorno(); }
    void cleanup() { limparEstorno(); }

    // ------------------------------------------------------------ weigh, then reverse

    // Weighings of every kind with random boxes and weights, each reversed
    // by F10 or through the dialog at random, weighing after weighing: the
    // plant is what it was before. A pallet the weighings used up stays
    // dismantled: its boxes come back to stock loose, and each can be read
    // again on its own.
    void pesarEEstornarRestauraPlanta()
    {
        QRandomGenerator sorte(17);
        const QStringList tipos = {"avulsa", "caixa", "gancheira", "agrupada", "lote agrupado", "pallet tendal", "pallet",
                                   "quarteio automático", "retorno"};
        for (int rodada = 0; rodada < 2 * tipos.size(); ++rodada) {
            const QString tipo = tipos.at(rodada % tipos.size()); // every kind twice
            const bool dePallet = tipo.startsWith(u"pallet");
            const int caixa = 2 + sorte.bounded(5); // boxes 2 to 6 are in stock
            const bool pelaEtiqueta = sorte.bounded(2) == 1;
            const QByteArray onde = QStringLiteral("rodada %1: %2, caixa %3%4")
                                        .arg(rodada)
                                        .arg(tipo)
                                        .arg(caixa)
                                        .arg(pelaEtiqueta ? ", pela etiqueta" : ", F10")
                                        .toUtf8();
            const bool automatico = tipo == "quarteio automático";
            admin(QStringLiteral("UPDATE zenta.config_zenta SET versao_controle_estoque = %1")
                      .arg(tipo == "caixa" || tipo == "gancheira" || automatico ? 1 : 2));
            // The rump is quartered automatically: a carcass side with no
            // quartering yet gets one, and its box, from the weighing.
            if (automatico)
                admin("UPDATE zenta.config_zenta SET gerar_estoque_abate = 'X', utiliza_rendimento = 0;"
                      "INSERT INTO zenta_pcp.regra_quarteio_automatico SELECT sequencial_produto FROM zenta_ven.produto"
                      " WHERE codigo_produto = '1002'");
            // Quartered boxes of a rack are read in "Leitor" when no cold loss is weighed.
            if (tipo == "gancheira")
                admin("UPDATE zenta_pcp.parametros SET utiliza_quebra_frio_desossa = 0 WHERE codigo_empresa = 1");
            if (tipo == "retorno") {
                retornoEEstorno(sorte, onde);
                cleanup();
                continue;
            }
            InteracaoTeste interacao;
            AberturaTela a;
            abrir(a, tipo == "avulsa"          ? "1001"
                     : tipo == "lote agrupado" ? "1006"
                     : tipo == "pallet tendal" ? "1003"
                     : tipo == "pallet"        ? "1008"
                                               : "1002");
            const int outra = caixa == 6 ? 2 : caixa + 1;
            if (tipo == "gancheira")
                gancheira(900 + rodada, {caixa, outra}); // the rack is there before its weighing
            const QString antes = estado(dePallet);
            QString codigoGancheira;
            if (tipo == "avulsa") {
                pesagemAvulsa(a, 10 + sorte.bounded(100) / 10.0);
            } else if (tipo == "caixa") {
                // The order still takes hindquarters (boxes 2 and 3); its forequarters are used up.
                pesagemCaixa(a, numeroCaixa(2 + caixa % 2), 50 + sorte.bounded(300) / 10.0);
            } else if (tipo == "gancheira") {
                // The rack read whole in "Leitor": each box weighed with its label's weight.
                codigoGancheira = QStringLiteral("G%1").arg(900 + rodada);
                QCOMPARE(a.modo(), int(feLeitor));
                a.tela->leitor.LerCodigoBarraAcumulado(codigoGancheira);
                QVERIFY2(pesagensNovas() == 2, onde + " " + tudo(interacao));
                interacao.respostasDlg.enqueue(QMessageBox::Yes); // the question of F10
            } else if (automatico) {
                // Weighed on the scale in "Balança": the weighing makes its quartering and its box.
                a.tela->cxRadioGroup1->button(feBalanca)->click();
                QCOMPARE(a.modo(), int(feBalanca));
                a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1002"));
                a.tela->ordem.Edit3Exit();
                confirmar(a, 20 + sorte.bounded(150) / 10.0);
                QVERIFY2(pesagensNovas() == 1, onde + " " + tudo(interacao));
                QVERIFY2(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.quarteio q JOIN zenta_pec.pesagem_desossa p"
                                               " ON p.id_lote_entrada = q.id_lote_entrada WHERE p.id_pesagem_desossa > %1"
                                               " AND q.automatico = 1 AND q.data_estorno IS NULL").arg(base)) == 1,
                         onde + " " + tudo(interacao));
            } else if (tipo == "lote agrupado") {
                // The grouped label of 1006's boxes (db/demo/091_pallets.sql), weighed at one box's weight.
                const double pesos[] = {10, 12, 15};
                a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1006"));
                a.tela->ordem.Edit3Exit();
                a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("OP00000048200001006"));
                QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, onde + " " + tudo(interacao));
                confirmar(a, pesos[sorte.bounded(3)]);
            } else if (tipo == "pallet tendal") {
                // The rail pallet of 10, 20 and 30 kg, weighed whole on the scale: three weighings.
                a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1003"));
                a.tela->ordem.Edit3Exit();
                a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("P100002"));
                QVERIFY2(a.tela->estado.vLendoPalletTendal, onde + " " + tudo(interacao));
                confirmar(a, 55 + sorte.bounded(100) / 10.0);
                QVERIFY2(pesagensNovas() == 3, onde + " " + tudo(interacao));
            } else if (tipo == "pallet") {
                // Four boxes of 1008 read whole, each weighed with its own weight.
                a.tela->leitor.LerCodigoBarraAcumulado(QStringLiteral("P100001"));
                QVERIFY2(pesagensNovas() == 4, onde + " " + tudo(interacao));
            } else {
                gravaCaixa(ordem(a), numeroCaixa(caixa));
                gravaCaixa(ordem(a), numeroCaixa(caixa));
            }
            QVERIFY2(pesagensNovas() > 0, onde + " " + tudo(interacao));
            if (tipo != "avulsa")
                QVERIFY2(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1"
                                               " AND id_lote_entrada IS NULL").arg(base)) == 0,
                         onde);
            if (dePallet)
                QVERIFY2(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = %1")
                                    .arg(tipo == "pallet" ? 100001 : 100002)) == 0,
                         onde); // used up, so dismantled
            admin(QString::fromLatin1(postaEstoque).arg(base));
            QVERIFY2(estado(dePallet) != antes, onde);

            // One reversal after another until none of the weighings is left:
            // a rack goes whole, a box takes its other weighings with it.
            interacao.registros.clear();
            for (int vez = 0; pesagensNovas() > 0 && vez < 4; ++vez) {
                const QString codigo = codigoGancheira.isEmpty() ? caixaDaUltimaPesagem() : codigoGancheira;
                if (pelaEtiqueta && !codigo.isEmpty()) {
                    conduzDialogo(interacao, [&](TF_PesagemDesossaDetalheEstorno& d) { leEOk(d, codigo); });
                    altF10(a);
                } else {
                    interacao.respostasDlg.prepend(QMessageBox::Yes); // "Deseja estornar a ultima pesagem?"
                    f10(a);
                }
            }
            QVERIFY2(interacao.erros.isEmpty(), onde + " " + tudo(interacao));
            QVERIFY2(pesagensNovas() == 0, onde + " " + tudo(interacao));
            const QString depois = estado(dePallet);
            if (depois != antes) {
                const QStringList a0 = antes.split(u'\n'), d0 = depois.split(u'\n');
                for (const QString& l : a0)
                    if (!d0.contains(l))
                        qWarning("só antes: %s", qPrintable(l));
                for (const QString& l : d0)
                    if (!a0.contains(l))
                        qWarning("só depois: %s", qPrintable(l));
                QFAIL(onde.constData());
            }
            // The consumption of a grouped lot or a rail pallet leaves the scale
            // read, as its loading opened it; a reversal by the label does not
            // close it. The reversal of an automatic quartering gives the screen
            // its product back, which opens the weighing of it again.
            QVERIFY2(!a.tela->estado.Pesando || automatico
                         || ((tipo == "lote agrupado" || tipo == "pallet tendal") && pelaEtiqueta),
                     onde);
            if (tipo == "pallet")
                caixaDePalletLidaDeNovo(a, interacao, onde);
            cleanup();
        }
    }
};

QTEST_MAIN(TstEstornoPropriedade)
#include "tst_estorno_propriedade.moc"
