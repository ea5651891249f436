// Reversal of weighings and labels on the demo plant: weighing and then
// reversing leaves the plant as it was, over random weighings of the kinds
// the screen records (a plain weighing, a box read and weighed, a hook rack
// read whole, a box of a grouped lot consumed whole, a rail pallet shared on
// the scale, a whole pallet read) and rows as the grouped reading writes
// them; the refusals and the
// choices of the dialog; and a connection lost in the middle of a reversal.
#include "Fotografia.h"
#include "PlantaDemoTela.h"
#include "common/GuardaEventos.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalheEstorno.h"
#include "shell/RotinasBanco.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QtTest>

namespace {

// The plant's state a reversal must give back: the weighings, the boxes
// (but those a reversal withdrew), the quarterings not reversed, every
// box's stock balance, the products' stock and the follow-up of carcasses.
// Log rows and the values sequences moved on to are not part of it.
const char* const estadoPlanta =
    "SELECT concat_ws(E'\\n',"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_pesagem_desossa) FROM zenta_pec.pesagem_desossa t),"
    " (SELECT string_agg((to_jsonb(t) - %1)::text, E'\\n' ORDER BY t.id_lote_entrada) FROM zenta_pcp.lote_entrada t"
    "   WHERE coalesce(t.estorno, 0) = 0),"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_quarteio) FROM zenta_pcp.quarteio t WHERE t.data_estorno IS NULL),"
    " (SELECT string_agg(s.id_lote_entrada || ':' || s.saldo, ',' ORDER BY s.id_lote_entrada) FROM"
    "   (SELECT id_lote_entrada, sum(CASE entrada_saida WHEN 'E' THEN peso ELSE -peso END) saldo"
    "      FROM zenta_pcp.lote_entrada_conta_corrente GROUP BY id_lote_entrada) s WHERE s.saldo <> 0),"
    " (SELECT string_agg(t::text, E'\\n' ORDER BY t.id_conta_corrente_produto) FROM zenta_ven.conta_corrente_produto t),"
    " (SELECT string_agg(t.id_pesagem_desossa::text, ',' ORDER BY t.id_pesagem_desossa) FROM zenta_pec.registro_capote t))";

// The host posts the stock of a weighing: the product made in, the box's
// product out; the weighing points at both. Only weighings above a key.
const char* const postaEstoque =
    "WITH e AS (INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento,"
    "  codigo_empresa, sequencial_produto, codigo_almoxarifado, id_lote_entrada, id_pesagem_desossa, operacao,"
    "  quantidade, quantidade_2, historico)"
    " SELECT nextval('zenta_ven.sq_conta_corrente_produto'), w.data_movimento, 1, w.sequencial_produto, 10,"
    "        w.id_lote_entrada, w.id_pesagem_desossa, 'E', w.peso, 1, 'DESOSSA'"
    "   FROM zenta_pec.pesagem_desossa w WHERE w.id_pesagem_desossa > %1 AND w.sq_conta_corrente_entrada IS NULL"
    " RETURNING id_conta_corrente_produto, id_pesagem_desossa)"
    " UPDATE zenta_pec.pesagem_desossa p SET sq_conta_corrente_entrada = e.id_conta_corrente_produto"
    "   FROM e WHERE p.id_pesagem_desossa = e.id_pesagem_desossa;"
    "WITH s AS (INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento,"
    "  codigo_empresa, sequencial_produto, codigo_almoxarifado, id_lote_entrada, id_pesagem_desossa, operacao,"
    "  quantidade, quantidade_2, historico)"
    " SELECT nextval('zenta_ven.sq_conta_corrente_produto'), w.data_movimento, 1, l.sequencial_produto, 10,"
    "        l.id_lote_entrada, w.id_pesagem_desossa, 'S', l.peso, 1, l.numero_caixa"
    "   FROM zenta_pec.pesagem_desossa w JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = w.id_lote_entrada"
    "  WHERE w.id_pesagem_desossa > %1 AND w.sq_conta_corrente_saida IS NULL"
    " RETURNING id_conta_corrente_produto, id_pesagem_desossa)"
    " UPDATE zenta_pec.pesagem_desossa p SET sq_conta_corrente_saida = s.id_conta_corrente_produto"
    "   FROM s WHERE p.id_pesagem_desossa = s.id_pesagem_desossa;";

using Tipo = InteracaoTeste::Tipo;

} // namespace

