// "&Imprime" from the weighing list on a closed order of the demo plant, as
// a supervisor uses it: the report window previews, prints to a queue of a
// private print server and exports a PDF, for both reports; what the printer
// received and the exported file carry the order's totals.
#include "BancoTeste.h"
#include "CupsTeste.h"
#include "DocumentoPdf.h"
#include "Filho.h"
#include "InteracaoTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/MascaraNumero.h"
#include "common/TF_Preview.h"
#include "db/Query.h"
#include "production/GradeOrdens.h"
#include "production/TF_PesagemDesossa.h"
#include "production/TF_PesagemDesossaImpressao.h"

#include <QDateEdit>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>


// Runs the list window through a single modal hook, installed before the click on B_Imprime. The
// report window's own buttons open further dialogs, which come back into the same hook and are
// told apart by their type. The hook only records what it saw in local variables, and the checks
// run once the click has returned. The printed text is then held against the exported file and
// against a sum read from the database. Both data rows share the database, the print server and
// the temporary folder, so captures are cleared for each row.
class TstImprimeDaLista : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    std::unique_ptr<CupsTeste> cups;
    QTemporaryDir pasta;

private slots:
    void initTestCase()
    {
        qputenv("ClientName", "LISTA01");
        banco = std::make_unique<BancoTeste>();
        cups = std::make_unique<CupsTeste>();
        // A failure here makes Qt Test skip both data rows, while cleanupTestCase still runs.
        QVERIFY(cups->iniciado());
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaSpooler"), 30000);
    }
    void cleanupTestCase()
    {
        cups.reset();
        banco.reset();
    }

    void visualizaImprimeEExporta_data()
    {
        QTest::addColumn<QString>("relatorio");
        QTest::addColumn<QString>("titulo");
        // The first column is both the radio button's object name and the exported file's base
        // name, so the two rows write separate files.
        QTest::newRow("analytic") << "rbAnalitico" << "Resumo de Pesagem para Desossa - Analítico";
        QTest::newRow("synthetic") << "rbSintetico" << "Resumo de Pesagem para Desossa - Sintético";
    }
    void visualizaImprimeEExporta()
    {
        QFETCH(QString, relatorio);
        QFETCH(QString, titulo);
        InteracaoTeste interacao;
        TF_PesagemDesossa lista;
        lista.show();
        // yesterday's orders are closed and fully weighed
        auto* data = filho<QDateEdit>(lista, "AdrockDateTimeEdit1");
        data->setDate(QDate::currentDate().addDays(-1));
        emit data->editingFinished();
        auto& q = lista.lista().Q_PesagemDesossa;
        int linha = -1;
        // Stops at the first match, leaving the query on that row; linha stays -1 when no order
        // has situation "A".
        for (int i = 0; i < q.recordCount() && linha < 0; ++i) {
            q.moveTo(i);
            if (lista.lista().ordem(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"))
                linha = i;
        }
        QVERIFY2(linha >= 0, "the demo plant has no closed order yesterday");
        lista.grade()->selecionarLinha(linha);
        QVERIFY(lista.B_Imprime->isEnabled());
        // Fixed notation with no decimals keeps the id whole in the SQL below; the default format
        // would turn 1234567 into 1.23457e+06.
        const QString ordem = QString::number(lista.lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat(), 'f', 0);

        const QString exportado = pasta.filePath(relatorio + QStringLiteral(".pdf"));
        bool visto = false;
        int janelas = 0;
        interacao.aoExibirModal = [&](QDialog& d) {
            if (auto* janela = qobject_cast<TF_PesagemDesossaImpressao*>(&d)) {
                ++janelas;
                // The report must be chosen before the three clicks, which all act on this choice.
                filho<QRadioButton>(*janela, qPrintable(relatorio))->setChecked(true);
                janela->B_Visualiza->click();
                janela->B_Imprime->click();
                janela->B_Exportar->click();
                return int(QDialog::Accepted);
            }
            if (auto* preview = qobject_cast<TF_Preview*>(&d)) {
                preview->show();
                filho<QWidget>(*preview, "NumEdit1")->setFocus();
                QLabel* pagina = filho<QLabel>(*preview, "lblPagina");
                // Waits up to 250 x 20 ms, about 5 seconds, with events running so that the page
                // can be drawn.
                for (int i = 0; i < 250 && pagina->pixmap().isNull(); ++i)
                    QTest::qWait(20);
                // Kept for a check after the click, because QVERIFY leaves by a bare return and
                // this lambda must return an int.
                visto = !pagina->pixmap().isNull();
                return int(QDialog::Rejected);
            }
            if (auto* impressao = qobject_cast<QPrintDialog*>(&d)) {
                impressao->printer()->setOutputFormat(QPrinter::NativeFormat);
                impressao->printer()->setPrinterName(CupsTeste::filaGenerica);
                return int(QDialog::Accepted);
            }
            if (auto* arquivo = qobject_cast<QFileDialog*>(&d)) {
                arquivo->setOption(QFileDialog::DontUseNativeDialog);
                arquivo->setDirectory(pasta.path());
                arquivo->selectFile(exportado);
                return int(QDialog::Accepted);
            }
            // An unexpected dialog is rejected, so it cannot count as a success.
            return int(QDialog::Rejected);
        };
        cups->limparCapturas();
        lista.B_Imprime->click();
        QCOMPARE(janelas, 1);
        QVERIFY(visto);
        QVERIFY2(!interacao.textos().contains(QStringLiteral("Não foi possível imprimir o relatório.")),
                 qPrintable(interacao.textos().join('|')));

        const QString recebido = pasta.filePath(QStringLiteral("recebido.pdf"));
        QVERIFY(gravarPdf(cups->capturado(CupsTeste::filaGenerica), recebido));
        const QString impresso = textoPdf(recebido);
        QVERIFY2(impresso.contains(titulo), qPrintable(impresso));
        // With both texts equal, the total checked below on the print holds for the export too.
        QCOMPARE(textoPdf(exportado), impresso);

        const QString daOrdem = " FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = " + ordem;
        const QString kg = FormatFloat("#,##0.000", numero("SELECT sum(peso)" + daOrdem));
        QVERIFY2(impresso.contains(kg), qPrintable(kg + "\n" + impresso));
    }
};

QTEST_MAIN(TstImprimeDaLista)
#include "tst_imprime_da_lista.moc"
