#pragma once
// The database that no server answers. A lost connection met outside a
// unit (a refresh, a timer, a reader code, a key) is not one error window
// per event: the screens show one persistent panel while it lasts, a
// session is tried again each second, and the panels go once one is made.
// A unit in progress still fails whole and says so itself.
#include <QObject>
#include <QString>
#include <QTimer>
#include <exception>
#include <utility>

class BancoIndisponivel : public QObject {
    Q_OBJECT
public:
    // Made at its first use; encerrar() lets it go with the module (LibExit).
    static BancoIndisponivel& instancia();
    static void encerrar();

    // The connection of that name was found lost: the panels show until it is made again.
    void perdido(const QString& databaseName = QStringLiteral("Data_Base"));
    bool indisponivel() const { return indisponivel_; }
    // A unit waits for the database without returning to the event loop
    // (its commit answer is being looked up): the panels show, and every
    // window is painted again now, while input waits for the unit to end.
    void aguardando(const QString& databaseName = QStringLiteral("Data_Base"));
    // Whether the failure is a lost or refused connection (SQLSTATE class 08).
    static bool conexaoPerdida(const std::exception& erro);
    // A unit of work ended by a failure: the failure on its way out of the
    // event handler is said in its own window even when it is a lost
    // connection (the operator's weighing did not go through). It holds
    // until that failure is handled, and no longer than the event: a
    // failure the workflow said itself is not said again later.
    void unidadeInterrompida();
    bool consomeUnidadeInterrompida() { return std::exchange(unidadeInterrompida_, false); }

signals:
    void mudou(bool indisponivel);

private:
    BancoIndisponivel();
    void tenta();

    QTimer tentativa_;
    QString databaseName_;
    bool indisponivel_ = false;
    bool unidadeInterrompida_ = false;
};
