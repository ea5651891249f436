#pragma once
// The checks of one raw-material box read (Q_LoteEntrada of the label
// reading) and what follows when it passes: ProcessarEtiquetaCaixa with its
// refusals in their order, the direct path (the box's own weight and
// pieces) and the quartering path (the carcass of the box), and the end of
// a reading: waiting for the scale or confirming at once. The expiry, block
// and return-warehouse checks are shared with the second stage.
#include "production/pesagem/ParteTela.h"

#include <QDate>
#include <QString>

class ConferenciaCaixa : public ParteTela {
public:
    using ParteTela::ParteTela;

    void ProcessarEtiquetaCaixa();
    // A box of a pallet or grouped feed about to be consumed (validarEtiqueta):
    // the same checks but the rack, traceability origin, expiry, goods
    // receiving and block ones, which the feed's reading made for the whole
    // lot; the box's data loaded into the screen, and nothing after it.
    void ConfereCaixaDaAlimentacao();

    // Refusals of the box read (true: refused, message shown).
    bool recusaVencida();
    bool recusaBloqueada();
    bool recusaAlmoxarifadoDevolucao();
    // "DEV" box not released, traceability of the order diverging from the box's.
    bool recusaDevolucaoAberta();
    bool recusaRastreioDivergente();
    // The SIF of the box differs from the order's.
    bool recusaSif();

    // After a box passed: the weighing opened for the scale in "Leitor e
    // Balança", the panel shown for a pallet, otherwise the box confirmed at
    // once with the weight of its label.
    void Prossegue();

private:
    // The server's day (read ahead for a pallet's boxes).
    QDate diaServidor() const;
    bool recusaGancheira(const QString& numeroCaixa);
    bool recusaQuebraFrio();
    bool recusaJaPesada();
    bool recusaRecepcao();
    void caminhoDireto();
    void caminhoQuarteio();
    // The box's product must be raw material of a started order; the leftover rule.
    bool confereMateriaPrima();
    void pecasDaCaixa();
    void carcacaDoRegistro();

    bool daAlimentacao_ = false; // ConfereCaixaDaAlimentacao is running
};
