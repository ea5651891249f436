#pragma once
// A pallet code ("P" and the pallet key) read in "Leitor": every box of the
// pallet not yet weighed is checked first (validation pass, with the
// progress panel), then, in one weighing unit that this reading owns, each
// box goes through the box processing of the label reading, the host's
// package records the deboning entries of the whole pallet, and the pallet
// is dismantled; a refused box leaves nothing of the pallet written. A
// pallet of hanging-rail products is loaded as a pallet-rail feed instead
// (PalletLoteAgrupado). A pallet holding products outside the order's
// family is refused before anything is written.
#include "production/pesagem/ParteTela.h"

class UnidadePesagem;

class LeituraPallet : public ParteTela {
public:
    using ParteTela::ParteTela;

    // The pallet of CodBarra (from LeituraEtiqueta::ProcessarCodigoBarras).
    void LerPallet();

private:
    // The validation pass, the product already checked on the screen given;
    // false: the pallet is refused.
    bool validaCaixas(const QString& produtoConferido);
    // The recording pass, the package and the dismantling, inside the unit; false: a box was refused.
    bool gravaCaixas(UnidadePesagem& unidade);
    void poeCaixa();
    void mostraProgresso(int caixas);
    void avancaProgresso();
    void escondeProgresso();
};
