#pragma once
// The weighing report of one production order, analytic (every weight
// listed) or synthetic (totals only), each with or without the break by
// carcass quality, laid out as a banded report.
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
