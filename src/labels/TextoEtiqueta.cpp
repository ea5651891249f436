/*
 * Collects text parts tagged by origin and turns them into printable lines on request. linhas
 * flattens the parts into a Plano, ehZpl tests it, analisar walks it and fecharCampo settles the
 * escaping field by field; the result is an Escape that linhas applies while writing. Positions
 * are indexes into the flattened text, so that text must not change between analysis and writing.
 * The stored parts are never escaped themselves, so asking for the lines twice gives the same
 * result.
 */
#include "labels/TextoEtiqueta.h"

#include <QHash>
#include <QSet>

namespace {

using Origem = OrigemTexto;

// The label as one text, each character with its origin.
struct Plano {
    // Same length as origens: index i means the same character in both, and a line break takes one
    // place as well.
    QString texto;
    QList<Origem> origens;
};

// A ZPL field: its ^FD (or ^FV) commands, the literal text of the plant
// inside them, the data inside them, and its own ^FH when it has one.
struct Campo {
    QList<qsizetype> inicios;       // where each ^FD / ^FV begins
    QSet<QChar> literais;           // characters of the plant's field data
    QList<qsizetype> dados;         // characters of the row's data in field data
    bool temHex = false;
    // The indicator ZPL assumes when ^FH names none.
    QChar indicador = u'_';
};

// Candidates in order of preference; the array also holds the closing zero, which fecharCampo
// skips.
constexpr char16_t kIndicadores[] = u"_\\#|@!$%&*+";

bool ehPrefixo(QChar c) { return c == u'^' || c == u'~'; }

// The next two characters that are not line breaks after i, upper-cased.
QString nomeComando(const Plano& p, qsizetype i, qsizetype* fim)
{
    QString nome;
    qsizetype j = i + 1;
    for (; j < p.texto.size() && nome.size() < 2; ++j)
        if (p.origens[j] != Origem::Quebra)
            nome += p.texto[j].toUpper();
    *fim = j;
    // Null when the text ends before two characters are found; fim is set in either case, just
    // past the last one read.
    return nome.size() == 2 ? nome : QString();
}

bool ehZpl(const Plano& p)
{
    for (qsizetype i = 0; i + 2 < p.texto.size(); ++i) {
        qsizetype fim = 0;
        // The '^' must come from the layout, so a "^XA" in the data does not make a label ZPL. A
        // command split by a line break still counts.
        if (p.origens[i] == Origem::Layout && p.texto[i] == u'^' && nomeComando(p, i, &fim) == u"XA")
            return true;
    }
    return false;
}

// How the data of a ZPL label goes out: what is written before some
// characters (a ^FH), how some are escaped, which are dropped.
struct Escape {
    QHash<qsizetype, QString> antes;
    QHash<qsizetype, QChar> hex;   // data character -> the indicator that escapes it
    QSet<qsizetype> descartados;
};

// Settles a whole field at once, because ^FH changes how all its data is read. Data "A^B_" in a
// field with no ^FH and no '_' in its literals goes out as ^FH_^FDA_5EB_5F.
void fecharCampo(const Plano& p, Campo& campo, Escape& e)
{
    auto precisa = [&](QChar c, QChar indicador) { return ehPrefixo(c) || (campo.temHex && c == indicador); };
    bool algum = false;
    for (qsizetype i : std::as_const(campo.dados))
        algum = algum || precisa(p.texto[i], campo.indicador);
    if (algum) {
        if (!campo.temHex) {
            for (QChar c : kIndicadores)
                if (c != u'\0' && !campo.literais.contains(c)) {
                    campo.indicador = c;
                    break;
                }
            for (qsizetype inicio : std::as_const(campo.inicios))
                e.antes[inicio] += QStringLiteral("^FH") + campo.indicador;
            campo.temHex = true;
        }
        // Tested again because temHex may have just become true: the indicator itself, ignored in
        // the first pass, must now be escaped in the data.
        for (qsizetype i : std::as_const(campo.dados))
            if (precisa(p.texto[i], campo.indicador))
                e.hex[i] = campo.indicador;
    }
    // Starts the next field clean, so neither ^FH nor literals carry over.
    campo = Campo();
}

Escape analisar(const Plano& p)
{
    Escape e;
    Campo campo;
    bool dadosCampo = false;  // inside the data of a ^FD / ^FV
    for (qsizetype i = 0; i < p.texto.size(); ++i) {
        const Origem tipo = p.origens[i];
        const QChar c = p.texto[i];
        if (tipo == Origem::Quebra)
            continue;
        // Handled before the prefix test, so a '^' or '~' from the data never starts a command
        // here.
        if (tipo == Origem::Dado) {
            if (dadosCampo)
                campo.dados << i;
            else if (ehPrefixo(c))
                e.descartados.insert(i);
            continue;
        }
        if (!ehPrefixo(c)) {
            if (dadosCampo)
                campo.literais.insert(c);
            continue;
        }
        qsizetype fim = 0;
        const QString nome = nomeComando(p, i, &fim);
        // Any layout '^' or '~' ends the field data, whatever command follows.
        dadosCampo = false;
        if (c != u'^')
            continue;
        if (nome == u"FD" || nome == u"FV") {
            campo.inicios << i;
            dadosCampo = true;
            // Skips the command name, which would otherwise count as literal text. For "^FDAB" at
            // 0, fim is 3, i becomes 2 and the loop goes on at 'A'.
            i = fim - 1;
        } else if (nome == u"FH") {
            campo.temHex = true;
            // "^FH\^FD" gives '\', while "^FH^FD" gives the default.
            const bool comIndicador = fim < p.texto.size() && p.origens[fim] == Origem::Layout && !ehPrefixo(p.texto[fim]);
            campo.indicador = comIndicador ? p.texto[fim] : QChar(u'_');
        } else if (nome == u"FS" || nome == u"XZ") {
            fecharCampo(p, campo, e);
        }
    }
    // Settles a field that the text leaves open, without ^FS or ^XZ.
    fecharCampo(p, campo, e);
    return e;
}

QString hexa(QChar c) { return QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper(); }

} // namespace

