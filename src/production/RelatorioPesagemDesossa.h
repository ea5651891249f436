#pragma once
// The weighing report of one production order, analytic (every weight
// listed) or synthetic (totals only), each with or without the break by
// carcass quality, or its yield by raw material, laid out as a banded report.
#include <QDate>
#include <memory>

class Relatorio;

struct FiltroRelatorioPesagem {
    double codigoEmpresa = 0;
    double idOrdemProducao = 0;
    QDate data;                     // the weighing list's date
    bool quebraQualidade = true;
};

// The report, or null when the order has nothing to print for that date.
std::unique_ptr<Relatorio> RelatorioPesagemAnalitico(const FiltroRelatorioPesagem& filtro);
std::unique_ptr<Relatorio> RelatorioPesagemSintetico(const FiltroRelatorioPesagem& filtro);
// The yield by raw material: per lot and carcass class the kilograms of the
// boxes consumed (less what went back), the kilograms produced from them and
// the yield, the order's totals at the end.
std::unique_ptr<Relatorio> RelatorioPesagemRendimento(const FiltroRelatorioPesagem& filtro);
