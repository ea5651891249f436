// The label generator on a copy of the plant: labels printed by worker
// threads to a port that is a file and to a queue of a private print server,
// the box number rule, second copies and their records, every message shown
// on the user-interface thread, and the operator's open transaction left alone.
#include "BancoTeste.h"
#include "CupsTeste.h"
#include "InteracaoTeste.h"
#include "LayoutsTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/Erro.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/NumeroCaixa.h"

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <mutex>
#include <thread>

using etiquetaProducao::TEtiqueta;
using etiquetaProducao::TGeraEtiquetaTesteira;

namespace {

enum Layout {
    kCaixa = 300,       // "^XA^FD<box>^XZ"
    kSecundario = 301,  // "^XA^FDSEC <box>^XZ"
    kSemLinhas = 302,   // its data query returns no row
    kInativo = 303,
    kModelo = 304,      // a template: "^XA^FDZPL <box>^XZ"
    kVazio = 305,       // every line empty
    kInexistente = 399,
};

const QString kDadosCaixa = QStringLiteral("SELECT CAST(:NUMERO_CAIXA AS varchar) AS \"CAIXA\" FROM dual");

// Records on which thread each message was shown.
class InteracaoThreads : public InteracaoTeste {
public:
    void mensagemPadrao(const QString& texto, int fonte, bool somErro) override
    {
        threads.append(QThread::currentThread());
        InteracaoTeste::mensagemPadrao(texto, fonte, somErro);
    }
    QList<QThread*> threads;
};

} // namespace

