#pragma once
// The confirmation of a weighing (F5, "F5 - &Confirma"): its checks in their
// order, the split over pieces and the recording in one weighing unit whose
// labels go out just before its commit, the clean-up that leaves the screen
// ready for the next box, the consumption of a pallet-rail feed, and the log
// of a questioned weighing.
#include "db/Query.h"
#include "production/pesagem/LeiturasAntecipadas.h"
#include "production/pesagem/ParteTela.h"
#include "production/pesagem/RegrasConfirmacao.h"

#include <QDateTime>

#include <QString>
#include <optional>

class UnidadePesagem;
struct ParametrosGravacao;
struct DestinoEtiqueta;

class ConfirmacaoPesagem : public ParteTela {
public:
    explicit ConfirmacaoPesagem(TF_PesagemDesossaDetalhe& tela);
    ~ConfirmacaoPesagem();

    // Opened for the product of the first confirmation; the label reading
    // reopens it for the order's product at each label.
    db::Query Q_VerificaQuarteioAutomatico;

    // The confirmation; doPacoteBalanca: the scale's message started it.
    // Sets PermiteGravar when the weighing passed.
    void B_ConfirmaClick(bool doPacoteBalanca = false);

    // The product may be produced from the order's receptions.
    bool VerificaRecepcaoProduto(const QString& codigoProduto, double idOrdemProducao, double idTabelaPcp);
    // The product belongs to the order's family, or the check does not apply.
    bool VerificaFamiliaProduto(const QString& codigoProduto);
    // The order of the list's production table for the product is a leftover order.
    bool OrdemDeSobra();
    // The running rail production table of the line's company into id_tabela_pcp_tendal.
    bool LocalizaTabelaTendal();
    // Records the boxes of the pallet-rail feed, all or none, sharing the weight.
    void ConfirmarPesagemPalletTendal(double peso);
    // Consumes the boxes of the grouped feed the weight covers, splitting the
    // last one, and records the weighing (ConsumoAgrupado.cpp).
    void ConfirmarPesagemAgrupada(double peso);
    // The box of a feed in CodBarra checked as its label and loaded into the
    // screen; sets v_erro when refused.
    void validarEtiqueta();
    // The pallet's boxes leave it (ZENTA_PCP.PKG_PALLET.DESMONTAR_PALLET).
    void DesmontaPallet(double idPallet);
    // Gives freed memory back to the system and lets the window repaint.
    static void LiberaMemoria();

    // The log entry of the questioned weighing (the screen's text Mensagem)
    // for the weighing of the grid's current row and the current order.
    void GravaLog();
    // The box number of a quartering the confirmation creates, by the
    // company's label-number parameters and the list's production line.
    QString NumeroCaixaQuarteio() const;

    // The error box of a weighing that did not complete: the error's text and
    // "Problemas ao confirmar processo. Processo cancelado!".
    void mensagemErro(const std::exception& e);

    // The piece count of the weighing: the hook rack's, the manual quantity's, or 1.
    int NumeroPecas() const;
    // The lot in use is the operator's and lists the species.
    bool lotePermitido(double idEspecie);
    // The weight limits of the product in the product field.
    regras::LimitesPeso LimitesDoProduto() const;

private:
    enum class Fim { Gravou, Recusou, NadaGravado, Erro };

    // The statements of the checks and of the first piece that need nothing
    // another one answers, read together in one round trip before the checks
    // decide in their order (AntecipacaoConfirmacao.cpp); dropped when the
    // confirmation ends or asks the operator something.
    void antecipaLeituras();
    LeiturasAntecipadas leituras_;
    void bindTabelaPcp(db::Query& q, const db::Value& tabela);
    void bindLote(db::Query& q, double idEspecie);
    void bindRecepcoes(db::Query& q, double idOrdemProducao, double idTabelaPcp);
    void bindProdutoDaFamilia(db::Query& q, const QString& codigoProduto, const db::Value& familia);
    void bindOrdemDeSobra(db::Query& q);
    void bindProdutoPorCodigo(db::Query& q);
    void bindQuarteioDaPeca(db::Query& q, int i);
    void bindQuarteioAutomatico();
    // The server's date and time, and a new weighing key, read ahead when they were.
    QDateTime dataHoraServidor();
    double novaChavePesagem();

    // The checks after the first two; false: stop.
    bool verificacoes();
    // In "Manual": a typed weight of 0 is refused, one far above the
    // product's gross weight asked about ("Confirma o peso ...?").
    bool confirmaPesoDigitado();
    void registraPesagem();
    // Piece steps of one piece of the weight pesoTotal, computed once when
    // the recording started; false: refused (v_erro set, its message shown),
    // nothing of the piece recorded.
    bool gravaPeca(int i, int n, double pesoTotal, double& idPesagem, double sequencialProduto);
    // The box the piece consumes, still in stock, locked for the unit;
    // refused as already read when another terminal consumed it.
    bool travaCaixas(const ParametrosGravacao& p);
    // The same, and the piece's number drawn, in one round trip.
    bool travaENumera(ParametrosGravacao& p);
    QList<double> caixasDaPeca(const ParametrosGravacao& p) const;
    // The piece's number, drawn in the unit for the order it is recorded in.
    void numeraPeca(ParametrosGravacao& p);
    // The pallet the box read comes apart from, dismantled once the piece
    // that consumes that box is recorded, in the same unit.
    void desmontaPalletDaCaixaLida(const ParametrosGravacao& p);
    // Step 10: labels after the last recorded piece, composed into the unit;
    // destinoLido: the destination query's openings count before the pieces;
    // daUltimaPeca: the destination label as that piece's checks left it.
    void imprimeEtiquetas(quint64 destinoLido, const DestinoEtiqueta& daUltimaPeca);
    // "Peso Confirmado!" and the success sound, once the unit committed.
    void anunciaGravacao(UnidadePesagem& unidade);
    // The weight check of a piece or share; refuses with the weighing prompt.
    bool confereLimites(double peso, double idPesagem);
    bool recusaTarasNegativas();
    void bindComum(ParametrosGravacao& p, double sequencialProduto, double idPesagem);
    void bindEndereco(ParametrosGravacao& p);
    // The species keys when the species panel shows, and the label read in the reader modes.
    void bindEspecieEEtiqueta(ParametrosGravacao& p);
    bool aplicaRendimento(ParametrosGravacao& p, double idPesagem, double peso);
    // A box of a pallet-rail or grouped feed recorded with its weight (the
    // box in id_lote_entrada); false: refused (v_erro set).
    bool gravaCaixaDaAlimentacao(double idPesagem, double peso);
    void bindRecipiente(ParametrosGravacao& p);
    double sequencialDoProduto();
    int quarteioAutomatico();

    // Refusals and their flags.
    void recusaGrande(const QString& texto, int fonte, bool erroGancheira);
    void recusaMensagem(const QString& texto);
    void promptPesagem(const QString& texto, int fonte);

    void limpeza();
    // The clean-up's screen part: the label field and code, the label
    // reading summary, the record fields, the totals and the grid.
    void limpaTela();
    void posPesagem();
    void encerramento();
    void lembraCodigo();
    void executaF1();

    // The single-message protocol's pause, once per confirmation.
    void esperaProtocolo();

    std::optional<UnidadePesagem>* unidade_ = nullptr;
    bool esperouProtocolo_ = false;
    bool criouQuarteio_ = false;
    double idLoteQuarteio_ = 0;
};
