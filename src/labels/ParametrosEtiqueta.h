#pragma once
// The bind values of a label: one TParametrosEtiqueta per parameter name of
// the layout's data query, kept in a list that owns them.
#include "db/Value.h"

#include <QString>
#include <memory>
#include <vector>

namespace db { class Query; }

struct TParametrosEtiqueta {
    QString nome;               // as written in the layout's SQL; compared ignoring case
    db::Value valor;            // may be null
    db::ValueType tipoDados = db::ValueType::Text; // set on the parameter before the value
};

class TParametrosEtiquetaList {
public:
    // Appends a record; the list owns it from now on.
    TParametrosEtiqueta* Add(std::unique_ptr<TParametrosEtiqueta> parametro);
    TParametrosEtiqueta* Add(const QString& nome, const db::Value& valor, db::ValueType tipoDados);

    int Count() const { return int(itens_.size()); }
    TParametrosEtiqueta* Get(int indice) const { return itens_.at(std::size_t(indice)).get(); }
    TParametrosEtiqueta* Items(int indice) const { return Get(indice); }
    // The first record of that name, ignoring case; nullptr when there is none.
    TParametrosEtiqueta* GetParam(const QString& nome) const;
    TParametrosEtiqueta* Params(const QString& nome) const { return GetParam(nome); }

private:
    std::vector<std::unique_ptr<TParametrosEtiqueta>> itens_;
};

// The bind parameter names of a statement, in order, each once, as first
// written in it (":Lote" gives "Lote").
QStringList ParametrosDoSql(const QString& sql);

// Binds every parameter of the query that the list holds, with its data type.
// A value that cannot be read as its data type raises Erro("Atenção Problemas
// no parâmetro <name> com valor <value> e tipo de dados <ordinal>").
void VincularParametros(db::Query& query, const TParametrosEtiquetaList& parametros);
