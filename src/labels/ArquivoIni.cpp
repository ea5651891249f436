#include "labels/ArquivoIni.h"

#include "common/Registro.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The name of a section header line "[name]"; empty for any other line.
QString secaoDaLinha(const QString& linha)
{
    const QString t = linha.trimmed();
    if (!t.startsWith(u'[') || !t.endsWith(u']'))
        return {};
    return t.mid(1, t.size() - 2).trimmed();
}

bool mesmaChave(const QString& linha, const QString& chave, QString* valor = nullptr)
{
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

QStringList ArquivoIni::linhas(bool* terminaComFimDeLinha) const
{
    QFile f(caminho_);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    if (terminaComFimDeLinha)
        *terminaComFimDeLinha = texto.endsWith(u'\n');
    if (texto.isEmpty())
        return {};
    QStringList l = texto.split(u'\n');
    if (texto.endsWith(u'\n'))
        l.removeLast();
    for (QString& linha : l)
        if (linha.endsWith(u'\r'))
            linha.chop(1);
    return l;
}

bool ArquivoIni::salvar(const QStringList& l, bool fimDeLinha) const
{
    QDir().mkpath(QFileInfo(caminho_).absolutePath());
    QSaveFile f(caminho_);
    QByteArray dados = l.join(QStringLiteral("\r\n")).toUtf8();
    if (fimDeLinha)
        dados += "\r\n";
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
    bool fimDeLinha = false;
    QStringList l = linhas(&fimDeLinha);
    if (l.isEmpty())
        return salvar({linha}, false);
    l[0] = linha;
    return salvar(l, fimDeLinha || l.size() > 1);
}

QString ArquivoIni::valor(const QString& secao, const QString& chave, const QString& padrao) const
{
    bool naSecao = false;
    for (const QString& linha : linhas()) {
        const QString s = secaoDaLinha(linha);
        if (!s.isEmpty()) {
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
    QStringList l = linhas();
    const QString nova = chave + u'=' + valor;
    qsizetype fimDaSecao = -1; // where a missing key of the section goes
    bool naSecao = false;
    for (qsizetype i = 0; i < l.size(); ++i) {
        const QString s = secaoDaLinha(l[i]);
        if (!s.isEmpty()) {
            naSecao = s.compare(secao, Qt::CaseInsensitive) == 0;
            if (naSecao)
                fimDaSecao = i + 1;
            continue;
        }
        if (!naSecao)
            continue;
        if (mesmaChave(l[i], chave)) {
            l[i] = nova;
            return salvar(l, true);
        }
        if (!l[i].trimmed().isEmpty())
            fimDaSecao = i + 1;
    }
    if (fimDaSecao >= 0)
        l.insert(fimDaSecao, nova);
    else
        l << u'[' + secao + u']' << nova;
    return salvar(l, true);
}
