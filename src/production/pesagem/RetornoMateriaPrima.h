#pragma once
// "&Retornar Matéria-Prima": the raw-material return window over the weighing
// screen. The screen hands its scale and its serial reader to the window for
// as long as it is open and takes them back afterwards, also after an error.
#include "production/pesagem/ParteTela.h"

class RetornoMateriaPrima : public ParteTela {
public:
    explicit RetornoMateriaPrima(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

    void btnRetornarMateriaPrimaClick();
};
