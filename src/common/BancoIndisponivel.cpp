/*
 * Tracks whether the database is out of reach and retries the connection on a timer until it is
 * back. A report of loss starts the timer, and a successful tick stops it and clears the state.
 * Listeners hear mudou only when the state changes, not for each report.
 */
#include "common/BancoIndisponivel.h"

#include "common/Registro.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <QApplication>
#include <QWidget>

namespace {
constexpr int kIntervaloTentativaMs = 1000;
} // namespace

namespace {
BancoIndisponivel* estado = nullptr;
} // namespace

BancoIndisponivel& BancoIndisponivel::instancia()
{
    if (!estado)
        estado = new BancoIndisponivel;
    return *estado;
}

void BancoIndisponivel::encerrar()
{
    // A later instancia() builds a fresh object, with no outage recorded.
    delete estado;
    estado = nullptr;
}

BancoIndisponivel::BancoIndisponivel()
{
    tentativa_.setInterval(kIntervaloTentativaMs);
    connect(&tentativa_, &QTimer::timeout, this, [this] { tenta(); });
}

bool BancoIndisponivel::conexaoPerdida(const std::exception& erro)
{
    const auto* banco = dynamic_cast<const db::DbError*>(&erro);
    // SQLSTATE 08006 matches, for example, while 23505 does not.
    return banco && banco->sqlState().startsWith(QLatin1String("08"));
}

void BancoIndisponivel::perdido(const QString& databaseName)
{
    databaseName_ = databaseName;
    // Repeated reports leave a running timer alone; restarting it each time could postpone the
    // retry indefinitely.
    if (!tentativa_.isActive())
        tentativa_.start();
    if (indisponivel_)
        return;
    indisponivel_ = true;
    qCWarning(lcDb).noquote() << QStringLiteral("Banco de dados \"%1\" indisponível: tentando reconectar").arg(databaseName);
    emit mudou(true);
}

void BancoIndisponivel::aguardando(const QString& databaseName)
{
    perdido(databaseName);
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The panel's place in its window is laid out first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (janela->isVisible())
            janela->repaint();
}

void BancoIndisponivel::unidadeInterrompida()
{
    unidadeInterrompida_ = true;
    // The zero timer clears the mark once control returns to the event loop.
    QTimer::singleShot(0, this, [this] { unidadeInterrompida_ = false; });
}

void BancoIndisponivel::tenta()
{
    db::Database* banco = db::Database::find(databaseName_);
    // A unit that holds the connection ends first; the next tick tries again.
    if (banco && (banco->inTransaction() || !banco->reconnect()))
        return;
    tentativa_.stop();
    indisponivel_ = false;
    qCInfo(lcDb).noquote() << QStringLiteral("Banco de dados \"%1\" de volta").arg(databaseName_);
    emit mudou(false);
}
