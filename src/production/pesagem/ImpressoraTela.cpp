/*
 * Holds the port the screen's labels go to and gathers the layouts whose graphics the printer
 * needs. The port lives in the chooser, so CriaEscolhaImpressora has to run first; until then the
 * port is empty and the chooser's other actions do nothing. The layouts are collected without
 * repeats, written to an IN-clause list through a batch, and read from there by the graphics query
 * or the loading window.
 */
#include "production/pesagem/ImpressoraTela.h"

#include "common/Interacao.h"
#include "db/Batch.h"
#include "labels/ArquivosPorta.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasImpressoraTela.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasBanco.h"


ImpressoraTela::ImpressoraTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

// The QPointer is already null if the chooser went first, and deleting null does nothing. Defined
// here because the header only declares the chooser's class, and delete needs the full type.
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
    // The current port is passed as the default, so a screen without an entry in the file keeps
    // the port it has.
    F_PesagemQuarteioImpressora->definirPorta(
        ArquivosPorta::portaImpressora().valor(tela().objectName(), QStringLiteral("PORTIMPRESSORA"), portaImpressora()));
    tela().estadoImpressora.PortaEscolhida();
}

QString ImpressoraTela::portaImpressora() const
{
    return F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
}

namespace {
constexpr int listaGraficos = 33;
}

db::Query& ImpressoraTela::PreparaEtiquetasMaterial()
{
    Q_EtiquetasMaterial.close();
    Q_EtiquetasMaterial.setSql(consultas::impressora::etiquetasMaterial());
    Q_EtiquetasMaterial.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
        .setValue(tela().ordem.Q_OrdemProducao.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_EtiquetasMaterial.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(lista().linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    return Q_EtiquetasMaterial;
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
    db::Query& q = Q_EtiquetasMaterial;
    // Still open when the screen's opening has read it; otherwise it is bound and read now.
    if (!q.active())
        PreparaEtiquetasMaterial().open();
    for (int i = 0; i < q.recordCount(); ++i) {
        q.moveTo(i);
        acrescenta(q.fieldByName(QStringLiteral("ID_LAYOUT_EXP")));
    }
    // Read once: the next list reads the order's weighings again.
    q.close();
    acrescenta(lista().linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA")));
    return layouts;
}

void ImpressoraTela::EscreveListaLayouts(db::Batch& lote, int chave, std::vector<std::unique_ptr<db::Query>>& escritas)
{
    // The query joins the batch while still blank and the caller fills it afterwards, which works
    // because nothing is sent before run. Holding each by pointer keeps its address fixed while
    // the vector grows.
    const auto escrita = [&]() -> db::Query& {
        escritas.push_back(std::make_unique<db::Query>());
        lote.exec(*escritas.back());
        return *escritas.back();
    };
    // Emptying comes first, or layouts of an earlier order would stay in the list. Two layouts
    // make three statements.
    PreparaLimpaClausulaIn(escrita(), chave);
    for (double layout : layoutsDaOrdem())
        PreparaInsereClausulaIn(escrita(), chave, layout);
}

void ImpressoraTela::PreparaListaGraficos()
{
    // The list written and the packages read over it in one round trip.
    db::Batch lote;
    std::vector<std::unique_ptr<db::Query>> escritas;
    EscreveListaLayouts(lote, listaGraficos, escritas);
    Q_Graficos.close();
    Q_Graficos.setSql(consultas::impressora::pacotesDosLayouts());
    Q_Graficos.paramByName(QStringLiteral("CHAVE")).setInteger(listaGraficos);
    // Queued after the writes, so the read finds the list already filled.
    lote.open(Q_Graficos);
    lote.run();
}

void ImpressoraTela::b_ImpressoraClick()
{
    if (!F_PesagemQuarteioImpressora)
        return;
    Interacao::atual().exibirModal(*F_PesagemQuarteioImpressora);
    // Reported whenever the window closes, whether or not the port changed.
    tela().estadoImpressora.PortaEscolhida();
}

void ImpressoraTela::B_CarregarGRFClick()
{
    db::Batch lote;
    std::vector<std::unique_ptr<db::Query>> escritas;
    EscreveListaLayouts(lote, TF_ImpressaoEtiquetaInternaGRF::listaLayouts, escritas);
    // Run before the window is built, so the list is complete whenever the window reads it.
    lote.run();
    TF_ImpressaoEtiquetaInternaGRF janela(&tela());
    Interacao::atual().exibirModal(janela);
}
