// The demo plant's labels as a printer shows them: the template layout at
// 203 and 300 dpi and the field layout printed by the weighing screen reach a
// port that is a file; their bytes are rendered to PNG and the Code 128
// barcode read from the picture must be the box number. A renderer that is
// not installed fails the test: a label nobody looked at is not tested.
#include "BancoTeste.h"
#include "CupsTeste.h"
#include "EtiquetaRenderizada.h"
#include "labels/ArquivoEtiqueta.h"
#include "labels/ComposicaoLayout.h"
#include "labels/EnvioGrf.h"
#include "labels/LayoutZPL.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/SaidaImpressora.h"
#include "shell/RotinasBanco.h"
#include "common/ClausulasSql.h"
#include "common/ConfiguracaoModulo.h"
#include "production/pesagem/EtiquetasTela.h"
#include "tools/comum/PtySimulado.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace etiqueta_renderizada;

class TstEtiquetaRenderizada : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    QTemporaryDir pasta;
    // The pictures stay in the build folder, for a person to look at.
    const QString saida = QStringLiteral(DESOSSA_BUILD_DIR "/etiquetas");

    QByteArray imprimirPorta(const std::function<void(const QString&)>& imprimir, const QString& nome)
    {
        const QString porta = pasta.filePath(nome);
        imprimir(porta);
        QFile f(porta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void conferir(const QByteArray& zpl, const QString& nome, double largura, double altura, int dpmm,
                  const QString& numeroCaixa)
    {
        QVERIFY2(zpl.startsWith("^XA"), zpl.constData());
        const QString png = saida + u'/' + nome + QStringLiteral(".png");
        const QString erro = renderizar(zpl, png, largura, altura, dpmm);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(QImage(png).size(), QSize(qRound(largura * dpmm), qRound(altura * dpmm)));
        QCOMPARE(lerCode128(png), numeroCaixa);
    }

    // The share of black pixels in a rectangle of the picture.
    static double tinta(const QString& png, const QRect& area)
    {
        const QImage imagem = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        int pretos = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                pretos += qGray(imagem.pixel(x, y)) < 128;
        return double(pretos) / (area.width() * area.height());
    }

    // The box label's parameters as the label generator binds them.
    static TParametrosEtiquetaList parametrosCaixa(const QString& numeroCaixa)
    {
        TParametrosEtiquetaList p;
        p.Add("NUMERO_CAIXA", numeroCaixa, db::ValueType::Text);
        p.Add("SEQUENCIAL_PRODUTO", 1.0, db::ValueType::Float);
        p.Add("CODIGO_EMPRESA", 1.0, db::ValueType::Float);
        p.Add("NUMERO_LOTE", 20260307.0, db::ValueType::Float);
        p.Add("PESO_LIQUIDO", 18.456, db::ValueType::Float);
        p.Add("TARA_CAIXA", 0.85, db::ValueType::Float);
        p.Add("DATA_PRODUCAO", QDateTime(QDate(2026, 3, 7), QTime(8, 0)), db::ValueType::DateTime);
        p.Add("DATA_VALIDADE", QDateTime(QDate(2026, 6, 5), QTime(0, 0)), db::ValueType::DateTime);
        return p;
    }

private slots:
    void initTestCase()
    {
        const QString indisponivel = rendererIndisponivel();
        if (!indisponivel.isEmpty())
            QFAIL(qPrintable(indisponivel));
        QVERIFY(QDir().mkpath(saida));
        qputenv("ClientName", "DESOSSA01");
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        // Generous on a loaded machine: these labels are meant to print.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 30000);
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase() { banco.reset(); }

    // The box label of the demo plant's template layout, as the label
    // generator binds it.
    void modeloDaCaixa_data()
    {
        QTest::addColumn<QString>("resolucao");
        QTest::addColumn<int>("dpmm");
        QTest::newRow("203 dpi") << "1" << 8;
        QTest::newRow("300 dpi") << "2" << 12;
    }
    void modeloDaCaixa()
    {
        QFETCH(QString, resolucao);
        QFETCH(int, dpmm);
        const QString numeroCaixa = QStringLiteral("000100004217");
        const TParametrosEtiquetaList p = parametrosCaixa(numeroCaixa);
        const QByteArray zpl = imprimirPorta([&](const QString& porta) { ImprimirLayoutZPL(p, porta, {}, resolucao, 1); },
                                             "caixa-" + resolucao);
        const QString texto = QString::fromUtf8(zpl);
        QVERIFY2(texto.contains("PICANHA BOVINA RESFRIADA") && texto.contains("Peso líquido 18,456 kg")
                     && texto.contains("Tara 0,850 kg") && texto.contains("Validade 05/06/2026")
                     && texto.contains("^XGR:SIF.GRF,1,1^FS") && !texto.contains("<<"),
                 zpl.constData());
        conferir(zpl, "caixa-" + resolucao, 100, 80, dpmm, numeroCaixa);
    }

    // The demo's graphics packages sent to the printer first, the box label
    // shows the inspection stamp and the logo they hold; without them the
    // places of the pictures stay blank.
    void caixaComOsGraficosDaDemo()
    {
        const QString numeroCaixa = QStringLiteral("000100004219");
        const TParametrosEtiquetaList p = parametrosCaixa(numeroCaixa);
        const QByteArray graficos = imprimirPorta(
            [](const QString& porta) {
                for (double arquivo : {1.0, 2.0})
                    QCOMPARE(EnvioGrf::enviar(arquivo, porta), EnvioGrf::Resultado::Enviado);
            },
            "graficos");
        QVERIFY2(graficos.startsWith("~DGR:LOGO.GRF,") && graficos.contains("~DGR:SIF.GRF,"), graficos.left(80).constData());
        const QByteArray zpl = imprimirPorta([&](const QString& porta) { ImprimirLayoutZPL(p, porta, {}, "1", 1); },
                                             "caixa-graficos");
        const QRect carimbo(610, 96, 160, 160), logotipo(536, 270, 240, 96);
        const QString comGraficos = saida + QStringLiteral("/caixa-com-graficos.png");
        QString erro = renderizar(graficos + zpl, comGraficos, 100, 80, 8);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(lerCode128(comGraficos), numeroCaixa);
        QVERIFY2(tinta(comGraficos, carimbo) > 0.1, "sem o carimbo");
        QVERIFY2(tinta(comGraficos, logotipo) > 0.1, "sem o logotipo");
        const QString semGraficos = saida + QStringLiteral("/caixa-sem-graficos.png");
        erro = renderizar(zpl, semGraficos, 100, 80, 8);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        QCOMPARE(tinta(semGraficos, carimbo), 0.0);
        QCOMPARE(tinta(semGraficos, logotipo), 0.0);
    }

    // The same label reaches a CUPS raw queue and a serial device (a pty
    // behind the port map's LPT1) byte for byte as it reaches a file: the
    // device gets the line end after it, the spooler the label alone.
    void mesmosBytesNaFilaENoDispositivo()
    {
        CupsTeste cups;
        QVERIFY(cups.iniciado());
        PtySimulado impressora;
        QString erro;
        QVERIFY2(impressora.criar(pasta.filePath("lpt1"), &erro), qPrintable(erro));
        ConfiguracaoModulo::gravar("Portas/LPT1", pasta.filePath("lpt1"));
        const TParametrosEtiquetaList p = parametrosCaixa(QStringLiteral("000100004218"));
        const QByteArray arquivo = imprimirPorta([&](const QString& porta) { ImprimirLayoutZPL(p, porta, {}, "1", 1); },
                                                 "caixa-referencia");
        QVERIFY(arquivo.endsWith("^XZ\r\n"));

        ImprimirLayoutZPL(p, "GENERIC", {}, "1", 1);
        QTRY_COMPARE_WITH_TIMEOUT(cups.capturado(CupsTeste::filaGenerica), arquivo.chopped(2), 30000);

        QByteArray serial;
        ImprimirLayoutZPL(p, "LPT1", {}, "1", 1);
        QTRY_VERIFY_WITH_TIMEOUT((serial += impressora.ler()).size() >= arquivo.size(), 10000);
        QCOMPARE(serial, arquivo);
        conferir(cups.capturado(CupsTeste::filaGenerica), "caixa-cups", 100, 80, 8, QStringLiteral("000100004218"));
    }

private:
    // The order's latest weighing for the line label.
    double pesagemDaLinha()
    {
        banco->admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001;"
                     "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                     " sequencial_produto, id_parametro_lote, data_movimento, tara_carretilha)"
                     " SELECT 990001, 42, 17.25, o.id_ordem_producao, o.sequencial_produto, o.id_parametro_lote,"
                     "        localtimestamp(0), 1.5"
                     "   FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao ="
                     "        (SELECT min(id_ordem_producao) FROM zenta_pcp.ordem_producao)");
        return contar("SELECT id_ordem_producao FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001");
    }
    static QString caixaDaLinha(double ordem)
    {
        return QStringLiteral("%1").arg(qint64(ordem), 6, 10, QLatin1Char('0')) + "000042";
    }
    // The bytes the label generator sends for a field layout: its lines in the
    // print file, joined, to the port.
    QByteArray imprimirComoGerador(double layout, const TParametrosEtiquetaList& p, const QString& nome)
    {
        const QString sql = BuscaCampo("ZENTA_VEN.LAYOUT_EXP", "SQL", "ID_LAYOUT_EXP", db::Value(layout)).asString();
        const TextoLayout texto = ComporTextoLayout(layout, sql, p, FormaCampo::Completa);
        return imprimirPorta(
            [&](const QString& porta) {
                ArquivoEtiqueta arquivo(nome);
                arquivo.Gravar(texto.linhas);
                QVERIFY(SaidaImpressora::EnviarArquivoPorta(arquivo.caminho(), porta, [](const QString& m) { QFAIL(qPrintable(m)); }));
            },
            nome + "-gerador");
    }

private slots:
    // What the weighing screen prints of a field layout is what the label
    // generator prints of it: the demo's line label, whose box number is a
    // computed text, and a layout of computed columns only; each rendered,
    // its barcode read back.
    void telaIgualAoGerador_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("the demo's line label") << 2;
        QTest::newRow("computed columns") << 310;
    }
    void telaIgualAoGerador()
    {
        QFETCH(int, layout);
        const double ordem = pesagemDaLinha();
        banco->admin("DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp = 310;"
                     "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, novo_layout, sql, ativo) VALUES (310,"
                     " 'Calculadas', 0, 'SELECT ''Lote '' || o.id_ordem_producao AS \"LOTE\","
                     " lpad(o.id_ordem_producao::text, 6, ''0'') || to_char(42, ''FM000000'') AS \"CAIXA\","
                     " ''^BY3^BCN,150,Y,N,N'' AS \"CODIGO\""
                     " FROM zenta_pcp.ordem_producao o WHERE o.id_ordem_producao = :ID_ORDEM_PRODUCAO', 1);"
                     "INSERT INTO zenta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) VALUES"
                     " (310, 310, 1), (311, 310, 2), (312, 310, 3);"
                     "INSERT INTO zenta_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
                     " conteudo) VALUES (310, 310, 1, 'C', '^XA^CI27^FO20,20^A0N,30,30^FD'), (311, 310, 2, 'V', 'LOTE'),"
                     " (312, 310, 3, 'C', '^FS'), (313, 311, 1, 'C', '^FO40,100^BY3^BCN,150,Y,N,N^FD'),"
                     " (314, 311, 2, 'V', 'CAIXA'), (315, 311, 3, 'C', '^FS'), (316, 312, 1, 'C', '^XZ')");
        TParametrosEtiquetaList p;
        p.Add("ID_ORDEM_PRODUCAO", ordem, db::ValueType::Float);
        p.Add("ID_PESAGEM_DESOSSA", 990001.0, db::ValueType::Float);
        const QString nome = QStringLiteral("tela-%1").arg(layout);
        const QByteArray tela = imprimirPorta([&](const QString& porta) { ImprimirLinhasLayout(layout, p, porta); }, nome);
        QByteArray semFimDeLinha = tela;
        semFimDeLinha.replace("\r\n", "");
        QCOMPARE(semFimDeLinha + "\r\n", imprimirComoGerador(layout, p, nome));
        conferir(tela, nome, 100, 50, 8, caixaDaLinha(ordem));
    }

    // Master data that holds printer commands (a description that would end
    // the field and paint the label black, a reset, the factory defaults)
    // prints as text: the template's box label and the screen's line label
    // keep their barcode, and the description reads as it is stored.
    void dadosNaoViramComandos()
    {
        const QString descricao = QStringLiteral("PICANHA^FS^FO0,0^GB800,640,640^FS~JR^JUF_5E");
        banco->admin("DROP TABLE IF EXISTS public.descricoes; CREATE TABLE public.descricoes AS"
                     " SELECT sequencial_produto, descricao FROM zenta_ven.produto");
        banco->admin(QStringLiteral("UPDATE zenta_ven.produto SET descricao = %1 WHERE sequencial_produto = 1")
                         .arg(LiteralSql(descricao)));
        const QString numeroCaixa = QStringLiteral("000100004220");
        const TParametrosEtiquetaList p = parametrosCaixa(numeroCaixa);
        const QByteArray caixa = imprimirPorta([&](const QString& porta) { ImprimirLayoutZPL(p, porta, {}, "1", 1); },
                                               "caixa-comandos");
        QVERIFY2(!caixa.contains("~JR") && !caixa.contains("^JUF") && !caixa.contains("^GB800"), caixa.constData());
        conferir(caixa, "caixa-comandos", 100, 80, 8, numeroCaixa);

        const double ordem = pesagemDaLinha();
        banco->admin(QStringLiteral("UPDATE zenta_ven.produto SET descricao = %1 WHERE sequencial_produto ="
                                    " (SELECT sequencial_produto FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = 990001)")
                         .arg(LiteralSql(descricao)));
        TParametrosEtiquetaList l;
        l.Add("ID_ORDEM_PRODUCAO", ordem, db::ValueType::Float);
        l.Add("ID_PESAGEM_DESOSSA", 990001.0, db::ValueType::Float);
        const QByteArray linha = imprimirPorta([&](const QString& porta) { ImprimirLinhasLayout(2, l, porta); }, "linha-comandos");
        QVERIFY2(!linha.contains("~JR") && !linha.contains("^JUF") && !linha.contains("^GB800"), linha.constData());
        conferir(linha, "linha-comandos", 100, 50, 8, caixaDaLinha(ordem));
        banco->admin("UPDATE zenta_ven.produto p SET descricao = d.descricao FROM public.descricoes d"
                     " WHERE d.sequencial_produto = p.sequencial_produto");
    }

    // The beef line's label that the weighing screen prints after a weighing:
    // the field layout of the line, the order's latest weighing.
    void linhaDaTela()
    {
        const double ordem = pesagemDaLinha();
        QCOMPARE(contar("SELECT id_layout_etq_entrada_desossa FROM zenta_pcp.linha_producao WHERE id_linha_producao = 1"), 2);
        TParametrosEtiquetaList p;
        p.Add("ID_ORDEM_PRODUCAO", ordem, db::ValueType::Float);
        p.Add("ID_PESAGEM_DESOSSA", 990001.0, db::ValueType::Float);
        const QByteArray zpl = imprimirPorta([&](const QString& porta) { ImprimirLinhasLayout(2, p, porta); }, "linha");
        QVERIFY2(zpl.contains("Peso l\xedquido 17,250 kg   Tara 1,500 kg^FS\r\n") && zpl.endsWith("^XZ\r\n"),
                 zpl.constData());
        conferir(zpl, "linha", 100, 50, 8, caixaDaLinha(ordem));
    }
};

QTEST_MAIN(TstEtiquetaRenderizada)
#include "tst_etiqueta_renderizada.moc"
