// A stand-in host process for the logoff test.
//   sonda_logoff espera        waits until it is ended
//   sonda_logoff encerra N     starts N copies of itself (same session), prints
//                              their pids and its own, then ends the application
#include "production/EncerraAplicacao.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QStringLiteral("encerra")) {
        const int copias = args.value(2).toInt();
        for (int i = 0; i < copias; ++i) {
            QProcess* copia = new QProcess(&app);
            copia->start(app.applicationFilePath(), {QStringLiteral("espera")});
            copia->waitForStarted();
            std::printf("%lld\n", copia->processId());
        }
        std::printf("%d\n", int(getpid()));
        std::fflush(stdout);
        QThread::msleep(300);
        EncerrarAplicacao();
    }
    for (;;)
        QThread::sleep(1);
}
