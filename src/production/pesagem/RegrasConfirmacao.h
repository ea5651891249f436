#pragma once
// The arithmetic of a confirmation, apart from the screen: how a weight is
// split over the pieces of a hook rack or of a manual quantity, the weight
// limits of a product, how a pallet-rail weight is shared over its boxes,
// the log text of a questioned weighing and the date a weighing is recorded on.
#include <QDateTime>
#include <QList>
#include <QString>

namespace regras {

// The weight of one piece: the weight over the pieces cut (not rounded) to 3 decimals.
double PesoPeca(double peso, int pecas);
// The weight of piece i (1 … n): the piece weight, the last one the rest, so
// that the pieces add up to the weight.
double PesoDaPeca(double peso, int pecas, int i);

// Lower and upper limits: percentages of the product's gross weight. A
// weight is compared with them rounded to the gram, as the scale weighs, so
// a weight on a limit passes (0.107 against 10 % of 1.070).
struct LimitesPeso {
    double minimo = 0;
    double maximo = 0;
    bool aceita(double peso) const { return !abaixo(peso) && !acima(peso); }
    bool abaixo(double peso) const;
    bool acima(double peso) const;
};
LimitesPeso CalculaLimites(double pesoBruto, double percentualMinimo, double percentualMaximo);
// "Peso Inválido !!! " with the weight and the limit it broke ("##,##0.00").
QString MensagemPesoInvalido(double peso, const LimitesPeso& limites);

// The share of each box of a pallet-rail feed in the weight: its weight over
// the pallet's total, rounded to 3 decimals (half to even); the last box the rest.
QList<double> PartilhaPallet(const QList<double>& pesosCaixas, double pesoTotal, double peso);

// A product code as the product table holds it, text that may have letters:
// a code that is a number is written as one ("01001" is "1001"), any other
// is kept as it was typed (trimmed).
QString CodigoProduto(const QString& codigo);

// The log text of a questioned weighing, cut to 250 characters.
QString TextoLog(double idPesagem, double numero, double peso, bool pesoInvalido);

// The date a weighing is recorded on: the server's date and time, a day
// earlier when the screen was opened before the production day began
// (both as "HH24:MI"; an empty start keeps the server's).
QDateTime DataMovimento(const QDateTime& servidor, const QString& horaTransacao, const QString& horaInicioDia);

} // namespace regras
