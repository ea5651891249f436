// "&Carregar GRF" on the demo plant: the graphics packages of the layouts the
// order's labels use come ticked, and sending them puts the demo's printer
// graphic files on the port of ".\PORT.INI", each recorded.
#include "PlantaDemoTela.h"
#include "common/ModeloSelecao.h"
#include "db/Query.h"
#include "labels/ArquivosPorta.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

// Drives the graphics button through its two modal dialogs and compares the bytes that reach the
// printer with the files stored in the database. The port is a plain file: the graphics port names
// LPT1, and the setting Portas/LPT1 leads from that name to zebra.prn. A handler installed before
// the click works the dialogs and collects what they show, and the checks run once the click has
// returned.
class TstCarregarGrf : public QObject, PlantaDemoTela {
    Q_OBJECT

    QString portaArquivo() const { return configuracao->pasta.filePath(QStringLiteral("zebra.prn")); }

private slots:
    void initTestCase()
    {
        prepararPrograma();
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT1"), portaArquivo());
        // The printer behind LPT1: a device the module writes to, never creates.
        QVERIFY(QFile(portaArquivo()).open(QIODevice::WriteOnly));
        // Only the name LPT1 is stored as the graphics port; the path comes from the setting
        // written above, so both are needed for the bytes to reach the file.
        QVERIFY(ArquivosPorta::gravarPortaGraficos(QStringLiteral("LPT1")));
    }
    void cleanupTestCase() { encerrarPrograma(); }
    void init() { admin(plantaDemo); }

    void enviaOsPacotesDaOrdem()
    {
        InteracaoTeste interacao;
        AberturaTela a;
        QVERIFY(a.irParaProduto("1001"));
        a.abrir();
        QStringList ticados, layouts, status;
        // Must be in place before the button is clicked, since the modal dialogs are worked from
        // here. One handler serves both and tells them apart by type.
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            if (auto* pacotes = qobject_cast<TF_ImpressaoEtiquetaInternaGRF*>(&d)) {
                // The ticks are read before everything is selected, or the packages ticked by the
                // screen itself could no longer be told from the rest.
                for (int linha : pacotes->modeloPacotes->linhasMarcadas())
                    ticados << pacotes->modeloPacotes->valor(linha, "DESCRICAO").asString();
                for (int linha = 0; linha < pacotes->modeloLayouts->rowCount(); ++linha)
                    layouts << pacotes->modeloLayouts->valor(linha, "ID_LAYOUT_EXP").asString();
                // Every package is sent, whatever came ticked, because the port is later compared
                // with all the rows of arquivos_grf.
                pacotes->b_SelecionarTodos->click();
                pacotes->btnConfirmar->click();
                pacotes->B_Sair->click();
            } else if (auto* envio = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar*>(&d)) {
                envio->btnEnviar->click();
                for (int linha = 0; linha < envio->modeloArquivos->rowCount(); ++linha)
                    status << envio->modeloArquivos->index(linha, 4).data().toString();
            }
        });
        a.w<QToolButton>("B_CarregarGRF")->click();
        QCOMPARE(interacao.janelasModais(),
                 (QStringList{"F_ImpressaoEtiquetaInternaGRF", "F_ImpressaoEtiquetaInternaGRF_Enviar"}));
        // the line's layout (2) uses the logo
        QVERIFY2(layouts.contains("2"), qPrintable(layouts.join(',')));
        QVERIFY2(ticados.contains("Logotipo da empresa"), qPrintable(ticados.join(',')));
        QCOMPARE(status, (QStringList{"Enviado com sucesso!", "Enviado com sucesso!"}));
        QCOMPARE(interacao.textos().last(), QString("Procedimento de Envio concluído!"));
        QVERIFY(interacao.erros.isEmpty());

        db::Query arquivos;
        // Builds the expected stream: the contents joined with no separator, by package and then
        // by file, so a change in the sending order also fails the comparison.
        arquivos.setSql("SELECT string_agg(arquivo, '' ORDER BY id_pacote_grf, id_arquivos_grf) FROM zenta_pcp.arquivos_grf");
        arquivos.open();
        QFile porta(portaArquivo());
        QVERIFY(porta.open(QIODevice::ReadOnly));
        const QByteArray enviado = porta.readAll();
        // Checked apart from the equality below, which two empty sides would also satisfy.
        QVERIFY(enviado.startsWith("~DGR:LOGO.GRF,"));
        QCOMPARE(enviado, arquivos.field(0).asString().toUtf8());
        // One record for each of the two files, under the port's name and not the path behind it.
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.arquivos_grf_impressao WHERE porta_impressao = 'LPT1'"), 2);
        QCOMPARE(contar("SELECT count(*) FROM zenta.clausula_in WHERE chave = 99"), 0);
    }
};

QTEST_MAIN(TstCarregarGrf)
#include "tst_carregar_grf.moc"
