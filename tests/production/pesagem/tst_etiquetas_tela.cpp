// The weighing screen's two direct label prints on the demo plant: the
// refusals (no layout, inactive layout) with their message and the screen's
// error flags, and the lines of the field layout written to the port of the
// printer-port chooser, here a file.
#include "PlantaDemoTela.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/EtiquetasTela.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QtTest>

class TstEtiquetasTela : public QObject, PlantaDemoTela {
    Q_OBJECT
    QString porta;

    // The screen of the beef line's picanha order, printing to the file port.
    void abrir(AberturaTela& a)
    {
        abrirProduto(a, "1001");
        a.tela->impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
        QCOMPARE(a.tela->impressora.portaImpressora(), porta);
    }
    // The screen in a reader mode, with a keyboard reader whose check box is ticked or not.
    static void leitorTeclado(AberturaTela& a, bool marcado)
    {
        QSignalBlocker modo(a.tela->cxRadioGroup1);
        a.tela->cxRadioGroup1->button(feLeitor)->setChecked(true);
        a.tela->estado.parametroPeriferico.TipoLeitor = QStringLiteral("L");
        auto* caixa = a.w<QCheckBox>("CheckBox2");
        QSignalBlocker bloqueio(caixa);
        caixa->setChecked(marcado);
    }
    QStringList linhasPorta() const
    {
        QFile f(porta);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        if (linhas.last().isEmpty())
            linhas.removeLast();
        return linhas;
    }
    // The weighing the line label prints, on the screen's order.
    void pesagemDaOrdem(double ordem)
    {
        admin(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = 990002;"
                             "INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                             " sequencial_produto, data_movimento)"
                             " SELECT 990002, 999, 21.5, id_ordem_producao, sequencial_produto, localtimestamp(0)"
                             "   FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = %1")
                  .arg(qint64(ordem)));
    }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        porta = configuracao->pasta.filePath(QStringLiteral("impressora"));
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init()
    {
        admin(plantaDemo);
        admin("UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2 WHERE id_linha_producao = 1;"
              "UPDATE zenta_ven.layout_exp SET ativo = 1");
        QFile::remove(porta);
    }

    // A refused print shows its message (TF_Mensagem, font 15, its first
    // button only), sets the error flag and, with a keyboard reader ticked
    // in a reader mode, the reader's error flag; nothing reaches the port.
    void linhaRecusada_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<bool>("leitorMarcado");
        QTest::addColumn<QString>("mensagem");
        const QString semLayout =
            "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = NULL WHERE id_linha_producao = 1";
        const QString inativo = "UPDATE zenta_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 2";
        QTest::newRow("sem layout") << semLayout << false
                                    << "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!";
        QTest::newRow("sem layout, leitor de teclado") << semLayout << true
                                    << "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!";
        QTest::newRow("inativo") << inativo << false
                                 << "O Layout (Etiqueta de linha 100x50) encontra-se inativo! Por favor, verifique! ";
    }
    void linhaRecusada()
    {
        QFETCH(QString, preparo);
        QFETCH(bool, leitorMarcado);
        QFETCH(QString, mensagem);
        admin(preparo);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        leitorTeclado(a, leitorMarcado);
        interacao.registros.clear();
        a.tela->estado.v_erro = false;
        a.tela->estado.erroUSB = false;

        a.tela->etiquetas.ImprimirEtiquetaLinha();
        QCOMPARE(interacao.registros.size(), 1);
        const auto& r = interacao.registros.first();
        QCOMPARE(int(r.tipo), int(InteracaoTeste::Tipo::Mensagem));
        QCOMPARE(r.texto, mensagem);
        QCOMPARE(r.fonte, 15);
        QVERIFY(r.botaoOk && !r.botaoSim && !r.botaoNao && !r.linhas);
        QVERIFY(a.tela->estado.v_erro);
        QCOMPARE(a.tela->estado.erroUSB, leitorMarcado);
        QVERIFY(!QFile::exists(porta));
    }

    // The line's field layout (the demo's) for the screen's order: one line
    // per record, each ended by CR LF.
    void linhaImpressa()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        const double ordem = a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        pesagemDaOrdem(ordem);
        interacao.registros.clear();
        a.tela->etiquetas.ImprimirEtiquetaLinha();
        QVERIFY(interacao.registros.isEmpty());
        QVERIFY(!a.tela->estado.v_erro);
        const QStringList linhas = linhasPorta();
        QCOMPARE(linhas.size(), 7);
        QCOMPARE(linhas.first(), QString("^XA^CI27^PW800^LL400^LH0,0"));
        QCOMPARE(linhas[1], QString("^FO20,16^A0N,36,36^FB760,1,0,L^FDPICANHA BOVINA RESFRIADA^FS"));
        QCOMPARE(linhas[4], QString("^FO20,132^A0N,32,32^FDPeso líquido 21,500 kg   Tara 0,000 kg^FS"));
        QCOMPARE(linhas[5], "^FO40,180^BY3^BCN,150,Y,N,N^FD" + QStringLiteral("%1").arg(qint64(ordem), 6, 10, QLatin1Char('0')) + "000999^FS");
        // the last record recalls the logo the demo keeps in the printer
        QCOMPARE(linhas.last(), QString("^FO540,190^XGR:LOGO.GRF,1,1^FS^XZ"));
    }

    // A layout edited in its register while the screen is open prints as it
    // is now at the screen's next label: a field's text, a field taken away,
    // the data query rewritten (a column it no longer has).
    void layoutEditadoNaTelaAberta_data()
    {
        QTest::addColumn<QString>("edicao");
        QTest::addColumn<QString>("produto");  // the second line, after the edit
        QTest::newRow("texto de um campo")
            << "UPDATE zenta_ven.layout_exp_campo SET conteudo = '^FO20,16^A0N,40,40^FD' WHERE id_layout_exp_campo = 2"
            << "^FO20,16^A0N,40,40^FDPICANHA BOVINA RESFRIADA^FS";
        QTest::newRow("campo retirado") << "DELETE FROM zenta_ven.layout_exp_campo WHERE id_layout_exp_campo = 3"
                                        << "^FO20,16^A0N,36,36^FB760,1,0,L^FD^FS";
        QTest::newRow("consulta reescrita")
            << "UPDATE zenta_ven.layout_exp SET sql = replace(sql, 'p.descricao AS \"PRODUTO\"',"
               " '''CORTE '' || p.codigo_produto AS \"PRODUTO\"') WHERE id_layout_exp = 2"
            << "^FO20,16^A0N,36,36^FB760,1,0,L^FDCORTE 1001^FS";
    }
    void layoutEditadoNaTelaAberta()
    {
        QFETCH(QString, edicao);
        QFETCH(QString, produto);
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        pesagemDaOrdem(a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
        interacao.registros.clear();
        admin("DROP TABLE IF EXISTS public.campos_antes; DROP TABLE IF EXISTS public.layouts_antes;"
              "CREATE TABLE public.campos_antes AS SELECT * FROM zenta_ven.layout_exp_campo;"
              "CREATE TABLE public.layouts_antes AS SELECT id_layout_exp, sql FROM zenta_ven.layout_exp");
        for (int vez = 0; vez < 2; ++vez) {
            QFile::remove(porta);
            a.tela->etiquetas.ImprimirEtiquetaLinha();
            QCOMPARE(linhasPorta().value(1), QString("^FO20,16^A0N,36,36^FB760,1,0,L^FDPICANHA BOVINA RESFRIADA^FS"));
        }
        admin(edicao);
        QFile::remove(porta);
        a.tela->etiquetas.ImprimirEtiquetaLinha();
        const QStringList linhas = linhasPorta();
        admin("DELETE FROM zenta_ven.layout_exp_campo;"
              "INSERT INTO zenta_ven.layout_exp_campo SELECT * FROM public.campos_antes;"
              "UPDATE zenta_ven.layout_exp l SET sql = a.sql FROM public.layouts_antes a WHERE a.id_layout_exp = l.id_layout_exp");
        QCOMPARE(linhas.value(1), produto);
        QCOMPARE(linhas.size(), 7);
        QVERIFY(!a.tela->estado.v_erro);
        QVERIFY(interacao.registros.isEmpty());
    }

    // A label with nothing to print (the layout's query finds no row) is not
    // a printed label: the print fails and nothing reaches the port.
    void etiquetaVaziaFalha()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = "
              + a.tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asString());
        try {
            a.tela->etiquetas.ImprimirEtiquetaLinha();
            QFAIL("an empty label counted as printed");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), QString("Etiqueta vazia: nada foi enviado para a impressora !"));
        }
        QVERIFY(linhasPorta().isEmpty());
    }

    // The destination's label: its layout from the record the destination
    // check fills, with the carcass and the dates bound.
    void destino_data()
    {
        QTest::addColumn<QVariant>("layout");
        QTest::addColumn<int>("ativo");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("sem layout") << QVariant() << 1
                                    << "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"
                                    << QStringList();
        QTest::newRow("inativo") << QVariant(300) << 0
                                 << "O Layout (300) encontra-se inativo! Por favor, verifique! " << QStringList();
        QTest::newRow("impresso") << QVariant(300) << 1 << QString()
                                  << QStringList{"^XA", "^FD15/7 06/03/2026 07/03/2026^FS", "^XZ"};
    }
    void destino()
    {
        QFETCH(QVariant, layout);
        QFETCH(int, ativo);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, linhas);
        admin("DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp = 300;"
              "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, novo_layout, sql) VALUES (300, 'Destino', 0,"
              " 'SELECT :LOTE AS \"LOTE\", :DIA AS \"DIA\", :DATA_ABATE::timestamp AS \"ABATE\","
              " :DATA_PRODUCAO::timestamp AS \"PRODUCAO\"');"
              "INSERT INTO zenta_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) VALUES"
              " (300, 300, 1), (301, 300, 2), (302, 300, 3);"
              "INSERT INTO zenta_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
              " conteudo, formato) VALUES (300, 300, 1, 'C', '^XA', NULL), (301, 301, 1, 'C', '^FD', NULL),"
              " (302, 301, 2, 'V', 'LOTE', 'FM99'), (303, 301, 3, 'C', '/', NULL), (304, 301, 4, 'V', 'DIA', 'FM99'),"
              " (305, 301, 5, 'C', ' ', NULL), (306, 301, 6, 'V', 'ABATE', 'DD/MM/YYYY'), (307, 301, 7, 'C', ' ', NULL),"
              " (308, 301, 8, 'V', 'PRODUCAO', 'DD/MM/YYYY'), (309, 301, 9, 'C', '^FS', NULL),"
              " (310, 302, 1, 'C', '^XZ', NULL)");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        interacao.registros.clear();
        a.tela->estado.v_erro = false;
        DestinoEtiqueta d;
        d.layout = layout.isValid() ? db::Value(layout.toInt()) : db::Value();
        d.ativo = ativo;
        d.loteEtiqueta = 15.0;
        d.dia = 7;
        d.dataProducao = QDate(2026, 3, 7);
        d.dataAbate = QDate(2026, 3, 6);

        a.tela->etiquetas.ImprimirEtiquetaDestino(d);
        QCOMPARE(interacao.registros.size(), mensagem.isEmpty() ? 0 : 1);
        if (!mensagem.isEmpty()) {
            QCOMPARE(interacao.registros.first().texto, mensagem);
            QCOMPARE(interacao.registros.first().fonte, 15);
        }
        QCOMPARE(a.tela->estado.v_erro, !mensagem.isEmpty());
        QCOMPARE(linhasPorta(), linhas);
    }

    // A layout whose query fails: the port is opened and closed again, and
    // the error goes up as a plain error with the database's text.
    void erroAoCompor()
    {
        admin("DELETE FROM zenta_ven.layout_exp WHERE id_layout_exp = 301;"
              "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao, sql)"
              " VALUES (301, 'Quebrado', 'SELECT * FROM tabela_que_nao_existe');"
              "UPDATE zenta_pcp.linha_producao SET id_layout_etq_entrada_desossa = 301 WHERE id_linha_producao = 1");
        InteracaoTeste interacao;
        AberturaTela a;
        abrir(a);
        try {
            a.tela->etiquetas.ImprimirEtiquetaLinha();
            QFAIL("sem erro");
        } catch (const Erro& e) {
            QVERIFY2(e.mensagem().contains("tabela_que_nao_existe"), qPrintable(e.mensagem()));
        }
        QVERIFY(QFile::exists(porta));
        QVERIFY(linhasPorta().isEmpty());
    }
};

QTEST_MAIN(TstEtiquetasTela)
#include "tst_etiquetas_tela.moc"
