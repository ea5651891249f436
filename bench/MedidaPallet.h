#pragma once
// A whole pallet read on the weighing screen of a plant: the code "P" and
// the pallet key read in "Leitor" until the pallet's unit is committed (every
// box processed, the host's package called, the pallet dismantled), one
// pallet of 40 boxes at a time; each pallet is made for the measure and
// removed, with what its reading wrote, afterwards.
#include <QList>

class MedidaTela;
class PlantaMedida;

struct LeiturasPallet {
    QList<double> ms;       // one per pallet
    double idasPorCaixa = 0; // statements sent per box of one pallet's reading
    int caixas = 0;          // boxes per pallet
};

// n pallets of `caixas` boxes of 1008 on the screen of the plant's 1008 order.
LeiturasPallet MedirLeituraPallet(MedidaTela& tela, PlantaMedida& planta, int n, int caixas = 40);
