#pragma once
// The recording statement at volume: one weighing recorded per call on a
// plant, timed call by call, with the round trips each weighing costs.
#include <QList>

class PlantaMedida;

struct Gravacoes {
    struct Caso {
        const char* nome;
        QList<double> ms;      // one call each
        int idasEVoltas = 0;   // statements sent to the server for one weighing
    };
    Caso simples{"piece, box consumed", {}};
    Caso quarteio{"piece that quarters (new box)", {}};
    qint64 pesagensAntes = 0;  // the plant's weighings before and after: the same
    qint64 pesagensDepois = 0;
};

// Records n weighings of today's first beef order on the plant, plain pieces
// and pieces that quarter in turns, inside one unit that is rolled back at
// the end (the plant keeps its rows as they were; the sequences move on).
Gravacoes medirGravacao(PlantaMedida& planta, int n);
