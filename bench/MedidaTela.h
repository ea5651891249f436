#pragma once
// The weighing screen under measurement, on one plant: "I&niciar" until the
// screen is shown and painted, the scale's message until its weight is on
// the screen, and F5 until the weighing is committed and its label is at the
// printer's port. The demo terminal's serial scale and reader are ptys of the
// bench (COM1 and COM2 through the module's port map).
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <functional>

class PlantaMedida;
class PtySimulado;
class TF_PesagemDesossaDetalhe;

class MedidaTela {
public:
    MedidaTela();
    ~MedidaTela();

    // One "I&niciar" on the plant's list, first order of the default line (ms).
    // With `idas`, the statements the module sent from the press until the paint are counted there.
    double medirAbertura(PlantaMedida& planta, int* idas = nullptr);

    struct Leituras {
        QList<double> ms;       // last byte written -> gross weight on the screen
        QList<int> voltas;      // event-loop turns in between
    };
    // The screen of the plant's first order, weighing open (F1), automatic
    // weighing off; n unstable messages of changing weight, one at a time.
    Leituras medirLeituras(PlantaMedida& planta, int n);

    struct Confirmacoes {
        bool disponivel = true;    // false: F5 neither records nor prints nor says anything
        QList<double> ms;          // F5 -> the row committed (seen from another session) and the label's bytes at the port
        int idasEVoltas = 0;       // statements of one confirmation sent to the server
        QStringList recusas;       // what the screen said instead of recording
        QList<double> totaisMs;    // the totals and the order's weighings refreshed, as after a weighing
        int idasTotais = 0;        // statements of one such refresh
    };
    // The screen of the plant's first order in manual mode, printing to a
    // file port; n weights typed and confirmed with F5, one at a time. The
    // plant is written to: `conninfo` reaches it from another session.
    Confirmacoes medirConfirmacoes(PlantaMedida& planta, const QString& conninfo, int n);

    // Runs `naTela` on the screen of the plant's first order, shown and
    // painted, in place of its modal run (for the measures of other files).
    void naTela(PlantaMedida& planta, const std::function<void(TF_PesagemDesossaDetalhe&)>& naTela);
    // The demo terminal's serial barcode reader (COM2).
    PtySimulado& leitor() { return *leitor_; }

private:
    QTemporaryDir pasta_;
    PtySimulado* balanca_;
    PtySimulado* leitor_;
};
