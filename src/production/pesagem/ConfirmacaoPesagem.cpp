#include "production/pesagem/ConfirmacaoPesagem.h"

#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

void ConfirmacaoPesagem::GravaLog()
{
    // The grid follows the weighings query's current row; an empty grid names no weighing.
    const db::Query& pesagens = tela().taras.Q_Principal;
    const double idPesagem = pesagens.eof() ? 0 : pesagens.fieldByName(QStringLiteral("ID_PESAGEM_DESOSSA")).asFloat();
    gravacao::GravaLog(idPesagem, estado().Usuario_conectado, estado().Mensagem,
                       tela().ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat());
}

QString ConfirmacaoPesagem::NumeroCaixaQuarteio() const
{
    return gravacao::NumeroCaixaQuarteio(tela().ciclo.Q_ParametrosEtiqueta,
                                         lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
}
