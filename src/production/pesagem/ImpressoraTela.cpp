#include "production/pesagem/ImpressoraTela.h"

#include "common/Interacao.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

ImpressoraTela::ImpressoraTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

ImpressoraTela::~ImpressoraTela() { delete F_PesagemQuarteioImpressora.data(); }

void ImpressoraTela::CriaEscolhaImpressora()
{
    F_PesagemQuarteioImpressora = new TF_PesagemQuarteioImpressora(&tela());
}

void ImpressoraTela::SelecionaPrimeiraImpressora()
{
    if (F_PesagemQuarteioImpressora)
        F_PesagemQuarteioImpressora->selecionaPrimeira();
}

void ImpressoraTela::LePortaImpressora() {}

QString ImpressoraTela::portaImpressora() const
{
    return F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
}

double ImpressoraTela::LayoutDestinoDaOrdem() { return 0; }

void ImpressoraTela::PreparaListaGraficos() {}

void ImpressoraTela::b_ImpressoraClick()
{
    if (F_PesagemQuarteioImpressora)
        Interacao::atual().exibirModal(*F_PesagemQuarteioImpressora);
}

void ImpressoraTela::B_CarregarGRFClick() {}
