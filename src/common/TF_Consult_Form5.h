#pragma once
// The list window: a TF_Single_Form5 with "&Localizar", "&Detalhes",
// "&Imprime" and a hidden "&Gráfico", and a grid over a query that is
// re-ordered by a click on a column title.
#include "common/ModeloConsulta.h"
#include "common/ImpressoraRelatorio.h"
#include "common/TF_Single_Form5.h"

#include <QPointer>
#include <QTableView>
#include <memory>

namespace Ui { class TF_Consult_Form5; }

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton* B_Localiza;
    QToolButton* B_Detalhes;
    QToolButton* B_Imprime;
    QToolButton* B_Grafico;

    // Re-orders the grid's query by the column (its field name) and reopens it.
    void CliqueTitulo(int coluna);

protected:
    // The grid of the window and the model over its query; with
    // ordenarPeloTitulo a click on a title runs CliqueTitulo.
    void DefinirGrade(QTableView* grade, ModeloConsulta* modelo, bool ordenarPeloTitulo = true);
    QTableView* grade() const { return grade_; }
    ModeloConsulta* modeloGrade() const { return modelo_; }

    // Clears the focused field so its exit runs; descendants search after it.
    virtual void B_LocalizaClick();
    virtual void B_DetalhesClick() {}
    virtual void B_ImprimeClick() {}
    virtual void B_GraficoClick() {}
    // The print set-up dialog on the window's printer; false when cancelled.
    bool ConfiguraImpressora() { return impressora_.configurar(this); }
    // The report on the printer, through the print dialog; true when printed.
    bool ImprimeRelatorio(const Relatorio& relatorio) { return impressora_.imprimir(this, relatorio); }

private:
    Ui::TF_Consult_Form5* uiConsult;
    QPointer<QTableView> grade_;
    QPointer<ModeloConsulta> modelo_;
    ImpressoraRelatorio impressora_;
};
