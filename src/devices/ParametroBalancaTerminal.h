#pragma once
// The terminal's scale parameter row as the weighing list reads it
// (Q_Parametro_Balanca): every column of the terminal row, with the model and
// routine of its default scale. The fixed scale layouts take their framing
// from this row, not from the peripheral record.
#include <QString>
#include <QtGlobal>

namespace db { class Query; }

// Puts the statement into the list's query (binds CODIGO_EMPRESA, ESTACAO).
void PrepararParametroBalancaTerminal(db::Query& q);
// Prepares, binds and opens it for the company and the terminal name.
void AbrirParametroBalancaTerminal(db::Query& q, qint32 codigoEmpresa, const QString& estacao);

// What the list and the fixed scale reading take from the row.
struct TParametroBalancaTerminal {
    bool Existe = false;              // the list's parametro_balanca
    QString NomeAlias;                // the terminal's display name
    double NumeroDecimais = 2;        // the list's numero_decimais: 2 without a row or a value
    qint32 InicioString = 0;          // code of the message's start character
    qint32 FimString = 0;             // code of the message's end character
    qint32 PosicoesEstab = 0;
    qint32 PosicoesPeso = 0;
    qint32 TamanhoString = 0;
    QString Balanca;                  // model of a fixed layout: "TOLEDO", "LIDER", "DIGITRON"
    QString CaracterEstab;
    QString NomeModeloBalanca;
    QString Rotina;                   // "F" when the model names none
    double IdParametroBalancaItem = 0;
};

// The current row of an open query (defaults when it is empty).
TParametroBalancaTerminal LerParametroBalancaTerminal(const db::Query& q);
// Opens its own query and reads the row.
TParametroBalancaTerminal CarregarParametroBalancaTerminal(qint32 codigoEmpresa, const QString& estacao);
