// The weighing report of one order, exported as PDF and read back with
// pdftotext: its totals against sums the test computes in SQL, the rules of
// the break by carcass quality, the page numbers of a long report, the
// report buttons' guard against a second click, and "&Imprime" to a queue of
// a private print server, whose printer's bytes are read back the same way.
#include "BancoTeste.h"
#include "CupsTeste.h"
#include "DocumentoPdf.h"
#include "Filho.h"
#include "InteracaoTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/MascaraNumero.h"
#include "common/Relatorio.h"
#include "common/TF_Preview.h"
#include "db/Query.h"
#include "production/TF_PesagemDesossaImpressao.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <numeric>

class TstRelatorioPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<CupsTeste> cups;
    QTemporaryDir pasta;
    FiltroRelatorioPesagem filtro;

    QString valor(const QString& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q.field(0).asString();
    }
    // The report as the window exports it, as text.
    QString exportar(bool sintetico, bool quebra, int* paginas = nullptr)
    {
        return exportar(filtro, sintetico, quebra, paginas);
    }
    QString exportar(const FiltroRelatorioPesagem& ordem, bool sintetico, bool quebra, int* paginas = nullptr)
    {
        TF_PesagemDesossaImpressao janela(nullptr, ordem);
        filho<QRadioButton>(janela, sintetico ? "rbSintetico" : "rbAnalitico")->setChecked(true);
        filho<QCheckBox>(janela, "ckBoxQuebra")->setChecked(quebra);
        const QString pdf = pasta.filePath(QStringLiteral("relatorio-%1-%2.pdf").arg(sintetico).arg(quebra));
        if (!janela.exportarPdf(pdf))
            return {};
        if (paginas)
            *paginas = janela.produzir()->totalPaginas();
        return textoPdf(pdf);
    }
    // The PDF a printer received, as text, and its page count.
    QString textoRecebido(const QByteArray& recebido, int* paginas)
    {
        const QString pdf = pasta.filePath(QStringLiteral("recebido.pdf"));
        if (!gravarPdf(recebido, pdf))
            return {};
        *paginas = paginasPdf(pdf);
        return textoPdf(pdf);
    }
    // "&Imprime" with the print dialog answered: the queue chosen, and the
    // page range when given.
    void imprimir(TF_PesagemDesossaImpressao& janela, InteracaoTeste& interacao, const QString& fila,
                  int primeira = 0, int ultima = 0)
    {
        interacao.aoExibirModal = [=](QDialog& d) {
            auto* dialogo = qobject_cast<QPrintDialog*>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            QPrinter* impressora = dialogo->printer();
            impressora->setOutputFormat(QPrinter::NativeFormat);
            impressora->setPrinterName(fila);
            if (primeira > 0) {
                impressora->setPrintRange(QPrinter::PageRange);
                impressora->setFromTo(primeira, ultima);
            }
            return int(QDialog::Accepted);
        };
        janela.B_Imprime->click();
    }
    QString totalGeral()
    {
        const QString daOrdem = " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + ordem();
        return "Total Geral +" + QRegularExpression::escape(FormatFloat("#,##0.00", numero("SELECT count(*)" + daOrdem)))
               + " Peças +" + QRegularExpression::escape(FormatFloat("#,##0.000", numero("SELECT sum(peso)" + daOrdem))) + " Kg";
    }
    QString ordem() const { return QString::number(qint64(filtro.idOrdemProducao)); }
    // 3,000 more weighings in one group of the order (beef, PRIMEIRA): a
    // report of several pages, whose memo of weights is taller than a page.
    // They go again with the guard.
    auto grupoLongo()
    {
        banco->admin("INSERT INTO zenta_pec.pesagem_desossa (id_pesagem_desossa, numero, peso, id_ordem_producao,"
                     " sequencial_produto, data_movimento, id_especie_gado, id_qualidade_carcaca)"
                     " SELECT 990000 + g, 1000 + g, 10 + g % 13 + g % 7 / 1000.0, id_ordem_producao, sequencial_produto,"
                     "        data_movimento, 1, 1"
                     "   FROM zenta_pec.pesagem_desossa, generate_series(1, 3000) g"
                     "  WHERE id_ordem_producao = " + ordem() + " AND numero = 1");
        return qScopeGuard([this] { banco->admin("DELETE FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa > 990000"); });
    }
    // The weights an analytic report lists: every weight of its lines made
    // of weights and dashes only (a line that runs into anything else is
    // not counted).
    static QList<double> pesosListados(const QString& texto)
    {
        static const QRegularExpression peso(QStringLiteral("\\d{1,3}(?:,\\d{3})*\\.\\d{3}"));
        static const QRegularExpression linhaDePesos(
            QStringLiteral("^\\s*(?:-\\s+)?(?:\\d{1,3}(?:,\\d{3})*\\.\\d{3}(?:\\s+-|\\s*$)\\s*)+$"));
        QList<double> pesos;
        for (const QString& linha : texto.split(QLatin1Char('\n')))
            if (linhaDePesos.match(linha).hasMatch())
                for (const auto& m : peso.globalMatch(linha))
                    pesos << m.captured().remove(QLatin1Char(',')).toDouble();
        return pesos;
    }

