#pragma once
// Raw-material label reading: what a code read is, which box and carcass it
// stands for, and which order takes it. Holds the stock record of the box
// read (Q_LoteEntrada), which the confirmation and the destination checks
// read in the state the reading left it.
//
// A code goes through two stages: the first (traceability labels and the
// product of a box read) and ProcessarCodigoBarras, which dispatches by the
// kind of code (TipoCodigoLido) to the pallet, hook-rack and grouped-lot
// readings or to the box processing (ConferenciaCaixa). Every refusal
// follows the same steps (recusa) and leaves the screen ready for the next code.
#include "db/Query.h"
#include "production/pesagem/ConferenciaCaixa.h"
#include "production/pesagem/MemoriaLeitura.h"
#include "production/pesagem/ParteTela.h"

#include <QHash>
#include <QPair>
#include <QString>

class LeituraEtiqueta : public ParteTela {
public:
    explicit LeituraEtiqueta(TF_PesagemDesossaDetalhe& tela);

    ConferenciaCaixa conferencia;
    // What the code being read has already asked the database (the reader's
    // packet holds a Leitura while the code is read).
    MemoriaLeitura memoria;

    // A code read (CodBarra): both stages. An error raised on the way (the
    // database, a traceability code without a band digit) is shown as an
    // unhandled error and counts as a refusal.
    void LerCodigo();
    // Second stage: dispatch by the kind of code (CodBarra).
    void ProcessarCodigoBarras();
    // The box label of CodBarra, on its own (the rack and pallet readings call it per box).
    void ProcessarEtiquetaCaixa() { conferencia.ProcessarEtiquetaCaixa(); }
    // The order of a traceability label: the started order of the day for the
    // product that takes the record's slaughter lot. False: refused.
    bool ConferirOrdemPorLoteAbate(double sequencialProduto, qint64 idRegistroAbate);

    // The workflows reached from here: the pallet (LeituraPallet), the
    // grouped lot (PalletLoteAgrupado), the hook rack and the traceability
    // label (EtiquetasGancheira).
    void LerGancheira();
    void ProcessarEtiquetaRastreabilidade();
    void LerPallet();
    void LerProdutosAgrupadosPorLote();

    // The window a refusal shows its text in.
    enum class Janela { Grande, Mensagem };
    // The refusal steps: the message, the error sound, the reader flags,
    // the manual field ready again, v_erro. With limpaDados the screen's
    // data are cleared too (and a read-only product).
    void recusa(const QString& texto, int fonte, Janela janela = Janela::Grande, bool limpaDados = false);
    // The refusal of a box already consumed in deboning ("Etiqueta já lida na Desossa!").
    void recusaCaixaLida();

    // The order's production schedule is started by production control
    // (checked at each code when the company uses production control).
    bool ordemIniciadaPeloControle();

    // The stock record of a box (NUMERO_CAIXA, CODIGO_EMPRESA = the line's
    // company); stays open after a reading. Closed until a box is read.
    db::Query Q_LoteEntrada;
    // Opens Q_LoteEntrada for the box number (an empty one leaves it closed: no box).
    void abreLoteEntrada(const QString& numeroCaixa);
    // Closes and reopens Q_LoteEntrada with its current parameters (refreshes the box).
    void reabreLoteEntrada();
    // The box number inside a box label's code, by the code's length as read:
    // NUMERO_CAIXA's digits from its position, and CODIGO_FABRICA's digits more
    // when the company prints its code inside box numbers. Shorter than
    // tamanhoNumeroCaixa when the code does not fit its parameters.
    QString CortarNumeroCaixa(const QString& codigo);
    // The size the last CortarNumeroCaixa expected (0: no parameters for that length).
    int tamanhoNumeroCaixa = 0;

    // Q_ParametoCodigoBarras: the barcode fields of a code length; opened by
    // LocalizaParametros for one field (an empty name: all of them).
    db::Query Q_ParametoCodigoBarras;
    void LocalizaParametros(const QString& coluna, int comprimento);

