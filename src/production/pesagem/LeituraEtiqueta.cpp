#include "production/pesagem/LeituraEtiqueta.h"

LeituraEtiqueta::LeituraEtiqueta(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

// The box record's statement and the code parameters come with the label
// reading; until then no box is found.
void LeituraEtiqueta::abreLoteEntrada(const QString&) {}

void LeituraEtiqueta::reabreLoteEntrada() {}

QString LeituraEtiqueta::CortarNumeroCaixa(const QString&) { return {}; }
