#pragma once
// "Selecionar Pacotes GRF": every graphics package, those linked to the
// layouts of IN-clause list 99 (filled by the weighing screen's "&Carregar
// GRF") ticked; "&Arquivos" lists the files of the ticked packages in the
// file window for the port of ".\PORT.INI", "&Porta" chooses that port.
// "&Sair" (and any other close) empties list 99.
#include "common/TF_Single_Form5.h"
#include "db/Query.h"

namespace Ui { class TF_ImpressaoEtiquetaInternaGRF; }
class ModeloConsulta;
class ModeloSelecao;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT
public:
    // The IN-clause lists: the layouts of the weighing screen, the packages chosen.
    static constexpr int listaLayouts = 99;
    static constexpr int listaPacotes = 1;

    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF() override;

    db::Query Q_Pacotes;
    db::Query Q_Layouts;
    db::Query Q_Arquivos; // the files of the ticked packages, for the file window
    ModeloSelecao* modeloPacotes;
    ModeloConsulta* modeloLayouts;

    QToolButton* btnConfirmar;
    QToolButton* btnPorta;
    QTabWidget* PageControl1;
    QTableView* grdPacotes;
    QTableView* grdLayouts;
    QPushButton* b_SelecionarTodos;
    QPushButton* b_DesmarcarTodos;
    QPushButton* b_InverterSelecao;

    void FormShow();
    void btnConfirmarClick();
    void btnPortaClick();

public slots:
    void done(int resultado) override;

protected:
    void B_SairClick() override;

private:
    void preSelecionaPacotes();

    Ui::TF_ImpressaoEtiquetaInternaGRF* ui;
};
