#include "production/pesagem/EntradaRetida.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "production/pesagem/UnidadePesagem.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <memory>

EntradaRetida::EntradaRetida(std::function<bool(const QEvent&)> eFuncao, QObject* parent)
    : QObject(parent), eFuncao_(std::move(eFuncao))
{
    // Checked whenever the event loop turns, inside a unit too (its own
    // pauses let events run): the held input goes once no unit is left.
    espera_.setInterval(10);
    connect(&espera_, &QTimer::timeout, this, [this] { libera(); });
}

bool EntradaRetida::filtra(QObject* objeto, QEvent* evento)
{
    if (!UnidadePesagem::emCurso())
        return false;
    switch (evento->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (eFuncao_(*evento)) {
            if (evento->type() == QEvent::KeyPress)
                Interacao::atual().bipe();
            qCDebug(lcProduction) << "tecla recusada durante a gravação" << tecla->key();
            return true;
        }
        QPointer<QObject> destino(objeto);
        std::shared_ptr<QKeyEvent> copia(tecla->clone());
        adia([destino, copia] {
            if (destino)
                QCoreApplication::postEvent(destino, copia->clone());
        });
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (!qobject_cast<QAbstractButton*>(objeto))
            return false;
        if (evento->type() != QEvent::MouseButtonRelease)
            Interacao::atual().bipe();
        return true;
    default:
        return false;
    }
}

bool EntradaRetida::adia(std::function<void()> acao)
{
    if (!UnidadePesagem::emCurso())
        return false;
    retidas_.push_back(std::move(acao));
    espera_.start();
    return true;
}

void EntradaRetida::libera()
{
    if (UnidadePesagem::emCurso() || liberando_)
        return;
    espera_.stop();
    // One at a time, each to its end before the next: what one starts (a
    // unit of its own) holds the others again.
    const QScopedValueRollback emLiberacao(liberando_, true);
    while (!retidas_.empty() && !UnidadePesagem::emCurso()) {
        auto acao = std::move(retidas_.front());
        retidas_.erase(retidas_.begin());
        executarGuardado(acao);
    }
    if (!retidas_.empty())
        espera_.start();
}
