// Pallets and grouped lots through the weighing screen on the demo plant
// (db/demo/091_pallets.sql): the plan of a grouped consumption to the gram,
// the grouped feed consumed and split at confirmation (production orders and
// goods receivings), the pallet-rail feed, the whole-pallet reading with its
// refusals, the grouped-label search, the stock's weight conserved over
// random feeds and weighings, and the pallet recorded all or nothing when a
// stored step fails or the server drops the session mid-pallet.
#include "Fotografia.h"
#include "EventoNaUnidade.h"
#include "OutroTerminal.h"
#include "PlantaDemoTela.h"
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"
#include "db/Database.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/PalletLoteAgrupado.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
using Tipo = InteracaoTeste::Tipo;
// The demo's grouped labels of 1006 FRALDINHA: today's second beef table
// (boxes of 10 and 12 kg on pallet 100004, 15 kg on 100005) and goods receiving 70001.
const QString etiquetaOP = QStringLiteral("OP00000048200001006");
const QString etiquetaRP = QStringLiteral("RP00007000100001006");
// The boxes of the grouped feeds, whatever splits made of them.
const QString caixasOP = QStringLiteral("l.sequencial_produto = 6 AND l.id_tabela_pcp = 482");
const QString caixasRP = QStringLiteral("l.sequencial_produto = 6 AND l.id_item_recepcao_produto IS NOT NULL");

QString dataRelativa(int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); }
} // namespace

class TstPalletLoteAgrupado : public QObject, PlantaDemoTela {
    Q_OBJECT
    qint64 ultimaPesagem = 0;
    qint64 ultimaCaixa = 0;

