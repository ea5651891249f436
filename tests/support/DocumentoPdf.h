#pragma once
// A PDF a test received (an exported file, the bytes a printer got) read
// back with poppler's tools: its text as laid out, and its page count.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

inline QString textoPdf(const QString& arquivo)
{
    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    texto.waitForFinished(30000);
    return QString::fromUtf8(texto.readAllStandardOutput());
}

inline int paginasPdf(const QString& arquivo)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {arquivo});
    info.waitForFinished(30000);
    const auto linha = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"), QRegularExpression::MultilineOption)
                           .match(QString::fromUtf8(info.readAllStandardOutput()));
    return linha.hasMatch() ? linha.captured(1).toInt() : 0;
}

// Bytes saved to the file given, so that the tools above can read them.
inline bool gravarPdf(const QByteArray& dados, const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::WriteOnly) && f.write(dados) == dados.size();
}
