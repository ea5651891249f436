#pragma once
// The confirmation of a weighing (F5, "F5 - &Confirma"): its checks in their
// order, the split over pieces and the recording, and the log of a
// questioned weighing.
#include "production/pesagem/ParteTela.h"

#include <QString>

class ConfirmacaoPesagem : public ParteTela {
public:
    using ParteTela::ParteTela;

    // Sets PermiteGravar when the weighing passed.
    void B_ConfirmaClick() {}
    // The log entry of the questioned weighing (the screen's text Mensagem)
    // for the weighing of the grid's current row and the current order.
    void GravaLog();
    // The box number of a quartering the confirmation creates, by the
    // company's label-number parameters and the list's production line.
    QString NumeroCaixaQuarteio() const;
};
