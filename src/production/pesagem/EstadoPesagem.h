#pragma once
// What the weighing screen knows between events, apart from its widgets: the
// flags of the weighing flow, the settings read when the screen opens, the
// operator's rights, the chosen product, lot and tares, the scale pairing and
// the reader flags. Every part of the screen reads and writes the one object,
// so rules can be checked on it without a window. All is reset when the
// screen opens.
#include "db/Value.h"
#include "devices/ParametrizacaoPeriferico.h"

#include <QList>
#include <QString>

// The entry modes of cxRadioGroup1, in their order on the screen; recorded
// in the weighings as 'B', 'M', 'L' and 'A'.
enum FormaEntrada { feBalanca = 0, feManual = 1, feLeitor = 2, feLeitorBalanca = 3 };
// The modes that read labels: "Leitor" and "Leitor e Balança".
inline bool modoComLeitor(int modo) { return modo == feLeitor || modo == feLeitorBalanca; }

// A box of the pallet-rail feed: consumed in one weighing, its share of the
// weight by its own weight over the pallet's.
struct CaixaPalletTendal {
    QString CODBAR_ETIQUETA;
    double ID_ETIQUETA = 0;       // the box (ID_LOTE_ENTRADA)
    double PESO_LOTE_ENTRADA = 0; // the box's weight
    double PESO_TOTAL = 0;        // the whole pallet's weight
    double ID_PALLET = 0;
};

// The operator's rights (Q_Funcionario); 1 means granted.
struct TFuncionario {
    bool Encontrado = false;
    int PERMITE_PESAGEM_DESOSSA_MANUAL = 0; // may weigh without a scale
    int PESAGEM_DESOSSA_MANUAL = 0;         // manual mode offered (with the right above)
    int PERMITIR_PESAGEM_DESOSSA_AUT = 0;   // "&Pesagem Automática" offered
    int PESAGEM_DESOSSA_LEITOR = 0;         // "Pesagem Manual" in the reader-and-scale mode

    bool permiteManual() const { return PERMITE_PESAGEM_DESOSSA_MANUAL == 1; }
    bool modoManualPermitido() const { return permiteManual() && PESAGEM_DESOSSA_MANUAL == 1; }
    bool pesagemAutomatica() const { return PERMITIR_PESAGEM_DESOSSA_AUT == 1; }
    bool pesagemManualNoLeitor() const { return PESAGEM_DESOSSA_LEITOR == 1; }
};

struct EstadoPesagem {
    // The weighing flow.
    double numero_carcaca = 0;          // number the next weighing of the order gets
    bool Pesando = false;               // the weighing is open: the scale is read
    bool Nova_Pesagem = false;          // a new weighing may be started
    bool PermiteGravar = false;         // the last confirmation passed its checks
    bool verifica_forma_entrada = false; // the entry mode is not manual
    int indexFormaEntradaAntigo = -1;   // the entry mode before the current change
    bool AtualizouOrdem = false;        // the order was already set to 'P' by this screen
    QString Mensagem;                   // log text of a questioned weighing (up to 250 characters)
    bool Cancelou = false;              // the last weighing prompt was cancelled
    bool v_erro = false;                // the last check failed
    bool bloqueadaOrdemEncerrada = false; // F1 found the order closed and locked the screen
    QString vUltimoCodigoBarraConfirmado;
    QString hora_transacao;             // the server's time ("HH24:MI") when the screen opened

    // The label read (0 when none).
    double id_lote_entrada = 0;
    double id_registro_abate = 0;
    double id_carcaca_pesagem = 0;
    double id_endereco_almoxarifado = 0;
    double banda = 0;                   // half-carcass side: 1 or 2, otherwise unknown
    int tipo_peca = 0;                  // 1, 2, 3, 9; 0 none
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;

