/*
 * Turns any exception into one message for the operator, or into the lost-connection state of the
 * database. Guarded calls catch everything and pass the current exception here, where it is thrown
 * again to learn its type.
 */
#include "common/GuardaEventos.h"

#include "common/BancoIndisponivel.h"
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
        // A lost connection is the panel's, not one window per event; a
        // unit it interrupted is still said once.
        auto& banco = BancoIndisponivel::instancia();
        // Taken before the connection test because reading it also clears it; left set, it would
        // be reported with some later error.
        const bool unidade = banco.consomeUnidadeInterrompida();
        if (BancoIndisponivel::conexaoPerdida(e)) {
            banco.perdido();
            if (!unidade)
                return;
        }
        texto = TextoExcecao(e);
    } catch (...) {
        texto = TextoComum::tr("Erro desconhecido");
    }
    // The function is noexcept, so an exception from showing the message would end the program;
    // the text goes to the log instead.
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
