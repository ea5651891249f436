#pragma once
// The weighing list, "Entrada Produção": line, date, process and situation
// filters over the orders of the day; starts the weighing screen and carries
// the supervisor actions. The weighing screen reads the current line record
// and order row through this window for as long as it is open.
#include "common/TF_Consult_Form5.h"
#include "production/ListaPesagemDesossa.h"

#include <QElapsedTimer>

namespace Ui { class TF_PesagemDesossa; }
class TF_ControleParadaProducao;
class GradeOrdens;

class TF_PesagemDesossa : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);
    ~TF_PesagemDesossa() override;

    // The list's state: line record, order row, terminal.
    ListaPesagemDesossa& lista() { return lista_; }
    GradeOrdens* grade() const;
    TF_ControleParadaProducao* F_ControleParadaProducao = nullptr;

    // The event handlers, public so that the host's keys and tests reach them.
    void FormShow();
    void B_LocalizaClick() override;
    void btnIniciarClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void btnPararClick();
    void btnRitmoClick();
    void B_ImprimeClick() override;
    void DBLookupComboBox2CloseUp();
    void AdrockDateTimeEdit1Change();
    void AdrockDateTimeEdit1Exit();
    void cmbProcessosCloseUp();
    void ConfiguraLinha();

    // The row colour rule of the grid (foreground of a cell of the row).
    QColor corDaLinha(int linha) const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void arrumarBarra();
    void montarGrade();
    // The search after its first step (leaving the active control).
    void Localizar();
    // An order row is current in the grid (a group row is none).
    bool temOrdemAtual() const;
    // The grid holds the orders of the date in the field; otherwise searches
    // that date and answers false.
    bool listaEmDia();
    void selecionarOrdem(double idOrdem);
    void aposCarregarOrdens();
    void linhaAtualMudou(int linha);
    bool ConfereSituacaoOP();
    void mostrarErro(const QString& texto);

    Ui::TF_PesagemDesossa* ui;
    ListaPesagemDesossa lista_;
    ModeloConsulta* modeloOrdens_ = nullptr;
    bool mostrada_ = false;
    bool montando_ = false;
    bool dataPendente_ = false; // the date changed and was not searched yet
    QDate dataBuscada_;         // the date of the orders in the grid
    QElapsedTimer buscaAoSair_; // since the last search of a date committed by leaving the field
};
