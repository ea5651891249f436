/*
 * Keeps one port open over a run of label lines. The constructor opens it or throws, EscreverLinha
 * encodes and writes one line at a time, and Fechar completes the job. From then on
 * destino_->saida is null, which marks the object as finished.
 */
#include "labels/SaidaLinhas.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "labels/CodigoAnsi.h"
#include "labels/MensagensImpressora.h"
#include "labels/SaidaPorta.h"

class SaidaLinhas::Destino {
public:
    std::unique_ptr<SaidaPorta> saida;
};

namespace {

Erro falha(const QString& texto, const QString& motivo)
{
    qCWarning(lcLabels).noquote() << texto << motivo;
    return Erro(texto);
}

} // namespace

SaidaLinhas::SaidaLinhas(const QString& porta) : porta_(porta), destino_(std::make_unique<Destino>())
{
    destino_->saida = SaidaPorta::daPorta(porta, PortaImpressora::Uso::Linhas);
    QString motivo;
    if (!destino_->saida->abrir(&motivo))
        throw falha(MensagensImpressora::abrirConexao(porta), motivo);
}

SaidaLinhas::~SaidaLinhas()
{
    // concluir isn't called here, so text that a spooler output has gathered is dropped and a
    // half-written label isn't printed there.
    if (destino_->saida) {
        QString motivo;
        destino_->saida->fechar(&motivo);
    }
}

void SaidaLinhas::EscreverLinha(const QString& linha)
{
    QString motivo;
    if (!destino_->saida || !destino_->saida->escrever(CodigoAnsi::codificar(linha) + "\r\n", &motivo))
        throw falha(MensagensImpressora::enviarDados(), motivo);
}

void SaidaLinhas::Fechar()
{
    if (!destino_->saida)
        return;
    // Taken out of the object first, so a failure below leaves the destructor nothing to close
    // again; a second call returns early and a later EscreverLinha throws.
    const auto saida = std::move(destino_->saida);
    QString motivo;
    if (!saida->concluir(&motivo))
        throw falha(MensagensImpressora::enviarDados(), motivo);
    if (!saida->fechar(&motivo))
        throw falha(MensagensImpressora::fecharConexao(), motivo);
}
