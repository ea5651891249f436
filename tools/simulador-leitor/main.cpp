// Simulated serial barcode reader for the deboning terminal: sends codes over
// a pseudo-terminal that the terminal opens as its reader's COM port.
#include "PtySimulado.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

// Builds one queue of codes from the command line and the script file, then replays it on a timer
// while also sending lines typed at the keyboard. Both sources go through the same lambda, which
// wraps the code in the configured prefix and suffix, writes it to the pseudo-terminal and echoes
// it on stdout. The timer, keyboard and port callbacks are set up first and do their work inside
// the event loop started on the last line. Startup errors reported here return 2.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("simulador-leitor"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Leitor de código de barras serial simulado para o terminal da desossa."));
    p.addHelpOption();
    const QCommandLineOption optPty(QStringLiteral("pty"), QStringLiteral("Cria a porta serial simulada e uma ligação neste caminho."), QStringLiteral("caminho"));
    const QCommandLineOption optInicio(QStringLiteral("inicio"), QStringLiteral("Texto antes de cada código (aceita \\r, \\n, \\xNN)."), QStringLiteral("texto"), QString());
    // The default is a backslash followed by the letter r, not a carriage return; it goes through
    // TextoComEscapes below just like a value typed by the user.
    const QCommandLineOption optFim(QStringLiteral("fim"), QStringLiteral("Texto depois de cada código (aceita \\r, \\n, \\xNN)."), QStringLiteral("texto"), QStringLiteral("\\r"));
    const QCommandLineOption optRoteiro(QStringLiteral("roteiro"), QStringLiteral("Arquivo com um código por linha."), QStringLiteral("arquivo"));
    const QCommandLineOption optIntervalo(QStringLiteral("intervalo"), QStringLiteral("Milissegundos entre os códigos do roteiro."), QStringLiteral("ms"), QStringLiteral("2000"));
    const QCommandLineOption optRepetir(QStringLiteral("repetir"), QStringLiteral("Recomeça o roteiro ao terminar."));
    p.addOptions({optPty, optInicio, optFim, optRoteiro, optIntervalo, optRepetir});
    p.addPositionalArgument(QStringLiteral("códigos"), QStringLiteral("Códigos a enviar, na ordem, antes do roteiro."));
    // Exits the process itself after --help or an unknown option, so the code below sees only
    // options that parsed.
    p.process(app);

    if (!p.isSet(optPty)) {
        std::fprintf(stderr, "simulador-leitor: informe --pty CAMINHO\n");
        return 2;
    }
    QStringList codigos = p.positionalArguments();
    if (p.isSet(optRoteiro)) {
        QFile f(p.value(optRoteiro));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "simulador-leitor: não foi possível ler %s\n", qPrintable(p.value(optRoteiro)));
            return 2;
        }
        // Trimming comes before the tests, so an indented "# note" is skipped too and "  789 " is
        // queued as "789". Repeated codes stay in the queue.
        for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty() && !l.trimmed().startsWith(u'#'))
                codigos << l.trimmed();
    }
    // Created only after the script has been read, so an unreadable script ends the program before
    // any port exists.
    PtySimulado pty;
    QString erro;
    if (!pty.criar(p.value(optPty), &erro)) {
        std::fprintf(stderr, "simulador-leitor: %s\n", qPrintable(erro));
        return 2;
    }
    const QByteArray inicio = TextoComEscapes(p.value(optInicio));
    const QByteArray fim = TextoComEscapes(p.value(optFim));
    QTextStream saida(stdout);
    auto enviar = [&](const QString& codigo) {
        // Latin-1 gives one byte per character: "é" goes out as E9, not as the two bytes of UTF-8.
        pty.escrever(inicio + codigo.toLatin1() + fim);
        saida << "Lido: " << codigo << "\n" << Qt::flush;
    };
    saida << "Leitor na porta serial " << pty.caminhoEscravo() << " (ligação " << pty.ligacao() << ")\n"
          << "Digite um código e Enter para enviá-lo; q para sair.\n" << Qt::flush;

    int proximo = 0;
    QTimer roteiro;
    QObject::connect(&roteiro, &QTimer::timeout, [&] {
        if (proximo >= codigos.size()) {
            if (!p.isSet(optRepetir) || codigos.isEmpty()) {
                roteiro.stop();
                return;
            }
            // Falls through to the send, so restarting costs no extra interval: with two codes and
            // --repetir, the third tick sends the first code again. Without it, that tick just
            // stops the timer and the event loop keeps running.
            proximo = 0;
        }
        enviar(codigos[proximo++]);
    });
    // toInt gives 0 for text that is not a number, which qMax raises to 1 ms. The first code
    // leaves after one full interval, not at once.
    if (!codigos.isEmpty())
        roteiro.start(qMax(1, p.value(optIntervalo).toInt()));

    OuvirTeclado(&app, [&](const QString& linha) { enviar(linha); });
    // Whatever the terminal sends to the reader is read and ignored.
    QSocketNotifier mestre(pty.mestre(), QSocketNotifier::Read);
    // The notifier keeps firing while input is pending, so the data has to be read even though
    // nobody uses it.
    QObject::connect(&mestre, &QSocketNotifier::activated, [&] { pty.ler(); });
    SairNosSinais();
    return app.exec();
}
