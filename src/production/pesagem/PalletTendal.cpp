// The consumption of a pallet-rail feed: the weight on the scale shared over
// the pallet's boxes by their own weights, every box recorded or none, in
// one weighing unit for the whole pallet.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Erro.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QCoreApplication>
#include <QScopeGuard>

// Each box goes through the same steps as a label read by hand: it is put in the label field,
// validated, checked against the limits and recorded with its share of the weight. Whatever the
// outcome, the feed is emptied and Pesando is set again, ready for the next reading.
void ConfirmacaoPesagem::ConfirmarPesagemPalletTendal(double peso)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // An optional, so that the unit can be ended early by reset(); without a commit its work is
    // not kept. The helpers reach it through unidade_, which the guard clears because the object
    // is local.
    std::optional<UnidadePesagem> unidade(std::in_place);
    unidade_ = &unidade;
    const auto semUnidade = qScopeGuard([this] { unidade_ = nullptr; });
    criouQuarteio_ = false;
    e.Pesando = false;
    try {
        if (!e.v_erro) {
            // A copy, because processEvents below can run other handlers while the loop still
            // indexes the boxes.
            const QList<CaixaPalletTendal> caixas = e.cdsPalletTendal;
            QList<double> pesos;
            for (const auto& c : caixas)
                pesos << c.PESO_LOTE_ENTRADA;
            const QList<double> partes =
                regras::PartilhaPallet(pesos, caixas.isEmpty() ? 0 : caixas.first().PESO_TOTAL, peso);
            for (int i = 0; i < caixas.size() && !e.v_erro; ++i) {
                const CaixaPalletTendal& caixa = caixas[i];
                const double parte = partes[i];
                poeCaixaLida(caixa.CODBAR_ETIQUETA, caixa.ID_ETIQUETA);
                validarEtiqueta();
                if (e.v_erro)
                    break;
                const double idPesagem = unidade->novaPesagem();
                // The limits do not apply in manual or reader mode, nor to a rack holding a number
                // of pieces other than one.
                const bool semLimites = modo() == feManual || modo() == feLeitor ||
                                        (u.cbGancheira->isChecked() && NumeroPecas() != 1);
                e.PermiteGravar = semLimites || confereLimites(parte, idPesagem);
                if ((!e.Nova_Pesagem && !u.ChkPesagemManual->isChecked()) || !e.PermiteGravar || parte <= 0) {
                    LiberaMemoria();
                    continue;
                }
                u.B_Confirma->setEnabled(tela().modos.confirmacaoLiberada());
                QCoreApplication::processEvents();
                if (!gravaCaixaDaAlimentacao(idPesagem, parte))
                    break;
                anunciaGravacao(*unidade);
                LiberaMemoria();
            }
            // Done after the last box and before the commit, so the pallet and its boxes change
            // together.
            if (!e.v_erro && !caixas.isEmpty())
                DesmontaPallet(caixas.first().ID_PALLET);
        }
    } catch (const std::exception& erro) {
        // Ended before the message opens, so that the unit is not held while the operator reads
        // it.
        unidade.reset();
        e.vLendoPalletTendal = false;
        mensagemErro(erro);
    }
    e.Nova_Pesagem = false;
    // After an exception v_erro may still be false, but the optional is already empty, so neither
    // branch commits.
    if (e.v_erro) {
        unidade.reset();
        tela().taras.AtualizaGrids();
        tela().taras.LimpaDados();
    } else if (unidade) {
        try {
            unidade->commit();
        } catch (const std::exception& erro) {
            mensagemErro(erro);
        }
    }
    unidade.reset();
    e.vLendoPalletTendal = false;
    e.cdsPalletTendal.clear();
    limpaTela();
    e.Pesando = true;
}

bool ConfirmacaoPesagem::gravaCaixaDaAlimentacao(double idPesagem, double peso)
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // The box key must be set before travaCaixas, which builds its list of boxes from p. The
    // number is drawn after the locks and replaces the one bindComum put in.
    const double sequencial = sequencialDoProduto();
    if (recusaTarasNegativas())
        return false;
    ParametrosGravacao p;
    bindComum(p, sequencial, idPesagem);
    p.TARA_CARRETILHA = u.NumEdit1->Value();
    p.TARA_GANCHEIRA = u.edtTaraGancheira->Value();
    p.TARA_BALANCIM = u.edtTaraBalancim->Value();
    p.PESO = peso;
    bindEspecieEEtiqueta(p);
    bindEndereco(p);
    p.ID_LOTE_ENTRADA = e.id_lote_entrada;
    if (!aplicaRendimento(p, idPesagem, peso) || !travaCaixas(p))
        return false;
    numeraPeca(p);
    if (!tela().destino.GravarComExigenciasDestino(p))
        return false;
    tela().taras.AtualizaNumeroCarcaca();
    return true;
}
