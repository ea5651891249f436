#pragma once
// The tares of a weighing (trolley, hook rack with its piece count, balance
// beam, industrial container with its rods) and their total, the running
// totals of the production table, the product and the day, the grid of the
// order's weighings, the numbering of weighings and the clearing of the
// record fields after each weighing.
#include "common/Textos.h"
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class ModeloConsulta;
class TNumEdit;

class TarasTotais : public ParteTela {
public:
    explicit TarasTotais(TF_PesagemDesossaDetalhe& tela);
    ~TarasTotais();

    db::Query Q_Total;       // the totals record
    db::Query Q_Principal;   // the order's weighings (DBGrid1)
    db::Query Q_Recipiente;  // the industrial containers (cmbRecipienteIndustrial)

    // The label reading summary window is open: the hook rack may not change
    // while its labels are read. Set by that window's part.
    std::function<bool()> LeituraEtiquetasAberta;

    // Its texts, translated when they are shown: the language can change while the module is loaded.
    static QString TituloEtiquetaRastreabilidade() { return TextoPesagem::tr("Etiqueta Rastreabilidade"); }
    static QString TituloEtiquetaReprocesso() { return TextoPesagem::tr("Etiqueta Reprocesso"); }
    static QString MsgTaraCarretilhaNegativa() { return TextoPesagem::tr("Valor da tara carretilha não pode ser menor que zero!"); }
    static QString MsgTaraGancheiraNegativa() { return TextoPesagem::tr("Valor da tara gancheira não pode ser menor que zero!"); }
    static QString MsgTaraGancheiraProduto()
    {
        return TextoPesagem::tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!");
    }
    static QString MsgTaraGancheiraFixa() { return TextoPesagem::tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"); }
    static QString MsgTaraCarretilhaFixa() { return TextoPesagem::tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"); }
    static QString MsgGancheiraEmLeitura()
    {
        return TextoPesagem::tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!\r"
                                "Termine esse processo para poder alterar a gancheira!");
    }

    // A number with at least the integer digits given ("0000", "0000.000").
    static QString FormataZeros(double valor, int digitosInteiros, int decimais);

    // Trolley + hook rack + container + balance beam.
    double TaraTotal() const;
    // Label19: a minus sign and the total tare ("0.000").
    void MostraTaraTotal();
    // The gross weight shown in Label8.
    double PesoBruto() const;
    // Gross weight minus the total tare.
    double PesoLiquido() const;
    // The total tare and the net weight (Label22, "0.000") shown again.
    void MostraTaraELiquido();

    // The company's fixed tares into the tare fields; read now unless the
    // screen's opening sent PreparaTaraParametros with its other reads.
    void CarregaTaraParametros();
    db::Query& PreparaTaraParametros();
    double LeParametroPCP(const QString& coluna);
    // The number the next weighing of the current order gets.
    double AtualizaNumeroCarcaca();
    void AtualizaGrids();
    // While one is alive, AtualizaGrids only notes that the totals and the
    // grid are due; the last one to go refreshes them once. A code read runs
    // the product's check several times and each would refresh them.
    class AdiaGrids {
    public:
        explicit AdiaGrids(TarasTotais& taras) : taras_(taras), excecoes_(std::uncaught_exceptions()) { ++taras_.adiamentos_; }
        ~AdiaGrids() noexcept(false);
        AdiaGrids(const AdiaGrids&) = delete;
        AdiaGrids& operator=(const AdiaGrids&) = delete;

    private:
        TarasTotais& taras_;
        int excecoes_;
    };
    // Refreshes now what an AdiaGrids held back (the confirmation reads the totals).
    void AtualizaGridsPendentes();
    // The weighings grid of the current order; F10 only while it has rows.
    void AbrirGradePesagens();
    // Grid column 9 by the order's operation.
    void TituloColunaEtiqueta();
    // Refreshes the totals and the grid, and marks the order in production.
    void TestaNumeracaoPecas();
    // The record fields cleared and the grid reopened; with reabreGrade
    // false the grid is left to the refresh that follows (TestaNumeracaoPecas).
    void LimpaDados(bool reabreGrade = true);

    // The tare panels for the product in the product field, the container
    // suggestion and the container tare.
    void AtualizaPaineisTara();
    void habilitaPaineisTara(const QString& codigoProduto);
    void setTaraRecipiente();
    void SugereRecipiente();

    // F8 and F9; porTecla: the key or the button started the action.
    void SpeedButton4Click(bool porTecla);
    void SpeedButton2Click(bool porTecla);
    void cbGancheiraClick();
    void NumEdit1Exit();
    void edtTaraGancheiraExit();
    void cmbRecipienteIndustrialCloseUp();
    void edtVarasExit();
    void Q_TotalAfterOpen();

private:
    db::Query taraParametros_;  // the fixed tares, between the opening's reads and CarregaTaraParametros
    int adiamentos_ = 0;
    bool gridsPendentes_ = false;
    // The label reading summary is open: the hook rack may not change (said here).
    bool recusaGancheiraEmLeitura();
    // A negative tare typed into the field is refused with its message.
    bool recusaTaraNegativa(TNumEdit* campo, const QString& mensagem);
    // The hook-rack tare label and field follow the check box.
    void mostraTaraGancheira(bool marcada);
    void colunasGrade(const QString& tituloEtiqueta);
    // Q_Principal closed and bound for the current order; gradeAberta once it is open.
    void bindGradePesagens();
    void gradeAberta();
    void abreRecipientes();
    // A column of the container on a row of the list (the row the combo box shows).
    db::Value recipienteNaLinha(int linha, const QString& coluna);
    double pesoRecipienteEscolhido();
    QString codigoProdutoDoCampo() const;
    bool painelRecipienteVisivel() const;

    std::unique_ptr<ModeloConsulta> modeloPesagens_;
    bool gancheiraAplicada_ = false; // the hook-rack state the handler last applied
};
