#pragma once
// What the weighing prompt reaches on the weighing screen: the screen's flag
// Cancelou and its weighing log. The weighing screen implements it.
class TelaPesagemDesossa {
public:
    virtual ~TelaPesagemDesossa() = default;
    virtual void DefinirCancelou(bool cancelou) = 0;
    // Writes the log entry of the refused weighing (the screen's text Mensagem).
    virtual void GravaLog() = 0;
};
