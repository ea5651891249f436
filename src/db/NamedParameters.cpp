/*
 * Rewrites a statement in one left-to-right pass, copying it to the output and replacing each
 * named parameter with a numbered one. At each position the parser decides what begins there; the
 * skip helpers return the index just past a quoted run or comment, so that whole stretch is copied
 * verbatim and no colon inside it is taken for a parameter. Unterminated stretches run to the end
 * of the text.
 */
#include "db/NamedParameters.h"

namespace db {

namespace {

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }
bool isNameStart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Index just past a quoted run that starts at i with the quote character q;
// a doubled quote stays inside. With backslashEscapes a backslash escapes
// the next character (E'' strings).
qsizetype skipQuoted(const QString& s, qsizetype i, QChar q, bool backslashEscapes)
{
    // For 'it''s' starting at 0, the pair at 3 and 4 is stepped over and the quote at 6 ends the
    // run, so 7 is returned.
    const qsizetype n = s.size();
    ++i;
    while (i < n) {
        const QChar c = s[i];
        if (backslashEscapes && c == u'\\') {
            i += 2;
            continue;
        }
        if (c == q) {
            if (i + 1 < n && s[i + 1] == q) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

qsizetype skipBlockComment(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    int depth = 0;
    while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
            ++depth;
            i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return n;
}

// A dollar quote "$tag$" starting at i; returns the tag length or 0.
qsizetype dollarTagLength(const QString& s, qsizetype i)
{
    qsizetype j = i + 1;
    if (j < s.size() && s[j].isDigit())
        return 0; // positional parameter, not a quote
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    // The length counts both dollar signs: "$$" gives 2 and "$fn$" gives 4.
    return (j < s.size() && s[j] == u'$') ? j - i + 1 : 0;
}

} // namespace

ParsedStatement parseNamedParameters(const QString& sql)
{
    ParsedStatement out;
    out.text.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Copies from i up to end and moves i there, so each branch that uses it also advances the
    // loop.
    auto copyTo = [&](qsizetype end) {
        out.text += QStringView(sql).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = sql[i];
        const QChar next = i + 1 < n ? sql[i + 1] : QChar();
        const bool wordBefore = i > 0 && isNameChar(sql[i - 1]);
        if (c == u'\'') {
            // The E counts as a string prefix only when it stands alone; in a longer word ending
            // in e, the backslash stays an ordinary character.
            const bool escapes = i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                                 !(i > 1 && isNameChar(sql[i - 2]));
            copyTo(skipQuoted(sql, i, c, escapes));
        } else if (c == u'"') {
            copyTo(skipQuoted(sql, i, c, false));
        } else if (c == u'-' && next == u'-') {
            // The line break itself is left for the next round, which copies it as a plain
            // character.
            const qsizetype eol = sql.indexOf(u'\n', i);
            copyTo(eol < 0 ? n : eol);
        } else if (c == u'/' && next == u'*') {
            copyTo(skipBlockComment(sql, i));
        } else if (c == u'$' && !wordBefore && dollarTagLength(sql, i) > 0) {
            const qsizetype len = dollarTagLength(sql, i);
            const QString tag = sql.mid(i, len);
            const qsizetype close = sql.indexOf(tag, i + len);
            copyTo(close < 0 ? n : close + len);
        } else if (c == u':' && next == u':') {
            // Both colons are consumed together, otherwise the second one in "x::int" would start
            // a parameter named int.
            copyTo(i + 2);
        } else if (c == u':' && isNameStart(next) && !(i > 0 && sql[i - 1] == u':')) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == u'_'))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toLower();
            // A repeated name reuses its number: "a = :Id or b = :id" becomes "a = $1 or b = $1"
            // with the single name "id".
            qsizetype index = out.names.indexOf(name);
            if (index < 0) {
                out.names.append(name);
                index = out.names.size() - 1;
            }
            out.text += u'$' + QString::number(index + 1);
            i = j;
        } else {
            out.text += c;
            ++i;
        }
    }
    return out;
}

} // namespace db
