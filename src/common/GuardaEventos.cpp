#include "common/GuardaEventos.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Textos.h"

#include <QDebug>

void TratarExcecao(std::exception_ptr erro) noexcept
{
    QString texto;
    try {
        std::rethrow_exception(erro);
    } catch (const std::exception& e) {
        texto = TextoExcecao(e);
    } catch (...) {
        texto = TextoComum::tr("Erro desconhecido");
    }
    try {
        Interacao::atual().erroNaoTratado(texto);
    } catch (...) {
        qCritical().noquote() << "Erro não tratado:" << texto;
    }
}

bool executarGuardado(const std::function<void()>& f) noexcept
{
    try {
        f();
        return true;
    } catch (...) {
        TratarExcecao(std::current_exception());
        return false;
    }
}
