#pragma once
// A number written through a picture mask, as the host's number masks are
// kept (box numbers, label fields):
//   0       a digit, written also when it is a leading or trailing zero
//   #       a digit, left out when it is a leading or trailing zero
//   .       the decimal separator (the first one of the section)
//   ,       thousands separators in the integer part
//   'x' "x" text written as it stands; any other character as well
//   ;       sections: positive;negative;zero (the negative one has no sign)
// More integer digits than the mask has are all written. The separators
// are the module's (formatoNumerico). An empty mask gives the shortest
// decimal text of the number.
#include <QString>

QString FormatFloat(const QString& mascara, double valor);
