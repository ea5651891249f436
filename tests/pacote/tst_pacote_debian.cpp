// The Debian package as a plant's IT installs it: built by CPack from this
// build, unpacked and installed by dpkg into a root of its own, with the
// files where the guide says, the dependencies declared, exactly the three
// entry points exported, and the installed host finding the installed
// module and opening the list on a database.
#include "BancoTeste.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Saida {
    // Stays -1 unless the program ended by itself, so a check against 0 also catches a run that
    // never finished.
    int codigo = -1;
    QString texto;
};

// Runs a program to its end and returns its exit code with everything it printed. Standard error
// is merged into the text, which the failure messages show and the loader check on the host reads.
// The code is -1 when the program does not start, crashes or runs past five minutes (300000 ms).
// An empty folder means the test's own working directory.
Saida rodar(const QString& programa, const QStringList& argumentos, const QString& pasta = {},
            const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(pasta);
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    if (!p.waitForFinished(300000))
        return {-1, QStringLiteral("timed out")};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

} // namespace

// The slots share one package: initTestCase builds it and leaves its path in deb, and Qt Test runs
// no other slot if that fails. The build output, the install root and the screenshot all live
// under pasta, which is removed with the object.
class TstPacoteDebian : public QObject {
    Q_OBJECT
    QTemporaryDir pasta;
    QString deb;

private slots:
    void initTestCase()
    {
        const QString saida = pasta.filePath(QStringLiteral("pacote"));
        // cpack reads its CPackConfig.cmake from the working directory, hence the build folder; -B
        // sends the package to the temporary folder instead.
        const Saida r = rodar(QStringLiteral("cpack"), {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), saida},
                              QStringLiteral(DESOSSA_BUILD_DIR));
        QVERIFY2(r.codigo == 0, qPrintable(r.texto));
        const QStringList pacotes = QDir(saida).entryList({QStringLiteral("desossa_*.deb")});
        QCOMPARE(pacotes.size(), 1);
        deb = QDir(saida).filePath(pacotes.first());
    }

    void declaraDependencias()
    {
        const Saida r = rodar(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
        QCOMPARE(r.codigo, 0);
        // A substring is enough: an entry such as "libpq5 (>= version)" still matches "libpq5".
        for (const char* pacote : {"libpq5", "libqt6widgets6", "libqt6serialport6", "libqt6printsupport6",
                                   "libqt6multimedia6", "libqt6charts6", "libcups2", "qt6-qpa-plugins", "qt6-translations-l10n"})
            QVERIFY2(r.texto.contains(QLatin1String(pacote)), qPrintable(QLatin1String(pacote) + "\n" + r.texto));
    }

    // dpkg installs it into a root with a package database of its own.
    void instalaComArquivosEExportacoes()
    {
        const QString raiz = pasta.filePath(QStringLiteral("raiz"));
        QVERIFY(QDir().mkpath(raiz + QStringLiteral("/var/lib/dpkg/info")));
        QVERIFY(QDir().mkpath(raiz + QStringLiteral("/var/lib/dpkg/updates")));
        // An empty status file is a valid database with no package installed.
        QFile status(raiz + QStringLiteral("/var/lib/dpkg/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.close();
        // The empty database holds none of the dependencies, so --force-depends is needed. The
        // other two force options let an ordinary user install, with any maintainer scripts run
        // without chroot, and the log stays off the system's own.
        const Saida instalacao = rodar(QStringLiteral("dpkg"),
                                       {QStringLiteral("--root=") + raiz, QStringLiteral("--force-depends"),
                                        QStringLiteral("--force-not-root"), QStringLiteral("--force-script-chrootless"),
                                        QStringLiteral("--log=/dev/null"), QStringLiteral("-i"), deb});
        QVERIFY2(instalacao.codigo == 0, qPrintable(instalacao.texto));

        for (const char* arquivo : {"usr/lib/desossa/libdesossa.so", "usr/bin/desossa-host", "usr/bin/desossa-simulador-balanca",
                                    "usr/bin/desossa-simulador-leitor", "usr/share/desossa/db/schema/000_conventions.sql",
                                    "usr/share/desossa/db/demo/010_empresa.sql", "usr/share/desossa/db/README.md",
                                    "usr/share/doc/desossa/README.Debian"})
            QVERIFY2(QFileInfo::exists(raiz + QLatin1Char('/') + QLatin1String(arquivo)), arquivo);
        // dpkg lists paths as the package declares them, so the expected one has no root prefix.
        const Saida lista = rodar(QStringLiteral("dpkg"), {QStringLiteral("--root=") + raiz, QStringLiteral("-L"), QStringLiteral("desossa")});
        QVERIFY2(lista.texto.contains(QLatin1String("/usr/lib/desossa/libdesossa.so")), qPrintable(lista.texto));

        const Saida simbolos = rodar(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                                            raiz + QStringLiteral("/usr/lib/desossa/libdesossa.so")});
        QCOMPARE(simbolos.codigo, 0);
        QStringList exportadas;
        for (const QString& linha : simbolos.texto.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QStringList campos = linha.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // A defined symbol prints as address, type and name: "0000000000001139 T LibExit"
            // gives LibExit. The capital letters are global or weak code and data.
            if (campos.size() == 3 && QStringLiteral("TWDBRV").contains(campos[1]))
                exportadas << campos[2];
        }
        // The comparison is by position, so both lists must be in the same order.
        exportadas.sort();
        QCOMPARE(exportadas, (QStringList {"DBSync", "Ex_F_PesagemDesossa", "LibExit"}));

        // The installed host loads the installed module (no --module) and shows the list.
        BancoTeste banco;
        const QString foto = pasta.filePath(QStringLiteral("lista.png"));
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // Makes the glibc loader report each library it opens on standard error, as lines with
        // "file=" and the path.
        ambiente.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
        const Saida host = rodar(raiz + QStringLiteral("/usr/bin/desossa-host"),
                                 {QStringLiteral("--db"), banco.conninfo(), QStringLiteral("--screenshot"), foto}, {}, ambiente);
        QVERIFY2(host.codigo == 0, qPrintable(host.texto));
        // The full path under the root proves which copy was loaded; a module from the build
        // folder would not match.
        QVERIFY2(host.texto.contains(QStringLiteral("file=") + raiz + QStringLiteral("/usr/lib/desossa/libdesossa.so")),
                 "the installed host did not load the installed module");
        // An image that is missing or unreadable loads as null, with width 0.
        QVERIFY(QImage(foto).width() > 0);
    }
};

QTEST_MAIN(TstPacoteDebian)
#include "tst_pacote_debian.moc"
