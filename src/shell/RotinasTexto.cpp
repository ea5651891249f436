/*
 * Text helpers that share no state: picking a terminal name, decoding hexadecimal text and
 * replacing substrings. The SQL variant applies the plain replacement to the query's own lines, so
 * it changes the statement in place.
 */
#include "shell/RotinasTexto.h"

#include "db/Query.h"

#include <QSysInfo>

QString NomeEstacao(const QString& clientName, const QString& nomeComputador)
{
    const QString aparado = clientName.trimmed();
    // The client name must have at least four characters once trimmed: "PC1" falls back to the
    // computer name, cut to 15 characters.
    const bool usaComputador = aparado.isEmpty() || aparado == QStringLiteral("Console") ||
                               aparado == QStringLiteral("MS Sans Serif") || aparado.size() < 4 ||
                               clientName.contains(u'?') || clientName.contains(QChar(0xFF));
    return (usaComputador ? nomeComputador.left(15) : clientName).toUpper();
}

QString NomeEstacao()
{
    return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName());
}

QString HexParaTexto(const QString& hex)
{
    auto digito = [](QChar c) -> int {
        if (c >= u'0' && c <= u'9') return c.unicode() - '0';
        if (c >= u'a' && c <= u'f') return c.unicode() - 'a' + 10;
        if (c >= u'A' && c <= u'F') return c.unicode() - 'A' + 10;
        return -1;
    };
    const qsizetype bytes = hex.size() / 2;
    QByteArray buffer(bytes, '\0');
    for (qsizetype i = 0; i < bytes; ++i) {
        const int alto = digito(hex[i * 2]);
        const int baixo = digito(hex[i * 2 + 1]);
        if (alto < 0 || baixo < 0)
            break;
        buffer[i] = char(alto * 16 + baixo);
    }
    QString out;
    // Low byte first: "41004200" gives the bytes 41 00 42 00, hence "AB". An odd byte at the end
    // is dropped.
    for (qsizetype i = 0; i + 1 < bytes; i += 2)
        out += QChar(ushort(uchar(buffer[i]) | (uchar(buffer[i + 1]) << 8)));
    return out;
}

QString SubstituiTexto(const QString& texto, const QString& busca, const QString& troca)
{
    // An empty search text matches at every position without advancing, so the loop below would
    // never end.
    if (busca.isEmpty())
        return texto;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = texto.indexOf(busca, 0); at >= 0; at = texto.indexOf(busca, from)) {
        out += QStringView(texto).mid(from, at - from);
        out += troca;
        // Resuming after the match keeps matches from overlapping: "aaa" with "aa" replaced by "b"
        // gives "ba".
        from = at + busca.size();
    }
    out += QStringView(texto).mid(from);
    return out;
}

// Lines are searched one at a time, so a search text spanning two lines is not found.
void SubstituiTextoSQL(db::Query& query, const QString& busca, const QString& troca)
{
    for (QString& linha : query.sql())
        linha = SubstituiTexto(linha, busca, troca);
}
