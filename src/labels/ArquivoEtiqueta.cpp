/*
 * Ties a print file on disk to the life of one object. The constructor makes the folder and picks
 * a free name without creating the file, Gravar creates or replaces it, and the destructor removes
 * it if it is there.
 */
#include "labels/ArquivoEtiqueta.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "labels/CodigoAnsi.h"
#include "labels/MensagensImpressora.h"

#include <QDir>
#include <QFile>

QString ArquivoEtiqueta::pasta()
{
    return QDir::tempPath() + QStringLiteral("/ZENTA/");
}

ArquivoEtiqueta::ArquivoEtiqueta(const QString& numeroCaixa, const Relogio& relogio)
{
    const QString base = pasta() + QStringLiteral("etiqueta_") + numeroCaixa;
    if (!QDir().mkpath(pasta()))
        qCWarning(lcLabels).noquote() << "cannot create" << pasta();
    QString nome = base;
    for (int renomeacoes = 0; QFile::exists(nome); ++renomeacoes) {
        // Tested before renaming, so the box's plain name and eleven timed ones must all exist
        // before this raises. Each new name starts from base again, so the times do not pile up.
        if (renomeacoes == renomeacoesMaximas) {
            qCWarning(lcLabels).noquote() << "every print file name for the box exists:" << base;
            throw Erro(TextoEtiquetas::tr("Operação abortada"));
        }
        nome = base + relogio().toString(QStringLiteral("ddMMyy_hh_mm_ss"));
    }
    caminho_ = nome;
}

ArquivoEtiqueta::~ArquivoEtiqueta()
{
    if (QFile::exists(caminho_) && !QFile::remove(caminho_))
        qCWarning(lcLabels).noquote() << "cannot delete the print file" << caminho_;
}

void ArquivoEtiqueta::Gravar(const QStringList& linhas)
{
    QByteArray dados;
    for (const QString& linha : linhas)
        dados += CodigoAnsi::codificar(linha) + "\r\n";
    QFile arquivo(caminho_);
    // write may only fill a buffer, so a full disk can first show up in flush.
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || arquivo.write(dados) != dados.size()
        || !arquivo.flush()) {
        qCWarning(lcLabels).noquote() << caminho_ << arquivo.errorString();
        throw Erro(MensagensImpressora::gravarArquivo(caminho_));
    }
}
