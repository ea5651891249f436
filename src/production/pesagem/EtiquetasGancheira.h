#pragma once
// Traceability labels and hook racks on the weighing screen.
//
// A traceability label ("R", 16 characters: the slaughter record, the side
// "1"/"2" or "A"/"B", the piece "1" to "3") names one part of one carcass
// side: the part must not have been read before, its carcass and slaughter
// data go to the next weighing, or, on a hook rack of several pieces, the
// label joins the label reading summary ("Etiquetas Lidas") until every
// piece has its label and the rack is weighed, one weighing per piece.
//
// A hook-rack label ("G" and the rack id, mode "Leitor") stands for every
// box hung on the rack: each is processed as a box label and confirmed at
// once with its label's weight, all inside one database transaction that
// this reading owns; one box refused (or an error) rolls the whole rack back.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"
#include "production/pesagem/TF_PesagemDesossaLeituraEtiqueta.h"

#include <QPointer>
#include <QString>

struct ParametrosGravacao;

class EtiquetasGancheira : public ParteTela {
public:
    explicit EtiquetasGancheira(TF_PesagemDesossaDetalhe& tela);
    ~EtiquetasGancheira();

    // The traceability label in CodBarra (dispatched by the label reading).
    void ProcessarEtiquetaRastreabilidade();
    // The hook-rack code in CodBarra, in the mode "Leitor".
    void LerGancheira();

    // The label reading summary: created on the first label of a rack and
    // kept until the rack is weighed, cancelled or the screen goes.
    TF_PesagemDesossaLeituraEtiqueta* resumo() const { return resumo_; }
    // Out of sight when it exists (the rack's labels are all read).
    void OcultaResumo();
    // Freed, and its global cleared (after the rack was weighed).
    void LiberaResumo();
    // Freed when the operator cancelled it.
    void LiberaResumoCancelado();
    // Labels of the rack being read are still missing (its weighing waits).
    bool faltamEtiquetas() const;

    // The weighing of a rack whose labels were read (mode "Leitor e
    // Balança", more than one piece, the summary exists): the label of
    // piece i; null outside that path or without a row for the piece.
    const EtiquetaLida* etiquetaDaPeca(int i) const;
    // Binds piece i from its label: product, order, carcass, side, species,
    // the label as read, the piece's share of the rack's tare, and the box
    // the label stands for. A lot the operator may not use for the label's
    // species throws (the recording is then rolled back as an error).
    void bindEtiquetaDaPeca(ParametrosGravacao& p, const EtiquetaLida& etiqueta, int n);
    // Q_RegistroQuarteio's parameters: the carcass's record, the piece, the side and the code read.
    static void bindQuarteio(db::Query& quarteio, double idRegistroAbate, int tipoPeca, double banda,
                             const QString& numeroCaixa);
    // Q_RegistroQuarteio for the label of a piece: its record, piece, side and code.
    static void quarteioDaEtiqueta(db::Query& quarteio, const EtiquetaLida& etiqueta);

private:
    // The steps of a label read with labels printed at quartering (or in
    // the scale modes); false: refused.
    bool confereEtiqueta(const QString& codigo);
    bool parteJaLida(qint64 idRegistroAbate, const QString& letra, int peca);
    bool jaPesada(const QString& codigo);
    // The carcass of the slaughter record; false: refused.
    bool carcacaDoRegistro(qint64 idRegistroAbate, EtiquetaLida& etiqueta);
    // Collects the label on the rack; true when the rack has all its labels.
    bool coletaNaGancheira(const EtiquetaLida& etiqueta);
    void dadosDoRegistroNaTela(const EtiquetaLida& etiqueta);
    // The label's own quartering box, when labels are not printed at quartering.
    void caixaDoQuarteio(const QString& codigo);
    // The boxes of a rack, one by one inside the rack's transaction.
    void leCaixasDaGancheira(qint64 idGancheira, const QStringList& caixas);
    // The box was recorded by its confirmation.
    bool caixaPesada(qint64 idGancheira, const QString& caixa);

    QPointer<TF_PesagemDesossaLeituraEtiqueta> resumo_;
};