private slots:
    void initTestCase()
    {
        banco = std::make_unique<BancoTeste>();
        cups = std::make_unique<CupsTeste>();
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaSpooler"), 30000);
        // A closed order with 80 weighings of one product: beef in two
        // qualities and some without quality, a few of buffalo.
        filtro.idOrdemProducao = numero("SELECT id_ordem_producao FROM zenta_pec.pesagem_desossa"
                                        " GROUP BY 1 HAVING count(*) >= 80 ORDER BY 1 LIMIT 1");
        filtro.codigoEmpresa = numero("SELECT codigo_empresa FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = " + ordem());
        filtro.data = QDate::fromString(valor("SELECT to_char(data, 'YYYY-MM-DD') FROM zenta_pcp.ordem_producao"
                                              " WHERE id_ordem_producao = " + ordem()), Qt::ISODate);
        banco->admin("UPDATE zenta_pec.pesagem_desossa SET id_especie_gado = CASE WHEN numero % 10 = 0 THEN 2 ELSE 1 END,"
                     " id_qualidade_carcaca = CASE WHEN numero % 7 = 0 THEN NULL ELSE 1 + numero % 2 END,"
                     " tara_gancheira = 0.5, tara_carretilha = 1.25, tara_balancim = NULL"
                     " WHERE id_ordem_producao = " + ordem());
        // a weight only a weighing without quality has
        banco->admin("UPDATE zenta_pec.pesagem_desossa SET peso = 77.777 WHERE id_ordem_producao = " + ordem()
                     + " AND numero = 7");
    }
    void cleanupTestCase()
    {
        cups.reset();
        banco.reset();
    }

    // The totals the report prints, against sums computed here.
    void totaisConferemComOBanco()
    {
        const QString texto = exportar(false, true);
        QVERIFY2(texto.contains("Resumo de Pesagem para Desossa - Analítico"), qPrintable(texto));
        const QString daOrdem = " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + ordem();
        const QString geral = totalGeral();
        QVERIFY2(texto.contains(QRegularExpression(geral)), qPrintable(geral + "\n" + texto));
        const QString bovino = daOrdem + " AND id_especie_gado = 1";
        const QString especie = "Total da Espécie: +" + QRegularExpression::escape(FormatFloat("#,##0.00", numero("SELECT count(*)" + bovino)))
                                + " Peças +" + QRegularExpression::escape(FormatFloat("#,##0.00", numero("SELECT sum(peso)" + bovino))) + " Kg";
        QVERIFY2(texto.contains(QRegularExpression(especie)), qPrintable(especie));
        // the product's average tare over its weighings (0.5 + 1.25)
        QVERIFY(texto.contains("Tara Média 1.750 Kg"));
        const QString primeira = bovino + " AND id_qualidade_carcaca = 1";
        const QString subtotal = "Subtotal +Qualidade: PRIMEIRA +" + QRegularExpression::escape(FormatFloat("#,##0.00", numero("SELECT count(*)" + primeira)))
                                 + " Peças +" + QRegularExpression::escape(FormatFloat("#,##0.000", numero("SELECT sum(peso)" + primeira))) + " Kg";
        QVERIFY2(texto.contains(QRegularExpression(subtotal)), qPrintable(subtotal));
        // a weighing without quality counts in the totals, not in the lists
        QVERIFY(!texto.contains("77.777"));
    }

    void semQuebra()
    {
        const QString analitico = exportar(false, false);
        QVERIFY(!analitico.contains("Subtotal"));
        // one detail line per species and product
        QCOMPARE(analitico.count(QRegularExpression("^\\s*Produto:", QRegularExpression::MultilineOption)), 2);
        const QString sintetico = exportar(true, false);
        QVERIFY2(sintetico.contains("Resumo de Pesagem para Desossa - Sintético"), qPrintable(sintetico));
        QVERIFY(!sintetico.contains("Qualidade:"));
        QVERIFY(sintetico.contains("Total Produto:") && sintetico.contains("Total Espécie:") && sintetico.contains("Total Geral:"));
        // with the break, one line per quality (none for the weighings without one: their group has no name)
        QVERIFY(exportar(true, true).contains("Qualidade: SEGUNDA"));
    }

    // The footer's print time is the server's, whatever the workstation's clock says.
    void horaDeImpressaoDoServidor()
    {
        banco->executar("CALL zenta.deslocar_relogio('-3 hours')");
        const auto volta = qScopeGuard([&] { banco->executar("CALL zenta.deslocar_relogio('0')"); });
        const QString mascara = "SELECT to_char(zenta.sysdate(), 'DD/MM/YYYY HH24:MI')";
        const QString antes = valor(mascara);
        const QString texto = exportar(true, false);
        const QString depois = valor(mascara);
        QVERIFY2(texto.contains(antes) || texto.contains(depois), qPrintable(texto));
        QVERIFY(!texto.contains(QDateTime::currentDateTime().toString("dd/MM/yyyy hh:mm")));
    }

    void outraDataNaoImprimeNada()
    {
        InteracaoTeste interacao;
        const QDate data = filtro.data;
        filtro.data = data.addDays(1);
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        filtro.data = data;
        QVERIFY(!janela.produzir());
        QCOMPARE(interacao.textos(), QStringList{"Não há nada a ser impresso!!!"});
    }

    // A long report: the header on every page, "Página n de N" on each.
    void paginasNumeradas()
    {
        int paginas = 0;
        const QString texto = [&] {
            const auto longo = grupoLongo();
            return exportar(false, true, &paginas);
        }();
        QVERIFY(paginas > 1);
        for (int p = 1; p <= paginas; ++p)
            QVERIFY2(texto.contains(QStringLiteral("Página %1 de %2").arg(p).arg(paginas)), qPrintable(QString::number(p)));
        QCOMPARE(texto.count("Resumo de Pesagem para Desossa - Analítico"), paginas);
    }

    // A group whose weights fill pages: every weight of the database is
    // printed once, none lost under the footer or past the page.
    void grupoLongoImprimeTodosOsPesos()
    {
        const auto longo = grupoLongo();
        int paginas = 0;
        const QString texto = exportar(false, true, &paginas);
        QVERIFY(paginas >= 3);
        const QString listadas = " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + ordem()
                                 + " AND id_qualidade_carcaca IS NOT NULL";
        const QList<double> pesos = pesosListados(texto);
        QCOMPARE(pesos.size(), qsizetype(contar("SELECT count(*)" + listadas)));
        QCOMPARE(qRound64(std::accumulate(pesos.begin(), pesos.end(), 0.0) * 1000),
                 qRound64(numero("SELECT sum(peso)" + listadas) * 1000));
        // the long group's own subtotal beside its weights
        const QString grupo = listadas + " AND id_especie_gado = 1 AND id_qualidade_carcaca = 1";
        QVERIFY(texto.contains(QRegularExpression("Subtotal +Qualidade: PRIMEIRA +"
                                                  + QRegularExpression::escape(FormatFloat("#,##0.00", numero("SELECT count(*)" + grupo))))));
    }

    // A closed order of the demo plant as it is loaded: its analytic report
    // lists every weight of the order. Its first page is the README's
    // picture (relatorio-pesagem.png in the build folder).
    void ordemDaDemoListaOsPesos()
    {
        FiltroRelatorioPesagem demo;
        demo.idOrdemProducao = numero("SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o"
                                      "  JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
                                      " WHERE t.id_linha_producao = 1 AND t.data_encerramento IS NOT NULL"
                                      "   AND o.sequencial_produto = 1 ORDER BY o.data DESC LIMIT 1");
        QVERIFY(demo.idOrdemProducao > 0 && demo.idOrdemProducao != filtro.idOrdemProducao);
        const QString daOrdem = " FROM zenta_pcp.ordem_producao WHERE id_ordem_producao = "
                                + QString::number(qint64(demo.idOrdemProducao));
        demo.codigoEmpresa = numero("SELECT codigo_empresa" + daOrdem);
        demo.data = QDate::fromString(valor("SELECT to_char(data, 'YYYY-MM-DD')" + daOrdem), Qt::ISODate);
        const QString pesagens = " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = "
                                 + QString::number(qint64(demo.idOrdemProducao));
        QVERIFY(contar("SELECT count(*)" + pesagens) > 0);

        const QString texto = exportar(demo, false, true);
        const QList<double> pesos = pesosListados(texto);
        QCOMPARE(pesos.size(), qsizetype(contar("SELECT count(*)" + pesagens)));
        QCOMPARE(qRound64(std::accumulate(pesos.begin(), pesos.end(), 0.0) * 1000),
                 qRound64(numero("SELECT sum(peso)" + pesagens) * 1000));
        QVERIFY2(texto.contains("Qualidade: PRIMEIRA") && texto.contains("Espécie: BOVINO"), qPrintable(texto));

        TF_PesagemDesossaImpressao janela(nullptr, demo);
        filho<QCheckBox>(janela, "ckBoxQuebra")->setChecked(true);
        QVERIFY(janela.produzir()->pagina(1, 1.5).save(QStringLiteral(DESOSSA_BUILD_DIR "/relatorio-pesagem.png")));
    }

    // "&Imprime" sends both reports to a printer of the print server: what the
    // printer receives is the exported report, totals included.
    void imprimeNaFilaDoServidor_data()
    {
        QTest::addColumn<bool>("sintetico");
        QTest::newRow("analytic") << false;
        QTest::newRow("synthetic") << true;
    }
    void imprimeNaFilaDoServidor()
    {
        QFETCH(bool, sintetico);
        QVERIFY(cups && cups->iniciado());
        cups->limparCapturas();
        InteracaoTeste interacao;
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        filho<QRadioButton>(janela, sintetico ? "rbSintetico" : "rbAnalitico")->setChecked(true);
        filho<QCheckBox>(janela, "ckBoxQuebra")->setChecked(true);
        imprimir(janela, interacao, CupsTeste::filaGenerica);
        QVERIFY2(!interacao.textos().contains("Não foi possível imprimir o relatório."), qPrintable(interacao.textos().join('|')));
        int paginas = 0;
        const QString recebido = textoRecebido(cups->capturado(CupsTeste::filaGenerica), &paginas);
        QCOMPARE(paginas, janela.produzir()->totalPaginas());
        // the same report, produced again: only its print time may have moved on a minute
        const QRegularExpression impresso(QStringLiteral("\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2}"));
        QCOMPARE(QString(recebido).replace(impresso, "<impresso>"), exportar(sintetico, true).replace(impresso, "<impresso>"));
        QVERIFY2(recebido.contains(QRegularExpression(totalGeral())) || sintetico, qPrintable(recebido));
    }

    // The print dialog proposes the plant's report printer (the module's
    // setting), the system's default (here the label printer) without it or
    // when the print server has no such printer; "&Configura" sets up
    // another, which "&Imprime" then proposes. Setting up prints nothing.
    void impressoraPropostaEConfigurada()
    {
        QVERIFY(cups && cups->iniciado());
        const QString chave = QStringLiteral("impressao/impressoraRelatorio");
        const auto sem = qScopeGuard([&] { ConfiguracaoModulo::gravar(chave, QString()); });
        InteracaoTeste interacao;
        QStringList propostas;
        interacao.aoExibirModal = [&](QDialog& d) {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(&d))
                propostas << dialogo->printer()->printerName()
                                 + (dialogo->printer()->outputFormat() == QPrinter::NativeFormat ? "" : " (arquivo)");
            return int(QDialog::Rejected);
        };
        const auto proposta = [&](const QString& configurada) {
            ConfiguracaoModulo::gravar(chave, configurada);
            TF_PesagemDesossaImpressao janela(nullptr, filtro);
            janela.B_Imprime->click();
            return propostas.isEmpty() ? QString() : propostas.takeLast();
        };
        QCOMPARE(proposta(QString()), CupsTeste::filaEtiqueta);
        QCOMPARE(proposta(CupsTeste::filaGenerica), CupsTeste::filaGenerica);
        QCOMPARE(proposta(QStringLiteral("Laser_Escritorio")), CupsTeste::filaEtiqueta);

        cups->limparCapturas();
        ConfiguracaoModulo::gravar(chave, CupsTeste::filaGenerica);
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        auto* configura = filho<QToolButton>(janela, "B_Configura");
        QVERIFY(configura->isVisibleTo(&janela) && configura->isEnabled());
        interacao.aoExibirModal = [&](QDialog& d) {
            auto* dialogo = qobject_cast<QPrintDialog*>(&d);
            if (!dialogo)
                return int(QDialog::Rejected);
            propostas << dialogo->printer()->printerName();
            dialogo->printer()->setPrinterName(CupsTeste::filaEtiqueta);
            return int(QDialog::Accepted);
        };
        configura->click();
        QCOMPARE(propostas.takeLast(), CupsTeste::filaGenerica);
        interacao.aoExibirModal = [&](QDialog& d) {
            if (auto* dialogo = qobject_cast<QPrintDialog*>(&d))
                propostas << dialogo->printer()->printerName();
            return int(QDialog::Rejected);
        };
        janela.B_Imprime->click();
        QCOMPARE(propostas.takeLast(), CupsTeste::filaEtiqueta);
        QVERIFY(cups->capturado(CupsTeste::filaEtiqueta).isEmpty());
        QVERIFY(cups->capturado(CupsTeste::filaGenerica).isEmpty());
    }

    // Only the pages asked for reach the printer; a printer that is gone is
    // said, never counted as printed.
    void faixaDePaginasEImpressoraAusente()
    {
        QVERIFY(cups && cups->iniciado());
        const auto longo = grupoLongo();
        InteracaoTeste interacao;
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        filho<QRadioButton>(janela, "rbAnalitico")->setChecked(true);
        filho<QCheckBox>(janela, "ckBoxQuebra")->setChecked(true);
        const int total = janela.produzir()->totalPaginas();
        QVERIFY(total >= 3);
        cups->limparCapturas();
        imprimir(janela, interacao, CupsTeste::filaGenerica, 2, 3);
        int paginas = 0;
        const QString recebido = textoRecebido(cups->capturado(CupsTeste::filaGenerica), &paginas);
        QCOMPARE(paginas, 2);
        QVERIFY(recebido.contains(QStringLiteral("Página 2 de %1").arg(total)));
        QVERIFY(recebido.contains(QStringLiteral("Página 3 de %1").arg(total)));
        QVERIFY(!recebido.contains(QStringLiteral("Página 1 de %1").arg(total)));
        const QString falhou = QStringLiteral("Não foi possível imprimir o relatório.");
        QVERIFY(!interacao.textos().contains(falhou));

        cups->limparCapturas();
        QVERIFY(cups->desligarImpressora(CupsTeste::filaGenerica));
        imprimir(janela, interacao, CupsTeste::filaGenerica);
        QCOMPARE(interacao.textos().count(falhou), 1);
        QVERIFY(cups->capturado(CupsTeste::filaGenerica).isEmpty());
        QVERIFY(cups->comando(QStringLiteral("cancel"), {QStringLiteral("-a"), CupsTeste::filaGenerica}));
        QVERIFY(cups->reiniciar());
    }

    // "&Visualiza" pressed again while the report is produced does nothing;
    // the preview shows its pages.
    void visualizaDuasVezesUmRelatorio()
    {
        InteracaoTeste interacao;
        TF_PesagemDesossaImpressao janela(nullptr, filtro);
        int previews = 0;
        interacao.aoExibirModal = [&](QDialog& d) {
            if (auto* preview = qobject_cast<TF_Preview*>(&d)) {
                ++previews;
                janela.B_Visualiza->click();   // the second click, while the first runs
                preview->show();
                filho<QWidget>(*preview, "NumEdit1")->setFocus();
                QLabel* pagina = preview->findChild<QLabel*>("lblPagina");
                for (int i = 0; i < 100 && pagina->pixmap().isNull(); ++i)
                    QTest::qWait(20);
                if (pagina->pixmap().isNull())
                    return int(QDialog::Rejected);
                preview->irPara(99);
                const int ultima = preview->paginaAtual();
                preview->irPara(1);
                return ultima >= 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
            }
            return int(QDialog::Rejected);
        };
        janela.B_Visualiza->click();
        QCOMPARE(previews, 1);
        QVERIFY(!janela.produzindo());
    }
};

QTEST_MAIN(TstRelatorioPesagem)
#include "tst_relatorio_pesagem.moc"
