#pragma once
// The weighing screen, "Detalhes Entrada Produção": one terminal records the
// boxes of cuts produced for one production order. The weighing list opens
// it modally for its current order; the screen reads the list's line record,
// order row and terminal fields for its whole life.
//
// Where the screen's code lives (src/production/pesagem/). The window below
// only wires widgets, keys and timers to these parts and keeps no rule of its
// own; each part keeps its database statements in one Consultas file.
//
//   TCF_PesagemDesossaDetalhe  the designed form (.ui); AparenciaPesagem its look
//   EstadoPesagem        the screen's state, shared by every part (no widgets)
//   CicloTela            creation, show, close and destruction; the operator's
//                        rights and the settings read on show; TocarSom;
//                        "Peso Confirmado!" with Timer1; the stop button
//                        (ConsultasCicloTela)
//   ModosEntrada         the four entry modes with their checks, F1 open/close,
//                        "Pesagem Manual", leaving weight and quantity,
//                        ProsseguePosLeitura
//   TeclasFuncao         the function-key table and its rules
//   BalancasTela         the terminal's scales: list, choice, connection and
//                        readings, b_Liga, the balance-beam tare (ConsultasBalancas)
//   LeitorTela           barcode input: serial reader, keyboard reader,
//                        manual entry, Ctrl+Shift+E
//   TarasTotais          tares, containers and rods, the hook rack, totals, the
//                        weighings grid, numbering, LimpaDados, F8 and F9
//                        (ConsultasTarasTotais)
//   OrdemLoteProduto     the screen's order list, product and lot checks and
//                        searches, DefineFormaEntradaOP (ConsultasOrdemLoteProduto)
//   ImpressoraTela       the printer-port chooser and the graphics packages
//   LeituraEtiqueta      raw-material label reading (from LeitorTela::DataPacketLeitorPacket)
//                        and the stock record of the box read (Q_LoteEntrada) (ConsultasLeituraEtiqueta;
//                        TipoCodigoLido what a code is, PrimeiraEtapaLeitura the first stage,
//                        ConferenciaCaixa the checks of a box and what follows them)
//   EtiquetasTela        the line's and the destination's labels printed after a weighing
//   RequisitosDestino    what the order's destinations require (Q_VerificaDestino)
//                        and the destination checks (ConsultasRequisitosDestino)
//   ConfirmacaoPesagem   F5: the weighing confirmation's entry point, its unit and
//                        GravaLog (ConsultasConfirmacaoPesagem; VerificacoesConfirmacao
//                        the checks before recording, PecasConfirmacao the piece steps,
//                        EncerramentoConfirmacao the clean-up, after-weighing and
//                        closing steps; RegrasConfirmacao its arithmetic without
//                        widgets; PalletTendal the pallet-rail consumption)
//   GravacaoPesagem      the weighing record and its recording statement, one
//                        round trip per piece (ConsultasGravacaoPesagem)
//   EstornoPesagem       reversals of weighings and labels, F10 and Alt+F10, with
//                        the dialog TF_PesagemDesossaDetalheEstorno (ConsultasEstornoPesagem;
//                        EtiquetaEstorno the label to reverse)
//   RetornoMateriaPrima  "&Retornar Matéria-Prima": the screen lends its scale and reader
//                        to the return window (src/production/retorno/: TF_PesagemDesossaRetorno
//                        with DispositivosRetorno its scale and reader, EtiquetaRetorno the
//                        label read, GravacaoRetorno the confirmation and second copies;
//                        its reversal TF_PesagemDesossaRetornoEstorno, ConsultasRetorno,
//                        RegrasRetorno the rules without widgets)
//   EtiquetasGancheira   traceability labels ("R") and hook racks ("G", one
//                        transaction per rack), with the label reading summary
//                        TF_PesagemDesossaLeituraEtiqueta (ConsultasEtiquetasGancheira)
//   PalletLoteAgrupado   pallets and grouped lots fed to the scale: btnOp, the two
//                        loaders and the grouped feed (ConsultasPalletLoteAgrupado;
//                        ConsumoAgrupado the grouped consumption at confirmation)
//   LeituraPallet        a whole pallet read in "Leitor", all its boxes or none
//   UnidadePesagem       the one unit every workflow records in: its transaction,
//                        the order's numbers and the boxes locked, the labels sent
//                        at its commit, the success announced after it
//                        (ConsultasUnidadePesagem); EntradaRetida the input held
//                        while it lives
#include "production/pesagem/BalancasTela.h"
#include "production/pesagem/CicloTela.h"
#include "production/pesagem/ConfirmacaoPesagem.h"
#include "production/pesagem/EntradaRetida.h"
#include "production/pesagem/EstadoPesagem.h"
#include "production/pesagem/EstornoPesagem.h"
#include "production/pesagem/EtiquetasGancheira.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/ImpressoraTela.h"
#include "production/pesagem/LeitorTela.h"
#include "production/pesagem/LeituraEtiqueta.h"
#include "production/pesagem/LeituraPallet.h"
#include "production/pesagem/ModosEntrada.h"
#include "production/pesagem/OrdemLoteProduto.h"
#include "production/pesagem/PalletLoteAgrupado.h"
#include "production/pesagem/RequisitosDestino.h"
#include "production/pesagem/RetornoMateriaPrima.h"
#include "production/pesagem/TarasTotais.h"
#include "production/pesagem/TCF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TeclasFuncao.h"
#include "shell/TelaPesagemDesossa.h"

#include <QHash>
#include <QPointer>
#include <functional>

class ListaPesagemDesossa;
class TF_PesagemDesossa;

class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe, public TelaPesagemDesossa {
    Q_OBJECT
public:
    // The screen of the list's current order.
    explicit TF_PesagemDesossaDetalhe(TF_PesagemDesossa* janelaLista);
    ~TF_PesagemDesossaDetalhe() override;

    TF_PesagemDesossa& janelaLista() const { return *janelaLista_; }
    ListaPesagemDesossa& lista() const;

    EstadoPesagem estado;
    CicloTela ciclo;
    ModosEntrada modos;
    TeclasFuncao teclas;
    BalancasTela balancas;
    LeitorTela leitor;
    TarasTotais taras;
    OrdemLoteProduto ordem;
    ImpressoraTela impressora;
    LeituraEtiqueta leitura;
    RequisitosDestino destino;
    EtiquetasTela etiquetas;
    ConfirmacaoPesagem confirmacao;
    EstornoPesagem estorno;
    RetornoMateriaPrima retorno;
    EtiquetasGancheira gancheira;
    PalletLoteAgrupado pallets;
    LeituraPallet leituraPallet;
    // Keys, clicks and reader codes while a weighing unit lives.
    EntradaRetida entradaRetida;

    // What the weighing prompt reaches.
    void DefinirCancelou(bool cancelou) override { estado.Cancelou = cancelou; }
    void GravaLog() override { confirmacao.GravaLog(); }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ligarBotoes();
    void ligarCampos();
    void ligarDispositivos();
    // Every control of the screen passes its keys through the function keys.
    void ouvirTeclas();

    TF_PesagemDesossa* janelaLista_;
    bool mostrada_ = false;
    // Leaving and entering a field, as its handlers are named (Edit2Exit, Edit3Enter...).
    QHash<QObject*, std::function<void()>> saidas_;
    QHash<QObject*, std::function<void()>> entradas_;
};

// The weighing screen while it is open.
extern QPointer<TF_PesagemDesossaDetalhe> F_PesagemDesossaDetalhe;
