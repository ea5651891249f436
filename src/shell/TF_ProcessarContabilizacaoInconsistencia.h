#pragma once
// The inconsistencies online accounting recorded, in a grid, with their
// printed list "Relação Inconsistências Contabilização".
#include "common/TF_Single_Form5.h"
#include "db/Query.h"

namespace Ui { class TF_ProcessarContabilizacaoInconsistencia; }
class ModeloConsulta;
class QPrinter;
class QTableView;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Opens Q_Inconsistencia: the recorded inconsistencies by date and species.
    void AbreLista();
    // "&Imprime": the list straight to the default printer.
    void B_ImprimeClick();
    // The list on the printer given.
    void Imprime(QPrinter& impressora);

    db::Query Q_Inconsistencia;
    QToolButton* B_Imprime;
    QTableView* cxGrid1;
    // The report's texts, prepared on create.
    QString textoEmpresa;
    QString textoPeriodo;
    QDate dataEmissao;

private:
    Ui::TF_ProcessarContabilizacaoInconsistencia* ui;
    ModeloConsulta* modelo;
};
