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

#include <QDate>
#include <QHash>
#include <QString>
#include <optional>

class UnidadePesagem;

// What the box processing asks the database of each box of a pallet being
// recorded, asked for all the pallet's boxes in one round trip once the
// unit holds their locks (nothing of it changes while the unit lives): the
// box number's rack, whether the box has a weighing, the order's SIF and
// the server's day. Empty outside the recording pass; a box or an order it
// does not hold is asked as it comes.
class LeituraAdiantadaPallet {
public:
    // The rack of a box number (a null text: none).
    std::optional<QString> gancheira(const QString& numeroCaixa) const;
    std::optional<bool> pesada(double idLoteEntrada) const;
    // The SIF of the order's production table (a null text: none).
    std::optional<QString> sif(double idTabelaPcp, double idOrdemProducao) const;
    std::optional<QDate> dia() const { return dia_; }

    void limpa() { *this = LeituraAdiantadaPallet(); }

private:
    friend class LeituraPallet;
    QHash<QString, QString> gancheiras_;
    QHash<qint64, bool> pesadas_;
    std::optional<QString> sif_;
    double tabelaSif_ = 0;
    double ordemSif_ = 0;
    std::optional<QDate> dia_;
};

class LeituraPallet : public ParteTela {
public:
    using ParteTela::ParteTela;

    // The pallet of CodBarra (from LeituraEtiqueta::ProcessarCodigoBarras).
    void LerPallet();

    // The pallet's boxes as the box processing asks for them, while they are recorded.
    const LeituraAdiantadaPallet& adiantada() const { return adiantada_; }

private:
    LeituraAdiantadaPallet adiantada_;
    // Reads ahead, for Q_Pallet's boxes, what the box processing asks of each.
    void leAdiante();
    // How the unit tells whether the pallet stands when its commit answer was lost.
    void confereGravacao(UnidadePesagem& unidade, double primeiraCaixa);
    // The validation pass, the product already checked on the screen given;
    // false: the pallet is refused.
    bool validaCaixas(const QString& produtoConferido);
    // The recording pass, the package and the dismantling, inside the unit; false: a box was refused.
    bool gravaCaixas(UnidadePesagem& unidade);
    // The recording pass's boxes locked and processed in their turn; false: a box was refused.
    bool conferirCaixas(UnidadePesagem& unidade);
    void poeCaixa();
    void mostraProgresso(int caixas);
    void avancaProgresso();
    void escondeProgresso();
};
