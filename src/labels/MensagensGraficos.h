#pragma once
// The texts of the label graphics windows (packages, files, port).
#include <QString>

namespace MensagensGraficos {

inline QString portaNaoSelecionada() { return QStringLiteral("A porta de impressão não foi selecionada!"); }
inline QString pacoteSemArquivo() { return QStringLiteral("É Necessário selecionar ao menos um pacote com arquivo!"); }
inline QString nenhumArquivo() { return QStringLiteral("É Necessário selecionar ao menos um arquivo!"); }
inline QString portaInvalida(const QString& porta) { return QStringLiteral("Porta inválida! (%1)").arg(porta); }
inline QString acessoNegado(const QString& arquivo) { return QStringLiteral("FALHA: Acesso Negado. Arquivo %1").arg(arquivo); }
inline QString sucesso(const QString& arquivo) { return QStringLiteral("SUCESSO: Arquivo %1 OK!").arg(arquivo); }
inline QString falha(const QString& erro, const QString& arquivo)
{
    return QStringLiteral("FALHA: %1. Arquivo %2").arg(erro, arquivo);
}
inline QString statusEnviado() { return QStringLiteral("Enviado com sucesso!"); }
inline QString statusFalhou() { return QStringLiteral("Falhou"); }
inline QString concluidoComFalhas()
{
    return QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
}
inline QString concluido() { return QStringLiteral("Procedimento de Envio concluído!"); }

} // namespace MensagensGraficos
