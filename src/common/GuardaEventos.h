#pragma once
// Qt must never see an exception leave an event handler. Every handler the
// module connects goes through guardado(), which hands any error to the
// module-wide error handler (the error window).
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Shows the error of the exception being handled; never throws. A lost
// connection shows the database's panel instead (BancoIndisponivel).
void TratarExcecao(std::exception_ptr erro) noexcept;

// A handler that takes fewer arguments than the signal gives is called
// without them (a clicked(bool) handled by a handler without arguments).
template <class F>
auto guardado(F&& handler)
{
    return [h = std::forward<F>(handler)](auto&&... args) noexcept {
        try {
            if constexpr (std::is_invocable_v<const F&, decltype(args)...>)
                h(std::forward<decltype(args)>(args)...);
            else
                h();
        } catch (...) {
            TratarExcecao(std::current_exception());
        }
    };
}

// Runs f at once under the guard; returns false when it failed.
bool executarGuardado(const std::function<void()>& f) noexcept;
