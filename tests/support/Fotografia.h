#pragma once
// Windows drawn offscreen to PNG under <build>/screenshots, to be looked at.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <QtTest>

inline QString pastaFotografias() { return QStringLiteral(DESOSSA_BUILD_DIR "/screenshots"); }

// Saves the window as it is drawn now (a window shown in the middle of a flow).
inline void grava(QWidget& janela, const QString& nome)
{
    QDir().mkpath(pastaFotografias());
    const QString arquivo = QDir(pastaFotografias()).filePath(nome + QStringLiteral(".png"));
    QVERIFY2(janela.grab().save(arquivo), qPrintable(arquivo));
}

// Shows the window, lets it lay out and paint, saves it.
inline void fotografa(QWidget& janela, const QString& nome)
{
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    grava(janela, nome);
    janela.hide();
}

// Before the application is made: offscreen, the windows are drawn on a plant
// terminal's screen (1280 x 800), so that a maximised window is drawn at the
// size an operator sees it. The screen's file is the program's own, as the
// programs run side by side.
inline void usarTelaDoTerminal(const QString& programa)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    QDir().mkpath(pastaFotografias());
    const QString tela = QDir(pastaFotografias()).filePath(QStringLiteral("tela-%1.json").arg(programa));
    QFile arquivo(tela);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("%s", qPrintable(tela));
    arquivo.write(R"({"screens": [{"name": "terminal", "x": 0, "y": 0, "width": 1280, "height": 800,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    arquivo.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(tela));
}

// QTEST_MAIN for a program that draws windows as the terminal shows them.
#define QTEST_MAIN_TELA_DO_TERMINAL(Classe)        \
    int main(int argc, char** argv)                \
    {                                              \
        usarTelaDoTerminal(QStringLiteral(#Classe));  \
        QApplication aplicacao(argc, argv);        \
        Classe teste;                              \
        QTEST_SET_MAIN_SOURCE_PATH                 \
        return QTest::qExec(&teste, argc, argv);   \
    }