void TextoEtiqueta::layout(const QString& texto)
{
    if (!texto.isEmpty())
        partes_.append({Origem::Layout, texto});
}

void TextoEtiqueta::dado(const QString& texto)
{
    if (!texto.isEmpty())
        partes_.append({Origem::Dado, texto});
}

void TextoEtiqueta::quebraLinha()
{
    partes_.append({Origem::Quebra, QString()});
    // The next part to be added starts the new line, so apararLinha cannot reach past the break.
    inicioLinha_ = int(partes_.size());
}

// Works from both ends inwards, dropping parts that become empty and stopping at the first with
// text, so blanks between texts stay. A line of blanks loses all its parts. Call it before
// quebraLinha, which moves on to a new line.
void TextoEtiqueta::apararLinha()
{
    for (int i = inicioLinha_; i < partes_.size();) {
        QString& t = partes_[i].texto;
        while (!t.isEmpty() && t.front().isSpace())
            t.remove(0, 1);
        if (!t.isEmpty())
            break;
        partes_.removeAt(i);
    }
    for (qsizetype i = partes_.size() - 1; i >= inicioLinha_;) {
        QString& t = partes_[i].texto;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        if (!t.isEmpty())
            break;
        partes_.removeAt(i--);
    }
}

QStringList TextoEtiqueta::linhas() const
{
    if (partes_.isEmpty())
        return {};
    Plano p;
    for (const Parte& parte : partes_) {
        if (parte.origem == Origem::Quebra) {
            p.texto += u'\n';
            p.origens << Origem::Quebra;
            continue;
        }
        p.texto += parte.texto;
        const Origem origem = parte.origem == Origem::Dado ? Origem::Dado : Origem::Layout;
        for (qsizetype k = 0; k < parte.texto.size(); ++k)
            p.origens << origem;
    }
    // Without ZPL the Escape is empty and the loop below copies the characters unchanged.
    const Escape e = ehZpl(p) ? analisar(p) : Escape();
    QStringList linhas {QString()};
    for (qsizetype i = 0; i < p.texto.size(); ++i) {
        if (p.origens[i] == Origem::Quebra) {
            linhas << QString();
            continue;
        }
        QString& linha = linhas.last();
        linha += e.antes.value(i);
        if (e.descartados.contains(i))
            continue;
        if (e.hex.contains(i))
            linha += e.hex.value(i) + hexa(p.texto[i]);
        else
            linha += p.texto[i];
    }
    // A closing break ends the last line and opens no other: "A" and a break give one line, "A"
    // and two breaks give "A" and an empty line.
    if (!partes_.isEmpty() && partes_.last().origem == Origem::Quebra)
        linhas.removeLast();
    return linhas;
}

QString TextoEtiqueta::texto() const { return linhas().join(QString()); }

// Looks at the parts as stored; breaks carry no text, so a label of breaks and blanks counts as
// empty.
bool TextoEtiqueta::vazio() const
{
    for (const Parte& parte : partes_)
        if (!parte.texto.trimmed().isEmpty())
            return false;
    return true;
}
