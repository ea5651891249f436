#pragma once
// Raw-material label reading: what a code read is, which box and carcass it
// stands for, and which order takes it. Holds the stock record of the box
// read (Q_LoteEntrada), which the confirmation and the destination checks
// read in the state the reading left it.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QString>

class LeituraEtiqueta : public ParteTela {
public:
    explicit LeituraEtiqueta(TF_PesagemDesossaDetalhe& tela);

    // The stock record of a box (NUMERO_CAIXA, CODIGO_EMPRESA = the line's
    // company); stays open after a reading. Closed until a box is read.
    db::Query Q_LoteEntrada;
    // Opens Q_LoteEntrada for the box number.
    void abreLoteEntrada(const QString& numeroCaixa);
    // Closes and reopens Q_LoteEntrada with its current parameters (refreshes the box).
    void reabreLoteEntrada();
    // The box number inside a box label's code, by the code's length (empty
    // when the code does not fit its parameters).
    QString CortarNumeroCaixa(const QString& codigo);
};
