// What the confirmation reads ahead: the statements of its checks and of its
// first piece whose parameters the screen already holds, sent together. The
// checks then decide in their order on the rows read, each taking its own
// only when it is bound as it is here; the recording's locks, its numbering
// and whatever follows a write are read in their place.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

namespace {
const QString SQ_PESAGEM_DESOSSA = QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA");
} // namespace

void ConfirmacaoPesagem::antecipaLeituras()
{
    const EstadoPesagem& e = estado();
    auto& u = ui();
    LeiturasAntecipadas& l = leituras_;
    l.descarta();
    auto ordem = [this](const char* c) { return tela().ordem.ordemAtual(QString::fromLatin1(c)); };
    const QString produto = u.Edit3->text().trimmed();

    // The checks.
    bindRecepcoes(l.antecipa(), ordem("ID_ORDEM_PRODUCAO").asFloat(), ordem("ID_TABELA_PCP").asFloat());
    const db::Value familia = lista().ordem(QStringLiteral("ID_FAMILIA"));
    if (e.versaoControleEstoque == 1 && !familia.isNull()) {
        if (e.utiliza_rendimento != 1)
            bindOrdemDeSobra(l.antecipa());
        bindProdutoDaFamilia(l.antecipa(), produto, familia);
    }
    const db::Value tabela = lista().ordem(QStringLiteral("ID_TABELA_PCP"));
    if (!tabela.isNull())
        bindTabelaPcp(l.antecipa(), tabela);
    if (e.utiliza_rendimento == 1 && ordem("ORIGEM").asString() != u"T" && !u.Edit4->text().trimmed().isEmpty())
        bindLote(l.antecipa(), u.DBLookupComboBox1->currentData().toDouble());

    // The recording's start: its key, the product, the first piece's
    // quartering, the server's clock and the order's destinations.
    PreparaProximoValorSequencia(l.antecipa(), SQ_PESAGEM_DESOSSA);
    bindProdutoPorCodigo(l.antecipa());
    bindQuarteioDaPeca(l.antecipa(), 1);
    PreparaDataHoraServidor(l.antecipa());
    if (!Q_VerificaQuarteioAutomatico.active()) {
        bindQuarteioAutomatico();
        l.antecipaPropria(Q_VerificaQuarteioAutomatico);
    }
    tela().destino.antecipaVerificaDestino(l);
    l.le();
}

double ConfirmacaoPesagem::novaChavePesagem()
{
    db::Query propria;
    PreparaProximoValorSequencia(propria, SQ_PESAGEM_DESOSSA);
    if (const db::Query* lida = leituras_.lida(propria))
        return ValorSequenciaLido(*lida);
    return ProximoValorSequencia(SQ_PESAGEM_DESOSSA);
}
