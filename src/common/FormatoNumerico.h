#pragma once
// The module's number format: the decimal and thousands separators its
// windows show and read, "." and "," as the weighing windows use them. It is
// the module's own setting: the host's process-wide locale is never changed,
// and the host's locale never changes how the module writes a number.
#include <QChar>
#include <QString>

namespace formatoNumerico {

QChar separadorDecimal();
QChar separadorMilhar();
void definirSeparadores(QChar decimal, QChar milhar);

// The value in fixed notation with the decimals given, with or without
// thousands separators; a value that rounds to zero carries no sign.
QString formatar(double valor, int decimais, bool comSeparadorMilhar);

// A weight taken off another, as the weight panels show a tare: the value
// with a minus in front, and the plain zero when nothing is taken off (a
// tare of zero is "0.000", never "-0.000").
QString formatarDescontado(double valor, int decimais);

} // namespace formatoNumerico
