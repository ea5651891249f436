/*
 * Edits SQL statements kept as lists of lines, finding the place to change by its marker line, and
 * quotes names and text for use in them. Both edits look for the last marker, so earlier ones, as
 * in a subquery, stay untouched. The list is changed in place, and each edit leaves its marker
 * behind for the next one to find.
 */
#include "common/ClausulasSql.h"

QString IdentificadorSql(const QString& nome)
{
    QString n = nome;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

int UltimaLinhaCom(const QStringList& sql, const QString& texto)
{
    for (int i = int(sql.size()) - 1; i >= 0; --i)
        if (sql[i].contains(texto))
            return i;
    return -1;
}

void OrdenaPorColuna(QStringList& sql, const QString& coluna)
{
    const int marcador = UltimaLinhaCom(sql, MarcadorOrderBy);
    if (marcador > 0)
        sql.erase(sql.begin() + marcador, sql.end());
    else
        sql.append(MarcadorWhere);
    sql.append(MarcadorOrderBy);
    sql.append(QStringLiteral("ORDER BY ") + IdentificadorSql(coluna));
}

void AplicaCondicaoWhere(QStringList& sql, const QString& condicao)
{
    int where = UltimaLinhaCom(sql, MarcadorWhere);
    int orderBy = UltimaLinhaCom(sql, MarcadorOrderBy);
    if (where < 0) {
        where = orderBy < 0 ? int(sql.size()) : orderBy;
        sql.insert(where, MarcadorWhere);
        ++orderBy;
    }
    const int fim = orderBy > where ? orderBy : int(sql.size());
    sql.erase(sql.begin() + where, sql.begin() + fim);
    QStringList novas{MarcadorWhere};
    if (!condicao.isEmpty())
        novas << QStringLiteral("WHERE ") + condicao;
    for (int i = 0; i < novas.size(); ++i)
        sql.insert(where + i, novas[i]);
}

QString LiteralSql(const QString& texto)
{
    QString t = texto;
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("E'") + t + u'\'';
}

QString ClausulaEscapeLike() { return QStringLiteral(" ESCAPE ") + LiteralSql(QStringLiteral("\\")); }

QString EscapaLike(const QString& valor)
{
    QString v;
    for (QChar c : valor) {
        if (c == u'\\' || c == u'%' || c == u'_')
            v += u'\\';
        v += c;
    }
    return v;
}
