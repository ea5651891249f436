#pragma once
// The glyphs of the tool bar buttons, drawn at the size asked. A button names
// its glyph with the dynamic property "icone" of its form.
#include <QIcon>
#include <QString>

// "sair", "ok", "cancela", "novo", "grava", "localizar", "detalhes",
// "imprime", "grafico"; an empty icon for any other name.
QIcon IconeBarra(const QString& nome, int tamanho = 32);
