// The label graphics windows: the port of ".\PORT.INI" (kept with the
// module's settings, its other lines untouched), the packages ticked for the
// layouts in use, the files listed for the ticked packages and sent, one by
// one, to the port, with their status, the send log and the record of each
// file that went out.
#include "BancoTeste.h"
#include "Fotografia.h"
#include "InteracaoTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/ModeloSelecao.h"
#include "db/Query.h"
#include "labels/ArquivosPorta.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "labels/TF_PortaImpressao.h"
#include "labels/TF_QuarteioImpressora.h"
#include "shell/RotinasBanco.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Both samples are plain ASCII without a single quote, so they can be pasted into the SQL of
// initTestCase and still be compared byte for byte with what reaches the port.
const QByteArray logo = "~DGR:LOGO.GRF,4,1,F0F0F0F0";
const QByteArray carimbo = "~DGR:SIF.GRF,2,1,FFFF";

// A file that cannot be opened gives an empty array, the same as an empty file. Tests that need to
// tell the two apart ask existe() instead.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder must exist already, since QFile does not create it. A failed QVERIFY marks the test
// as failed but returns only from this helper, so the caller goes on. The file is closed on
// return, so its content can be read back at once.
void gravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// The message boxes shown, in order.
QStringList mensagens(const InteracaoTeste& interacao)
{
    // Tests that also open a modal window use this in place of textos(), so that only the Dlg
    // records enter the comparison.
    QStringList r;
    for (const auto& registro : interacao.registros)
        if (registro.tipo == InteracaoTeste::Tipo::Dlg)
            r << registro.texto;
    return r;
}

// The values follow the order of linhasMarcadas(), and the tests compare whole lists, so row order
// is part of what they check.
QStringList marcados(const ModeloSelecao& modelo, const QString& campo)
{
    QStringList r;
    for (int linha : modelo.linhasMarcadas())
        r << modelo.valor(linha, campo).asString();
    return r;
}

} // namespace

// The folder, the database and list 99 are shared by all tests. The packages and files are
// inserted once, in initTestCase, while init() resets only the port file, the printer file and the
// print records before each test and each data row. A test that changes a package or a file must
// therefore put it back itself.
class TstGraficosEtiqueta : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;
    // Held by pointer because it is created in initTestCase, once the environment variables are
    // set, and released in cleanupTestCase.
    std::unique_ptr<BancoTeste> banco;

    // Stands in for the printer: initTestCase maps LPT1 to this path, so what is sent to LPT1 can
    // be read back from it.
    QString portaArquivo() const { return pasta.filePath(QStringLiteral("zebra.prn")); }

    // The layouts of the weighing screen in list 99.
    static void layoutsDaTela(const QList<int>& layouts)
    {
        // Cleared first, so layouts left by an earlier test do not tick packages in the next one.
        // An empty list leaves the screen with no layouts.
        LimpaClausulaIn(TF_ImpressaoEtiquetaInternaGRF::listaLayouts);
        for (int l : layouts)
            InsereClausulaIn(TF_ImpressaoEtiquetaInternaGRF::listaLayouts, l);
    }