    // Q_LoteEntrada holds a box.
    bool temCaixa() const;
    // A column of the box read; null without a box.
    db::Value caixa(const QString& coluna) const;

    // The carcass of the label read (0 when unknown) and its slaughter record:
    // the screen's own keys (EstadoPesagem), which the weighing records; and
    // the age band of the animal in months.
    double& id_carcaca_pesagem;
    double& id_registro_abate;
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;
    // The box's lot is of leftover production (1); the box's reception type.
    double sobraProducao = 0;
    QString v_tipo_recepcao;
    // The order current when a pallet code was read.
    db::Value ordemDoPallet;

    // The carcass keys of the label read.
    void defineCarcaca(double idRegistroAbate, double idCarcacaPesagem);
    // The product and description of a box into Edit3 (unless reclassification
    // is allowed and Edit3 holds a product) and Label13.
    void preencheProduto(const QString& codigoProduto, const QString& descricao = {});
    // Reclassification of products allowed (RECLAS_PRODUTOS_ENTR_DESOSSA).
    bool reclassificaProduto() const;
    // QUARTEIO_AUTOMATICO of a product (Q_VerificaQuarteioAutomatico reopened for it).
    int quarteioAutomatico(const QString& codigoProduto);
    // The product of an automatic quartering into Edit3; false when no rail order is active.
    bool aplicaQuarteioAutomatico();
    // The product moved by hand ("S"/"M") refuses the label.
    bool recusaProdutoSemEtiqueta();

    // The lookups of a read, each under the key the read's memory keeps it
    // by (AntecipacaoLeitura.cpp).
    MemoriaLeitura::Consulta consultaParametros(int comprimento) const;
    MemoriaLeitura::Consulta consultaImprimeEmpresa() const;
    MemoriaLeitura::Consulta consultaGancheira(const QString& numeroCaixa) const;
    MemoriaLeitura::Consulta consultaJaPesada(const db::Value& idLoteEntrada) const;
    MemoriaLeitura::Consulta consultaQuarteioDaCaixa(const db::Value& idLoteEntrada) const;
    MemoriaLeitura::Consulta consultaTipoRecepcao(const db::Value& idLoteEntrada) const;
    MemoriaLeitura::Consulta consultaSituacaoTabela(const db::Value& idTabelaPcp) const;
    MemoriaLeitura::Consulta consultaOrdensDaMateriaPrima(double sequencialProduto) const;
    MemoriaLeitura::Consulta consultaProdutos(const QString& sql) const;
    MemoriaLeitura::Consulta consultaPesoMedio(const QString& codigoProduto) const;
    MemoriaLeitura::Consulta consultaRecipiente(const QString& codigoProduto) const;

private:
    // What a box code's read will ask before its box is known (the box of
    // the whole code, the fields of its length, the order's checks), and
    // once the box is known (its weighings, quartering, reception, the
    // product's data), each sent in one round trip.
    void antecipaCodigo(const QString& codigo);
    void antecipaCaixa();
    void abreSeHaNumero();
    // The first stage; false: the code was refused or abandoned.
    bool primeiraEtapa();
    bool primeiraEtapaRastreabilidade(const QString& codigo);
    // A procedence the order does not accept (its message shown): false.
    bool recusaProcedencia();
    // Step 6 of the second stage: a box or traceability code.
    void processaCaixaOuRastreio(const QString& codigo);
    void despachaVersao2(const QString& codigo);
    void recusaOutroProduto();

    // The company prints its factory code inside box numbers.
    bool imprimeEmpresa();
    // CortarNumeroCaixa's start and size by code length, kept while a code
    // is read or a pallet is recorded (its boxes share their parameters).
    QHash<int, QPair<int, int>> cortes_;
    // The fields of a code length and whether the company prints its code
    // inside box numbers: one statement each.
    QPair<int, int> corteDoComprimento(int comprimento);
};
