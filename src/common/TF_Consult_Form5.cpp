/*
 * Ties the four list buttons to their overridable handlers, and the grid's title clicks to the
 * order of its query. A descendant passes its grid and model to DefinirGrade; from then on a title
 * click changes the model's own statement and reopens it. Both are held by guarded pointers, so
 * CliqueTitulo does nothing while there is no model.
 */
#include "common/TF_Consult_Form5.h"

#include "common/ClausulasSql.h"
#include "common/CursorEspera.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloConsulta.h"

#include "ui_TF_Consult_Form5.h"

#include <QHeaderView>
#include <QTableView>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent), uiConsult(new Ui::TF_Consult_Form5)
{
    montarBotoes(*uiConsult, 0);
    B_Localiza = uiConsult->B_Localiza;
    B_Detalhes = uiConsult->B_Detalhes;
    B_Imprime = uiConsult->B_Imprime;
    B_Grafico = uiConsult->B_Grafico;
    B_Sair->setToolTip(tr("Fechar a janela"));
    connect(B_Localiza, &QToolButton::clicked, this, guardado([this] { B_LocalizaClick(); }));
    connect(B_Detalhes, &QToolButton::clicked, this, guardado([this] { B_DetalhesClick(); }));
    connect(B_Imprime, &QToolButton::clicked, this, guardado([this] { B_ImprimeClick(); }));
    connect(B_Grafico, &QToolButton::clicked, this, guardado([this] { B_GraficoClick(); }));
}

TF_Consult_Form5::~TF_Consult_Form5() { delete uiConsult; }

void TF_Consult_Form5::DefinirGrade(QTableView* grade, ModeloConsulta* modelo, bool ordenarPeloTitulo)
{
    grade_ = grade;
    modelo_ = modelo;
    if (grade->model() != modelo)
        grade->setModel(modelo);
    grade->horizontalHeader()->setSectionsClickable(true);
    // Each call adds a connection, so a second call for the same grid would run CliqueTitulo twice
    // per click.
    if (ordenarPeloTitulo)
        connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, this,
                guardado([this](int coluna) { CliqueTitulo(coluna); }));
}

void TF_Consult_Form5::CliqueTitulo(int coluna)
{
    if (!modelo_)
        return;
    const QString campo = modelo_->campo(coluna);
    if (campo.isEmpty())
        return;
    CursorEspera espera;
    OrdenaPorColuna(modelo_->query().sql(), campo);
    modelo_->reabrir();
    if (grade_) {
        // The arrow is set by hand, as the query orders the rows and not the view.
        grade_->horizontalHeader()->setSortIndicatorShown(true);
        grade_->horizontalHeader()->setSortIndicator(coluna, Qt::AscendingOrder);
    }
}

void TF_Consult_Form5::B_LocalizaClick() { LimpaControleAtivo(); }

