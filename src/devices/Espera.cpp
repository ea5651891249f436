/*
 * Waits in a local event loop that a timer ends, or in a plain sleep without an application
 * object; zero or less only processes pending events.
 */
#include "devices/Espera.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

void AguardarProcessandoEventos(int milissegundos)
{
    if (!QCoreApplication::instance()) {
        QThread::msleep(qMax(0, milissegundos));
        return;
    }
    if (milissegundos > 0) {
        QEventLoop laco;
        QTimer::singleShot(milissegundos, &laco, &QEventLoop::quit);
        laco.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QCoreApplication::processEvents();
}
