/*
 * Keeps the operator's messages as inline functions, so each text is translated when it is asked
 * for and follows the language in use at that moment.
 */
#pragma once
// The texts of the label graphics windows (packages, files, port).
#include "common/Textos.h"

namespace MensagensGraficos {

inline QString portaNaoSelecionada() { return TextoEtiquetas::tr("A porta de impressão não foi selecionada!"); }
inline QString pacoteSemArquivo() { return TextoEtiquetas::tr("É Necessário selecionar ao menos um pacote com arquivo!"); }
inline QString nenhumArquivo() { return TextoEtiquetas::tr("É Necessário selecionar ao menos um arquivo!"); }
inline QString portaInvalida(const QString& porta) { return TextoEtiquetas::tr("Porta inválida! (%1)").arg(porta); }
inline QString acessoNegado(const QString& arquivo) { return TextoEtiquetas::tr("FALHA: Acesso Negado. Arquivo %1").arg(arquivo); }
// For a file "LOGO" the untranslated text reads "SUCESSO: Arquivo LOGO OK!".
inline QString sucesso(const QString& arquivo) { return TextoEtiquetas::tr("SUCESSO: Arquivo %1 OK!").arg(arquivo); }
// Both texts go in with a single arg() call. With two chained calls, a "%2" inside the error text
// would be taken for the place of the file name.
inline QString falha(const QString& erro, const QString& arquivo)
{
    return TextoEtiquetas::tr("FALHA: %1. Arquivo %2").arg(erro, arquivo);
}
inline QString statusEnviado() { return TextoEtiquetas::tr("Enviado com sucesso!"); }
inline QString statusFalhou() { return TextoEtiquetas::tr("Falhou"); }
inline QString concluidoComFalhas()
{
    return TextoEtiquetas::tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
}
inline QString concluido() { return TextoEtiquetas::tr("Procedimento de Envio concluído!"); }

} // namespace MensagensGraficos
