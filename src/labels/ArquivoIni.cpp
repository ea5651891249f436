/*
 * Reads a settings file into raw byte lines, changes one entry and writes the lines back. Each
 * lookup or change starts with a fresh ler, so nothing is cached and an edit made by another
 * program between two calls is seen. Text is decoded just for comparing; a new line is encoded the
 * way ler found the file to be, and salvar joins the stored bytes again.
 */
#include "labels/ArquivoIni.h"

#include "common/Registro.h"
#include "labels/CodigoAnsi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// The name of a section header line "[name]"; empty for any other line.
QString secaoDaLinha(const QString& linha)
{
    // "[PORTA] COM3" does not end in a bracket, so it is an ordinary line and opens no section. "[
    // A ]" gives "A".
    const QString t = linha.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return {};
    return t.mid(1, t.size() - 2).trimmed();
}

bool mesmaChave(const QString& linha, const QString& chave, QString* valor = nullptr)
{
    // Split at the first equals sign, so a value may contain others: "PORT = a=b" has the key
    // "PORT" and the value "a=b".
    const qsizetype igual = linha.indexOf(u'=');
    if (igual < 0 || linha.left(igual).trimmed().compare(chave, Qt::CaseInsensitive) != 0)
        return false;
    if (valor)
        *valor = linha.mid(igual + 1).trimmed();
    return true;
}

} // namespace

ArquivoIni::ArquivoIni(const QString& caminho) : caminho_(caminho) {}

bool ArquivoIni::existe() const { return QFileInfo(caminho_).isFile(); }

ArquivoIni::Conteudo ArquivoIni::ler() const
{
    Conteudo c;
    QFile f(caminho_);
    if (!f.open(QIODevice::ReadOnly))
        return c;
    const QByteArray dados = f.readAll();
    if (dados.isEmpty())
        return c;
    // Decoded only for the error flag. One invalid sequence makes the whole file count as
    // Windows-1252, while plain ASCII counts as UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)utf8.decode(dados);
    c.utf8 = !utf8.hasError();
    c.fimDeLinha = dados.endsWith('\n');
    c.linhas = dados.split('\n');
    // After a final LF, split leaves an empty piece: "a\nb\n" gives "a", "b" and "". It is dropped
    // here, and salvar puts the LF back through fimDeLinha.
    if (c.fimDeLinha)
        c.linhas.removeLast();
    c.quebra = c.linhas.first().endsWith('\r') || c.linhas.size() == 1 ? QByteArray("\r\n") : QByteArray("\n");
    return c;
}

QString ArquivoIni::Conteudo::texto(qsizetype i) const
{
    QByteArray linha = linhas.at(i);
    if (linha.endsWith('\r'))
        linha.chop(1);
    return utf8 ? QString::fromUtf8(linha) : CodigoAnsi::decodificar(linha);
}

QByteArray ArquivoIni::Conteudo::codificar(const QString& linha) const
{
    return utf8 ? linha.toUtf8() : CodigoAnsi::codificar(linha);
}

QStringList ArquivoIni::linhas() const
{
    const Conteudo c = ler();
    QStringList l;
    for (qsizetype i = 0; i < c.linhas.size(); ++i)
        l << c.texto(i);
    return l;
}

bool ArquivoIni::salvar(const Conteudo& c) const
{
    QDir().mkpath(QFileInfo(caminho_).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target in commit, so a failed write
    // leaves the old file in place.
    QSaveFile f(caminho_);
    QByteArray dados = c.linhas.join('\n');
    if (c.fimDeLinha)
        dados += '\n';
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size() && f.commit();
    if (!ok)
        qCWarning(lcLabels).noquote() << "could not write" << caminho_ << f.errorString();
    return ok;
}

QString ArquivoIni::primeiraLinha() const
{
    const QStringList l = linhas();
    return l.isEmpty() ? QString() : l.first();
}

bool ArquivoIni::gravarPrimeiraLinha(const QString& linha) const
{
    Conteudo c = ler();
    if (c.linhas.isEmpty()) {
        c.linhas = {c.codificar(linha)};
        c.fimDeLinha = false;
        return salvar(c);
    }
    // The line keeps its own line end; the rest is not touched.
    c.linhas[0] = c.codificar(linha) + (c.linhas[0].endsWith('\r') ? "\r" : "");
    c.fimDeLinha = c.fimDeLinha || c.linhas.size() > 1;
    return salvar(c);
}

QString ArquivoIni::valor(const QString& secao, const QString& chave, const QString& padrao) const
{
    bool naSecao = false;
    for (const QString& linha : linhas()) {
        const QString s = secaoDaLinha(linha);
        if (!s.isEmpty()) {
            // A section name that appears again further down reopens the section, so its keys are
            // searched too; the first match wins.
            naSecao = s.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString v;
        if (naSecao && mesmaChave(linha, chave, &v))
            return v;
    }
    return padrao;
}

bool ArquivoIni::gravar(const QString& secao, const QString& chave, const QString& valor) const
{
    Conteudo c = ler();
    const QString nova = chave + u'=' + valor;
    const QByteArray cr = c.quebra == "\r\n" ? QByteArray("\r") : QByteArray();
    qsizetype fimDaSecao = -1; // where a missing key of the section goes
    bool naSecao = false;
    for (qsizetype i = 0; i < c.linhas.size(); ++i) {
        const QString linha = c.texto(i);
        const QString s = secaoDaLinha(linha);
        if (!s.isEmpty()) {
            naSecao = s.compare(secao, Qt::CaseInsensitive) == 0;
            if (naSecao)
                fimDaSecao = i + 1;
            continue;
        }
        if (!naSecao)
            continue;
        if (mesmaChave(linha, chave)) {
            c.linhas[i] = c.codificar(nova) + (c.linhas[i].endsWith('\r') ? "\r" : "");
            c.fimDeLinha = c.fimDeLinha || i + 1 < c.linhas.size();
            return salvar(c);
        }
        // Blank lines do not move the insertion point, so a new key joins the section's last
        // filled line. In "[A]", "x=1", "", "[B]" the header sets 1, "x=1" sets 2, and the key
        // goes in at index 2, before the blank line.
        if (!linha.trimmed().isEmpty())
            fimDaSecao = i + 1;
    }
    // A line added after the file's last one: that line gets its line end.
    if (!c.linhas.isEmpty() && !c.fimDeLinha && (fimDaSecao < 0 || fimDaSecao == c.linhas.size()))
        c.linhas.last() += c.linhas.last().endsWith('\r') || cr.isEmpty() ? QByteArray() : cr;
    if (fimDaSecao >= 0)
        c.linhas.insert(fimDaSecao, c.codificar(nova) + cr);
    else
        c.linhas << c.codificar(u'[' + secao + u']') + cr << c.codificar(nova) + cr;
    c.fimDeLinha = true;
    return salvar(c);
}
