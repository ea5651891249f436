/*
 * Sends a whole label, given as text or as a print file, to the port a name stands for. Both
 * senders first split off the spooler, which takes its job in one call to EnviarSpoolRaw; other
 * ports go through a SaidaPorta in the order abrir, escrever, concluir, fechar. They differ in how
 * they fail: EnviarTextoPorta throws an Erro, while EnviarArquivoPorta shows messages and returns
 * false.
 */
#include "labels/SaidaImpressora.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "labels/CodigoAnsi.h"
#include "labels/ImpressoraCups.h"
#include "labels/MensagensImpressora.h"
#include "labels/SaidaPorta.h"

#include <QFile>
#include <QFileInfo>

namespace SaidaImpressora {

namespace {

const QByteArray fimLinha = QByteArrayLiteral("\r\n");

// Uso::Texto serves for both senders here, because resolver recognises GENERIC before the use can
// change the way.
bool portaSpooler(const QString& porta)
{
    return PortaImpressora::resolver(porta, PortaImpressora::Uso::Texto).via == PortaImpressora::Via::Spooler;
}

} // namespace

bool EnviarSpoolRaw(const QString& filtro, const QString& texto)
{
    const QString fila = ImpressoraCups::selecionar(filtro);
    QString motivo;
    return ImpressoraCups::imprimir(fila, texto.toUtf8(), ImpressoraCups::Formato::Raw, &motivo);
}

void EnviarTextoPorta(const QString& texto, const QString& porta)
{
    if (texto.trimmed().isEmpty())
        return;
    auto falha = [&porta](const QString& motivo) {
        qCWarning(lcLabels).noquote() << "port" << porta << motivo;
        return Erro(MensagensImpressora::abrirConexao(porta));
    };
    if (portaSpooler(porta)) {
        if (!EnviarSpoolRaw(QStringLiteral("Generic"), texto))
            throw falha(QStringLiteral("the spooler did not print the label"));
        return;
    }
    const auto saida = SaidaPorta::daPorta(porta, PortaImpressora::Uso::Texto);
    QString motivo;
    if (!saida->abrir(&motivo) || !saida->escrever(texto.toUtf8() + fimLinha, &motivo) || !saida->concluir(&motivo)
        || !saida->fechar(&motivo))
        throw falha(motivo);
}

bool EnviarArquivoPorta(const QString& arquivo, const QString& porta, const Mensageiro& mensagem)
{
    // Set by each message shown and never reset, so a later step that succeeds can't turn the
    // result back into true.
    bool erro = false;
    auto mostrar = [&](const QString& texto, const QString& motivo = {}) {
        if (!motivo.isEmpty())
            qCWarning(lcLabels).noquote() << texto << motivo;
        erro = true;
        if (mensagem)
            mensagem(texto);
        else
            ExibeMensagemPadrao(texto, 20, true);
    };

    if (arquivo.isEmpty()) {
        mostrar(MensagensImpressora::acessarArquivo(arquivo));
        return false;
    }
    if (!QFileInfo(arquivo).isFile())
        return false;

    // The lines joined with no separator: the file's line ends are dropped.
    QByteArray lido;
    QFile entrada(arquivo);
    if (entrada.open(QIODevice::ReadOnly))
        lido = entrada.readAll();
    if (entrada.error() != QFileDevice::NoError)
        mostrar(MensagensImpressora::lerArquivo(arquivo), entrada.errorString());
    entrada.close();
    QString texto = CodigoAnsi::decodificar(lido);
    // A file holding AB, CR LF, CD, CR LF becomes ABCD; the single line end that ports other than
    // the spooler get is added when the bytes are written below.
    texto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    if (texto.trimmed().isEmpty()) {
        // Nothing reached the printer: not a printed label.
        if (!erro)
            mostrar(MensagensImpressora::etiquetaVazia());
        return false;
    }

    if (porta.isEmpty()) {
        mostrar(MensagensImpressora::abrirConexao(porta));
        return false;
    }
    if (portaSpooler(porta)) {
        // The port name itself is the queue filter here, where EnviarTextoPorta passes a fixed
        // Generic.
        if (!EnviarSpoolRaw(porta, texto))
            mostrar(MensagensImpressora::enviarDados());
        return !erro;
    }
    const auto saida = SaidaPorta::daPorta(porta, PortaImpressora::Uso::Arquivo);
    QString motivo;
    if (!saida->abrir(&motivo)) {
        mostrar(MensagensImpressora::abrirPorta(porta), motivo);
        return false;
    }
    if (!saida->escrever(CodigoAnsi::codificar(texto) + fimLinha, &motivo) || !saida->concluir(&motivo))
        mostrar(MensagensImpressora::enviarDados(), motivo);
    // Runs even when writing failed, so that the port is closed and a closing error gets its own
    // message.
    if (!saida->fechar(&motivo))
        mostrar(MensagensImpressora::fecharConexao(), motivo);
    return !erro;
}

} // namespace SaidaImpressora
