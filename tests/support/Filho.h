#pragma once
// A window's control by its object name; a missing one ends the test program,
// since every later step would read a null control.
#include <QObject>
#include <QtGlobal>

template <class T>
T* filho(const QObject& janela, const char* nome)
{
    T* w = janela.findChild<T*>(QLatin1String(nome));
    if (!w)
        qFatal("%s não tem %s", qPrintable(janela.objectName()), nome);
    return w;
}
