#pragma once
// Windows drawn offscreen to PNG under <build>/screenshots, to be looked at.
#include <QDir>
#include <QWidget>
#include <QtTest>

inline QString pastaFotografias() { return QStringLiteral(DESOSSA_BUILD_DIR "/screenshots"); }

// Shows the window, lets it lay out and paint, saves it.
inline void fotografa(QWidget& janela, const QString& nome)
{
    QDir().mkpath(pastaFotografias());
    janela.show();
    QVERIFY(QTest::qWaitForWindowExposed(&janela));
    QCoreApplication::processEvents();
    const QString arquivo = QDir(pastaFotografias()).filePath(nome + QStringLiteral(".png"));
    QVERIFY2(janela.grab().save(arquivo), qPrintable(arquivo));
    janela.hide();
}
