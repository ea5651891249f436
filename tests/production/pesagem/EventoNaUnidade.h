#pragma once
// An event reaching the screen in the middle of a weighing unit: the action
// runs once, at the first statement the module sends while a unit lives
// (where the unit's own pauses let window events run). Undone by setting
// the connection's beforeStatement to nullptr (the screen tests' cleanup).
#include "db/Database.h"
#include "production/pesagem/UnidadePesagem.h"

#include <functional>
#include <memory>

inline void noMeioDaUnidade(const std::function<void()>& acao)
{
    auto feito = std::make_shared<bool>(false);
    db::Database::byName(QStringLiteral("Data_Base")).beforeStatement = [acao, feito](db::Database&) {
        if (*feito || !UnidadePesagem::emCurso())
            return;
        *feito = true;
        acao();
    };
}