private slots:
    void initTestCase()
    {
        // This name is expected back as the workstation in the record of each file sent, in
        // enviaOsArquivos.
        qputenv("ClientName", "GRAFICOS01");
        // Keeps the settings inside the temporary folder. It has to be set before the first use of
        // ConfiguracaoModulo below, or the values would not go to this file.
        qputenv("DESOSSA_CONFIG", pasta.filePath(QStringLiteral("config/desossa.ini")).toLocal8Bit());
        // The working folder is made different from the settings folder, so a path built from the
        // working folder would fail arquivosComAsConfiguracoes.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        // Only layout 903 is inserted below. Layouts 1 and 2 have to be in the test database
        // already, as the package links and janelaDePacotes depend on them.
        banco = std::make_unique<BancoTeste>();
        // Packages: 901 used by layouts 1 and 2, 902 by another layout, 903 without files.
        banco->admin("DELETE FROM zenta_ven.layout_exp_grf; DELETE FROM zenta_pcp.arquivos_grf;"
                     "DELETE FROM zenta_pcp.pacote_grf;"
                     "INSERT INTO zenta_ven.layout_exp (id_layout_exp, descricao) VALUES (903, 'Outro layout');"
                     "INSERT INTO zenta_pcp.pacote_grf VALUES (901, 'Logotipos'), (902, 'Carimbos'), (903, 'Vazio');"
                     "INSERT INTO zenta_pcp.arquivos_grf VALUES (9011, 901, 'LOGO.GRF', '" + QString::fromLatin1(logo) + "'),"
                     " (9021, 902, 'SIF.GRF', '" + QString::fromLatin1(carimbo) + "');"
                     "INSERT INTO zenta_ven.layout_exp_grf VALUES (1, 901), (2, 901), (903, 902);");
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT1"), portaArquivo());
        // The folder "sem-pasta" is never created here, so opening LPT3 fails. That is what the
        // "porta que não abre" row of falhasPorArquivo relies on.
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT3"), pasta.filePath(QStringLiteral("sem-pasta/lpt3")));
    }
    void cleanupTestCase() { banco.reset(); }
    void init()
    {
        // Each test starts with no port chosen, and those that need one write it themselves.
        QFile::remove(ArquivosPorta::portas().caminho());
        // The printer behind LPT1: a device the module writes to, never creates.
        QFile::remove(portaArquivo());
        // The temporary QFile closes at the end of the statement and leaves an empty file, so
        // whatever is read from it later was sent by the current test alone.
        QVERIFY(QFile(portaArquivo()).open(QIODevice::WriteOnly));
        // enviaOsArquivos and falhasPorArquivo look at the whole table, so records of earlier
        // tests would break their expected values.
        banco->admin(QStringLiteral("DELETE FROM zenta_pcp.arquivos_grf_impressao"));
    }

    // The settings files sit beside the module's settings, not in the working folder.
    void arquivosComAsConfiguracoes()
    {
        QCOMPARE(QFileInfo(ArquivosPorta::portas().caminho()).absolutePath(), pasta.filePath(QStringLiteral("config")));
        QCOMPARE(QFileInfo(ArquivosPorta::portaImpressora().caminho()).fileName(), QString("PORTIMPRESSORA.INI"));
    }

    // One key changes in place: every other line (the first line that is not
    // a section among them) stays byte for byte, in its own code page and with
    // its own line end; sections and keys ignore case.
    void arquivoIniGravaNoLugar_data()
    {
        // Each row gives the file before and after writing K=v in section S.
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("depois");
        // With no file at all, section and key are created with CRLF line ends.
        QTest::newRow("vazio") << QByteArray() << QByteArray("[S]\r\nK=v\r\n");
        // "[PORTA] LPT1" has text after the bracket, so it does not count as a section. It gains
        // only the line end it lacked, and [S] goes after it.
        QTest::newRow("só a porta") << QByteArray("[PORTA] LPT1") << QByteArray("[PORTA] LPT1\r\n[S]\r\nK=v\r\n");
        // The key line takes the spelling of the caller, so "k=velho" becomes "K=v", while the
        // header stays "[s]". The K of section [T] keeps its 1, and the LF line ends are kept.
        QTest::newRow("chave existente") << QByteArray("[s]\nk=velho\n[T]\nK=1\n")
                                         << QByteArray("[s]\nK=v\n[T]\nK=1\n");
        // The bytes e7 e3 are not valid UTF-8, so decoding the file as UTF-8 and encoding it again
        // would change this line.
        QTest::newRow("windows-1252 intocado") << QByteArray("[S]\r\nNome=Expedi\xe7\xe3o\r\nK=1\r\n")
                                               << QByteArray("[S]\r\nNome=Expedi\xe7\xe3o\r\nK=v\r\n");
        // The same word in UTF-8 must survive as well. As [S] is missing here, it is appended at
        // the end.
        QTest::newRow("utf-8 intocado") << QByteArray("[T]\r\nNome=Expedi\xc3\xa7\xc3\xa3o\r\n")
                                        << QByteArray("[T]\r\nNome=Expedi\xc3\xa7\xc3\xa3o\r\n[S]\r\nK=v\r\n");
        // The last line has to be closed before the key is added, or the result would be "A=1K=v".
        QTest::newRow("sem fim de linha") << QByteArray("[S]\r\nA=1") << QByteArray("[S]\r\nA=1\r\nK=v\r\n");
        // The new key goes right after the last key of its section, ahead of the blank line that
        // separates it from [T].
        QTest::newRow("chave nova na seção") << QByteArray("[S]\r\nA=1\r\n\r\n[T]\r\nX=1\r\n")
                                             << QByteArray("[S]\r\nA=1\r\nK=v\r\n\r\n[T]\r\nX=1\r\n");
    }
    void arquivoIniGravaNoLugar()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, depois);
        const ArquivoIni ini(pasta.filePath(QStringLiteral("teste.ini")));
        // init() does not remove this file, so the result of the previous row would otherwise be
        // the starting point of this one.
        QFile::remove(ini.caminho());
        // An empty "antes" means that no file exists, not that an empty one does.
        if (!antes.isEmpty())
            gravarArquivo(ini.caminho(), antes);
        QVERIFY(ini.gravar(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
        QCOMPARE(lerArquivo(ini.caminho()), depois);
        // Reading in lower case finds what was written in upper case, and a key that is absent
        // from the section gives the default.
        QCOMPARE(ini.valor(QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("padrão")), QString("v"));
        QCOMPARE(ini.valor(QStringLiteral("S"), QStringLiteral("outra"), QStringLiteral("padrão")), QString("padrão"));
    }

    // "&OK" writes the port as the first line, keeping what the file holds
    // besides; the window shows the stored port when it opens.
    void janelaDePorta_data()
    {
        // The stored port is COM1 in every row that has a file, and LPT2 is the one chosen in the
        // window.
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("depois");
        QTest::newRow("sem arquivo") << QByteArray() << QByteArray("[PORTA] LPT2");
        // A first line without a line end stays without one.
        QTest::newRow("só a porta") << QByteArray("[PORTA] COM1") << QByteArray("[PORTA] LPT2");
        QTest::newRow("com a escolha da impressora")
            << QByteArray("[PORTA] COM1\r\n[F_PesagemQuarteioImpressora]\r\nPORT=COM3\r\n")
            << QByteArray("[PORTA] LPT2\r\n[F_PesagemQuarteioImpressora]\r\nPORT=COM3\r\n");
        // "[PORTA]COM1" is still read as COM1, but it is written back with the space. The LF line
        // ends and the bytes of the other lines do not change.
        QTest::newRow("porta sem espaco, resto em windows-1252")
            << QByteArray("[PORTA]COM1\n[Filial]\nNome=Expedi\xe7\xe3o\n")
            << QByteArray("[PORTA] LPT2\n[Filial]\nNome=Expedi\xe7\xe3o\n");
    }
    void janelaDePorta()
    {
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, depois);
        if (!antes.isEmpty())
            gravarArquivo(ArquivosPorta::portas().caminho(), antes);
        // Declared before the window, so it is in place while the window is built and outlives it.
        InteracaoTeste interacao;
        TF_PortaImpressao janela;
        QCOMPARE(janela.windowTitle(), QString("Porta Impressão"));
        QCOMPARE(janela.cmbPorta->count(), 11);
        fotografa(janela, QStringLiteral("F_PortaImpressao"));
        // Without a port file the window offers PRN.
        QCOMPARE(janela.cmbPorta->currentText(), antes.isEmpty() ? QString("PRN") : QString("COM1"));
        // The spaces around the name must be gone both from the file and from what portaGraficos()
        // returns.
        janela.cmbPorta->setCurrentText(QStringLiteral("  LPT2 "));
        janela.btnOK->click();
        QCOMPARE(janela.result(), int(QDialog::Accepted));
        QCOMPARE(lerArquivo(ArquivosPorta::portas().caminho()), depois);
        QCOMPARE(ArquivosPorta::portaGraficos(), std::optional<QString>(QStringLiteral("LPT2")));
        QVERIFY(interacao.registros.isEmpty());
    }

    // A port made only of spaces counts as empty. The window is not accepted and no port file is
    // created.
    void portaVaziaRecusada()
    {
        InteracaoTeste interacao;
        TF_PortaImpressao janela;
        janela.cmbPorta->setCurrentText(QStringLiteral("   "));
        janela.btnOK->click();
        QCOMPARE(interacao.textos(), QStringList{"A porta de impressão não foi selecionada!"});
        QCOMPARE(interacao.registros.first().icone, Interacao::Icone::Erro);
        // Rejected is also the initial result of a QDialog, so this shows that the click did not
        // accept the window.
        QCOMPARE(janela.result(), int(QDialog::Rejected));
        QVERIFY(!ArquivosPorta::portas().existe());
    }

    // The chooser of the weighing screen stores its port in the same file
    // without losing the graphics port of the first line.
    void escolhaDaImpressoraMantemAPortaDosGraficos()
    {
        QVERIFY(ArquivosPorta::gravarPortaGraficos(QStringLiteral("LPT1")));
        InteracaoTeste interacao;
        {
            // The inner block destroys the chooser before the checks, so the COM3 read by the next
            // instance comes from what was stored, not from a live window.
            TF_PesagemQuarteioImpressora escolha;
            escolha.definirPorta(QStringLiteral("COM3"));
            escolha.done(QDialog::Accepted);
        }
        QCOMPARE(ArquivosPorta::portaGraficos(), std::optional<QString>(QStringLiteral("LPT1")));
        QCOMPARE(TF_PesagemQuarteioImpressora().porta(), QString("COM3"));
        TF_QuarteioImpressora segunda;
        QCOMPARE(segunda.windowTitle(), QString("Impressora"));
        QCOMPARE(segunda.cmbPortaImpressora->count(), 8);
    }

    // Opening: every package, those linked to the screen's layouts ticked
    // (a package of two of them once), the layouts on their tab; the
    // selection buttons; closing empties list 99.
    void janelaDePacotes()
    {
        InteracaoTeste interacao;
        // The layouts go in as 2, 1, yet layout 1 is expected in the first row of their tab, so
        // the order of insertion must not decide the order shown.
        layoutsDaTela({2, 1});
        TF_ImpressaoEtiquetaInternaGRF janela;
        QCOMPARE(janela.windowTitle(), QString("Selecionar Pacotes GRF"));
        QCOMPARE(janela.PageControl1->currentIndex(), 0);
        QVERIFY(janela.btnConfirmar->isEnabled());
        QCOMPARE(janela.modeloPacotes->rowCount(), 3);
        QCOMPARE(marcados(*janela.modeloPacotes, "DESCRICAO"), QStringList{"Logotipos"});
        QCOMPARE(janela.modeloLayouts->rowCount(), 2);
        QCOMPARE(janela.modeloLayouts->valor(0, "ID_LAYOUT_EXP").asFloat(), 1.0);
        // Column 0 holds the check box, so the data columns start at 1.
        QCOMPARE(janela.modeloPacotes->headerData(1, Qt::Horizontal).toString(), QString("Código Pacote"));

        // Only "Logotipos" was ticked, so inverting leaves the other two ticked.
        janela.b_InverterSelecao->click();
        QCOMPARE(marcados(*janela.modeloPacotes, "DESCRICAO"), (QStringList{"Carimbos", "Vazio"}));
        janela.b_SelecionarTodos->click();
        QCOMPARE(janela.modeloPacotes->linhasMarcadas().size(), 3);
        janela.b_DesmarcarTodos->click();
        QVERIFY(janela.modeloPacotes->linhasMarcadas().isEmpty());
        // the check box is the grid's one editable cell
        const QModelIndex celula = janela.modeloPacotes->index(1, 0);
        QVERIFY(janela.modeloPacotes->flags(celula) & Qt::ItemIsUserCheckable);
        QVERIFY(!(janela.modeloPacotes->flags(janela.modeloPacotes->index(1, 2)) & Qt::ItemIsEditable));
        // Ticking goes through the model, as a click in the grid would. Row 1 is package 902,
        // "Carimbos".
        QVERIFY(janela.modeloPacotes->setData(celula, Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(marcados(*janela.modeloPacotes, "DESCRICAO"), QStringList{"Carimbos"});

        fotografa(janela, QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
        janela.B_Sair->click();
        QCOMPARE(contar("SELECT count(*) FROM zenta.clausula_in WHERE chave = 99"), 0);
    }

    // "&Arquivos" stops on a missing port file before listing anything, and
    // on packages without files.
    void arquivosRecusados_data()
    {
        QTest::addColumn<bool>("comPorta");
        QTest::addColumn<QStringList>("pacotes");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("icone");
        // init() has removed the port file, so a row with "comPorta" false runs without one even
        // though its package has a file.
        QTest::newRow("sem PORT.INI") << false << QStringList{"Logotipos"}
                                      << "A porta de impressão não foi selecionada!" << int(Interacao::Icone::Erro);
        QTest::newRow("pacote sem arquivo") << true << QStringList{"Vazio"}
                                            << "É Necessário selecionar ao menos um pacote com arquivo!"
                                            << int(Interacao::Icone::Aviso);
        QTest::newRow("nenhum pacote") << true << QStringList{}
                                       << "É Necessário selecionar ao menos um pacote com arquivo!"
                                       << int(Interacao::Icone::Aviso);
    }
    void arquivosRecusados()
    {
        QFETCH(bool, comPorta);
        QFETCH(QStringList, pacotes);
        QFETCH(QString, mensagem);
        QFETCH(int, icone);
        if (comPorta)
            QVERIFY(ArquivosPorta::gravarPortaGraficos(QStringLiteral("LPT1")));
        InteracaoTeste interacao;
        layoutsDaTela({});
        TF_ImpressaoEtiquetaInternaGRF janela;
        // Every row is set to either ticked or unticked, so the result does not depend on what the
        // window ticked when it opened.
        for (int linha = 0; linha < janela.modeloPacotes->rowCount(); ++linha)
            janela.modeloPacotes->marcar(linha, pacotes.contains(janela.modeloPacotes->valor(linha, "DESCRICAO").asString()));
        janela.btnConfirmar->click();
        QCOMPARE(interacao.textos(), QStringList{mensagem});
        QCOMPARE(int(interacao.registros.first().icone), icone);
        QVERIFY(interacao.janelasModais().isEmpty());
        // The port is checked first: without it the file query is never opened, while with it the
        // query runs and the refusal comes from its finding no files.
        QCOMPARE(janela.Q_Arquivos.active(), comPorta);
    }

    // The files of the ticked packages, all ticked, reach the port as they
    // are stored, one after the other, and each is recorded.
    void enviaOsArquivos()
    {
        QVERIFY(ArquivosPorta::gravarPortaGraficos(QStringLiteral("LPT1")));
        InteracaoTeste interacao;
        layoutsDaTela({1});
        TF_ImpressaoEtiquetaInternaGRF janela;
        // Layout 1 ticks only "Logotipos", so the other packages are added here. "Vazio" has no
        // files and adds no row, but it does not stop the sending either.
        janela.b_SelecionarTodos->click();
        QStringList arquivos, status, log, fim;
        // Set before the click on btnConfirmar, because the window is driven while that click is
        // still running. Values are collected by reference and compared afterwards. A check that
        // fails inside the lambda leaves only the lambda, not the test.
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            // A cast to a reference throws if another window is shown, so a wrong window cannot
            // pass unnoticed.
            auto& envio = dynamic_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar&>(d);
            QCOMPARE(envio.windowTitle(), QString("Selecionar Arquivos"));
            QCOMPARE(envio.sPorta, QString("LPT1"));
            // Read before sending, since each file that goes out loses its tick.
            arquivos = marcados(*envio.modeloArquivos, "NOME_ARQUIVO");
            envio.btnEnviar->click();
            // Column 4 shows the status of the file.
            for (int linha = 0; linha < envio.modeloArquivos->rowCount(); ++linha)
                status << envio.modeloArquivos->index(linha, 4).data().toString();
            log = envio.mmLog->toPlainText().split(u'\n');
            QVERIFY(envio.modeloArquivos->linhasMarcadas().isEmpty());
            fotografa(envio, QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
        });
        janela.btnConfirmar->click();
        QCOMPARE(interacao.janelasModais(), QStringList{"F_ImpressaoEtiquetaInternaGRF_Enviar"});
        QCOMPARE(arquivos, (QStringList{"LOGO.GRF", "SIF.GRF"}));
        QCOMPARE(status, (QStringList{"Enviado com sucesso!", "Enviado com sucesso!"}));
        QCOMPARE(log, (QStringList{"SUCESSO: Arquivo LOGO.GRF OK!", "SUCESSO: Arquivo SIF.GRF OK!"}));
        QCOMPARE(mensagens(interacao), QStringList{"Procedimento de Envio concluído!"});
        QCOMPARE(interacao.registros.last().icone, Interacao::Icone::Informacao);
        // The files follow each other with nothing in between, and the second does not overwrite
        // the first.
        QCOMPARE(lerArquivo(portaArquivo()), logo + carimbo);
        db::Query q;
        // The records are joined in the order of their ids, which shows the order of sending. The
        // print time differs on every run, so only its presence is compared. A null in any other
        // field would make the whole record null and drop it from the result.
        q.setSql("SELECT string_agg(id_arquivos_grf || '|' || descricao_pacote || '|' || nome_arquivo || '|'"
                 " || usuario_impressao || '|' || estacao_trabalho || '|' || porta_impressao"
                 " || '|' || (data_impressao IS NOT NULL), ';' ORDER BY id_arquivos_grf_impressao)"
                 " FROM zenta_pcp.arquivos_grf_impressao");
        q.open();
        QCOMPARE(q.field(0).asString(), QString("9011|Logotipos|LOGO.GRF|operador|GRAFICOS01|LPT1|true;"
                                                "9021|Carimbos|SIF.GRF|operador|GRAFICOS01|LPT1|true"));
    }

    // Every ticked file fails on its own: the port GENERIC is refused with a
    // message per file, a port that cannot be opened is logged per file; a
    // file that is gone fails alone. Nothing is recorded for a failed file.
    void falhasPorArquivo_data()
    {
        // "registrados" is the number of files that really went out. It gives both the expected
        // count of records and the expected content of the port.
        QTest::addColumn<QString>("porta");
        QTest::addColumn<bool>("segundoApagado");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QStringList>("status");
        QTest::addColumn<int>("registrados");
        const QString falhas = QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        // Lower case is refused too, and the message repeats the port as it was stored. The log is
        // empty, and splitting an empty text gives one empty string, hence {""} and not an empty
        // list.
        QTest::newRow("GENERIC") << "generic" << false
                                 << QStringList{"Porta inválida! (generic)", "Porta inválida! (generic)", falhas}
                                 << QStringList{""} << QStringList{"Falhou", "Falhou"} << 0;
        // These failures go to the log alone, so the closing message is the only box shown.
        QTest::newRow("porta que não abre")
            << "LPT3" << false << QStringList{falhas}
            << QStringList{"FALHA: Acesso Negado. Arquivo LOGO.GRF", "FALHA: Acesso Negado. Arquivo SIF.GRF"}
            << QStringList{"Falhou", "Falhou"} << 0;
        // The first file goes out and is recorded before the second fails, so one failure does not
        // undo the others.
        QTest::newRow("segundo arquivo apagado")
            << "LPT1" << true << QStringList{falhas}
            << QStringList{"SUCESSO: Arquivo LOGO.GRF OK!", "FALHA: Arquivo GRF (9021) não localizado. Arquivo SIF.GRF"}
            << QStringList{"Enviado com sucesso!", "Falhou"} << 1;
    }
    void falhasPorArquivo()
    {
        QFETCH(QString, porta);
        QFETCH(bool, segundoApagado);
        QFETCH(QStringList, mensagens);
        QFETCH(QStringList, log);
        QFETCH(QStringList, status);
        QFETCH(int, registrados);
        QVERIFY(ArquivosPorta::gravarPortaGraficos(porta));
        InteracaoTeste interacao;
        layoutsDaTela({});
        TF_ImpressaoEtiquetaInternaGRF janela;
        janela.b_SelecionarTodos->click();
        QStringList statusLido, logLido;
        QList<bool> marcas;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            auto& envio = dynamic_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar&>(d);
            // Deleted while the window is open, after its rows were loaded. If it were deleted
            // earlier, the file would not be listed and there would be nothing to fail.
            if (segundoApagado)
                banco->admin("DELETE FROM zenta_pcp.arquivos_grf WHERE id_arquivos_grf = 9021");
            envio.btnEnviar->click();
            for (int linha = 0; linha < envio.modeloArquivos->rowCount(); ++linha) {
                statusLido << envio.modeloArquivos->index(linha, 4).data().toString();
                marcas << envio.modeloArquivos->marcado(linha);
            }
            logLido = envio.mmLog->toPlainText().split(u'\n');
        });
        janela.btnConfirmar->click();
        // Put back before the comparisons, because a failed one leaves the test at once and later
        // tests would run without the file.
        if (segundoApagado)
            banco->admin("INSERT INTO zenta_pcp.arquivos_grf VALUES (9021, 902, 'SIF.GRF', '"
                         + QString::fromLatin1(carimbo) + "')");
        // The local variable from QFETCH hides the helper of the same name, and "::" reaches the
        // helper.
        QCOMPARE(::mensagens(interacao), mensagens);
        QCOMPARE(interacao.registros.last().icone, Interacao::Icone::Aviso);
        QCOMPARE(logLido, log);
        QCOMPARE(statusLido, status);
        // The last file fails in every row and must keep its tick, so it can be sent again. The
        // first is not compared here, since it may have gone out.
        QCOMPARE(marcas.last(), true);
        QCOMPARE(contar("SELECT count(*) FROM zenta_pcp.arquivos_grf_impressao"), registrados);
        // With one record the port holds only the logo, and with none it stays empty.
        QCOMPARE(lerArquivo(portaArquivo()), registrados ? logo : QByteArray());
    }

    void nenhumArquivoMarcado()
    {
        QVERIFY(ArquivosPorta::gravarPortaGraficos(QStringLiteral("LPT1")));
        InteracaoTeste interacao;
        // Layout 1 ticks "Logotipos" on opening, so the file window opens without using the
        // selection buttons.
        layoutsDaTela({1});
        TF_ImpressaoEtiquetaInternaGRF janela;
        interacao.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            auto& envio = dynamic_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar&>(d);
            // The files start ticked, so they have to be unticked to reach the refusal.
            envio.modeloArquivos->marcarTodos(false);
            envio.btnEnviar->click();
        });
        janela.btnConfirmar->click();
        QCOMPARE(mensagens(interacao), QStringList{"É Necessário selecionar ao menos um arquivo!"});
        QVERIFY(lerArquivo(portaArquivo()).isEmpty());
    }
};

// Creates the application object that the widgets need and runs the slots. The .moc include below
// is required because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(TstGraficosEtiqueta)
#include "tst_graficos_etiqueta.moc"