class TstEstornoPesagem : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;
    qint64 base = 0; // the highest weighing key of the demo plant

    // semPallet leaves the boxes' pallet out: a pallet used up is
    // dismantled, and its boxes reversed come back as loose boxes.
    QString estado(bool semPallet = false) const
    {
        db::Query q;
        q.setSql(QString::fromLatin1(estadoPlanta).arg(semPallet ? "'id_pallet'" : "'-'"));
        q.open();
        return q.field(0).asString();
    }
    static double chave(const QString& sql) { return double(contar(sql)); }
    static double idCaixa(const QString& numero)
    {
        return chave(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'")
                         .arg(numero));
    }
    qint64 pesagensNovas() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1")
                          .arg(base));
    }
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
    static QString numeroCaixa(int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char(u'0')) + QStringLiteral("001"); }

    // The screen of the order of a product, printing to the file port.
    void abrir(AberturaTela& a, const QString& produto)
    {
        abrirProduto(a, produto);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
    }
    double ordem(AberturaTela& a) const
    {
        return a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
    }
    // A plain weighing on the picanha order's screen, on the scale.
    void pesagemAvulsa(AberturaTela& a, double peso)
    {
        a.w<QLineEdit>("Edit3")->setText(QStringLiteral("1001"));
        a.tela->ordem.Edit3Exit();
        confirmar(a, peso);
    }
    // A box label read on the rump order's screen and weighed on the scale: the box is consumed.
    // (Stock control version 1: the order takes the box's own product of its family.)
    void pesagemCaixa(AberturaTela& a, const QString& numero, double peso)
    {
        a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
        a.tela->leitor.LerCodigoBarraAcumulado(numero);
        QVERIFY2(!a.tela->estado.v_erro, qPrintable(numero));
        confirmar(a, peso);
    }
    // A weighing consuming a box as the readings record it (one round trip
    // of the recording statement, no quartering, entry mode 'L').
    double gravaCaixa(double idOrdem, const QString& numero, const QString& forma = QStringLiteral("L"))
    {
        ParametrosGravacao p;
        const double id = ProximoValorSequencia(QStringLiteral("zenta_pec.sq_pesagem_desossa"));
        p.ID_PESAGEM_DESOSSA = id;
        p.NUMERO = gravacao::ProximoNumeroPesagem(idOrdem);
        p.ID_ORDEM_PRODUCAO = idOrdem;
        p.ID_LOTE_ENTRADA = idCaixa(numero);
        p.SEQUENCIAL_PRODUTO = chave(QStringLiteral("SELECT sequencial_produto::bigint FROM zenta_pcp.ordem_producao"
                                                    " WHERE id_ordem_producao = %1").arg(qint64(idOrdem)));
        p.PESO = numero.right(4).toDouble() / 10 + 10;
        p.USUARIO = QStringLiteral("OPERADOR");
        p.FORMA_ENTRADA = forma;
        p.ETIQUETA_RASTREABILIDADE = numero;
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        p.DATA_MOVIMENTO = QDateTime(QDate::currentDate(), QTime(8, 0));
        gravacao::PrincipalGrava(p);
        return id;
    }
    // A hook rack with the boxes of those numbers.
    void gancheira(int id, const QList<int>& caixas)
    {
        QStringList numeros;
        for (int n : caixas)
            numeros << QStringLiteral("'%1'").arg(numeroCaixa(n));
        admin(QStringLiteral("INSERT INTO zenta_pcp.gancheira (id_gancheira, sequencial_produto, data_criacao, usuario_criacao)"
                             " SELECT %1, sequencial_produto, current_date, 'operador' FROM zenta_ven.produto"
                             " WHERE codigo_produto = '9001';"
                             "UPDATE zenta_pcp.lote_entrada SET id_gancheira = %1 WHERE numero_caixa IN (%2)")
                  .arg(id)
                  .arg(numeros.join(u',')));
    }
    // The dialog run by the reversal, driven by the test.
    static void conduzDialogo(InteracaoTeste& interacao, std::function<void(TF_PesagemDesossaDetalheEstorno&)> conduz)
    {
        interacao.aoExibirModal = InteracaoTeste::conduzindo([conduz](QDialog& janela) {
            conduz(static_cast<TF_PesagemDesossaDetalheEstorno&>(janela));
        });
    }
    static void leEOk(TF_PesagemDesossaDetalheEstorno& d, const QString& codigo)
    {
        d.ComDataPacket1Packet(codigo);
        if (d.SpeedButton2->isEnabled())
            d.SpeedButton2->click();
    }
    static void f10(AberturaTela& a)
    {
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaUltima); });
    }
    static void altF10(AberturaTela& a)
    {
        executarGuardado([&] { a.tela->teclas.executar(AcaoTecla::EstornaEtiquetas); });
    }
    static QStringList mostrados(const InteracaoTeste& i, Tipo tipo)
    {
        QStringList t;
        for (const auto& r : i.registros)
            if (r.tipo == tipo)
                t << r.texto;
        return t;
    }
    static QByteArray tudo(const InteracaoTeste& i) { return (i.textos() + i.erros).join(" | ").toUtf8(); }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
        base = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
        admin("CREATE TABLE public.pallets_estorno AS SELECT id_lote_entrada, id_pallet FROM zenta_pcp.lote_entrada"
              " WHERE id_pallet IS NOT NULL;"
              "GRANT SELECT ON public.pallets_estorno TO zenta_user;");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.parametros SET reclas_produtos_entr_desossa = 1 WHERE codigo_empresa = 1");
    }
    // Whatever a test left: its weighings, stock, racks and boxes.
    void cleanup()
    {
        admin(QStringLiteral(
                  "DELETE FROM zenta_pec.registro_capote WHERE id_pesagem_desossa > %1;"
                  "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                  "UPDATE zenta_pec.pesagem_desossa SET sq_conta_corrente_entrada = NULL, sq_conta_corrente_saida = NULL;"
                  "DELETE FROM zenta_ven.conta_corrente_produto;"
                  "DELETE FROM zenta_pcp.lote_entrada_conta_corrente;"
                  "UPDATE zenta_pcp.lote_entrada SET id_gancheira = NULL, expedido = 0, id_item_pedido_lote = NULL"
                  " WHERE id_gancheira IS NOT NULL OR numero_caixa IN ('00000002001', '00000003001');"
                  "UPDATE zenta_pcp.lote_entrada SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL"
                  " WHERE numero_caixa IN ('00000001001', '00000002001', '00000003001', '00000004001', '00000005001',"
                  "                        '00000006001') OR (sequencial_produto = 6 AND id_tabela_pcp IS NOT NULL);"
                  "DELETE FROM zenta_pcp.gancheira;"
                  "UPDATE zenta_pcp.lote_entrada l SET id_pallet = d.id_pallet, cancelado = 0, data_cancelamento = NULL,"
                  "       usuario_cancelamento = NULL FROM public.pallets_estorno d WHERE d.id_lote_entrada = l.id_lote_entrada;"
                  "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1;"
                  "UPDATE zenta_pcp.parametros SET utiliza_quebra_frio_desossa = 1 WHERE codigo_empresa = 1;")
                  .arg(base));
    }

    // ------------------------------------------------------------ weigh, then reverse

    // Weighings of every kind with random boxes and weights, each reversed
    // by F10 or through the dialog at random, weighing after weighing: the
    // plant is what it was before. A pallet the weighings used up stays
    // dismantled: its boxes come back to stock loose, and each can be read
    // again on its own.
    void pesarEEstornarRestauraPlanta()
    {
        QRandomGenerator sorte(17);
        const QStringList tipos = {"avulsa", "caixa", "gancheira", "agrupada", "lote agrupado", "pallet tendal", "pallet"};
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
            admin(QStringLiteral("UPDATE zenta.config_zenta SET versao_controle_estoque = %1")
                      .arg(tipo == "caixa" || tipo == "gancheira" ? 1 : 2));
            // Quartered boxes of a rack are read in "Leitor" when no cold loss is weighed.
            if (tipo == "gancheira")
                admin("UPDATE zenta_pcp.parametros SET utiliza_quebra_frio_desossa = 0 WHERE codigo_empresa = 1");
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
            // read, as its loading opened it; a reversal by the label does not close it.
            QVERIFY2(!a.tela->estado.Pesando || ((tipo == "lote agrupado" || tipo == "pallet tendal") && pelaEtiqueta), onde);
            if (tipo == "pallet")
                caixaDePalletLidaDeNovo(a, interacao, onde);
            cleanup();
        }
    }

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
            << "UPDATE zenta_pec.pesagem_desossa w SET id_ordem_producao = (SELECT min(o.id_ordem_producao)"
               " FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao <> w.id_ordem_producao)"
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
            << "INSERT INTO zenta_pcp.parametro_codigo_barras VALUES (9, 12, 'TESTE');"
               "INSERT INTO zenta_pcp.item_parametro_codigo_barras VALUES (91, 9, 'NUMERO_CAIXA', 5, 8),"
               " (92, 9, 'CODIGO_FABRICA', 13, 3)"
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
        admin("DELETE FROM zenta_pcp.item_parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;"
              "DELETE FROM zenta_pcp.parametro_codigo_barras WHERE id_parametro_codigo_barras = 9;");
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

    // The stock of the weighing itself goes, unless the box was read in
    // several reader weighings: then the stock of all of them.
    void filtroDasPesagens_data()
    {
        QTest::addColumn<QString>("outraForma");
        QTest::addColumn<QString>("propriaForma");
        QTest::addColumn<int>("restam");
        QTest::newRow("nenhuma do leitor") << "A" << "A" << 1;
        QTest::newRow("uma do leitor") << "A" << "L" << 1;
        QTest::newRow("duas do leitor") << "L" << "L" << 0;
    }
    void filtroDasPesagens()
    {
        QFETCH(QString, outraForma);
        QFETCH(QString, propriaForma);
        QFETCH(int, restam);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1002");
        const double outra = gravaCaixa(ordem(a), numeroCaixa(5), outraForma);
        const double propria = gravaCaixa(ordem(a), numeroCaixa(5), propriaForma);
        admin(QString::fromLatin1(postaEstoque).arg(base));
        TEtiqueta e;
        QVERIFY(a.tela->estorno.localizaEtiqueta(QStringLiteral("C"), numeroCaixa(5), e));
        QCOMPARE(e.idPesagemDesossa, propria);
        e.ConfimadoEstorno = true;
        a.tela->estorno.estornarEtiquetas(e);
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_ven.conta_corrente_produto WHERE id_pesagem_desossa = %1"
                                       " AND operacao = 'E'").arg(qint64(outra))),
                 restam);
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_ven.conta_corrente_produto WHERE id_pesagem_desossa = %1")
                            .arg(qint64(propria))),
                 0);
        QCOMPARE(pesagensNovas(), 0);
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
