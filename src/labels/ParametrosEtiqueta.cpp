/*
 * Matches the named parameters of a label's SQL with a list of values and binds them to the query.
 * ParametrosDoSql gives the names, GetParam finds the value of each, and VincularParametros checks
 * and sets it. A name the list lacks is left unbound without an error, so a caller that needs them
 * all has to check beforehand.
 */
#include "labels/ParametrosEtiqueta.h"

#include "common/Erro.h"
#include "common/Textos.h"
#include "db/NamedParameters.h"
#include "db/Query.h"

#include <QRegularExpression>

// The returned pointer stays good while the list grows: the vector moves only its unique_ptrs, not
// the records.
TParametrosEtiqueta* TParametrosEtiquetaList::Add(std::unique_ptr<TParametrosEtiqueta> parametro)
{
    itens_.push_back(std::move(parametro));
    return itens_.back().get();
}

TParametrosEtiqueta* TParametrosEtiquetaList::Add(const QString& nome, const db::Value& valor, db::ValueType tipoDados)
{
    return Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{nome, valor, tipoDados}));
}

TParametrosEtiqueta* TParametrosEtiquetaList::GetParam(const QString& nome) const
{
    for (const auto& item : itens_)
        if (item->nome.compare(nome, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

QStringList ParametrosDoSql(const QString& sql)
{
    QStringList nomes;
    for (const QString& minusculo : db::parseNamedParameters(sql).names) {
        // The name as the statement writes it, for the messages.
        const QRegularExpression escrito(QStringLiteral(":(%1)(?![A-Za-z0-9_$#])").arg(QRegularExpression::escape(minusculo)),
                                         QRegularExpression::CaseInsensitiveOption);
        // The lookahead in the pattern keeps the search for "id" from stopping at ":ID_LOTE"; it
        // goes on to ":ID" itself.
        const QRegularExpressionMatch m = escrito.match(sql);
        nomes << (m.hasMatch() ? m.captured(1) : minusculo);
    }
    return nomes;
}

namespace {

// The value as the data type reads it; false when it cannot be read so.
bool legivelComo(const db::Value& valor, db::ValueType tipo)
{
    // Only text can be unreadable here; a null or a value of another type goes on to the binding
    // unchecked.
    if (valor.isNull() || valor.type() != db::ValueType::Text)
        return true;
    const QString texto = valor.asString().trimmed();
    bool ok = true;
    switch (tipo) {
    case db::ValueType::Integer: texto.toLongLong(&ok); return ok;
    case db::ValueType::Float: texto.toDouble(&ok); return ok;
    case db::ValueType::DateTime:
    case db::ValueType::Date: return valor.asDateTime().isValid();
    default: return true;
    }
}

} // namespace

void VincularParametros(db::Query& query, const TParametrosEtiquetaList& parametros)
{
    for (const QString& nome : ParametrosDoSql(query.text())) {
        const TParametrosEtiqueta* p = parametros.GetParam(nome);
        if (!p)
            continue;
        if (!legivelComo(p->valor, p->tipoDados))
            throw Erro(TextoEtiquetas::tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                           .arg(nome, p->valor.asString())
                           .arg(int(p->tipoDados)));
        query.paramByName(nome).setValue(p->valor, p->tipoDados);
    }
}
