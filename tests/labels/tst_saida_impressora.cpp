// Labels on their way to the printers: device files, pseudo-terminals and a
// private CUPS server whose printers are loopback listeners.
#include "CupsTeste.h"
#include "InteracaoTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "common/Erro.h"
#include "labels/ArquivoEtiqueta.h"
#include "labels/ImpressoraCups.h"
#include "labels/SaidaImpressora.h"
#include "labels/SaidaLinhas.h"
#include "tools/comum/PtySimulado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The text sender raises this in every failure the tests below provoke, even when the device
// opened and only the writing failed. The line writer raises it only when its port cannot be
// opened. The port name is filled in exactly as the caller gave it, so "tsprn" stays in lower
// case.
const QString kAbrirConexao = QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !");
// The file sender's wording when a port cannot be opened. It differs from the text sender's, so
// the expected message depends on the sender as well as on the fault.
const QString kAbrirPorta = QStringLiteral("Problemas ao abrir a porta %1 da impressora !");
// Used by the file sender and the line writer once the port was accepted but the bytes did not get
// through. It names no port.
const QString kEnviar = QStringLiteral("Problemas ao enviar dados para a impressora !");

// Gives an empty array both for an empty file and for one that cannot be opened. A test that must
// tell the two apart has to ask QFile::exists.
QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns only from this helper: on a failed open the test is marked failed, but the
// caller runs on. The file is flushed and closed when f goes out of scope, so it can be read back
// as soon as the call returns.
void gravarArquivo(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

} // namespace

// One folder, one CUPS server and one settings store serve all the tests. init() puts back the
// files, the captures, the current printer and the messages before each data row, but not the
// settings or a stopped queue, so a test that changes those must restore them itself.
class TestSaidaImpressora : public QObject {
    Q_OBJECT

private:
    // Also the working folder and the parent of TMPDIR during the run, so that stray files land
    // here and are removed with it.
    QTemporaryDir pasta;
    std::unique_ptr<CupsTeste> cups;
    // Filled from two sides: by the callback given to the file sender and by the exceptions
    // enviar() catches. That lets a test compare the text the same way for all senders.
    QStringList mensagens;

