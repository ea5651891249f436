#pragma once
// The rule that gives a new box its number: the next value of the box number
// sequence written with the mask of the line's company, followed, when the
// company asks for it, by the line's factory code in three digits.
#include <QString>

namespace etiquetaProducao {

struct TEtiqueta;

// A new box number for the request's production line, or an empty text when
// the number cannot be made (the number is then left out, never invented).
// Fills codigoFabricaCodBar with the line's factory code.
QString GerarNumeroCaixa(TEtiqueta& etiqueta, const QString& databaseName);

// The number itself: the sequence value through the mask ("00000000" when
// the mask is empty) and, with imprimeEmpresa, the factory code as a number
// in three digits. Throws Erro when the factory code is not a number.
QString FormatarNumeroCaixa(double sequencia, const QString& mascara, bool imprimeEmpresa, const QString& codigoFabrica);

// The refusal of a box whose number could not be made: no box and no label
// go out without one.
QString mensagemSemNumeroCaixa();

} // namespace etiquetaProducao
