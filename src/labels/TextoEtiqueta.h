#pragma once
// A label's text as it is put together: the plant's layout text (commands and
// literal texts, sent as written) and the data of the row filled into it,
// kept apart until the label is printed so that data never becomes a printer
// command. On a ZPL label (its layout text holds ^XA) data inside a field's
// ^FD or ^FV goes through ^FH hex escaping of its '^', '~' and of the field's
// hexadecimal indicator: a field that has no ^FH gets one just before its
// ^FD, with an indicator its own literal text does not use; data outside
// field data (inside a command's parameters) loses its '^' and '~'. A label
// that is not ZPL goes out as it is.
#include <QList>
#include <QString>
#include <QStringList>

// Where a part of a label's text came from.
enum class OrigemTexto : char { Layout, Dado, Quebra };

class TextoEtiqueta {
public:
    void layout(const QString& texto);
    void dado(const QString& texto);
    // Line mode: ends the current line.
    void quebraLinha();
    // Line mode: removes the blanks at both ends of the current line.
    void apararLinha();

    // The label, its data escaped, lines joined with no separator.
    QString texto() const;
    // The label's lines, its data escaped.
    QStringList linhas() const;
    // Nothing but blanks to print.
    bool vazio() const;

private:
    struct Parte {
        OrigemTexto origem;
        QString texto;
    };
    QList<Parte> partes_;
    int inicioLinha_ = 0;  // first part of the current line
};
