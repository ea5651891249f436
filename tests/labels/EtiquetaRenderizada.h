#pragma once
// A label as a printer would show it: the ZPL that reached a port rendered to
// PNG by tools/zpl-render (Node and the npm package zpl-renderer-js,
// installed by scripts/ensure-tools.sh), and the Code 128 barcode read back
// from the picture with zxing-cpp.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace etiqueta_renderizada {

inline QString pastaFerramenta() { return QStringLiteral(DESOSSA_SOURCE_DIR "/tools/zpl-render"); }

// Why the renderer cannot run here; empty when it can.
inline QString rendererIndisponivel()
{
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
        return QStringLiteral("node não encontrado no PATH");
    if (!QFile::exists(pastaFerramenta() + QStringLiteral("/node_modules/zpl-renderer-js/package.json")))
        return QStringLiteral("zpl-renderer-js não instalado em tools/zpl-render: rode scripts/ensure-tools.sh (make tools)");
    return {};
}

// Renders the ZPL bytes to png; the error output of the renderer when it fails.
inline QString renderizar(const QByteArray& zpl, const QString& png, double larguraMm, double alturaMm, int dpmm)
{
    const QString arquivoZpl = png + QStringLiteral(".zpl");
    QFile f(arquivoZpl);
    if (!f.open(QIODevice::WriteOnly) || f.write(zpl) != zpl.size())
        return QStringLiteral("não gravou ") + arquivoZpl;
    f.close();
    QProcess node;
    node.setProcessChannelMode(QProcess::MergedChannels);
    node.start(QStandardPaths::findExecutable(QStringLiteral("node")),
               {pastaFerramenta() + QStringLiteral("/render.js"), arquivoZpl, png, QString::number(larguraMm),
                QString::number(alturaMm), QString::number(dpmm)});
    if (!node.waitForFinished(180000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        return QStringLiteral("render.js falhou: ") + QString::fromUtf8(node.readAll());
    return {};
}

// The text of the Code 128 barcode in the picture; empty when none is read.
inline QString lerCode128(const QString& png)
{
    const QImage imagem = QImage(png).convertToFormat(QImage::Format_Grayscale8);
    if (imagem.isNull())
        return {};
    ZXing::DecodeHints dicas;
    dicas.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::ImageView vista(imagem.constBits(), imagem.width(), imagem.height(), ZXing::ImageFormat::Lum,
                                 int(imagem.bytesPerLine()));
    const ZXing::Result resultado = ZXing::ReadBarcode(vista, dicas);
    return resultado.isValid() ? QString::fromStdString(resultado.text()) : QString();
}

} // namespace etiqueta_renderizada
