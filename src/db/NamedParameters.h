#pragma once
// Turns a statement with named parameters (":name") into PostgreSQL's
// positional form ("$1"). A name stands for one value wherever it occurs and
// names match without regard to case. Casts ("::"), string literals (plain,
// E'' and dollar-quoted), quoted identifiers and comments are left alone.
#include <QString>
#include <QStringList>

namespace db {

struct ParsedStatement {
    QString text;        // the statement with $n in place of each name
    QStringList names;   // lower-case names, index n-1 for $n
};

ParsedStatement parseNamedParameters(const QString& sql);

} // namespace db
