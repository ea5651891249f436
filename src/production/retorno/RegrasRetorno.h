#pragma once
// The rules of the raw-material return that need no window: the padding of
// a label typed by hand, the weight a label may still give back, and the
// new-load rule of the return window's scale.
#include <QString>

namespace retorno {

// A label typed in manual mode, as it is looked up: a text other than "PA"
// shorter than 16 characters, whose length has no box number of exactly that
// many digits (digitosNumeroCaixa, 0 when the barcode parameters have none),
// is padded to 16: "R" + zeros + the text, or, when it already begins with
// "R" or "A", that letter + zeros + the rest.
QString completaEtiquetaManual(const QString& texto, int digitosNumeroCaixa);

// The returns already made from a label plus this one would give back more
// than the label's weighed weight (to the gram; equal is allowed).
bool excedePesoEtiqueta(double jaRetornado, double liquido, double pesoEtiqueta);

// What a scale reading does to the confirmation.
enum class Oferta {
    SoMostra, // only the weights are shown
    Recusa,   // confirm disabled (kept enabled with the single-message protocol)
    Libera,   // confirm enabled; with "Pesagem Automática" confirmed at once
};
// The new-load rule: after a confirmation the scale must show a stable 0 or
// less (an unstable reading below 0 counts too) before another load is offered.
// novaPesagem is Nova_Pesagem, set here when the scale came back to zero.
Oferta avaliaLeitura(bool& novaPesagem, bool estavel, double bruto);

} // namespace retorno