class TstGeraEtiqueta : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<LayoutsTeste> layouts;
    std::unique_ptr<InteracaoThreads> interacao;
    QTemporaryDir pasta;
    QString porta;
    qint64 idCaixa = 0;
    QString numeroCaixa;

    TEtiqueta pedido(double layout, const QString& caixa, int quantidade = 1) const
    {
        TEtiqueta e;
        e.imprimeTesteira = true;
        e.idLayoutImpressao = layout;
        e.numeroCaixa = caixa;
        e.qtdEtiquetas = quantidade;
        e.portaImpressora = porta;
        e.idLinhaProducao = 1;
        e.nomeTerminal = QStringLiteral("DESOSSA01");
        return e;
    }
    TEtiqueta segundaVia(const QString& portaImpressora) const
    {
        TEtiqueta e = pedido(kCaixa, numeroCaixa);
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = db::Value(idCaixa);
        e.idMotivoSegundaVia = db::Value(2.0);
        e.portaImpressora = portaImpressora;
        return e;
    }
    static void gerar(const TEtiqueta& e)
    {
        TGeraEtiquetaTesteira::CriarEtq(e);
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));
    }
    // The labels that reached the port, one per CR LF.
    QStringList etiquetas() const
    {
        return QString::fromUtf8(conteudoPorta(porta)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    static QString etiqueta(const QString& texto) { return QStringLiteral("^XA^FD%1^XZ").arg(texto); }
    qint64 marcaSegundaVia() const
    {
        return contar(QStringLiteral("SELECT segunda_via FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1").arg(idCaixa));
    }
    qint64 registrosSegundaVia() const
    {
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.segunda_via WHERE id_lote_entrada = %1").arg(idCaixa));
    }

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "DESOSSA01");
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        // Generous on a loaded machine: these labels are meant to print.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 30000);
        porta = pasta.filePath("porta");
        banco = std::make_unique<BancoTeste>();
        layouts = std::make_unique<LayoutsTeste>(*banco);
        layouts->campos(kCaixa, kDadosCaixa, {{1, 0, {{"C", "^XA"}}}, {2, 0, {{"C", "^FD"}, {"V", "CAIXA"}}}, {3, 0, {{"C", "^XZ"}}}});
        layouts->campos(kSecundario, kDadosCaixa,
                        {{1, 0, {{"C", "^XA"}}}, {2, 0, {{"C", "^FDSEC "}, {"V", "CAIXA"}}}, {3, 0, {{"C", "^XZ"}}}});
        layouts->campos(kSemLinhas, kDadosCaixa + QStringLiteral(" WHERE 1 = 0"), {{1, 0, {{"V", "CAIXA"}}}});
        layouts->campos(kInativo, kDadosCaixa, {{1, 0, {{"V", "CAIXA"}}}});
        banco->admin(QStringLiteral("UPDATE zenta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = %1").arg(kInativo));
        layouts->modelo(kModelo, kDadosCaixa, QStringLiteral("^XA^FDZPL <<CAIXA>>^XZ\r\n"));
        layouts->campos(kVazio, "SELECT ''::varchar AS \"NADA\" FROM dual", {{1, 0, {{"V", "NADA"}}}, {2, 0, {{"C", " "}}}});
        db::Query q;
        q.setSql("SELECT id_lote_entrada, numero_caixa FROM zenta_pcp.lote_entrada"
                 " WHERE COALESCE(expedido, 0) = 0 AND id_item_pedido_lote IS NULL AND numero_caixa IS NOT NULL"
                 " ORDER BY id_lote_entrada LIMIT 1");
        q.open();
        QVERIFY(!q.eof());
        idCaixa = q.field(0).asInteger();
        numeroCaixa = q.field(1).asString();
    }
    void cleanupTestCase()
    {
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));
        layouts.reset();
        banco.reset();
    }
    void init()
    {
        QFile::remove(porta);
        interacao = std::make_unique<InteracaoThreads>();
    }
    void cleanup()
    {
        // Every message of the generators was shown on this thread.
        for (QThread* t : std::as_const(interacao->threads))
            QCOMPARE(t, QThread::currentThread());
        interacao.reset();
        banco->executar("UPDATE zenta_pcp.lote_entrada SET segunda_via = 0");
    }

    // How many labels a request prints and with which box numbers.
    void quantidadesENumeros_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QStringList>("esperadas"); // "*": a newly generated number
        QTest::newRow("zero imprime uma") << 0 << "123" << QStringList{"123"};
        QTest::newRow("negativa imprime uma") << -2 << "123" << QStringList{"123"};
        QTest::newRow("tres com numero") << 3 << "123" << QStringList{"123", "*", "*"};
        QTest::newRow("tres isento") << 3 << "ISENTO" << QStringList{"ISENTO", "ISENTO", "ISENTO"};
        QTest::newRow("isento em minusculas") << 2 << "isento" << QStringList{"isento", "isento"};
        QTest::newRow("sem numero gera um") << 1 << "" << QStringList{"*"};
    }
    void quantidadesENumeros()
    {
        QFETCH(int, quantidade);
        QFETCH(QString, caixa);
        QFETCH(QStringList, esperadas);
        gerar(pedido(kCaixa, caixa, quantidade));
        const QStringList saida = etiquetas();
        QCOMPARE(saida.size(), esperadas.size());
        QSet<QString> gerados;
        for (int i = 0; i < saida.size(); ++i) {
            if (esperadas[i] != u"*") {
                QCOMPARE(saida[i], etiqueta(esperadas[i]));
                continue;
            }
            // Line 1's company writes 8 digits and the factory code "01".
            QVERIFY2(QRegularExpression("^\\^XA\\^FD\\d{8}001\\^XZ$").match(saida[i]).hasMatch(), qPrintable(saida[i]));
            gerados.insert(saida[i]);
        }
        QCOMPARE(gerados.size(), int(esperadas.count(QStringLiteral("*"))));
        QVERIFY(interacao->registros.isEmpty());
    }

    // The secondary layout follows the primary one; a key below 1 is none.
    void layoutSecundario_data()
    {
        QTest::addColumn<double>("secundario");
        QTest::addColumn<QStringList>("esperadas");
        QTest::newRow("nenhum") << 0.0 << QStringList{etiqueta("77")};
        QTest::newRow("meio conta como nenhum") << 0.5 << QStringList{etiqueta("77")};
        QTest::newRow("secundario") << double(kSecundario) << QStringList{etiqueta("77"), etiqueta("SEC 77")};
    }
    void layoutSecundario()
    {
        QFETCH(double, secundario);
        QFETCH(QStringList, esperadas);
        TEtiqueta e = pedido(kCaixa, "77");
        e.idLayoutImpressaoSecundaria = secundario;
        gerar(e);
        QCOMPARE(etiquetas(), esperadas);
    }

    // A template layout goes out as its ZPL with the box number filled in.
    void layoutModelo()
    {
        gerar(pedido(kModelo, "55"));
        QCOMPARE(etiquetas(), QStringList{"^XA^FDZPL 55^XZ"});
    }

    // Nothing to print: no label, no second-copy record, no message.
    void semImpressao()
    {
        TEtiqueta e = segundaVia(porta);
        e.imprimeTesteira = false;
        e.qtdEtiquetas = 2;
        gerar(e);
        QVERIFY(!QFile::exists(porta));
        QCOMPARE(registrosSegundaVia(), 0);
        QCOMPARE(marcaSegundaVia(), 0);
        QVERIFY(interacao->registros.isEmpty());
    }

    // Labels that cannot be printed: the message the operator reads, and
    // whether the request goes on with its next label.
    void falhas_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QList<int>>("fontes");
        QTest::newRow("layout inexistente para o pedido")
            << int(kInexistente) << QStringList{"Verifique a existência do Layout Informado(399)!"} << QList<int>{20};
        QTest::newRow("layout inativo")
            << int(kInativo)
            << QStringList{"O Layout Informado(303) encontra-se inativo! Por favor, verifique!",
                           "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r303 - Campos de teste!\r\r"
                           "Operação abortada",
                           "O Layout Informado(303) encontra-se inativo! Por favor, verifique!",
                           "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r303 - Campos de teste!\r\r"
                           "Operação abortada"}
            << QList<int>{20, 9, 20, 9};
        QTest::newRow("consulta sem linhas")
            << int(kSemLinhas)
            << QStringList{"Etiqueta não impressa, faça a pesagem novamente.Layout (302) ! Parametros: NUMERO_CAIXA = "
                           "ISENTO\rTotal parametros: 1",
                           "Etiqueta não impressa, faça a pesagem novamente.Layout (302) ! Parametros: NUMERO_CAIXA = "
                           "ISENTO\rTotal parametros: 1"}
            << QList<int>{20, 20};
    }
    void falhas()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, mensagens);
        QFETCH(QList<int>, fontes);
        gerar(pedido(layout, "ISENTO", 2));
        QVERIFY(etiquetas().isEmpty());
        QCOMPARE(interacao->textos(), mensagens);
        for (int i = 0; i < fontes.size(); ++i) {
            QCOMPARE(interacao->registros[i].fonte, fontes[i]);
            QVERIFY(interacao->registros[i].somErro);
        }
    }

    // A second copy marks its box, records the motive and prints the box's
    // own number; a copy that never reached the printer takes the mark back
    // and keeps its record, as does one whose layout is gone.
    void segundaViaImpressa()
    {
        gerar(segundaVia(porta));
        QCOMPARE(etiquetas(), QStringList{etiqueta(numeroCaixa)});
        QCOMPARE(marcaSegundaVia(), 1);
        QCOMPARE(registrosSegundaVia(), 1);
        QCOMPARE(contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.segunda_via WHERE id_lote_entrada = %1"
                                       " AND id_motivo_segunda_via = 2 AND estacao = 'DESOSSA01'")
                            .arg(idCaixa)),
                 1);
    }
    void segundaViaNaoImpressa_data()
    {
        QTest::addColumn<QString>("portaImpressora");
        QTest::addColumn<int>("layout");
        QTest::newRow("porta que nao abre") << "/nao/existe/porta" << int(kCaixa);
        QTest::newRow("layout inexistente") << QString() << int(kInexistente);
    }
    void segundaViaNaoImpressa()
    {
        QFETCH(QString, portaImpressora);
        QFETCH(int, layout);
        const qint64 antes = registrosSegundaVia();
        TEtiqueta e = segundaVia(portaImpressora.isEmpty() ? porta : portaImpressora);
        e.idLayoutImpressao = layout;
        gerar(e);
        QVERIFY(etiquetas().isEmpty());
        QCOMPARE(marcaSegundaVia(), 0);
        QCOMPARE(registrosSegundaVia(), antes + 1);
        QCOMPARE(interacao->registros.size(), 1);
    }

    // A label with nothing in it is not a printed label: a template for a
    // resolution the layout has no text for, a field layout whose lines are
    // all empty. Each fails with its message, and a second copy takes its
    // mark back.
    void etiquetaVaziaNaoEhImpressa_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("modelo sem resolucao")
            << int(kModelo) << "9"
            << "A resolução da impressora do terminal (9) não é 1 (203 dpi), 2 (300 dpi) nem 3 (600 dpi): o Layout"
               " Etiqueta (304) não foi impresso. Por favor verifique.";
        QTest::newRow("campos vazios") << int(kVazio) << "1" << "Etiqueta vazia: nada foi enviado para a impressora !";
    }
    void etiquetaVaziaNaoEhImpressa()
    {
        QFETCH(int, layout);
        QFETCH(QString, resolucao);
        QFETCH(QString, mensagem);
        banco->admin(QStringLiteral("UPDATE zenta_pcp.parametro_balanca SET resolucao_impressora_zebra = '%1'"
                                    " WHERE estacao = 'DESOSSA01'").arg(resolucao));
        TEtiqueta e = segundaVia(porta);
        e.idLayoutImpressao = layout;
        gerar(e);
        banco->admin("UPDATE zenta_pcp.parametro_balanca SET resolucao_impressora_zebra = '1' WHERE estacao = 'DESOSSA01'");
        QVERIFY(conteudoPorta(porta).isEmpty());
        QCOMPARE(interacao->textos(), QStringList{mensagem});
        QCOMPARE(marcaSegundaVia(), 0);
    }

    // A box label carries its box's number: when the box number rule gives
    // none (the company prints the factory code and the line has none, or
    // one that is no number), or the request carries a blank one, the
    // request is refused with its message and nothing reaches the printer;
    // a second copy of a box without a number is refused too, never printed
    // with a new one.
    void semNumeroDeCaixaNaoImprime_data()
    {
        QTest::addColumn<QString>("codigoFabrica"); // the line's, as SQL
        QTest::addColumn<QString>("numero");        // the number the request carries
        QTest::addColumn<bool>("segunda");
        QTest::newRow("linha sem código de fábrica") << "NULL" << "" << false;
        QTest::newRow("código de fábrica que não é número") << "'X1'" << "" << false;
        QTest::newRow("número em branco") << "'01'" << "   " << false;
        QTest::newRow("segunda via sem numero") << "'X1'" << "" << true;
    }
    void semNumeroDeCaixaNaoImprime()
    {
        QFETCH(QString, codigoFabrica);
        QFETCH(QString, numero);
        QFETCH(bool, segunda);
        banco->admin("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = " + codigoFabrica + " WHERE id_linha_producao = 1;"
                     "UPDATE zenta_pcp.parametro_numero_etiqueta SET imprime_empresa = 1 WHERE codigo_empresa = 1");
        const qint64 antes = registrosSegundaVia();
        TEtiqueta e = segunda ? segundaVia(porta) : pedido(kCaixa, QString(), 2);
        e.numeroCaixa = numero;
        gerar(e);
        banco->admin("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = '01' WHERE id_linha_producao = 1");
        QVERIFY(conteudoPorta(porta).isEmpty());
        QCOMPARE(interacao->textos(),
                 QStringList{"Número da caixa não gerado! Verifique o código de fábrica da linha de produção e os "
                             "parâmetros do número da etiqueta."});
        QCOMPARE(registrosSegundaVia(), antes);
    }

    // A copy that fails leaves the mark of an earlier copy that printed: the
    // box did get its second copy.
    void segundaViaFalhaMantemACopiaAnterior()
    {
        const qint64 antes = registrosSegundaVia();
        gerar(segundaVia(porta));
        QCOMPARE(marcaSegundaVia(), 1);
        gerar(segundaVia(QStringLiteral("/nao/existe/porta")));
        QCOMPARE(interacao->registros.size(), 1);
        QCOMPARE(marcaSegundaVia(), 1);
        QCOMPARE(registrosSegundaVia(), antes + 2);
    }

    // The printer gets its pause after every label that went out, the last
    // one included, so that the next request's label waits for it; a label
    // that failed makes no pause.
    void pausaAposCadaEtiqueta_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QList<int>>("pausas");
        QTest::newRow("uma") << int(kCaixa) << 1 << QList<int>{800};
        QTest::newRow("tres") << int(kCaixa) << 3 << QList<int>{800, 800, 800};
        QTest::newRow("falha") << int(kSemLinhas) << 2 << QList<int>{};
    }
    void pausaAposCadaEtiqueta()
    {
        QFETCH(int, layout);
        QFETCH(int, quantidade);
        QFETCH(QList<int>, pausas);
        std::mutex m;
        QList<int> feitas;
        auto& pausa = TGeraEtiquetaTesteira::pausaEntreEtiquetas();
        const auto normal = pausa;
        pausa = [&](int ms) {
            std::lock_guard l(m);
            feitas << ms;
        };
        gerar(pedido(layout, "ISENTO", quantidade));
        pausa = normal;
        QCOMPARE(feitas, pausas);
    }

    // The worker's statements wait for the operator's open weighing: it is
    // neither joined nor rolled back, and what it wrote is not seen.
    void transacaoDoOperadorIntacta()
    {
        const qint64 antes = registrosSegundaVia();
        {
            db::Transaction pesagem;
            banco->executar(QStringLiteral("UPDATE zenta_pcp.lote_entrada SET tara_total = 999 WHERE id_lote_entrada = %1")
                                .arg(idCaixa));
            TGeraEtiquetaTesteira::CriarEtq(segundaVia(porta));
            QVERIFY(!TGeraEtiquetaTesteira::AguardarTodos(500));
            QCOMPARE(registrosSegundaVia(), antes);
            QVERIFY(!QFile::exists(porta));
        } // rolled back
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));
        QCOMPARE(registrosSegundaVia(), antes + 1);
        QCOMPARE(marcaSegundaVia(), 1);
        QCOMPARE(contar(QStringLiteral("SELECT tara_total FROM zenta_pcp.lote_entrada WHERE id_lote_entrada = %1")
                            .arg(idCaixa)) == 999,
                 false);
        QCOMPARE(etiquetas(), QStringList{etiqueta(numeroCaixa)});
    }

    // Requests made one after another, by this thread or by several, print
    // one after another, each whole.
    void pedidosNaoSeMisturam_data()
    {
        QTest::addColumn<bool>("deOutrosFios");
        QTest::newRow("deste fio") << false;
        QTest::newRow("de varios fios") << true;
    }
    void pedidosNaoSeMisturam()
    {
        QFETCH(bool, deOutrosFios);
        std::vector<std::thread> fios;
        for (const QString& c : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}) {
            TEtiqueta e = pedido(kCaixa, "ISENTO", 3);
            e.sqlFixaImpressao = QStringLiteral("SELECT '%1'::varchar AS \"CAIXA\" FROM dual").arg(c);
            if (deOutrosFios)
                fios.emplace_back([e] { TGeraEtiquetaTesteira::CriarEtq(e); });
            else
                TGeraEtiquetaTesteira::CriarEtq(e);
        }
        for (std::thread& f : fios)
            f.join();
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));
        const QStringList saida = etiquetas();
        QCOMPARE(saida.size(), 9);
        QSet<QString> vistos;
        for (int i = 0; i < saida.size(); i += 3) {
            QCOMPARE(saida[i + 1], saida[i]);
            QCOMPARE(saida[i + 2], saida[i]);
            vistos.insert(saida[i]);
        }
        QCOMPARE(vistos, (QSet<QString>{etiqueta("A"), etiqueta("B"), etiqueta("C")}));
    }

    // The same through the print server's generic queue: each request's
    // labels arrive whole and in one block.
    void pedidosNaFilaDeImpressao()
    {
        CupsTeste cups;
        QVERIFY(cups.iniciado());
        for (const QString& c : {QStringLiteral("X"), QStringLiteral("Y")}) {
            TEtiqueta e = pedido(kCaixa, "ISENTO", 2);
            e.portaImpressora = QStringLiteral("GENERIC");
            e.sqlFixaImpressao = QStringLiteral("SELECT '%1'::varchar AS \"CAIXA\" FROM dual").arg(c);
            TGeraEtiquetaTesteira::CriarEtq(e);
        }
        QVERIFY(TGeraEtiquetaTesteira::AguardarTodos(60000));
        const QString esperadaXY = etiqueta("X").repeated(2) + etiqueta("Y").repeated(2);
        const QString esperadaYX = etiqueta("Y").repeated(2) + etiqueta("X").repeated(2);
        QString recebido;
        QTRY_VERIFY_WITH_TIMEOUT((recebido = QString::fromUtf8(cups.capturado(CupsTeste::filaGenerica))).size()
                                     >= esperadaXY.size(),
                                 30000);
        QVERIFY2(recebido == esperadaXY || recebido == esperadaYX, qPrintable(recebido));
        QVERIFY(interacao->registros.isEmpty());
    }

    // The box number rule: the sequence through the company's mask, and the
    // line's factory code in three digits when the company asks for it.
    void formatoNumeroCaixa_data()
    {
        QTest::addColumn<double>("sequencia");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<bool>("imprimeEmpresa");
        QTest::addColumn<QString>("fabrica");
        QTest::addColumn<QString>("numero");
        QTest::newRow("com fabrica") << 42.0 << "000000" << true << "7" << "000042007";
        QTest::newRow("mascara padrao") << 42.0 << "" << false << "7" << "00000042";
        QTest::newRow("mais digitos que a mascara") << 1234567.0 << "0000" << false << "" << "1234567";
    }
    void formatoNumeroCaixa()
    {
        QFETCH(double, sequencia);
        QFETCH(QString, mascara);
        QFETCH(bool, imprimeEmpresa);
        QFETCH(QString, fabrica);
        QFETCH(QString, numero);
        QCOMPARE(etiquetaProducao::FormatarNumeroCaixa(sequencia, mascara, imprimeEmpresa, fabrica), numero);
    }
    void numeroCaixaDoBanco_data()
    {
        QTest::addColumn<QString>("fabrica");
        QTest::addColumn<QString>("numero");
        QTest::newRow("fabrica 7") << "7" << "000042007";
        QTest::newRow("fabrica que nao e numero") << "X1" << "";
    }
    void numeroCaixaDoBanco()
    {
        QFETCH(QString, fabrica);
        QFETCH(QString, numero);
        banco->admin(QStringLiteral("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = %1 WHERE id_linha_producao = 1;"
                                    "UPDATE zenta_pcp.parametro_numero_etiqueta SET formato_numero_caixa = '000000',"
                                    " imprime_empresa = 1 WHERE codigo_empresa = 1;"
                                    "SELECT setval('zenta_pcp.sq_numero_caixa', 41)")
                         .arg(LiteralSql(fabrica)));
        TEtiqueta e = pedido(kCaixa, QString());
        QCOMPARE(etiquetaProducao::GerarNumeroCaixa(e, QStringLiteral("Data_Base")), numero);
        QCOMPARE(e.codigoFabricaCodBar, fabrica);
        banco->admin("UPDATE zenta_pcp.linha_producao SET codigo_fabrica = '01' WHERE id_linha_producao = 1;"
                     "UPDATE zenta_pcp.parametro_numero_etiqueta SET formato_numero_caixa = '00000000'"
                     " WHERE codigo_empresa = 1");
    }
};

QTEST_MAIN(TstGeraEtiqueta)
#include "tst_gera_etiqueta.moc"
