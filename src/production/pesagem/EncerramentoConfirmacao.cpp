// How every confirmation ends: the clean-up that commits and leaves the
// screen ready for the next box, the after-weighing steps, and the closing
// steps with the single-message protocol's pause.
#include "production/pesagem/ConfirmacaoPesagem.h"

#include "common/Interacao.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

// The single-message protocol's pause after a confirmation: it blocks the
// screen, as the scale needs it before the next read request. A refusal in
// the pieces is followed by the clean-up and then the closing steps, and
// both would pause: the operator waits once per confirmation.
void ConfirmacaoPesagem::esperaProtocolo()
{
    if (esperouProtocolo_)
        return;
    esperouProtocolo_ = true;
    Interacao::atual().pausa(3000);
}

void ConfirmacaoPesagem::limpeza()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    // The pieces recorded before a refused one stand, with their labels.
    if (unidade_ && unidade_->has_value()) {
        try {
            (*unidade_)->commit();
        } catch (const std::exception& erro) {
            mensagemErro(erro);
        }
        unidade_->reset();
    }
    limpaTela();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1) {
        esperaProtocolo();
        u.B_Confirma->setEnabled(true);
        u.lblAguardandoPesagem->setVisible(true);
    }
}

void ConfirmacaoPesagem::limpaTela()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    if (u.ChkPesagemManual->isChecked() && e.leitor_usb) {
        u.Edit6->setEnabled(true);
        u.Edit6->setFocus(Qt::OtherFocusReason);
    }
    tela().gancheira.LiberaResumo();
    u.Edit6->clear();
    e.CodBarra.clear();
    // The grid is reopened once, with the totals.
    tela().taras.LimpaDados(false);
    tela().taras.TestaNumeracaoPecas();
}

void ConfirmacaoPesagem::posPesagem()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    const int m = modo();
    // The success sound is the unit's, after its commit: a weighing that
    // recorded nothing announces nothing.
    e.Peso_Gravar = 0;
    if (m == feManual || m == feLeitor) {
        if (u.Edit2->isEnabled())
            u.Edit2->setFocus(Qt::OtherFocusReason);
        u.B_Confirma->setEnabled(true);
        e.Nova_Pesagem = true;
    } else if (m == feLeitorBalanca) {
        u.SpeedButton10->setText(ModosEntrada::CaptionEncerrar);
        executaF1();
        u.SpeedButton10->setEnabled(false);
    }
    if (leitorTecladoAtivo())
        e.leitor_usb = true;
    e.LeuEtiquetaRastreabilidade = false;
    lembraCodigo();
}

void ConfirmacaoPesagem::encerramento()
{
    EstadoPesagem& e = estado();
    auto& u = ui();
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && (e.v_erro || e.erroUSB)) {
        esperaProtocolo();
        u.B_Confirma->setEnabled(true);
        e.Pesando = true;
        u.lblAguardandoPesagem->setVisible(true);
    }
    if (modoComLeitor(modo()) && e.parametroPeriferico.TipoLeitor == u"L") {
        e.erroUSB = true;
        u.Edit6->setEnabled(true);
        if (u.Edit6->isVisible())
            u.Edit6->setFocus(Qt::OtherFocusReason);
    }
}

void ConfirmacaoPesagem::lembraCodigo() { estado().vUltimoCodigoBarraConfirmado = estado().CodBarra; }

void ConfirmacaoPesagem::executaF1() { tela().modos.SpeedButton10Click(); }
