#pragma once
// The weighing report of the list's current order, "Impressão Pesagens
// Desossa": analytic or synthetic, with or without the break by carcass
// quality, on screen ("&Visualiza"), on the printer ("&Imprime") or as a PDF
// file ("E&xportar", for supervisors who mail their reports).
#include "common/TF_Print_Form5.h"
#include "production/RelatorioPesagemDesossa.h"

namespace Ui { class TF_PesagemDesossaImpressao; }

class TF_PesagemDesossaImpressao : public TF_Print_Form5 {
    Q_OBJECT
public:
    // The order, its company and the list's date.
    TF_PesagemDesossaImpressao(QWidget* parent, const FiltroRelatorioPesagem& filtro);
    ~TF_PesagemDesossaImpressao() override;

    // The chosen report; null (with its message) when there is nothing to print.
    std::unique_ptr<Relatorio> produzir();
    // The chosen report as a PDF file; false when nothing was written.
    bool exportarPdf(const QString& arquivo);

protected:
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void B_ExportarClick() override;

private:
    Ui::TF_PesagemDesossaImpressao* ui;
    FiltroRelatorioPesagem filtro_;
};
