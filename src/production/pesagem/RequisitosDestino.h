#pragma once
// What the slaughter destinations of the screen's order require of the raw
// material (Q_VerificaDestino), and the checks that apply it.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

class RequisitosDestino : public ParteTela {
public:
    explicit RequisitosDestino(TF_PesagemDesossaDetalhe& tela);

    // Stays open after a check; the next one reopens it for its own order.
    db::Query Q_VerificaDestino;

    // Reopens Q_VerificaDestino for the order (ID_ORDEM_PRODUCAO).
    void abreVerificaDestino(const db::Value& idOrdemProducao);
    // The label layout of the order's destinations (0 when none has one).
    double layoutDoDestino(const db::Value& idOrdemProducao);
};
