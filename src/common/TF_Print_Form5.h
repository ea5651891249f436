#pragma once
// The report window: "&Visualiza" (on screen), "&Imprime" (on the printer),
// "&Configura" (the printer set-up: the printer and options "&Imprime" then
// proposes) and the hidden "E&xportar" and "&Envia" before "&Sair". A report
// button pressed while a report is being produced does nothing: a second
// click never produces a second report, nor changes the printer under it.
#include "common/ImpressoraRelatorio.h"
#include "common/TF_Single_Form5.h"

#include <functional>

namespace Ui { class TF_Print_Form5; }
class Relatorio;

class TF_Print_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Configura;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;

    // A report is being produced now.
    bool produzindo() const { return produzindo_; }

    // The report in the preview window, modally.
    static void Preview(const Relatorio& relatorio);

protected:
    virtual void B_VisualizaClick() {}
    virtual void B_ImprimeClick() {}
    virtual void B_ExportarClick() {}
    // The printer dialog; false when cancelled.
    bool ConfiguraImpressora() { return impressora_.configurar(this); }
    // The report on the printer, through the print dialog; true when printed.
    bool ImprimeRelatorio(const Relatorio& relatorio) { return impressora_.imprimir(this, relatorio); }

private:
    // The guard in front of a report button's handler.
    std::function<void()> guardaRelatorio(std::function<void()> acao);

    Ui::TF_Print_Form5* uiPrint;
    ImpressoraRelatorio impressora_;
    bool produzindo_ = false;
};
