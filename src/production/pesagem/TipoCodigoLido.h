#pragma once
// What a code read is, by its first characters, and the parts of a
// traceability label ("R", 16 characters: the slaughter record in
// characters 2-14, the side of the carcass in 15, the piece in 16).
#include <QString>

enum class TipoCodigo {
    Pallet,          // "P" and the pallet number
    Gancheira,       // "G" and the hook rack id
    Agrupado,        // "OP" or "RP": products grouped by lot
    Rastreabilidade, // "R" (not "RP"): a carcass part
    Caixa            // anything else: a box label
};

TipoCodigo TipoCodigoLido(const QString& codigo);

// The slaughter record key of a traceability code (characters 2-14 as a
// number; 0 when they are not all digits).
qint64 RegistroAbateDoCodigo(const QString& codigo);
// A traceability code as the carcass labels print it: "R", 13 digits of the
// slaughter record, the side (1, 2, A or B) and, when printed, the piece digit.
bool CodigoRastreabilidadeValido(const QString& codigo);
// The band (side) in the 15th character: "1" or "A" is 1, "2" or "B" is 2,
// any other digit as it is. A character that is not a digit (or a code
// without one) raises the conversion error the operator sees.
int BandaDoCodigo(const QString& codigo);
// The piece (16th character as a digit) of a traceability code; 0 when absent.
int PecaDoCodigo(const QString& codigo);
