#pragma once
// The rows of a query walked in nested groups, as a banded report prints
// them: a group's header before its first row, the detail for every row, a
// group's footer after its last row (the query then stands on that row), the
// inner groups' footers before the outer ones'.
#include <QList>
#include <QStringList>
#include <functional>

namespace db { class Query; }

struct GrupoRelatorio {
    QStringList colunas;    // a new group starts when one of these changes
    std::function<void(const db::Query&)> cabecalho;
    std::function<void(const db::Query&)> rodape;
};

void PercorrerGrupos(db::Query& dados, const QList<GrupoRelatorio>& grupos,
                     const std::function<void(const db::Query&)>& detalhe);
