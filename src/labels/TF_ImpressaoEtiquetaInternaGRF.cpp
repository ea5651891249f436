/*
 * Fills one grid with packages that can be ticked and one with the layouts of listaLayouts, then
 * turns the ticked packages into the file list handed to the sending window. The constructor ends
 * by calling FormShow, so the opener must fill listaLayouts before constructing the window. The
 * two IN-clause lists carry state into the queries: listaLayouts is read here and emptied on
 * closing, while listaPacotes is rebuilt at each confirmation. The port is read anew at each
 * confirmation, so a port stored through btnPortaClick counts from the next click.
 */
#include "labels/TF_ImpressaoEtiquetaInternaGRF.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloSelecao.h"
#include "labels/ArquivosPorta.h"
#include "labels/ConsultasGraficos.h"
#include "labels/MensagensGraficos.h"
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "labels/TF_PortaImpressao.h"
#include "shell/RotinasBanco.h"

#include "ui_TF_ImpressaoEtiquetaInternaGRF.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

void montarGrade(QTableView* grade, QAbstractItemModel* modelo)
{
    grade->setModel(modelo);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
}

} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent)
    : TF_Single_Form5(parent), ui(new Ui::TF_ImpressaoEtiquetaInternaGRF)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar = ui->btnConfirmar;
    btnPorta = ui->btnPorta;
    PageControl1 = ui->PageControl1;
    grdPacotes = ui->grdPacotes;
    grdLayouts = ui->grdLayouts;
    b_SelecionarTodos = ui->b_SelecionarTodos;
    b_DesmarcarTodos = ui->b_DesmarcarTodos;
    b_InverterSelecao = ui->b_InverterSelecao;
    resize(640, 460);

    modeloPacotes = new ModeloSelecao(Q_Pacotes, this);
    modeloPacotes->definirColunas({{ModeloSelecao::campoSelecao, QStringLiteral(" ")},
                                   {QStringLiteral("ID_PACOTE_GRF"), tr("Código Pacote")},
                                   {QStringLiteral("DESCRICAO"), tr("Descrição Pacote")}});
    montarGrade(grdPacotes, modeloPacotes);
    modeloLayouts = new ModeloConsulta(Q_Layouts, this);
    modeloLayouts->definirColunas({{QStringLiteral("ID_LAYOUT_EXP"), tr("Código")},
                                   {QStringLiteral("DESCRICAO"), tr("Descrição")}});
    montarGrade(grdLayouts, modeloLayouts);

    connect(btnConfirmar, &QToolButton::clicked, this, guardado([this] { btnConfirmarClick(); }));
    connect(btnPorta, &QToolButton::clicked, this, guardado([this] { btnPortaClick(); }));
    connect(b_SelecionarTodos, &QPushButton::clicked, this, guardado([this] { modeloPacotes->marcarTodos(true); }));
    connect(b_DesmarcarTodos, &QPushButton::clicked, this, guardado([this] { modeloPacotes->marcarTodos(false); }));
    connect(b_InverterSelecao, &QPushButton::clicked, this, guardado([this] { modeloPacotes->inverterSelecao(); }));

    // Must stay last: it uses the models, grids and button pointers set above.
    FormShow();
}

TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF() { delete ui; }

void TF_ImpressaoEtiquetaInternaGRF::FormShow()
{
    Q_Pacotes.setSql(consultas::graficos::pacotes());
    modeloPacotes->reabrir();
    Q_Layouts.setSql(consultas::graficos::layoutsDaLista());
    Q_Layouts.paramByName(QStringLiteral("CHAVE")).setInteger(listaLayouts);
    modeloLayouts->reabrir();
    grdPacotes->resizeColumnsToContents();
    grdLayouts->resizeColumnsToContents();
    btnConfirmar->setEnabled(Q_Pacotes.recordCount() > 0);
    // Needs the rows loaded by reabrir above, since it ticks them by row number.
    preSelecionaPacotes();
    PageControl1->setCurrentIndex(0);
}

// Collects the ids of the linked packages in a set, then ticks the rows whose id is in it; the
// other rows are left as they are. Both sides read the id through asFloat, so the same id compares
// equal. With linked ids 5 and 8 and rows holding 3, 5 and 8, rows 1 and 2 are ticked.
void TF_ImpressaoEtiquetaInternaGRF::preSelecionaPacotes()
{
    db::Query ligados;
    ligados.setSql(consultas::graficos::pacotesLigadosALista());
    ligados.paramByName(QStringLiteral("CHAVE")).setInteger(listaLayouts);
    ligados.open();
    QSet<double> pacotes;
    for (int i = 0; i < ligados.recordCount(); ++i)
        pacotes.insert(ligados.valueAt(i, 0).asFloat());
    for (int linha = 0; linha < modeloPacotes->rowCount(); ++linha)
        if (pacotes.contains(modeloPacotes->valor(linha, QStringLiteral("ID_PACOTE_GRF")).asFloat()))
            modeloPacotes->marcar(linha, true);
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    // Emptied before anything else, or packages of an earlier confirmation would stay chosen:
    // after confirming 5 and 7, then 7 alone, the list would still hold 5. It stays empty when the
    // port is missing.
    LimpaClausulaIn(listaPacotes);
    const auto porta = ArquivosPorta::portaGraficos();
    if (!porta) {
        Interacao::atual().mensagemDlg(MensagensGraficos::portaNaoSelecionada(), Interacao::Icone::Erro, QMessageBox::Ok);
        return;
    }
    for (int linha : modeloPacotes->linhasMarcadas())
        InsereClausulaIn(listaPacotes, modeloPacotes->valor(linha, QStringLiteral("ID_PACOTE_GRF")).asFloat());
    // The same query object serves each confirmation, so it is closed before it gets its SQL and
    // parameter again.
    Q_Arquivos.close();
    Q_Arquivos.setSql(consultas::graficos::arquivosDosPacotes());
    Q_Arquivos.paramByName(QStringLiteral("CHAVE")).setInteger(listaPacotes);
    Q_Arquivos.open();
    if (Q_Arquivos.isEmpty()) {
        Interacao::atual().mensagemDlg(MensagensGraficos::pacoteSemArquivo(), Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    // The window takes Q_Arquivos by reference and is local to this call, so it is gone before
    // another confirmation can reopen the query.
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(Q_Arquivos, *porta, this);
    Interacao::atual().exibirModal(envio);
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    TF_PortaImpressao janela(this);
    Interacao::atual().exibirModal(janela);
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    LimpaClausulaIn(listaLayouts);
    TF_Single_Form5::B_SairClick();
}

void TF_ImpressaoEtiquetaInternaGRF::done(int resultado)
{
    // Repeats the clearing of B_SairClick for closes that reach done() without passing through it;
    // emptying an empty list changes nothing.
    executarGuardado([] { LimpaClausulaIn(listaLayouts); });
    TF_Single_Form5::done(resultado);
}