    QString caminho(const QString& nome) const { return pasta.filePath(nome); }
    SaidaImpressora::Mensageiro mensageiro()
    {
        // Captures this, so the callback may only be used while the test object lives.
        return [this](const QString& texto) { mensagens << texto; };
    }
    // A print file with these lines, as the label generator writes it.
    QString arquivoImpressao(const QByteArray& conteudo)
    {
        // The same name serves every row; gravarArquivo truncates, so nothing of a longer earlier
        // content is left behind.
        const QString nome = caminho(QStringLiteral("etiqueta_teste"));
        gravarArquivo(nome, conteudo);
        return nome;
    }
    // Sends through the sender named ("texto", "arquivo", or "linhas": the
    // screen's direct line writing, the content as one line); true when it went out.
    bool enviar(const QString& remetente, const QByteArray& conteudo, const QString& porta)
    {
        // The file sender answers with a bool and reports through the callback, while the other
        // two throw Erro. This method brings both styles down to a result plus an entry in
        // mensagens.
        if (remetente == QLatin1String("arquivo"))
            return SaidaImpressora::EnviarArquivoPorta(arquivoImpressao(conteudo), porta, mensageiro());
        try {
            if (remetente == QLatin1String("linhas")) {
                SaidaLinhas saida(porta);
                saida.EscreverLinha(QString::fromUtf8(conteudo));
                // Closing is part of the sending: for a spooler port the failure comes out of
                // Fechar(), and lines that were never closed are not printed. True may therefore
                // be returned only after it.
                saida.Fechar();
                return true;
            }
            SaidaImpressora::EnviarTextoPorta(QString::fromUtf8(conteudo), porta);
            return true;
        } catch (const Erro& e) {
            mensagens << e.mensagem();
            return false;
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(pasta.isValid());
        // Set before the first ConfiguracaoModulo call of this class, which comes further down in
        // this method.
        qputenv("DESOSSA_CONFIG", QFile::encodeName(caminho(QStringLiteral("desossa.ini"))));
        QDir().mkpath(caminho(QStringLiteral("tmp")));
        // QDir::tempPath() follows TMPDIR on Unix, so the ZENTA folder that the label file tests
        // delete lies inside the test folder and not in the machine's real temporary one.
        qputenv("TMPDIR", QFile::encodeName(caminho(QStringLiteral("tmp"))));
        // A port name wrongly taken as a relative file name would create its file here, where
        // nomeDeDispositivoNuncaViraArquivo looks for it.
        QDir::setCurrent(pasta.path());
        cups = std::make_unique<CupsTeste>();
        QVERIFY2(cups->iniciado(), "the private CUPS server did not start");
        // Generous on a loaded machine; the printer that is gone fails on its own.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 30000);
        // PRN leads to this same device for the text sender and the line writer, but not for the
        // file sender, which takes PRN as the current printer.
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT1"), caminho(QStringLiteral("lpt1.prn")));
    }
    void cleanupTestCase() { cups.reset(); }

    void init()
    {
        // The chosen printer outlives a single send. Without this, a row that printed to GENERIC
        // would make the next TSPRN row come out of the generic queue instead of the default one.
        ImpressoraCups::esquecerAtual();
        cups->limparCapturas();
        mensagens.clear();
        // Besides the device files, these are port names that would show up as files if a sender
        // opened them by name.
        for (const QString& f : QDir(pasta.path()).entryList({QStringLiteral("*.prn"), QStringLiteral("tsprn"), QStringLiteral("PRN"),
                                                             QStringLiteral("GENERIC")}))
            QFile::remove(caminho(f));
        // The printer behind LPT1: a device the module writes to, never creates.
        QVERIFY(QFile(caminho(QStringLiteral("lpt1.prn"))).open(QIODevice::WriteOnly));
    }

    void textoEmBrancoNaoEnvia_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("porta");
        QTest::newRow("empty, device") << QString() << QStringLiteral("LPT1");
        QTest::newRow("blanks, device") << QStringLiteral("   \t ") << QStringLiteral("LPT1");
        QTest::newRow("blanks, spooler") << QStringLiteral("  ") << QStringLiteral("GENERIC");
        QTest::newRow("line ends, current printer") << QStringLiteral("\r\n ") << QStringLiteral("TSPRN");
    }
    // Calls the sender directly and not through enviar(), so an exception would fail the test:
    // blank text has to be dropped quietly, without an error.
    void textoEmBrancoNaoEnvia()
    {
        QFETCH(QString, texto);
        QFETCH(QString, porta);
        SaidaImpressora::EnviarTextoPorta(texto, porta);
        QVERIFY(lerArquivo(caminho(QStringLiteral("lpt1.prn"))).isEmpty());
        QVERIFY(cups->capturado(CupsTeste::filaEtiqueta).isEmpty());
        QVERIFY(cups->capturado(CupsTeste::filaGenerica).isEmpty());
    }

