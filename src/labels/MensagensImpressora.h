/*
 * Builds each failure text on request, translated at that moment, with the port or file put in
 * where the message has a place for it.
 */
#pragma once
// The texts with which the printer output reports its failures.
#include "common/Textos.h"

namespace MensagensImpressora {

inline QString abrirConexao(const QString& porta)
{
    return TextoEtiquetas::tr("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta);
}
inline QString abrirPorta(const QString& porta)
{
    return TextoEtiquetas::tr("Problemas ao abrir a porta %1 da impressora !").arg(porta);
}
// Takes no port, unlike the two opening messages, so the text alone does not tell which printer
// failed.
inline QString enviarDados() { return TextoEtiquetas::tr("Problemas ao enviar dados para a impressora !"); }
inline QString fecharConexao() { return TextoEtiquetas::tr("Problemas ao fechar a conexão com a impressora !"); }
// A label with nothing to print is not a printed label.
inline QString etiquetaVazia() { return TextoEtiquetas::tr("Etiqueta vazia: nada foi enviado para a impressora !"); }
// The three file messages separate reaching, reading and writing the file. The name stands in
// quotes, which makes blanks at its ends visible.
inline QString acessarArquivo(const QString& arquivo)
{
    return TextoEtiquetas::tr("Problemas ao acessar o arquivo de impressão \"%1\"!").arg(arquivo);
}
inline QString lerArquivo(const QString& arquivo)
{
    return TextoEtiquetas::tr("Problemas ao ler o arquivo de impressão \"%1\"!").arg(arquivo);
}
inline QString gravarArquivo(const QString& arquivo)
{
    return TextoEtiquetas::tr("Problemas ao gravar o arquivo de impressão \"%1\"!").arg(arquivo);
}

} // namespace MensagensImpressora
