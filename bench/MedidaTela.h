#pragma once
// The weighing screen under measurement, on one plant: "I&niciar" until the
// screen is shown and painted, and the scale's message until its weight is
// on the screen. The demo terminal's serial scale and reader are ptys of the
// bench (COM1 and COM2 through the module's port map).
#include <QList>
#include <QString>
#include <QTemporaryDir>

class PlantaMedida;
class PtySimulado;

class MedidaTela {
public:
    MedidaTela();
    ~MedidaTela();

    // One "I&niciar" on the plant's list, first order of the default line (ms).
    double medirAbertura(PlantaMedida& planta);

    struct Leituras {
        QList<double> ms;       // last byte written -> gross weight on the screen
        QList<int> voltas;      // event-loop turns in between
    };
    // The screen of the plant's first order, weighing open (F1), automatic
    // weighing off; n unstable messages of changing weight, one at a time.
    Leituras medirLeituras(PlantaMedida& planta, int n);

private:
    QTemporaryDir pasta_;
    PtySimulado* balanca_;
    PtySimulado* leitor_;
};