    // The three ways by port name, and the bytes each one delivers.
    void caminhosPorNomeDePorta_data()
    {
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("destino");  // a queue, or a file of the test folder
        QTest::addColumn<QByteArray>("esperado");
        // The file sender joins the lines: three lines ending in CR LF become the single line in
        // zpl. A device, TSPRN or PRN then gets one CR LF at the end; GENERIC gets none.
        const QByteArray linhas = "^XA\r\n^FDabc^FS\r\n^XZ\r\n";
        const QByteArray zpl = "^XA^FDabc^FS^XZ";
        const QString generica = CupsTeste::filaGenerica, etiqueta = CupsTeste::filaEtiqueta;
        QTest::newRow("text GENERIC") << "texto" << zpl << "GENERIC" << generica << zpl;
        QTest::newRow("text generic lower case") << "texto" << zpl << "generic" << generica << zpl;
        QTest::newRow("file Generic mixed case") << "arquivo" << linhas << "Generic" << generica << zpl;
        QTest::newRow("file generic lower case") << "arquivo" << linhas << "generic" << generica << zpl;
        QTest::newRow("text TSPRN: default printer") << "texto" << zpl << "TSPRN" << etiqueta << zpl + "\r\n";
        QTest::newRow("file TSPRN") << "arquivo" << linhas << "TSPRN" << etiqueta << zpl + "\r\n";
        // The same port name goes two ways: the file sender prints PRN on the current printer,
        // while the text sender in the next row opens the device mapped for LPT1.
        QTest::newRow("file PRN: current printer") << "arquivo" << linhas << "PRN" << etiqueta << zpl + "\r\n";
        QTest::newRow("text PRN: a device name, LPT1's") << "texto" << zpl << "PRN" << "lpt1.prn" << zpl + "\r\n";
        QTest::newRow("file lines joined, device") << "arquivo" << linhas << "LPT1" << "lpt1.prn" << zpl + "\r\n";
        QTest::newRow("text LPT1 through the port map") << "texto" << zpl << "LPT1" << "lpt1.prn" << zpl + "\r\n";
        QTest::newRow("text c-cedilla: UTF-8") << "texto" << QByteArray("\xc3\xa7") << "LPT1" << "lpt1.prn"
                                               << QByteArray("\xc3\xa7\r\n");
        QTest::newRow("file c-cedilla: Windows-1252") << "arquivo" << QByteArray("\xe7\r\n") << "LPT1" << "lpt1.prn"
                                                      << QByteArray("\xe7\r\n");
        // The byte E7 is read as Windows-1252 and leaves for the spooler as the two bytes C3 A7,
        // whereas the row above hands the device the E7 unchanged.
        QTest::newRow("file c-cedilla to the spooler: UTF-8") << "arquivo" << QByteArray("\xe7\r\n") << "GENERIC"
                                                              << generica << QByteArray("\xc3\xa7");
    }
    void caminhosPorNomeDePorta()
    {
        QFETCH(QString, remetente);
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, porta);
        QFETCH(QString, destino);
        QFETCH(QByteArray, esperado);
        QVERIFY2(enviar(remetente, conteudo, porta), qPrintable(mensagens.join(QLatin1Char('|'))));
        QVERIFY(mensagens.isEmpty());
        // The spooler delivers after the sender has returned, so a queue is polled until the bytes
        // match or the time runs out. A device file is complete on return and is compared once.
        if (destino == CupsTeste::filaEtiqueta || destino == CupsTeste::filaGenerica)
            QTRY_COMPARE(cups->capturado(destino), esperado);
        else
            QCOMPARE(lerArquivo(caminho(destino)), esperado);
        // For a device destination neither queue matches destino, so both must have stayed empty.
        for (const QString& fila : {CupsTeste::filaEtiqueta, CupsTeste::filaGenerica})
            if (fila != destino)
                QVERIFY(cups->capturado(fila).isEmpty());
    }

    // The spooler's choice stays: a later print to the current printer
    // reaches the generic queue, not the default one.
    void genericFicaComoImpressoraAtual()
    {
        // The starting point the rest relies on: two queues, and after init() the default one is
        // current.
        QCOMPARE(ImpressoraCups::filas().size(), 2);
        QCOMPARE(ImpressoraCups::atual(), CupsTeste::filaEtiqueta);
        SaidaImpressora::EnviarTextoPorta(QStringLiteral("^XA^FDum^FS^XZ"), QStringLiteral("GENERIC"));
        QCOMPARE(ImpressoraCups::atual(), CupsTeste::filaGenerica);
        SaidaImpressora::EnviarTextoPorta(QStringLiteral("^XA^FDdois^FS^XZ"), QStringLiteral("TSPRN"));
        // Both labels arrive in one capture, in sending order. The first has no line end because
        // it went to GENERIC; the second carries the CR LF added for TSPRN.
        QTRY_COMPARE(cups->capturado(CupsTeste::filaGenerica), QByteArray("^XA^FDum^FS^XZ^XA^FDdois^FS^XZ\r\n"));
        QVERIFY(cups->capturado(CupsTeste::filaEtiqueta).isEmpty());
    }

    void filtroSemFilaMantemAtual()
    {
        // A filter that matches no queue is not an error: the text goes to the current printer and
        // the call returns true. The single x arrives without a line end.
        QVERIFY(SaidaImpressora::EnviarSpoolRaw(QStringLiteral("nenhuma"), QStringLiteral("x")));
        QCOMPARE(ImpressoraCups::atual(), CupsTeste::filaEtiqueta);
        QTRY_COMPARE(cups->capturado(CupsTeste::filaEtiqueta), QByteArray("x"));
    }

    void arquivoAusenteSemMensagem()
    {
        // A missing print file gives false and no message, so a caller cannot take silence for
        // success.
        QVERIFY(!SaidaImpressora::EnviarArquivoPorta(caminho(QStringLiteral("nao_existe")), QStringLiteral("LPT1"),
                                                     mensageiro()));
        QVERIFY(mensagens.isEmpty());
        QVERIFY(lerArquivo(caminho(QStringLiteral("lpt1.prn"))).isEmpty());
    }

    void arquivoPelaMensagemPadrao()
    {
        // Created before the send, so that it is there to record the message. With no callback
        // passed, the file sender takes its default way of showing it.
        InteracaoTeste interacao;
        QVERIFY(!SaidaImpressora::EnviarArquivoPorta(arquivoImpressao("^XA\r\n"), caminho(QStringLiteral("sem/pasta"))));
        QCOMPARE(interacao.registros.size(), 1);
        QCOMPARE(interacao.registros[0].texto, kAbrirPorta.arg(caminho(QStringLiteral("sem/pasta"))));
        QCOMPARE(interacao.registros[0].fonte, 20);
        QVERIFY(interacao.registros[0].somErro);
    }

    void pseudoTerminalRecebeOsBytes_data()
    {
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QByteArray>("esperado");
        // A line feed inside the text is kept and one CR LF is added at the end. The file row
        // below loses its inner line ends, because the file sender joins the lines.
        QTest::newRow("text") << "texto" << QByteArray("^XA^FD\xc3\xa7^FS\n^XZ") << QByteArray("^XA^FD\xc3\xa7^FS\n^XZ\r\n");
        QTest::newRow("file") << "arquivo" << QByteArray("^XA\r\n^FD\xe7^FS\r\n^XZ\r\n") << QByteArray("^XA^FD\xe7^FS^XZ\r\n");
    }
    void pseudoTerminalRecebeOsBytes()
    {
        QFETCH(QString, remetente);
        QFETCH(QByteArray, conteudo);
        QFETCH(QByteArray, esperado);
        PtySimulado pty;
        QString erro;
        QVERIFY2(pty.criar(caminho(QStringLiteral("com3")), &erro), qPrintable(erro));
        // The terminal as a serial port starts: output processing on, which
        // would turn each LF into CR LF on the way.
        {
            // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the
            // test process.
            const int escravo = ::open(QFile::encodeName(pty.caminhoEscravo()).constData(), O_RDWR | O_NOCTTY);
            QVERIFY(escravo >= 0);
            termios tio {};
            QVERIFY(::tcgetattr(escravo, &tio) == 0);
            // The expected bytes arrive only if the sender turns this processing off again.
            // Otherwise the closing CR LF would reach the printer as CR CR LF.
            tio.c_oflag |= OPOST | ONLCR;
            QVERIFY(::tcsetattr(escravo, TCSANOW, &tio) == 0);
            ::close(escravo);
        }
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM3"), caminho(QStringLiteral("com3")));
        QVERIFY(enviar(remetente, conteudo, QStringLiteral("COM3")));
        QByteArray recebido;
        // QTRY_COMPARE evaluates its expression again on every try. Adding to recebido keeps the
        // pieces of earlier reads, which the terminal hands out only once.
        QTRY_COMPARE((recebido += pty.ler()), esperado);
    }

    // A device that is gone, a path nobody can write, a terminal nobody
    // reads: the text sender raises, the file sender says so, nothing waits forever.
    void falhasDeDispositivo_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>("mensagem");
        // The messages carry the port name COM4, not the path of the device it is mapped to.
        const QString abrirConexao = kAbrirConexao.arg("COM4"), abrirPorta = kAbrirPorta.arg("COM4");
        QTest::newRow("removed pty, text") << "pty removido" << "texto" << abrirConexao;
        QTest::newRow("removed pty, file") << "pty removido" << "arquivo" << abrirPorta;
        QTest::newRow("unwritable path, text") << "sem pasta" << "texto" << abrirConexao;
        QTest::newRow("unwritable path, file") << "sem pasta" << "arquivo" << abrirPorta;
        QTest::newRow("pipe nobody reads, text") << "fifo" << "texto" << abrirConexao;
        QTest::newRow("pipe nobody reads, file") << "fifo" << "arquivo" << abrirPorta;
        // Here the device opens and the write runs out of time. The text sender still raises the
        // opening message, while the file sender in the next row reports a sending failure.
        QTest::newRow("pty nobody reads, text") << "pty cheio" << "texto" << abrirConexao;
        QTest::newRow("pty nobody reads, file") << "pty cheio" << "arquivo" << kEnviar;
    }
    void falhasDeDispositivo()
    {
        QFETCH(QString, caso);
        QFETCH(QString, remetente);
        QFETCH(QString, mensagem);
        PtySimulado pty;
        QString erro;
        QVERIFY2(pty.criar(caminho(QStringLiteral("com4")), &erro), qPrintable(erro));
        const QString porta = QStringLiteral("COM4");
        QString dispositivo = caminho(QStringLiteral("com4"));
        if (caso == QLatin1String("sem pasta"))
            dispositivo = caminho(QStringLiteral("sem/pasta/com4"));
        if (caso == QLatin1String("fifo")) {
            // Opening it for writing would wait for a reader forever.
            dispositivo = caminho(QStringLiteral("fila"));
            // Two rows use this pipe and init() does not remove it; mkfifo fails on a name that
            // already exists.
            QFile::remove(dispositivo);
            QCOMPARE(::mkfifo(QFile::encodeName(dispositivo).constData(), 0600), 0);
        }
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM4"), dispositivo);
        // Shortens the wait for the terminal nobody reads, which would otherwise hold its rows for
        // the long wait set in initTestCase.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 300);
        QByteArray conteudo = "^XA^FDabc^FS^XZ";
        if (caso == QLatin1String("pty removido"))
            pty.desligar();
        // 1 << 20 is 1,048,576 bytes, far more than a pseudo-terminal buffers, so the write cannot
        // finish while nobody calls pty.ler().
        if (caso == QLatin1String("pty cheio"))
            conteudo = QByteArray(1 << 20, 'x');
        QVERIFY(!enviar(remetente, conteudo, porta));
        QCOMPARE(mensagens, QStringList {mensagem});
        // init() does not reset settings, so the long wait has to be put back for the tests that
        // follow.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 30000);
    }

    // A printer that stops taking bytes holds a label at most the label's
    // wait (2 s unless set): the pseudo-terminal's buffer is full and the
    // printer takes it again only 6 s later (well past the wait, however
    // late a busy machine starts the print), by when the print has failed
    // with its message and the label never comes out.
    void impressoraParadaFalhaNoPrazo_data()
    {
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("text") << "texto" << kAbrirConexao.arg("COM5");
        QTest::newRow("print file") << "arquivo" << kEnviar;
        QTest::newRow("screen lines") << "linhas" << kEnviar;
    }
    void impressoraParadaFalhaNoPrazo()
    {
        QFETCH(QString, remetente);
        QFETCH(QString, mensagem);
        PtySimulado pty;
        QString erro;
        QVERIFY2(pty.criar(caminho(QStringLiteral("com5")), &erro), qPrintable(erro));
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM5"), caminho(QStringLiteral("com5")));
        // An empty value counts as not set, which puts the module's own default wait to the test.
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), QString());
        // The printer's buffer, full.
        const int escravo = ::open(QFile::encodeName(pty.caminhoEscravo()).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
        QVERIFY(escravo >= 0);
        // The kernel moves what the terminal holds on to its reader in the
        // background and so makes room again: filled until a round after a
        // pause finds no room left.
        qint64 cheio = 0;
        // Starting rodada at 1 only lets the loop begin. If the passes wrote, say, 4096, 512 and 0
        // bytes, the third would end the loop with cheio at 4608.
        for (qint64 rodada = 1; rodada > 0;) {
            rodada = 0;
            // The descriptor is non-blocking, so a full buffer makes write return -1 and ends the
            // pass instead of hanging the test.
            for (ssize_t n; (n = ::write(escravo, QByteArray(512, '.').constData(), 512)) > 0;)
                rodada += n;
            cheio += rodada;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::close(escravo);
        QVERIFY(cheio > 0);
        QByteArray recebido;
        // Reads for about 2 s (40 rounds of 50 ms) after the pause, enough for late label bytes to
        // show up. recebido has no lock: the main thread may look at it only after join().
        std::thread volta([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(6000));
            for (int i = 0; i < 40; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(50)))
                recebido += pty.ler();
        });
        // The result is kept and checked after the join. A failing QVERIFY here would return with
        // the thread still joinable, and its destructor would then end the whole program.
        const bool impresso = enviar(remetente, "^XA^FDparada^FS^XZ", QStringLiteral("COM5"));
        volta.join();
        ConfiguracaoModulo::gravar(QStringLiteral("impressao/esperaEtiqueta"), 30000);
        QVERIFY(!impresso);
        QCOMPARE(mensagens, QStringList {mensagem});
        // The filler dots may arrive; the label's own text may not.
        QVERIFY(!recebido.contains("parada"));
    }

    // A label the spooler did not print is not a printed label. The spooler
    // itself takes the job (the way the labels used to go, which checked
    // nothing after starting the document, counted that as printed), but
    // nothing reaches the printer.
    void spoolerQueNaoImprimeEhFalha_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("stopped queue, text GENERIC") << "parada" << "texto" << "GENERIC" << kAbrirConexao.arg("GENERIC");
        QTest::newRow("stopped queue, file generic") << "parada" << "arquivo" << "generic" << kEnviar;
        QTest::newRow("stopped queue, text TSPRN") << "parada" << "texto" << "TSPRN" << kAbrirConexao.arg("TSPRN");
        QTest::newRow("stopped queue, file PRN") << "parada" << "arquivo" << "PRN" << kEnviar;
        QTest::newRow("printer gone, file GENERIC") << "sem impressora" << "arquivo" << "GENERIC" << kEnviar;
        QTest::newRow("printer gone, text TSPRN") << "sem impressora" << "texto" << "TSPRN" << kAbrirConexao.arg("TSPRN");
    }
    void spoolerQueNaoImprimeEhFalha()
    {
        QFETCH(QString, caso);
        QFETCH(QString, remetente);
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        const QString fila = CupsTeste::filaGenerica;
        // Makes the generic queue current, so that the TSPRN and PRN rows also run into the queue
        // disturbed below. init() undoes the choice before the next row.
        ImpressoraCups::selecionar(QStringLiteral("GENERIC"));
        if (caso == QLatin1String("parada")) {
            QVERIFY(cups->comando(QStringLiteral("cupsdisable"), {fila}));
            // Shows that a stopped queue still accepts jobs, so the failure expected below cannot
            // come from a refused job.
            QVERIFY2(cups->lp(fila, "aceito"), "the spooler refused a job for a stopped queue");
        } else {
            QVERIFY(cups->desligarImpressora(fila));
        }
        QVERIFY(!enviar(remetente, "^XA^FDabc^FS^XZ\r\n", porta));
        QCOMPARE(mensagens, QStringList {mensagem});
        QVERIFY(cups->capturado(fila).isEmpty());
        // Drops the waiting jobs, the one from lp included, so that they do not print into a later
        // row's capture once the queue is back.
        QVERIFY(cups->comando(QStringLiteral("cancel"), {QStringLiteral("-a"), fila}));
        QVERIFY(cups->reiniciar());
    }

    void spoolerSemImpressoraEhFalha()
    {
        QString motivo;
        QVERIFY(!ImpressoraCups::imprimir(QString(), "x", ImpressoraCups::Formato::Raw, &motivo));
        // An unknown queue must be named in the reason; for the empty name above only the failure
        // itself is checked.
        QVERIFY(!ImpressoraCups::imprimir(QStringLiteral("Nao_Existe"), "x", ImpressoraCups::Formato::Raw, &motivo));
        QVERIFY(motivo.contains(QLatin1String("Nao_Existe")));
    }

    void linhasDiretas_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("destino");
        QTest::newRow("device") << "LPT1" << "lpt1.prn";
        QTest::newRow("GENERIC: the spooler, as everywhere") << "generic" << CupsTeste::filaGenerica;
        QTest::newRow("PRN: LPT1's device") << "PRN" << "lpt1.prn";
        QTest::newRow("TSPRN: the current printer") << "TSPRN" << CupsTeste::filaEtiqueta;
    }
    void linhasDiretas()
    {
        QFETCH(QString, porta);
        QFETCH(QString, destino);
        SaidaLinhas saida(porta);
        saida.EscreverLinha(QStringLiteral("^XA"));
        saida.EscreverLinha(QStringLiteral("^FDç^FS"));
        saida.EscreverLinha(QStringLiteral("^XZ"));
        saida.Fechar();
        // The line writer keeps each line's own CR LF and sends the cedilla as E7, to the spooler
        // as well as to a device. The file sender differs on both points: it joins lines and sends
        // C3 A7 to GENERIC.
        const QByteArray esperado = "^XA\r\n^FD\xe7^FS\r\n^XZ\r\n";
        if (destino == CupsTeste::filaEtiqueta || destino == CupsTeste::filaGenerica) {
            QTRY_COMPARE(cups->capturado(destino), esperado);
        } else {
            QCOMPARE(lerArquivo(caminho(destino)), esperado);
            QFile::remove(caminho(destino));
        }
    }

    // A port name that is not a path is a device name: the port map (or the
    // COMn / LPTn / PRN defaults) gives its device, and a device that is not
    // there, or a name the map does not know, fails with the sender's message.
    // The module never makes a file of a device name, in the working folder or
    // where the map points; a path given as the port is a file it may create.
    void nomeDeDispositivoNuncaViraArquivo_data()
    {
        QTest::addColumn<QString>("remetente");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem");  // empty: printed, to the file the port names
        const QString ausente = caminho(QStringLiteral("lpt7.prn"));
        for (const QString& r : {QStringLiteral("texto"), QStringLiteral("arquivo"), QStringLiteral("linhas")}) {
            // The text sender and the line writer share one opening message; the file sender has
            // its own.
            const QString& modelo = r == u"arquivo" ? kAbrirPorta : kAbrirConexao;
            // TSPRN counts as the current printer only in capitals, unlike GENERIC, which is taken
            // in any case. In lower case it is just a name without a device.
            QTest::addRow("%s: tsprn in lower case", qPrintable(r)) << r << "tsprn" << modelo.arg("tsprn");
            QTest::addRow("%s: a name the map does not know", qPrintable(r)) << r << "ZEBRA" << modelo.arg("ZEBRA");
            QTest::addRow("%s: mapped to a missing device", qPrintable(r)) << r << "LPT7" << modelo.arg("LPT7");
            QTest::addRow("%s: a path", qPrintable(r)) << r << caminho("nova.prn") << QString();
        }
        // Qt calls the data function once, before the first row, so the mapping stands for all
        // rows. The file it points to is never created.
        ConfiguracaoModulo::gravar(QStringLiteral("Portas/LPT7"), ausente);
    }
    void nomeDeDispositivoNuncaViraArquivo()
    {
        QFETCH(QString, remetente);
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        QFile::remove(caminho("nova.prn"));
        const bool impresso = enviar(remetente, "^XA^FDabc^FS^XZ", porta);
        if (mensagem.isEmpty()) {
            QVERIFY2(impresso, qPrintable(mensagens.join(u'|')));
            // porta is already a full path here. All three senders leave the same bytes: the one
            // line and its CR LF.
            QCOMPARE(lerArquivo(porta), QByteArray("^XA^FDabc^FS^XZ\r\n"));
            return;
        }
        QVERIFY(!impresso);
        QCOMPARE(mensagens, QStringList {mensagem});
        // The working folder is the test folder, so a file made from the bare port name would be
        // found here.
        QVERIFY(!QFile::exists(caminho(porta)));
        QVERIFY(!QFile::exists(caminho(QStringLiteral("lpt7.prn"))));
        QVERIFY(cups->capturado(CupsTeste::filaEtiqueta).isEmpty());
    }

    void linhasDiretasFalhas()
    {
        try {
            // A path that cannot be opened fails in the constructor, before any line is written.
            SaidaLinhas saida(caminho(QStringLiteral("sem/pasta")));
            QFAIL("opened a path that cannot exist");
        } catch (const Erro& e) {
            QCOMPARE(e.mensagem(), kAbrirConexao.arg(caminho(QStringLiteral("sem/pasta"))));
        }
        QVERIFY(cups->comando(QStringLiteral("cupsdisable"), {CupsTeste::filaEtiqueta}));
        {
            SaidaLinhas saida(QStringLiteral("TSPRN"));
            saida.EscreverLinha(QStringLiteral("^XA"));
            // With the spooler, opening and writing lines succeed even on a stopped queue; the
            // failure appears only when the document is closed.
            QVERIFY_THROWS_EXCEPTION(Erro, saida.Fechar());
        }
        QVERIFY(cups->reiniciar());
        {
            // Given up on the way (an error in the layout): nothing printed.
            SaidaLinhas saida(QStringLiteral("TSPRN"));
            saida.EscreverLinha(QStringLiteral("^XA"));
        }
        // Sent last as a marker: the capture must hold exactly this text, which shows that neither
        // the failed ^XA nor the abandoned one was printed.
        SaidaImpressora::EnviarTextoPorta(QStringLiteral("fim"), QStringLiteral("TSPRN"));
        QTRY_COMPARE(cups->capturado(CupsTeste::filaEtiqueta), QByteArray("fim\r\n"));
    }

    void arquivoEtiquetaNomes_data()
    {
        QTest::addColumn<int>("existentes");  // names taken before: the plain one, then timed ones
        QTest::addColumn<QString>("esperado");  // empty: abandoned
        QTest::newRow("free") << 0 << "etiqueta_000042";
        // The suffix is the clock as ddMMyy_hh_mm_ss, appended without a separator: 15 March 2026,
        // 08:30:00 gives 150326_08_30_00.
        QTest::newRow("plain name taken") << 1 << "etiqueta_000042150326_08_30_00";
        QTest::newRow("two taken") << 2 << "etiqueta_000042150326_08_30_01";
        // Eleven taken names are the plain one and the seconds 00 to 09, so second 10 is the first
        // free. With twelve, second 10 is taken too and the constructor gives up.
        QTest::newRow("eleven renamings") << 11 << "etiqueta_000042150326_08_30_10";
        QTest::newRow("all taken") << 12 << QString();
    }
    void arquivoEtiquetaNomes()
    {
        QFETCH(int, existentes);
        QFETCH(QString, esperado);
        const QString zenta = QDir::tempPath() + QStringLiteral("/ZENTA/");
        QDir(zenta).removeRecursively();
        const QDateTime inicio(QDate(2026, 3, 15), QTime(8, 30, 0));
        QStringList tomados;
        // Index 0 is the plain name and index i carries second i - 1, the same order in which the
        // names are tried.
        for (int i = 0; i < existentes; ++i)
            tomados << zenta + QStringLiteral("etiqueta_000042")
                           + (i == 0 ? QString() : inicio.addSecs(i - 1).toString(QStringLiteral("ddMMyy_hh_mm_ss")));
        QDir().mkpath(zenta);
        for (const QString& t : tomados)
            gravarArquivo(t, "velho");
        int passos = 0;
        // Moves one second ahead on each call, so the expected names hold only if the clock is
        // read exactly once per renaming.
        auto relogio = [&] { return inicio.addSecs(passos++); };
        if (esperado.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(Erro, ArquivoEtiqueta(QStringLiteral("000042"), relogio));
            return;
        }
        {
            ArquivoEtiqueta arquivo(QStringLiteral("000042"), relogio);
            QCOMPARE(arquivo.caminho(), zenta + esperado);
            arquivo.Gravar({QStringLiteral("^XA"), QStringLiteral("^FDç^FS"), QStringLiteral("^XZ")});
            QCOMPARE(lerArquivo(arquivo.caminho()), QByteArray("^XA\r\n^FD\xe7^FS\r\n^XZ\r\n"));
            // The send is made to fail on purpose: the file must disappear at the end of this
            // block all the same, because its deletion hangs on the object's life and not on the
            // result.
            QVERIFY(!SaidaImpressora::EnviarArquivoPorta(arquivo.caminho(), caminho(QStringLiteral("sem/pasta")),
                                                         mensageiro()));
        }
        // Deleted whatever became of the sending; the files of others stay.
        QVERIFY(!QFile::exists(zenta + esperado));
        for (const QString& t : tomados)
            QVERIFY(QFile::exists(t));
    }

    void arquivoEtiquetaCriaPasta()
    {
        QDir(QDir::tempPath() + QStringLiteral("/ZENTA")).removeRecursively();
        // No clock is passed and the plain name is free, so no time is appended. The object must
        // still be alive at the check below, since its destructor deletes the file.
        ArquivoEtiqueta arquivo(QStringLiteral("7"));
        arquivo.Gravar({QStringLiteral("^XA")});
        QVERIFY(QFile::exists(QDir::tempPath() + QStringLiteral("/ZENTA/etiqueta_7")));
    }
};

// Creates a QCoreApplication without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestSaidaImpressora)
#include "tst_saida_impressora.moc"
