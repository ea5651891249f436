#pragma once
// The glyphs of the tool bar buttons and of the message windows, drawn at the
// size asked. A tool bar button names its glyph with the dynamic property
// "icone" of its form.
#include <QIcon>
#include <QString>

// "sair", "ok", "cancela", "novo", "grava", "localizar", "detalhes",
// "imprime", "grafico"; "informacao", "aviso", "erro" for messages; an empty
// icon for any other name.
QIcon IconeBarra(const QString& nome, int tamanho = 32);
