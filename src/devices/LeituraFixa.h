#pragma once
// The fixed scale layouts known by name ("TOLEDO", "LIDER", "DIGITRON"): the
// stability character and the weight of one message, with the framing of the
// terminal row the weighing list read. What the screen does with them
// (display, pairing of stable readings, offering the weight) is its own.
#include <QString>

struct TParametroBalancaTerminal;

// The text between the last complete pair of start and end strings.
QString ExtrairEntreDelimitadores(const QString& inicio, const QString& fim, const QString& mensagem);

struct TLeituraFixa {
    bool Usavel = false;         // the message has its start before its end (DIGITRON: end after start)
    QString CaracterEstab;       // the layout's stability character (may be empty)
    QString TextoPeso;           // the weight text as the layout cuts it
    bool PesoValido = false;     // the trimmed weight text is a number
    double PesoBruto = 0;        // that number / 10^numeroDecimais
    bool Estavel = false;        // CaracterEstab equals the row's CARACTER_ESTAB
};

TLeituraFixa InterpretarLeituraFixa(const QString& mensagem, const TParametroBalancaTerminal& terminal,
                                    double numeroDecimais);