    static QByteArray tudo(const InteracaoTeste& i)
    {
        QStringList t;
        for (const auto& r : i.registros)
            if (!r.texto.startsWith("Leitor Serial parametrizado") && !r.texto.startsWith("Porta de Comunicação"))
                t << r.texto;
        return (t + i.erros).join(" | ").toUtf8();
    }
    // The screen of today's first order of the product; with digitaProduto
    // the operator types the product (the order then weighs in "Leitor e Balança").
    void abrir(AberturaTela& a, const QString& produto, bool digitaProduto)
    {
        abrirProduto(a, produto);
        if (digitaProduto) {
            a.w<QLineEdit>("Edit3")->setText(produto);
            a.tela->ordem.Edit3Exit();
            QCOMPARE(a.modo(), int(feLeitorBalanca));
        }
    }
    static void ler(AberturaTela& a, const QString& codigo) { a.tela->leitor.LerCodigoBarraAcumulado(codigo); }
    // As the application's event loop has it: an error that leaves the
    // reader's handler reaches the module's error handler.
    static void lerNaAplicacao(AberturaTela& a, InteracaoTeste& interacao, const QString& codigo)
    {
        try {
            ler(a, codigo);
        } catch (const std::exception& erro) {
            interacao.erroNaoTratado(QString::fromUtf8(erro.what()));
        }
    }
    // The weights of the boxes that match, in key order (cancelled ones with c = 1).
    static QStringList caixas(const QString& onde)
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT peso, cancelado, coalesce(id_pallet, 0) FROM zenta_pcp.lote_entrada l WHERE ") + onde +
                 QStringLiteral(" ORDER BY id_lote_entrada"));
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << QString::number(q.field(0).asFloat(), 'f', 3) + (q.field(1).asInteger() == 1 ? "c" : "") +
                     (q.field(2).asInteger() ? "@" + q.field(2).asString() : QString());
        return r;
    }
    static QList<double> pesagens(const QString& onde)
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT p.peso FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                " ON l.id_lote_entrada = p.id_lote_entrada WHERE ") + onde +
                 QStringLiteral(" ORDER BY p.id_pesagem_desossa"));
        q.open();
        QList<double> r;
        for (; !q.eof(); q.next())
            r << q.field(0).asFloat();
        return r;
    }
    static double somaPesos(const QString& onde)
    {
        return numero(QStringLiteral("SELECT coalesce(sum(peso), 0) FROM zenta_pcp.lote_entrada l WHERE ") + onde);
    }
    static qint64 pesagensDoPallet(const QString& numeros)
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE etiqueta_rastreabilidade IN (%1)")
                          .arg(numeros));
    }
    static QString numerosDoPallet(int pallet)
    {
        db::Query q;
        q.setSql(QStringLiteral("SELECT string_agg(quote_literal(numero_caixa), ',') FROM public.caixas_demo WHERE id_pallet = %1")
                     .arg(pallet));
        q.open();
        return q.field(0).asString();
    }
    // The demo's pallets, grouped boxes and receiving items as the plant has them.
    void restauraDemo()
    {
        admin(QStringLiteral(
            "SET client_min_messages = warning; DELETE FROM zenta_pec.pesagem_desossa_log; DELETE FROM zenta_pec.registro_capote;"
            "DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
            "DELETE FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada > %2"
            "   OR id_lote_entrada IN (SELECT id_lote_entrada FROM public.caixas_demo);"
            "DELETE FROM zenta_ven.conta_corrente_produto;"
            "DELETE FROM zenta_pec.pesagem_desossa_saida_auto;"
            "DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada > %2"
            "   OR id_lote_entrada IN (SELECT id_lote_entrada FROM public.caixas_demo);"
            "INSERT INTO zenta_pcp.lote_entrada SELECT * FROM public.caixas_demo;"
            "DELETE FROM zenta_ven.item_recepcao_produto WHERE id_recepcao_produto = 70001;"
            "INSERT INTO zenta_ven.item_recepcao_produto SELECT * FROM public.itens_demo;"
            "DROP TRIGGER IF EXISTS falha ON zenta_pec.pesagem_desossa;")
                  .arg(ultimaPesagem)
                  .arg(ultimaCaixa));
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        admin("CREATE TABLE public.caixas_demo AS SELECT * FROM zenta_pcp.lote_entrada"
              " WHERE id_pallet IS NOT NULL OR id_item_recepcao_produto IS NOT NULL OR sequencial_produto = 6;"
              "CREATE TABLE public.itens_demo AS SELECT * FROM zenta_ven.item_recepcao_produto WHERE id_recepcao_produto = 70001;"
              "GRANT SELECT ON public.caixas_demo TO zenta_user;"
              // A stored step made to fail: any row, or the row of the box number given.
              "CREATE FUNCTION public.falha() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
              " IF TG_NARGS = 0 OR NEW.etiqueta_rastreabilidade = TG_ARGV[0] THEN RAISE EXCEPTION 'falha provocada'; END IF;"
              " RETURN NEW; END $$;");
        ultimaPesagem = contar("SELECT coalesce(max(id_pesagem_desossa), 0)::bigint FROM zenta_pec.pesagem_desossa");
        ultimaCaixa = contar("SELECT max(id_lote_entrada)::bigint FROM zenta_pcp.lote_entrada");
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        restauraDemo();
    }

    // ------------------------------------------------------------ the plan, to the gram

    void planoConsumo_data()
    {
        QTest::addColumn<QList<double>>("pesos");
        QTest::addColumn<QList<double>>("pallets");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QList<int>>("consumidas");
        QTest::addColumn<int>("exata");
        QTest::addColumn<double>("sobra");
        QTest::addColumn<QList<double>>("completos");
        QTest::addColumn<bool>("recusa");
        const QList<double> p{10, 12, 15}, pl{4, 4, 5};
        QTest::newRow("a caixa de 12, sem divisão") << p << pl << 12.0 << QList<int>{1} << 1 << 0.0 << QList<double>{} << false;
        QTest::newRow("a de 15, sozinha no pallet 5, que fica") << p << pl << 15.0 << QList<int>{2} << 2 << 0.0 << QList<double>{} << false;
        QTest::newRow("15,5: 10 e 12, sobra 6,5") << p << pl << 15.5 << QList<int>{0, 1} << -1 << 6.5 << QList<double>{} << false;
        QTest::newRow("22: o pallet 4 inteiro") << p << pl << 22.0 << QList<int>{0, 1} << -1 << 0.0 << QList<double>{4} << false;
        QTest::newRow("25: o pallet 4 e parte do 5") << p << pl << 25.0 << QList<int>{0, 1, 2} << -1 << 12.0 << QList<double>{4} << false;
        QTest::newRow("o total: tudo, sem sobra") << p << pl << 37.0 << QList<int>{0, 1, 2} << -1 << 0.0 << QList<double>{4, 5} << false;
        QTest::newRow("um grama acima do total") << p << pl << 37.001 << QList<int>{} << -1 << 0.0 << QList<double>{} << true;
        QTest::newRow("zero") << p << pl << 0.0 << QList<int>{} << -1 << 0.0 << QList<double>{} << true;
        QTest::newRow("gramas que o ponto flutuante não soma")
            << QList<double>{0.1, 0.2, 0.7} << QList<double>{0, 0, 0} << 0.3 << QList<int>{0, 1} << -1 << 0.0
            << QList<double>{} << false;
    }
    void planoConsumo()
    {
        QFETCH(QList<double>, pesos);
        QFETCH(QList<double>, pallets);
        QFETCH(double, peso);
        QFETCH(QList<int>, consumidas);
        QFETCH(int, exata);
        QFETCH(double, sobra);
        QFETCH(QList<double>, completos);
        QFETCH(bool, recusa);
        QList<CaixaAgrupada> feed;
        double total = 0;
        for (double w : pesos)
            total += w;
        for (int i = 0; i < pesos.size(); ++i) {
            double doPallet = 0;
            for (int j = 0; j < pesos.size(); ++j)
                if (pallets[j] == pallets[i])
                    doPallet += pesos[j];
            feed << CaixaAgrupada{"1006", QString::number(i), pesos[i], total, double(i + 1), pallets[i], doPallet};
        }
        const regras::ConsumoAgrupado c = regras::PlanejaConsumoAgrupado(feed, peso);
        QCOMPARE(c.semPeso || c.excede, recusa);
        QCOMPARE(c.caixas, consumidas);
        QCOMPARE(c.exata, exata);
        QCOMPARE(c.sobra, sobra);
        QCOMPARE(c.palletsCompletos, completos);
    }

    // ------------------------------------------------------------ the grouped feed at confirmation

    // The grouped label of the order's boxes (10 and 12 kg on pallet 100004,
    // 15 kg on 100005) weighed in 1006's screen: what is consumed, what is
    // left in stock, which pallets are dismantled; the weight of the boxes
    // never changes.
    void consumoAgrupadoOP_data()
    {
        QTest::addColumn<double>("peso");
        QTest::addColumn<QStringList>("depois"); // the boxes, in key order
        QTest::addColumn<QList<double>>("pesado");
        QTest::newRow("12: a caixa de 12") << 12.0 << QStringList{"10.000@100004", "12.000c@100004", "15.000@100005"}
                                            << QList<double>{12};
        QTest::newRow("15,5: dividida") << 15.5 << QStringList{"15.000@100005", "15.500c@100004", "6.500@100004"}
                                        << QList<double>{15.5};
        QTest::newRow("22: o pallet 100004 desmontado") << 22.0 << QStringList{"15.000@100005", "22.000c"}
                                                        << QList<double>{22};
        QTest::newRow("37: tudo, sem sobra") << 37.0 << QStringList{"37.000c"} << QList<double>{37};
        QTest::newRow("37,5: acima do total") << 37.5 << QStringList{"10.000@100004", "12.000@100004", "15.000@100005"}
                                              << QList<double>{};
    }
    void consumoAgrupadoOP()
    {
        QFETCH(double, peso);
        QFETCH(QStringList, depois);
        QFETCH(QList<double>, pesado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        const double antes = somaPesos(caixasOP);
        ler(a, etiquetaOP);
        QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
        QCOMPARE(a.tela->pallets.cdsPalletAgrupadoPorLote.size(), 3);
        interacao.registros.clear();
        confirmar(a, peso);
        QCOMPARE(caixas(caixasOP), depois);
        QCOMPARE(pesagens(caixasOP), pesado);
        QVERIFY(qAbs(somaPesos(caixasOP) - antes) < 0.0005);
        // The weighing consumed the box of its own weight.
        if (!pesado.isEmpty()) {
            QVERIFY2(mostrados(interacao).isEmpty(), tudo(interacao));
            QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                            " USING (id_lote_entrada) WHERE l.peso = p.peso AND l.cancelado = 1"
                            " AND l.sequencial_produto = 6 AND l.id_tabela_pcp = 482"),
                     qint64(1));
        } else {
            const auto r = mostrados(interacao);
            QVERIFY2(r.size() == 1, tudo(interacao));
            QCOMPARE(r.first().texto, QString("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"));
            QCOMPARE(r.first().fonte, 16);
        }
        // The feed is used up either way.
        QVERIFY(a.tela->pallets.cdsPalletAgrupadoPorLote.isEmpty());
        QVERIFY(!a.tela->estado.vLendoPalletAgrupadoPorLote);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // An order's box set aside for a sales order is left out of its feed: the
    // weighing splits the others and the reservation still names its box.
    void caixaReservadaForaDoAgrupado()
    {
        admin("INSERT INTO zenta_ven.item_pedido (id_item_pedido, quantidade_lote, peso_lote) VALUES (502, 1, 10);"
              "INSERT INTO zenta_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada)"
              " SELECT 701, 502, id_lote_entrada FROM zenta_pcp.lote_entrada l WHERE " + caixasOP + " AND l.peso = 10;"
              "UPDATE zenta_pcp.lote_entrada l SET id_item_pedido_lote = 701 WHERE " + caixasOP + " AND l.peso = 10");
        const auto desfaz = qScopeGuard([this] {
            admin("UPDATE zenta_pcp.lote_entrada SET id_item_pedido_lote = NULL WHERE id_item_pedido_lote = 701;"
                  "DELETE FROM zenta_ven.item_pedido_lote; DELETE FROM zenta_ven.item_pedido;");
        });
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        ler(a, etiquetaOP);
        QCOMPARE(a.tela->pallets.cdsPalletAgrupadoPorLote.size(), 2);
        confirmar(a, 15.5);
        QCOMPARE(pesagens(caixasOP), QList<double>{15.5});
        QCOMPARE(contar("SELECT count(*) FROM zenta_ven.item_pedido_lote p JOIN zenta_pcp.lote_entrada l"
                        " USING (id_lote_entrada) WHERE p.id_item_pedido_lote = 701 AND l.peso = 10 AND l.cancelado = 0"
                        " AND l.id_item_pedido_lote = 701"),
                 qint64(1));
        QVERIFY(qAbs(somaPesos(caixasOP) - 37) < 0.0005);
    }

    // A product code longer than the label's 8 characters, or with letters,
    // is found as the grouped search prints it (cut or padded to 8), not as
    // a number: the feed loads, the product field takes the code as the
    // product table holds it, and a weight consumes the feed's boxes.
    void codigoDoProdutoComoAPesquisa_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("nove caracteres") << "100600001" << "OP00000048210060000";
        QTest::newRow("com letras") << "1006A" << "OP0000004820001006A";
    }
    void codigoDoProdutoComoAPesquisa()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, etiqueta);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        admin("UPDATE zenta_ven.produto SET codigo_produto = '" + codigo + "' WHERE sequencial_produto = 6");
        const auto desfaz = qScopeGuard([this] { admin("UPDATE zenta_ven.produto SET codigo_produto = '1006' WHERE sequencial_produto = 6"); });
        db::Query pesquisa;
        pesquisa.setSql(consultas::pallet::pesquisaAgrupados());
        pesquisa.paramByName(QStringLiteral("CODIGO_PRODUTO")).setString(codigo);
        pesquisa.open();
        QCOMPARE(pesquisa.fieldByName("Etiqueta").asString(), etiqueta);
        ler(a, etiqueta);
        QVERIFY2(a.tela->pallets.cdsPalletAgrupadoPorLote.size() == 3, tudo(interacao));
        QVERIFY2(mostrados(interacao).isEmpty() && interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(a.w<QLineEdit>("Edit3")->text(), codigo);
        QVERIFY(!a.tela->estado.v_erro);
        confirmar(a, 15.5);
        QVERIFY2(mostrados(interacao).isEmpty() && interacao.erros.isEmpty(), tudo(interacao));
        QCOMPARE(pesagens(caixasOP), QList<double>{15.5});
    }

    // F5 without a new load on the scale records nothing, and so splits no
    // box and dismantles no pallet.
    void semCargaNovaNadaMuda()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        ler(a, etiquetaOP);
        QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
        a.tela->estado.Peso_Gravar = 15.5;
        a.tela->estado.Nova_Pesagem = false;
        auto* f5 = a.w<QPushButton>("B_Confirma");
        f5->setEnabled(true);
        f5->click();
        QCOMPARE(caixas(caixasOP), (QStringList{"10.000@100004", "12.000@100004", "15.000@100005"}));
        QCOMPARE(pesagens(caixasOP), QList<double>{});
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // The goods receiving's label: its items (14 and 16 kg) split into the
    // weighed one and the rest, each with its box; the weighing consumes the
    // new box. An export receiving's box set aside for a sales order leaves
    // the order first, whose count follows.
    void consumoAgrupadoRP_data()
    {
        QTest::addColumn<bool>("exportacao");
        QTest::newRow("recepção") << false;
        QTest::newRow("exportação com caixa do pedido") << true;
    }
    void consumoAgrupadoRP()
    {
        QFETCH(bool, exportacao);
        if (exportacao)
            admin("UPDATE zenta_ven.recepcao_produto SET tipo_recepcao = 'X' WHERE id_recepcao_produto = 70001;"
                  "INSERT INTO zenta_ven.item_pedido (id_item_pedido, quantidade_lote, peso_lote) VALUES (501, 2, 30);"
                  "INSERT INTO zenta_ven.item_pedido_lote (id_item_pedido_lote, id_item_pedido, id_lote_entrada)"
                  " SELECT 600 + row_number() OVER (ORDER BY id_lote_entrada), 501, id_lote_entrada"
                  "   FROM zenta_pcp.lote_entrada WHERE id_item_recepcao_produto IN (70001, 70002);"
                  "UPDATE zenta_pcp.lote_entrada l SET id_item_pedido_lote = p.id_item_pedido_lote"
                  "  FROM zenta_ven.item_pedido_lote p WHERE p.id_lote_entrada = l.id_lote_entrada");
        const auto desfaz = qScopeGuard([this] {
            admin("UPDATE zenta_ven.recepcao_produto SET tipo_recepcao = 'N' WHERE id_recepcao_produto = 70001;"
                  "DELETE FROM zenta_ven.item_pedido_lote; DELETE FROM zenta_ven.item_pedido;");
        });
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        ler(a, etiquetaRP);
        QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
        confirmar(a, 20);
        QVERIFY2(mostrados(interacao).size() == 0, tudo(interacao));
        QCOMPARE(caixas(caixasRP), (QStringList{"20.000c", "10.000"}));
        QCOMPARE(pesagens(caixasRP), QList<double>{20});
        QCOMPARE(contar("SELECT count(*) FROM zenta_ven.item_recepcao_produto WHERE id_recepcao_produto = 70001"), qint64(2));
        QCOMPARE(contar("SELECT count(*) FROM zenta_ven.item_recepcao_produto i JOIN zenta_pcp.lote_entrada l"
                        " USING (id_item_recepcao_produto) WHERE i.id_recepcao_produto = 70001 AND i.peso = l.peso"
                        " AND i.numero_caixa = l.numero_caixa"),
                 qint64(2));
        if (exportacao) {
            QCOMPARE(contar("SELECT count(*) FROM zenta_ven.item_pedido_lote"), qint64(0));
            QCOMPARE(contar("SELECT quantidade_lote::bigint FROM zenta_ven.item_pedido WHERE id_item_pedido = 501"), qint64(0));
        }
    }

    // A stock account of the boxes stays balanced over a split, and a
    // split that fails (a stored step) leaves the boxes as they were.
    void divisaoContaEFalha()
    {
        admin("INSERT INTO zenta_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, codigo_empresa,"
              " sequencial_produto, id_lote_entrada, operacao, quantidade, quantidade_2, historico)"
              " SELECT nextval('zenta_ven.sq_conta_corrente_produto'), current_date, 1, 6, id_lote_entrada, 'E', peso, 1,"
              " numero_caixa FROM zenta_pcp.lote_entrada WHERE sequencial_produto = 6 AND id_tabela_pcp = 482");
        const QString saldo = "SELECT sum(CASE operacao WHEN 'E' THEN quantidade ELSE -quantidade END)"
                              " FROM zenta_ven.conta_corrente_produto WHERE sequencial_produto = 6";
        QCOMPARE(numero(saldo), 37.0);
        {
            InteracaoTeste interacao;
            AberturaTela a;
            abrir(a, "1006", true);
            ler(a, etiquetaOP);
            confirmar(a, 15.5);
            QCOMPARE(numero(saldo), 37.0);
            QCOMPARE(contar("SELECT count(*) FROM zenta_ven.conta_corrente_produto WHERE operacao = 'E' AND quantidade = 6.5"),
                     qint64(1));
        }
        restauraDemo();
        // The weighing's recording fails after the split: nothing of either stays.
        admin("CREATE TRIGGER falha BEFORE INSERT ON zenta_pec.pesagem_desossa FOR EACH ROW EXECUTE FUNCTION public.falha()");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        ler(a, etiquetaOP);
        interacao.registros.clear();
        confirmar(a, 15.5);
        QStringList erros;
        for (const auto& r : mostrados(interacao))
            erros << r.texto;
        QVERIFY2(erros.size() == 1 && erros.first().contains("falha provocada") &&
                     erros.first().endsWith("Problemas ao confirmar processo. Processo cancelado!"),
                 tudo(interacao));
        QCOMPARE(caixas(caixasOP), (QStringList{"10.000@100004", "12.000@100004", "15.000@100005"}));
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // Random feeds (2 to 6 boxes of 0.001 to 30 kg on 1 to 3 pallets) and
    // weighings (a box's weight, the total, above it, anything between):
    // the boxes' weight is the same before and after to the gram, the
    // weighing has the weight weighed and its box that weight.
    void pesoConservado()
    {
        QRandomGenerator aleatorio(20270101);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        for (int rodada = 0; rodada < 12; ++rodada) {
            admin(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > %1;"
                                 "DELETE FROM zenta_pcp.lote_entrada l WHERE id_lote_entrada > %2 OR (%3);")
                      .arg(ultimaPesagem)
                      .arg(ultimaCaixa)
                      .arg(caixasOP));
            const int n = 2 + aleatorio.bounded(5);
            QList<double> pesos;
            double total = 0;
            for (int i = 0; i < n; ++i) {
                pesos << (1 + aleatorio.bounded(30000)) / 1000.0;
                total += pesos.last();
                admin(QStringLiteral("INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(c,"
                                     " jsonb_build_object('id_lote_entrada', nextval('zenta_pcp.sq_lote_entrada'),"
                                     " 'numero_caixa', zenta_pcp.pkg_lote_entrada__gera_numero_caixa(1), 'peso', %1,"
                                     " 'id_pallet', %2))).* FROM public.caixas_demo c WHERE c.peso = 15 AND c.sequencial_produto = 6")
                          .arg(pesos.last(), 0, 'f', 3)
                          .arg(100004 + aleatorio.bounded(3)));
            }
            double peso = 0;
            switch (aleatorio.bounded(4)) {
            case 0: peso = pesos[aleatorio.bounded(n)]; break;
            case 1: peso = total; break;
            case 2: peso = total + 0.001; break;
            default: peso = (1 + aleatorio.bounded(int(qRound(total * 1000)))) / 1000.0;
            }
            const QByteArray onde = QString("rodada %1: %2 kg de %3").arg(rodada).arg(peso).arg(total).toUtf8();
            const double antes = somaPesos(caixasOP);
            interacao.registros.clear();
            ler(a, etiquetaOP);
            QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, onde + tudo(interacao));
            confirmar(a, peso);
            QVERIFY2(qAbs(somaPesos(caixasOP) - antes) < 0.0005, onde);
            const QList<double> pesado = pesagens(caixasOP);
            if (peso > total + 0.0005) {
                QVERIFY2(pesado.isEmpty(), onde);
                continue;
            }
            QVERIFY2(pesado.size() == 1 && qAbs(pesado.first() - peso) < 0.0005, onde + tudo(interacao));
            QVERIFY2(qAbs(somaPesos(caixasOP + " AND l.cancelado = 0") - (antes - peso)) < 0.0005, onde);
            QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                           " USING (id_lote_entrada) WHERE p.id_pesagem_desossa > %1 AND l.peso = p.peso")
                                .arg(ultimaPesagem)),
                     qint64(1));
        }
    }

    // ------------------------------------------------------------ the pallet-rail feed

    // The rail pallet of 10, 20 and 30 kg read in 1003's screen ("Leitor e
    // Balança" once the product is typed) and weighed
    // at 61: each box its share, the pallet dismantled. A pallet that also
    // holds a box of a product off the rail loads no rail feed.
    void palletTendal()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1003", true);
        ler(a, "P100002");
        QVERIFY2(a.tela->estado.vLendoPalletTendal, tudo(interacao));
        QCOMPARE(a.tela->estado.cdsPalletTendal.size(), 3);
        QCOMPARE(a.modo(), int(feLeitorBalanca));
        confirmar(a, 61);
        QVERIFY2(mostrados(interacao).isEmpty(), tudo(interacao));
        QCOMPARE(pesagens("l.sequencial_produto = 3"), (QList<double>{10.167, 20.333, 30.5}));
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100002"), qint64(0));
    }
    // The demo plant's own stock control (version 1): typing the product
    // does not choose the entry mode, the operator chooses "Leitor e
    // Balança"; then a grouped label and a rail pallet weigh as above.
    void naVersaoDaDemo()
    {
        admin("UPDATE zenta.config_zenta SET versao_controle_estoque = 1");
        const auto abrirNoLeitorBalanca = [](AberturaTela& a, const QString& produto) {
            QVERIFY(a.irParaProduto(produto));
            a.abrir();
            a.w<QLineEdit>("Edit3")->setText(produto);
            a.tela->ordem.Edit3Exit();
            a.tela->cxRadioGroup1->button(feLeitorBalanca)->click();
            QCOMPARE(a.modo(), int(feLeitorBalanca));
        };
        InteracaoTeste interacao;
        {
            AberturaTela a;
            abrirNoLeitorBalanca(a, "1006");
            const double antes = somaPesos(caixasOP);
            ler(a, etiquetaOP);
            QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
            confirmar(a, 15.5);
            QCOMPARE(caixas(caixasOP), (QStringList{"15.000@100005", "15.500c@100004", "6.500@100004"}));
            QVERIFY(qAbs(somaPesos(caixasOP) - antes) < 0.0005);
        }
        {
            AberturaTela a;
            abrirNoLeitorBalanca(a, "1003");
            ler(a, "P100002");
            QVERIFY2(a.tela->estado.vLendoPalletTendal, tudo(interacao));
            confirmar(a, 61);
            QCOMPARE(pesagens("l.sequencial_produto = 3"), (QList<double>{10.167, 20.333, 30.5}));
        }
        QVERIFY2(mostrados(interacao).isEmpty(), tudo(interacao));
    }
    void palletTendalComOutraLinha()
    {
        admin("UPDATE zenta_pcp.lote_entrada SET sequencial_produto = 4 WHERE id_lote_entrada ="
              " (SELECT max(id_lote_entrada) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100002)");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1003", false);
        ler(a, "P100002");
        QVERIFY(!a.tela->estado.vLendoPalletTendal);
        QVERIFY(a.tela->estado.cdsPalletTendal.isEmpty());
        // Read as an ordinary pallet, which this order weighs again on the scale.
        const auto r = mostrados(interacao);
        QVERIFY2(!r.isEmpty(), tudo(interacao));
        QCOMPARE(r.last().texto, QString("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! "));
        QCOMPARE(pesagens("l.sequencial_produto IN (3, 4)"), QList<double>{});
    }

    // ------------------------------------------------------------ the whole pallet

    // P100001 (four boxes of 1008) and P100003 (two of 1008, two of 1009)
    // read in 1008's screen: every box weighed with its own weight and
    // consumed, the pallet dismantled; the product changes once per product.
    void palletInteiro_data()
    {
        QTest::addColumn<int>("pallet");
        QTest::addColumn<QStringList>("produtos");
        QTest::newRow("um produto") << 100001 << QStringList{"1008"};
        QTest::newRow("dois produtos") << 100003 << QStringList{"1008", "1009"};
    }
    void palletInteiro()
    {
        QFETCH(int, pallet);
        QFETCH(QStringList, produtos);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        QStringList trocas;
        connect(a.w<QLineEdit>("Edit3"), &QLineEdit::textChanged, this, [&](const QString& t) {
            if (a.tela->estado.ValidandoPallet)
                trocas << t;
        });
        // The screen while the pallet's boxes are checked, drawn for a look.
        bool desenhou = false;
        connect(a.w<QProgressBar>("ProgressBarProgressoValidacao"), &QProgressBar::valueChanged, this, [&](int v) {
            if (v != 3 || desenhou || !a.tela->estado.ValidandoPallet)
                return;
            desenhou = true;
            QDir().mkpath(pastaFotografias());
            a.tela->grab().save(QDir(pastaFotografias()).filePath(QStringLiteral("pallet_%1.png").arg(pallet)));
        });
        const double peso = numero(QStringLiteral("SELECT sum(peso) FROM zenta_pcp.lote_entrada WHERE id_pallet = %1").arg(pallet));
        ler(a, QStringLiteral("P%1").arg(pallet));
        QVERIFY2(mostrados(interacao).isEmpty(), tudo(interacao));
        QCOMPARE(trocas, produtos);
        QVERIFY(desenhou);
        const QString numeros = numerosDoPallet(pallet);
        QCOMPARE(pesagensDoPallet(numeros), 4);
        QCOMPARE(numero(QStringLiteral("SELECT sum(p.peso) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                       " USING (id_lote_entrada) WHERE l.numero_caixa IN (%1) AND l.cancelado = 1").arg(numeros)),
                 peso);
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = %1").arg(pallet)), 0);
        QVERIFY(!a.tela->estado.lendo_pallet);
        QVERIFY(!a.w<QWidget>("pnlProgresso")->isVisible());
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // Read in the middle of a pallet, a code waits: the pallet is recorded
    // whole and the code is read after it (an unknown rack, refused). A box
    // another terminal consumes while the pallet is recorded refuses the
    // pallet: nothing of it is written and it stays assembled.
    void palletEOutraEntrada_data()
    {
        QTest::addColumn<bool>("outroTerminal");
        QTest::newRow("código lido no meio") << false;
        QTest::newRow("caixa consumida por outro terminal") << true;
    }
    void palletEOutraEntrada()
    {
        QFETCH(bool, outroTerminal);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        const QString rack = QStringLiteral("G000000000000999");
        const QString numeros = numerosDoPallet(100001);
        const qint64 terceira = contar(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada"
                                                      " WHERE id_pallet = 100001 ORDER BY id_lote_entrada OFFSET 2 LIMIT 1"));
        const auto desliga = qScopeGuard([] { db::Database::byName("Data_Base").beforeStatement = nullptr; });
        OutroTerminal outro(*banco);
        if (outroTerminal)
            outro.alteraAteOModuloEsperar(
                {QStringLiteral("UPDATE zenta_pcp.lote_entrada SET cancelado = 1 WHERE id_lote_entrada = %1").arg(terceira)});
        else
            noMeioDaUnidade([&] { a.tela->leitor.DataPacketLeitorPacket(rack); });
        ler(a, "P100001");
        if (outroTerminal) {
            QVERIFY(outro.terminar());
            QVERIFY2(interacao.textos().contains("Etiqueta já lida na Desossa!"), tudo(interacao));
            QCOMPARE(pesagensDoPallet(numeros), 0);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"), 4);
        } else {
            QCOMPARE(pesagensDoPallet(numeros), 4);
            QTRY_VERIFY(a.tela->leitor.codigosEncaminhados.contains(rack));
            QCOMPARE(a.tela->leitor.codigosEncaminhados.last(), rack);
            QTRY_VERIFY2(interacao.textos().contains("A Etiqueta de Gancheira não Encontrada no Sistema! "), tudo(interacao));
        }
        QVERIFY(!a.tela->estado.lendo_pallet);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // A change to the box at that place of P100001 in key order (from 0).
    static QString alteraCaixa(int lugar, const QString& alteracao)
    {
        return QStringLiteral("UPDATE zenta_pcp.lote_entrada SET %1 WHERE id_lote_entrada ="
                              " (SELECT id_lote_entrada FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"
                              "   ORDER BY id_lote_entrada OFFSET %2 LIMIT 1);")
            .arg(alteracao)
            .arg(lugar);
    }

    // Refusals of a pallet: nothing of it is written and it stays assembled.
    // The pallet's boxes are locked and looked up together, but each box
    // still decides in its turn: the first refused box gives the message,
    // whatever refusal a later box holds (expired, shipped since the pallet
    // was assembled, hung on a rack, of another SIF).
    void palletRecusado_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("fonte");
        const QString vencida = "data_validade = current_date - 1";
        const QString expedida = "expedido = 1";
        const QString naGancheira = "id_gancheira = 501";
        const QString textoVencida =
            "Operação não permitida! Produto com data validade vencida (" + dataRelativa(-1) + ") dentro deste Pallet! Verifique!";
        const QString textoGancheira = "Operação não permitida.\r A Etiqueta lida pertence à Gancheira 501 !";
        QTest::newRow("vencida antes da expedida") << alteraCaixa(1, vencida) + alteraCaixa(3, expedida) << textoVencida << 20;
        QTest::newRow("expedida antes da vencida")
            << alteraCaixa(1, expedida) + alteraCaixa(3, vencida) << "Etiqueta já lida na Desossa!" << 24;
        QTest::newRow("na gancheira antes da vencida")
            << alteraCaixa(2, naGancheira) + alteraCaixa(3, vencida) << textoGancheira << 24;
        QTest::newRow("vencida antes da gancheira") << alteraCaixa(2, vencida) + alteraCaixa(3, naGancheira) << textoVencida << 20;
        QTest::newRow("outro SIF antes da expedida")
            << alteraCaixa(0, "codigo_sif = '9999'") + alteraCaixa(2, expedida)
            << "Não é permitido gravar o SIF 9999!\rO lote de Matéria-Prima 3017, da Ordem de Produção 481 pertence ao SIF 1234!"
            << 25;
        QTest::newRow("a última vencida") << alteraCaixa(3, vencida) << textoVencida << 20;
        QTest::newRow("todas as caixas já pesadas")
            << "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao, data_movimento,"
               " id_lote_entrada) SELECT nextval('zenta_pec.sq_pesagem_desossa'),"
               " (SELECT coalesce(max(numero), 0) FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = 3017)"
               " + row_number() OVER (ORDER BY id_lote_entrada), peso, 3017, current_date, id_lote_entrada"
               " FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"
            << "Não foi encontrado o Pallet 100001, verifique se o mesmo foi desmontado!" << 16;
        // A fifth box, expired, refused by the box processing after four passed.
        QTest::newRow("a quinta caixa vencida")
            << "INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(c, jsonb_build_object('id_lote_entrada',"
               " nextval('zenta_pcp.sq_lote_entrada'), 'numero_caixa', '00000099001', 'data_validade', current_date - 1))).*"
               " FROM public.caixas_demo c WHERE c.id_pallet = 100001 ORDER BY c.id_lote_entrada DESC LIMIT 1"
            << "Operação não permitida! Produto com data validade vencida (" + dataRelativa(-1) +
                   ") dentro deste Pallet! Verifique!" << 20;
        QTest::newRow("fora da família da OP")
            << "DELETE FROM zenta_pcp.familia_materia_prima WHERE id_familia = 1 AND codigo_material = 8"
            << "O(s) Produto(s) 1008 não pertence à Família CORTES BOVINOS" << 27;
        QTest::newRow("o pacote da desossa falha")
            << "CREATE TRIGGER falha BEFORE INSERT ON zenta_pec.pesagem_desossa FOR EACH ROW"
               " EXECUTE FUNCTION public.falha('00000018001')"
            << "falha provocada" << 0;
    }
    void palletRecusado()
    {
        QFETCH(QString, antes);
        QFETCH(QString, texto);
        QFETCH(int, fonte);
        admin(antes);
        const qint64 jaPesadas = contar("SELECT count(*) FROM zenta_pec.pesagem_desossa");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        interacao.registros.clear();
        ler(a, "P100001");
        admin("INSERT INTO zenta_pcp.familia_materia_prima VALUES (1, 8) ON CONFLICT DO NOTHING");
        const auto r = mostrados(interacao);
        QVERIFY2(r.size() == 1, tudo(interacao));
        if (fonte == 0) {
            QCOMPARE(r.last().tipo, Tipo::Dlg);
            QVERIFY2(r.last().texto.contains(texto) &&
                         r.last().texto.endsWith("Problemas ao confirmar processo. Processo cancelado!"),
                     tudo(interacao));
        } else {
            QCOMPARE(r.last().texto, texto);
            QCOMPARE(r.last().fonte, fonte);
        }
        QVERIFY(a.tela->estado.v_erro);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pec.pesagem_desossa"), jaPesadas);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001 AND cancelado = 0"),
                 contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"));
        QVERIFY(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001") >= 4);
        QVERIFY(!a.tela->estado.lendo_pallet);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // A box of a pallet that comes apart when one of its boxes is read
    // (P100001 set so), read alone in 1008's screen and weighed at once with
    // its label's weight: the weighing that consumes it dismantles the
    // pallet in its unit, the other boxes left in stock. A box refused by
    // its checks, a recording that fails, or a commit that never reached the
    // server leaves the pallet and its boxes exactly as they were; a commit
    // whose answer was lost but that stands is the accepted box.
    void caixaDePalletQueDesmonta_data()
    {
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("recusa"); // what the screen says; empty: recorded
        QTest::addColumn<int>("commit");    // 0 as it comes, 1 lost before the server, 2 its answer lost
        QTest::newRow("aceita") << "" << "" << 0;
        QTest::newRow("SIF de outra empresa")
            << "UPDATE zenta_pcp.lote_entrada SET codigo_sif = '999' WHERE numero_caixa = '00000015001'"
            << "Não é permitido gravar o SIF 999!" << 0;
        QTest::newRow("a gravação falha")
            << "CREATE TRIGGER falha BEFORE INSERT ON zenta_pec.pesagem_desossa FOR EACH ROW"
               " EXECUTE FUNCTION public.falha('00000015001')"
            << "falha provocada" << 0;
        QTest::newRow("commit que não chegou") << "" << "Conexão com o banco de dados perdida" << 1;
        QTest::newRow("commit sem resposta, gravado") << "" << "" << 2;
    }
    void caixaDePalletQueDesmonta()
    {
        QFETCH(QString, antes);
        QFETCH(QString, recusa);
        QFETCH(int, commit);
        const QString caixa = QStringLiteral("00000015001");
        admin("UPDATE zenta_pcp.pallet SET desmontar_automatico = 1 WHERE id_pallet = 100001");
        const auto desfaz = qScopeGuard([this] { admin("UPDATE zenta_pcp.pallet SET desmontar_automatico = 0"); });
        if (!antes.isEmpty())
            admin(antes);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(portaArquivo());
        interacao.registros.clear();
        if (commit == 0) {
            ler(a, caixa);
        } else {
            CorteConexao corte(*banco);
            corte.cortarNoCommit(commit == 2, [&] { lerNaAplicacao(a, interacao, caixa); });
            QVERIFY(db::Database::byName("Data_Base").reconnect());
        }
        admin("DROP TRIGGER IF EXISTS falha ON zenta_pec.pesagem_desossa");
        const QString relato = QString::fromUtf8(tudo(interacao));
        const auto noPallet = [] { return contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"); };
        const auto emEstoque = [] {
            return contar("SELECT count(*) FROM zenta_pcp.lote_entrada l JOIN public.caixas_demo c USING (id_lote_entrada)"
                          " WHERE c.id_pallet = 100001 AND l.cancelado = 0");
        };
        if (recusa.isEmpty()) {
            QVERIFY2(mostrados(interacao).isEmpty(), tudo(interacao));
            QCOMPARE(pesagensDoPallet(numerosDoPallet(100001)), 1);
            QCOMPARE(contar("SELECT cancelado FROM zenta_pcp.lote_entrada WHERE numero_caixa = '" + caixa + "'"), 1);
            QCOMPARE(noPallet(), 0);
            QCOMPARE(emEstoque(), 3);
        } else {
            QVERIFY2(relato.contains(recusa), qPrintable(relato));
            QCOMPARE(pesagensDoPallet(numerosDoPallet(100001)), 0);
            QCOMPARE(noPallet(), 4);
            QCOMPARE(emEstoque(), 4);
        }
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
        auditoria::verificar(*banco);
    }

    // The server drops the session before each statement of a pallet's
    // reading in turn (a sample of them): either the whole pallet was
    // recorded (the cut came after the commit) or none of it, with one error
    // box; the next reading records it.
    void palletConexaoPerdida()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        db::Database& banco = db::Database::byName("Data_Base");
        CorteConexao corte(*this->banco);
        const QString numeros = numerosDoPallet(100001);
        const int enviados = corte.contar([&] { ler(a, "P100001"); });
        QCOMPARE(pesagensDoPallet(numeros), 4);
        const int passo = qMax(1, enviados / 12);
        for (int alvo = 1; alvo <= enviados; alvo += passo) {
            restauraDemo();
            interacao.registros.clear();
            interacao.erros.clear();
            const bool cortada = corte.cortarEm(alvo, [&] { lerNaAplicacao(a, interacao, "P100001"); });
            QVERIFY2(banco.reconnect(), "o servidor voltou");
            const qint64 gravadas = pesagensDoPallet(numeros);
            const QByteArray onde = (QString::number(alvo) + "/" + QString::number(enviados) + ": " + tudo(interacao)).toUtf8();
            QVERIFY2(gravadas == 0 || gravadas == 4, onde);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"), gravadas ? 0 : 4);
            if (cortada && gravadas == 0)
                QVERIFY2(QString(tudo(interacao)).contains("Conexão com o banco de dados perdida"), onde);
            QVERIFY(!a.tela->estado.lendo_pallet);
            if (gravadas == 0) {
                interacao.registros.clear();
                interacao.erros.clear();
                ler(a, "P100001");
                QVERIFY2(pesagensDoPallet(numeros) == 4, (onde + " | " + tudo(interacao)));
            }
        }
    }

    // The connection lost at the pallet's COMMIT, after the server committed
    // (its answer lost) and before COMMIT reached it: the module looks the
    // pallet up on a new session and says what happened. Recorded: nothing
    // said, the pallet weighed whole and dismantled. Not recorded: one error,
    // the pallet as it was, and the next reading records it.
    void palletCommitSemResposta_data() { CorteConexao::casosNoCommit(); }
    void palletCommitSemResposta()
    {
        QFETCH(bool, gravado);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1008", false);
        CorteConexao corte(*this->banco);
        const QString numeros = numerosDoPallet(100001);
        interacao.registros.clear();
        corte.cortarNoCommit(gravado, [&] { ler(a, "P100001"); });
        const QStringList erros = interacao.textos(InteracaoTeste::Tipo::Dlg) + interacao.erros;
        if (gravado) {
            QVERIFY2(mostrados(interacao).isEmpty() && erros.isEmpty(), tudo(interacao));
            QCOMPARE(pesagensDoPallet(numeros), 4);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"), 0);
        } else {
            QVERIFY2(erros.size() == 1 && erros.first().contains("Conexão com o banco de dados perdida"), tudo(interacao));
            QCOMPARE(pesagensDoPallet(numeros), 0);
            QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001"), 4);
            interacao.registros.clear();
            interacao.erros.clear();
            ler(a, "P100001");
            QVERIFY2(pesagensDoPallet(numeros) == 4, tudo(interacao));
        }
        QVERIFY(!a.tela->estado.lendo_pallet);
        QVERIFY(!db::Database::byName("Data_Base").inTransaction());
    }

    // ------------------------------------------------------------ the grouped-label search

    // F3 in the label field with the product typed lists the product's grouped
    // labels, their weights with a decimal point as every window shows them;
    // the one chosen is read. Without a product, a warning.
    void pesquisaAgrupados()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        QVERIFY(a.w<QWidget>("btnOp")->isVisible());
        QStringList oferecidos, pesos;
        interacao.aoExibirModal = [&](QDialog& janela) {
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(janela);
            int escolhida = -1;
            for (int i = 0; i < pesquisa.Query.recordCount(); ++i) {
                oferecidos << pesquisa.Query.valueAt(i, 3).asString();
                pesos << pesquisa.DBGrid1->model()->index(i, 2).data().toString();
                if (oferecidos.last() == etiquetaOP)
                    escolhida = i;
            }
            if (escolhida < 0)
                return int(QDialog::Rejected);
            pesquisa.DBGrid1->setCurrentIndex(pesquisa.DBGrid1->model()->index(escolhida, 0));
            return int(QDialog::Accepted);
        };
        a.w<QPushButton>("btnOp")->click();
        QCOMPARE(oferecidos, (QStringList{etiquetaOP, etiquetaRP}));
        QCOMPARE(pesos, (QStringList{"37.000", "30.000"}));
        QVERIFY2(a.tela->estado.vLendoPalletAgrupadoPorLote, tudo(interacao));
        QCOMPARE(a.tela->pallets.cdsPalletAgrupadoPorLote.size(), 3);

        interacao.registros.clear();
        a.w<QLineEdit>("Edit3")->clear();
        a.tela->pallets.btnOpClick();
        QCOMPARE(mostrados(interacao).size(), 1);
        QCOMPARE(mostrados(interacao).first().texto, QString("Atenção! É necessário informar o produto. "));
    }

    // The product typed is bound, never written into the search: quotes and
    // backslashes find nothing on a session whatever its string syntax (a
    // host may run with standard_conforming_strings off), and the product
    // still lists its grouped labels there.
    void pesquisaAgrupadosLigaOProduto_data()
    {
        QTest::addColumn<QString>("conformes");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QStringList>("esperados");
        for (const char* conformes : {"on", "off"}) {
            QTest::addRow("produto, strings %s", conformes) << conformes << "1006" << QStringList{etiquetaOP, etiquetaRP};
            QTest::addRow("aspa escapada, strings %s", conformes) << conformes << "9999\\' OR 1=1 --" << QStringList{};
            QTest::addRow("aspa, strings %s", conformes) << conformes << "9999' OR '1'='1" << QStringList{};
        }
    }
    void pesquisaAgrupadosLigaOProduto()
    {
        QFETCH(QString, conformes);
        QFETCH(QString, produto);
        QFETCH(QStringList, esperados);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a, "1006", true);
        banco->executar("SET standard_conforming_strings = " + conformes);
        struct Restaura {
            BancoTeste& banco;
            ~Restaura() { banco.executar("SET standard_conforming_strings = on"); }
        } restaura{*banco};
        QStringList oferecidos;
        bool exibida = false;
        interacao.aoExibirModal = [&](QDialog& janela) {
            exibida = true;
            auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(janela);
            for (int i = 0; i < pesquisa.Query.recordCount(); ++i)
                oferecidos << pesquisa.Query.valueAt(i, 3).asString();
            return int(QDialog::Rejected);
        };
        a.w<QLineEdit>("Edit3")->setText(produto);
        a.w<QPushButton>("btnOp")->click();
        QVERIFY2(exibida, tudo(interacao));
        QCOMPARE(oferecidos, esperados);
        QVERIFY2(interacao.erros.isEmpty(), tudo(interacao));
    }
};

QTEST_MAIN(TstPalletLoteAgrupado)
#include "tst_pallet_lote_agrupado.moc"
