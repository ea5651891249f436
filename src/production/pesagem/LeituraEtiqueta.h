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
    // The box number inside a box label's code, by the code's length as read:
    // NUMERO_CAIXA's digits from its position, and CODIGO_FABRICA's digits more
    // when the company prints its code inside box numbers. Shorter than
    // tamanhoNumeroCaixa when the code does not fit its parameters.
    QString CortarNumeroCaixa(const QString& codigo);
    // The size the last CortarNumeroCaixa expected (0: no parameters for that length).
    int tamanhoNumeroCaixa = 0;

    // Q_ParametoCodigoBarras: the barcode fields of a code length; opened by
    // LocalizaParametros for one field (an empty name: all of them).
    db::Query Q_ParametoCodigoBarras;
    void LocalizaParametros(const QString& coluna, int comprimento);

    // Q_LoteEntrada holds a box.
    bool temCaixa() const;
    // A column of the box read; null without a box.
    db::Value caixa(const QString& coluna) const;

    // The carcass of the label read (0 when unknown), its slaughter record and
    // the age band of the animal in months.
    double id_carcaca_pesagem = 0;
    double id_registro_abate = 0;
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;

private:
    // QTD_DIGITOS of the field for the code length (0 without a row), and its POSICAO.
    int campoCodigo(const QString& coluna, int comprimento, int* posicao = nullptr);
    // The company prints its factory code inside box numbers.
    bool imprimeEmpresa();
};
