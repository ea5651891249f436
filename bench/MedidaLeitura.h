#pragma once
// A raw-material box label read on the weighing screen of a plant: from the
// reader's last byte on its pseudo-terminal until the screen is ready for
// the scale (the box accepted, its product in the product field, the
// weighing open), one label at a time, each a different box in stock.
#include <QList>

class MedidaTela;
class PlantaMedida;

struct LeiturasEtiqueta {
    QList<double> ms;
    qint64 caixas = 0; // boxes in stock on the plant
    int idasEVoltas = 0; // statements one read sends to the server
};

// n labels on the screen of the plant's rump order (1002), in "Leitor e Balança".
LeiturasEtiqueta MedirLeituraEtiqueta(MedidaTela& tela, PlantaMedida& planta, int n);
