// "Logoff" ends the processes of the host application in this session and
// nothing else: not another session's copy, not the test runner.
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <sys/wait.h>

namespace {

const QString sonda = QStringLiteral(DESOSSA_PROBES_DIR "/sonda_logoff");

bool vivo(qint64 pid)
{
    // A process that has ended (or is a zombie) no longer counts.
    QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    const QByteArray linha = estado.readAll();
    const int fim = linha.lastIndexOf(')');
    return fim > 0 && linha.mid(fim + 2, 1) != "Z";
}

} // namespace

class TstLogoff : public QObject {
    Q_OBJECT
private slots:
    void encerraSoAAplicacaoDaSessao()
    {
        // Another copy of the program, in the test runner's session.
        QProcess vizinha;
        vizinha.start(sonda, {"espera"});
        QVERIFY(vizinha.waitForStarted());

        // The "host" in a session of its own, with two copies of itself.
        QProcess host;
        host.start("setsid", {sonda, "encerra", "2"});
        QVERIFY(host.waitForStarted());
        QVERIFY(host.waitForFinished(20000));
        const QStringList pids = QString::fromLatin1(host.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(pids.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(!vivo(pids[0].toLongLong()) && !vivo(pids[1].toLongLong()), 10000);
        QVERIFY(!vivo(pids[2].toLongLong()));

        QVERIFY(vivo(vizinha.processId()));
        QVERIFY(vivo(QCoreApplication::applicationPid()));
        vizinha.kill();
        vizinha.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TstLogoff)
#include "tst_logoff.moc"
