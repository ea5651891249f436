/*
 * Puts the report buttons on the window's tool bar and passes four of their clicks through one
 * shared flag. While a handler runs, modal windows it opens included, another of these clicks
 * returns without reaching its handler.
 */
#include "common/TF_Print_Form5.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/TF_Preview.h"

#include "ui_TF_Print_Form5.h"


TF_Print_Form5::TF_Print_Form5(QWidget* parent) : TF_Single_Form5(parent), uiPrint(new Ui::TF_Print_Form5)
{
    montarBotoes(*uiPrint, 0);
    B_Visualiza = uiPrint->B_Visualiza;
    B_Imprime = uiPrint->B_Imprime;
    B_Configura = uiPrint->B_Configura;
    B_Exportar = uiPrint->B_Exportar;
    B_Envia = uiPrint->B_Envia;
    B_Sair->setToolTip(tr("Fechar a janela"));
    setWindowTitle(tr("Relatorio"));
    connect(B_Visualiza, &QToolButton::clicked, this, guardado(guardaRelatorio([this] { B_VisualizaClick(); })));
    connect(B_Imprime, &QToolButton::clicked, this, guardado(guardaRelatorio([this] { B_ImprimeClick(); })));
    connect(B_Configura, &QToolButton::clicked, this, guardado(guardaRelatorio([this] { ConfiguraImpressora(); })));
    connect(B_Exportar, &QToolButton::clicked, this, guardado(guardaRelatorio([this] { B_ExportarClick(); })));
}

TF_Print_Form5::~TF_Print_Form5() { delete uiPrint; }

std::function<void()> TF_Print_Form5::guardaRelatorio(std::function<void()> acao)
{
    return [this, acao = std::move(acao)] {
        // Comes before the flag test and the handler, so the focused field's exit has run by the
        // time the report reads its values.
        LimpaControleAtivo();
        if (produzindo_)
            return;
        produzindo_ = true;
        // Cleared by a destructor, so a handler that throws also leaves the buttons usable.
        struct Libera {
            bool& marca;
            ~Libera() { marca = false; }
        } libera{produzindo_};
        acao();
    };
}

void TF_Print_Form5::Preview(const Relatorio& relatorio)
{
    TF_Preview preview;
    preview.Execute(relatorio);
}

