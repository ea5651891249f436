/*
 * Rewrites what the user types into upper or lower case at each edit, leaving text set by code as
 * it is.
 */
#include "production/CaixaLetras.h"

#include <QLineEdit>

namespace {
void fixar(QLineEdit* campo, bool maiusculas)
{
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo, maiusculas](const QString& texto) {
        const QString convertido = maiusculas ? texto.toUpper() : texto.toLower();
        if (convertido != texto) {
            // setText moves the cursor to the end, so its place is put back. It does not emit
            // textEdited, so no loop starts.
            const int cursor = campo->cursorPosition();
            campo->setText(convertido);
            campo->setCursorPosition(cursor);
        }
    });
}
} // namespace

void FixarMinusculas(QLineEdit* campo) { fixar(campo, false); }
void FixarMaiusculas(QLineEdit* campo) { fixar(campo, true); }
