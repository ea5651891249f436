#include "production/pesagem/ImpressoraTela.h"

#include "common/Interacao.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QDir>
#include <QSettings>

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

void ImpressoraTela::LePortaImpressora()
{
    if (!F_PesagemQuarteioImpressora)
        return;
    const QSettings ini(QDir::current().filePath(QStringLiteral("PORTIMPRESSORA.INI")), QSettings::IniFormat);
    const QString chave = tela().objectName() + QStringLiteral("/PORTIMPRESSORA");
    F_PesagemQuarteioImpressora->definirPorta(ini.value(chave, portaImpressora()).toString());
}

QString ImpressoraTela::portaImpressora() const
{
    return F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
}

double ImpressoraTela::LayoutDestinoDaOrdem()
{
    return tela().destino.layoutDoDestino(tela().ordem.Q_OrdemProducao.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void ImpressoraTela::PreparaListaGraficos() {}

void ImpressoraTela::b_ImpressoraClick()
{
    if (F_PesagemQuarteioImpressora)
        Interacao::atual().exibirModal(*F_PesagemQuarteioImpressora);
}

void ImpressoraTela::B_CarregarGRFClick() {}
