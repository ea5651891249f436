#include "production/pesagem/ImpressoraTela.h"

#include "common/Interacao.h"
#include "labels/ArquivosPorta.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasImpressoraTela.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"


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
    F_PesagemQuarteioImpressora->definirPorta(
        ArquivosPorta::portaImpressora().valor(tela().objectName(), QStringLiteral("PORTIMPRESSORA"), portaImpressora()));
    tela().estadoImpressora.PortaEscolhida();
}

QString ImpressoraTela::portaImpressora() const
{
    return F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
}

double ImpressoraTela::LayoutDestinoDaOrdem()
{
    return tela().destino.layoutDoDestino(tela().ordem.Q_OrdemProducao.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

namespace {
constexpr int listaGraficos = 33;
}

QList<double> ImpressoraTela::layoutsDaOrdem()
{
    QList<double> layouts;
    auto acrescenta = [&layouts](const db::Value& layout) {
        if (!layout.isNull() && !layouts.contains(layout.asFloat()))
            layouts << layout.asFloat();
    };
    if (estado().FpLayout != 0)
        acrescenta(db::Value(estado().FpLayout));
    db::Query q;
    q.setSql(consultas::impressora::etiquetasMaterial());
    q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(tela().ordem.Q_OrdemProducao.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
    q.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    q.open();
    for (int i = 0; i < q.recordCount(); ++i) {
        q.moveTo(i);
        acrescenta(q.fieldByName(QStringLiteral("ID_LAYOUT_EXP")));
    }
    acrescenta(lista().linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")));
    return layouts;
}

void ImpressoraTela::PreparaListaGraficos()
{
    LimpaClausulaIn(listaGraficos);
    for (double layout : layoutsDaOrdem())
        InsereClausulaIn(listaGraficos, layout);
    Q_Graficos.close();
    Q_Graficos.setSql(consultas::impressora::pacotesDosLayouts());
    Q_Graficos.paramByName(QStringLiteral("CHAVE")).setInteger(listaGraficos);
    Q_Graficos.open();
}

void ImpressoraTela::b_ImpressoraClick()
{
    if (!F_PesagemQuarteioImpressora)
        return;
    Interacao::atual().exibirModal(*F_PesagemQuarteioImpressora);
    tela().estadoImpressora.PortaEscolhida();
}

void ImpressoraTela::B_CarregarGRFClick()
{
    const int lista = TF_ImpressaoEtiquetaInternaGRF::listaLayouts;
    LimpaClausulaIn(lista);
    for (double layout : layoutsDaOrdem())
        InsereClausulaIn(lista, layout);
    TF_ImpressaoEtiquetaInternaGRF janela(&tela());
    Interacao::atual().exibirModal(janela);
}
