#pragma once
// The printed list "Relação Inconsistências Contabilização": header with the
// company and the period, one entry per inconsistency (company, species,
// date, key, document and the whole description), footer with the issue
// date and the page number.
#include <QDate>
#include <QList>
#include <QString>
#include <memory>

class Relatorio;

struct LinhaInconsistencia {
    QString empresa;
    QString especie;
    QString data;
    QString chave;
    QString documento;
    QString descricao;
};

struct RelatorioInconsistencias {
    QString empresa;
    QString periodo;
    QDate emissao;
    QList<LinhaInconsistencia> linhas;

    // The list laid out on its pages.
    std::unique_ptr<Relatorio> montar() const;
};
