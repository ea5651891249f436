#pragma once
// The printed list "Relação Inconsistências Contabilização": header with the
// company and the period, one entry per inconsistency (company, species,
// date, key, document and the whole description), footer with the issue
// date and the page number.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QPainter;
class QRectF;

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

    // Draws the pages on the painter, each in the area given (device units);
    // novaPagina starts the next page and returns false to stop. Returns the
    // number of pages drawn.
    int desenhar(QPainter& p, const QRectF& pagina, const std::function<bool()>& novaPagina) const;
};