    // Settings read when the screen opens.
    int versaoControleEstoque = 0;      // VERSAO_CONTROLE_ESTOQUE, 1 or 2
    int utiliza_rendimento = 0;         // null read as 0
    int exigeMateriaPrimaOP = 0;        // EXIGE_PRODUTO_MATERIA_PRIMA_OP
    db::Value utiliza_controle_producao; // UTILIZA_CONTROLE_PRODUCAO; 0 when empty or unreadable
    bool ProcessoEtiqueta = false;      // imprimir_etq_quarteio is null or not 0
    bool habilitadoUE = false;          // the company's habilitado_ue is 1
    QString arquivo_balanca;            // arquivo_balanca_desossa; empty when not used
    QString Usuario_conectado;          // the database user
    QString nomeTerminal;               // NomeEstacao
    QString v_tipo_classificacao = QStringLiteral("CSO");
    int v_apuracao_quantidade_expedida = 0;
    double FpLayout = 0;                // label layout of the order's slaughter destination
    double id_tabela_pcp_tendal = 0;
    TFuncionario funcionario;

    // Devices: the chosen scale item's record and the module's temporary folder.
    TParametrizacaoPeriferico parametroPeriferico;
    QString PastaTemp;

    // Product and lot.
    QString codigoProdutoOld;           // product code of the last lot prefill
    double id_parametro_lote = 0;       // lot parameter in use; 0 when unknown
    QString vFormaMovimentacao;         // the product's FORMA_MOVIMENTACAO
    double PesoMedioProduto = 0;        // the product's PESO_BRUTO
    double PesoMinimo = 0;
    double PesoMinimoBalanca = 0;

    // Tares.
    double vTaraCarretilha = 0;         // trolley tare set by the product
    double vTaraBalancim = 0;           // the product's balance-beam tare
    double tara_carretilha_produto = 0; // trolley tare in force
    double tara_gancheira_produto = 0;  // hook-rack tare in force
    bool tara_fixa = false;             // the company fixes the tares
    bool alterandoGancheira = false;    // guards the hook-rack handler against re-entry
    double vtaraVara = 0;               // tare of one rod
    double vTaraTotalVara = 0;
    double vTaraTotalRecipiente = 0;

    // Scale readings.
    bool v_validar_nova_pesagem = false; // compare the next stable weight with the last recorded one
    int contador = 0;                    // pairing of stable readings of the fixed layouts
    double nPeso1 = 1.0, nPeso2 = 2.0, nPeso3 = 3.0;
    double Peso_Gravar = 0;             // the net weight to record
    QString Linha;                      // message being read by the fixed layouts

    // Reader.
    QString CodBarra;                   // the code being processed
    bool leitor_usb = false;            // a keyboard reader waits for the next code
    bool erroUSB = false;               // the last keyboard-reader code failed

    // Pallets, grouped lots and hook racks.
    bool ValidandoPallet = false;
    bool vLendoPallet = false;
    bool lendo_gancheira = false;       // hook-rack labels are being read
    bool lendo_pallet = false;          // a pallet's labels are being read (that reading owns the transaction)
    bool vLendoPalletTendal = false;    // a pallet-rail feed is loaded
    bool vLendoPalletAgrupadoPorLote = false; // a grouped feed is loaded
    QList<CaixaPalletTendal> cdsPalletTendal; // the pallet-rail feed
    bool erroEtqGancheira = false;
    // A box read of a pallet that comes apart when one of its boxes is read:
    // the pallet is dismantled by the weighing that consumes that box, in
    // its unit, so a box refused or not recorded leaves the pallet whole.
    double palletDesmontarComCaixa = 0; // the pallet (0: none)
    double caixaQueDesmontaPallet = 0;  // the box whose weighing dismantles it

    // The pairing of the fixed layouts back at its neutral values.
    void reiniciarPareamento()
    {
        contador = 0;
        nPeso1 = 1.0;
        nPeso2 = 2.0;
        nPeso3 = 3.0;
    }
};
