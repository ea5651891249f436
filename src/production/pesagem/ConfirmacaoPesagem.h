#pragma once
// The confirmation of a weighing (F5, "F5 - &Confirma"): its checks in their
// order, the split over pieces and the recording, and the log of a
// questioned weighing.
#include "production/pesagem/ParteTela.h"

class ConfirmacaoPesagem : public ParteTela {
public:
    using ParteTela::ParteTela;

    // Sets PermiteGravar when the weighing passed.
    void B_ConfirmaClick() {}
    // The log entry of the refused weighing (the screen's text Mensagem).
    void GravaLog() {}
};
