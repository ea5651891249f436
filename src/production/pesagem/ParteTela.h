#pragma once
// What every part of the weighing screen reaches: the window with its
// widgets and its other parts, the shared state, and the weighing list whose
// line record and order row the screen works on.
namespace Ui { class TCF_PesagemDesossaDetalhe; }
class QString;
class ListaPesagemDesossa;
class TF_PesagemDesossaDetalhe;
struct EstadoPesagem;

class ParteTela {
public:
    explicit ParteTela(TF_PesagemDesossaDetalhe& tela) : tela_(tela) {}
    ParteTela(const ParteTela&) = delete;
    ParteTela& operator=(const ParteTela&) = delete;

protected:
    ~ParteTela() = default;

    TF_PesagemDesossaDetalhe& tela() const { return tela_; }
    Ui::TCF_PesagemDesossaDetalhe& ui() const;
    EstadoPesagem& estado() const;
    ListaPesagemDesossa& lista() const;
    // The entry mode chosen in cxRadioGroup1 (FormaEntrada).
    int modo() const;
    // The keyboard reader takes the labels: "F12 - Manual " (CheckBox2)
    // checked in a reader mode with the reader type 'L'.
    bool leitorTecladoAtivo() const;
    // Reader re-arm: with the keyboard reader taking the labels, erroUSB.
    void rearmaLeitor();
    // A box of a pallet or feed taken as the label read: CodBarra and the
    // label field (Edit6) hold its number, id_lote_entrada its key.
    void poeCaixaLida(const QString& numeroCaixa, double idLoteEntrada);

private:
    TF_PesagemDesossaDetalhe& tela_;
};
