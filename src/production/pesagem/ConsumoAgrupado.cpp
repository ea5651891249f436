// The consumption of a grouped feed at confirmation: the boxes the weight
// covers, in the feed's order, the last one split so that the box consumed
// weighs what the scale weighed and the rest stays in stock as a new box;
// pallets whose boxes are all consumed dismantled; the weighing recorded
// against the box. One weighing unit for all of it, committed only when the
// weighing was recorded.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Textos.h"
#include "production/pesagem/ConsultasPalletLoteAgrupado.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopeGuard>

namespace {
// Keys are held as double; format 'f' with no decimals writes 12345678 in full, where the default
// format would give 1.23457e+07 and break the key list.
QString chave(double valor) { return QString::number(valor, 'f', 0); }
} // namespace

// Returns nothing: ConfirmarPesagemAgrupada learns of a refusal by testing e.v_erro afterwards.
void ConfirmacaoPesagem::validarEtiqueta() { tela().leitura.conferencia.ConfereCaixaDaAlimentacao(); }

// Plans first, then locks the boxes, takes the exact box or splits, checks the resulting box,
// records the weighing and commits. Failures are passed along in e.v_erro, which this method sets
// but does not itself clear, so a flag already set on entry keeps the weighing from being
// recorded.
void ConfirmacaoPesagem::ConfirmarPesagemAgrupada(double peso)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    PalletLoteAgrupado& agrupado = tela().pallets;
    const regras::ConsumoAgrupado plano = regras::PlanejaConsumoAgrupado(agrupado.cdsPalletAgrupadoPorLote, peso);
    std::optional<UnidadePesagem> unidade;
    bool gravou = false;
    unidade_ = &unidade;
    // unidade_ points at a local variable, so it must be cleared on every way out. The guard is
    // declared after the unit and therefore runs before the unit is destroyed.
    const auto semUnidade = qScopeGuard([this] { unidade_ = nullptr; });
    criouQuarteio_ = false;
    // Refused before any unit is opened, so there is nothing to undo; the common ending below
    // still clears the feed and the screen.
    if (plano.semPeso || plano.excede) {
        tela().ciclo.TocarSom(1);
        ExibeMensagemGrande(plano.semPeso ? TextoPesagem::tr("O Peso deve ser maior que zero!")
                                          : TextoPesagem::tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"),
                            plano.semPeso ? 20 : 16);
        e.Pesando = false;
        u.B_Confirma->setEnabled(false);
        e.v_erro = true;
        if (u.Edit3->isEnabled())
            u.Edit3->setFocus(Qt::OtherFocusReason);
    } else {
        unidade.emplace();
        try {
            const QList<CaixaAgrupada>& feed = agrupado.cdsPalletAgrupadoPorLote;
            const bool recepcao = agrupado.vTipoEtqAgrupadaPorLote == u"RP";
            // The boxes the weight consumes (or splits) are still in stock,
            // and stay this unit's until it ends.
            QList<int> consumidas = plano.caixas;
            // exata is the index of a single box that is consumed whole; it replaces the planned
            // list, and no split follows. A negative value means there is none.
            if (plano.exata >= 0)
                consumidas = {plano.exata};
            bool livres = true;
            // Once one box is refused, the && stops further locks from being asked for.
            for (int i : consumidas)
                livres = livres && unidade->travaCaixa(feed[i].ID_ETIQUETA);
            if (!livres)
                tela().leitura.recusaCaixaLida();
            if (livres && plano.exata >= 0) {
                const CaixaAgrupada& caixa = feed[plano.exata];
                poeCaixaLida(caixa.CODBAR_ETIQUETA, caixa.ID_ETIQUETA);
            }
            // Reception items skip this step. It runs in the same unit as the split and the
            // recording, so a later failure also brings the pallets back.
            if (!recepcao && livres)
                for (double pallet : plano.palletsCompletos)
                    DesmontaPallet(pallet);
            if (plano.exata < 0 && livres) {
                QStringList chaves;
                for (int i : plano.caixas)
                    chaves << chave(feed[i].ID_ETIQUETA);
                // The new key comes from the sequence of the table being split, reception item or
                // box. A number drawn is not given back when the unit is undone, so gaps are
                // normal.
                const double novo = ProximoValorSequencia(recepcao ? QStringLiteral("ZENTA_VEN.SQ_ITEM_RECEPCAO_PRODUTO")
                                                                   : QStringLiteral("ZENTA_PCP.SQ_LOTE_ENTRADA"));
                db::Query divisao;
                divisao.setSql(recepcao ? consultas::pallet::divisaoItensRecepcao() : consultas::pallet::divisaoCaixas());
                // The keys travel as one comma-separated text, in the order of the plan.
                divisao.paramByName(QStringLiteral("CHAVES")).setString(chaves.join(u','));
                divisao.paramByName(QStringLiteral("ID_NOVO")).setFloat(novo);
                divisao.paramByName(QStringLiteral("NOVO_PESO")).setFloat(peso);
                divisao.execSql();
                // Reads the stock box that belongs to the new key. The box taken as read uses the
                // ID_LOTE_ENTRADA returned here, not novo, which for a reception is the key of a
                // reception item.
                db::Query nova;
                nova.setSql(consultas::pallet::novaLoteEntrada());
                nova.paramByName(QStringLiteral("id_novo")).setFloat(novo);
                nova.paramByName(QStringLiteral("tipo")).setString(agrupado.vTipoEtqAgrupadaPorLote);
                nova.open();
                if (nova.eof()) {
                    tela().ciclo.TocarSom(1);
                    ExibeMensagemGrande(TextoPesagem::tr("Falha na geração da nova pesagem!"), 20);
                    e.Pesando = false;
                    u.B_Confirma->setEnabled(false);
                    e.v_erro = true;
                } else {
                    poeCaixaLida(nova.fieldByName(QStringLiteral("NUMERO_CAIXA")).asString(),
                                 nova.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
                }
            }
            // A zero id_lote_entrada means that no box was put in place, so there is nothing to
            // weigh against.
            if (!e.v_erro && e.id_lote_entrada != 0) {
                validarEtiqueta();
                const double idPesagem = unidade->novaPesagem();
                // The order of the tests matters: the recording is called only without an error
                // and for a new or manual weighing, and the flag is tested again because the
                // recording may raise it.
                gravou = !e.v_erro && (e.Nova_Pesagem || u.ChkPesagemManual->isChecked()) &&
                         gravaCaixaDaAlimentacao(idPesagem, peso) && !e.v_erro;
                if (gravou)
                    anunciaGravacao(*unidade);
            }
        } catch (const std::exception& erro) {
            // The unit ends before the message, so its locks are not held while the operator
            // reads.
            unidade.reset();
            e.v_erro = true;
            mensagemErro(erro);
        }
    }
    // The split and the dismantled pallets stand only with the weighing
    // that consumes them: a confirmation that recorded nothing undoes them.
    if (!e.v_erro && unidade && gravou) {
        try {
            unidade->commit();
        } catch (const std::exception& erro) {
            e.v_erro = true;
            mensagemErro(erro);
        }
    }
    if (e.v_erro) {
        // Ended before the grids are refreshed, so that they are read after the undo.
        unidade.reset();
        tela().taras.AtualizaGrids();
        tela().taras.LimpaDados();
    }
    // Also covers the case without an error where nothing was recorded: the unit ends uncommitted
    // here.
    unidade.reset();
    // The feed is dropped after success and failure alike, so another attempt starts with a new
    // reading.
    e.vLendoPalletAgrupadoPorLote = false;
    agrupado.cdsPalletAgrupadoPorLote.clear();
    u.Edit6->clear();
    e.CodBarra.clear();
    if (u.ChkPesagemManual->isChecked() && e.parametroPeriferico.TipoLeitor == u"L") {
        u.Edit6->setEnabled(true);
        u.Edit6->setFocus(Qt::OtherFocusReason);
    }
    tela().taras.AtualizaGrids();
    tela().taras.LimpaDados();
    u.B_Confirma->setEnabled(false);
    e.Nova_Pesagem = false;
}
