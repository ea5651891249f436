#pragma once
// The peripheral parameters of a terminal for one company and one scale item:
// the scale, the barcode readers, the pH meter, the carcass-classification
// instrument and the label printers, as the weighing windows keep them in
// parametroPeriferico. Filled only by CarregarParametrizacaoPeriferico.
#include <QString>
#include <QtGlobal>

namespace db { class Query; }

enum TParidadePeriferico { ppNenhum = 0, ppPar = 1, ppImpar = 2, ppMarca = 3, ppEspaco = 4 };
enum TControleFluxo { cfNenhum = 0, cfHardware = 1, cfSoftware = 2 };

// The stored words, compared after upper-casing ("ÍMPAR" only with its accent).
TParidadePeriferico ParidadeDaPalavra(const QString& palavra);
TControleFluxo ControleFluxoDaPalavra(const QString& palavra);

struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;                       // model name, upper case
    QString TipoRotinaBalanca;             // "G" generic reading, anything else a fixed layout
    QString PortaComunicacao;              // scale serial port, e.g. "COM3"
    qint32 TempoEspera = 0;                // ms to wait before a generic reading is parsed
    QString CaracterEstab;                 // one character: stable weight
    QString CaracterOsc;
    QString MascaraStringPeso;
    qint32 UtilizaEstabilizacaoBalanca = 1; // 1: stability character; 0: repeated readings
    qint32 UtilizaEstabilizacaoBalancao = 1;
    qint32 TamanhoBuffer = 0;
    qint32 TamanhoString = 0;              // length of the weight digits
    qint32 NumeroDecimais = 0;             // implied decimals of the weight digits
    qint32 CaracterInicio = 0;             // code of the message's start character; 0 none
    qint32 CaracterFim = 0;                // code of the message's end character; 0 none
    qint32 PosicoesInicioPeso = 0;         // 1-based
    qint32 PosicoesInicioEstab = 0;        // 1-based
    qint32 QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    qint32 BitsSegundos = 0;
    qint32 BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    qint32 IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;                    // "S" serial reader, "L" keyboard reader
    QString StringInicioLeitor;
    QString StringFimLeitor;
    qint32 BitsSegundosLeitor = 0;
    qint32 BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    qint32 EnviarFeedBackLeitorSerial = 0;
    qint32 FormaEnvioPeso = 0;
    qint32 PosicaoInicioIndicadorPesagem = 0;
    qint32 TamanhoIndicadorPesagem = 0;
    qint32 AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    qint32 BitsSegundosLeitor2 = 0;
    qint32 BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    qint32 EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    qint32 BitsSegundosLeitorPH = 0;
    qint32 BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    qint32 TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    qint32 TamanhoMedicaoPH = 0;
    qint32 PosicaoInicioMedicaoPH = 0;
    qint32 NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    qint32 TerminalSemPortaSerial = 0;     // non-zero: never connect a scale
    qint32 utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    qint32 EquipClasBitsSegundos = 0;
    qint32 EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    qint16 PosicaoInicialToucinho = 0;
    qint16 TamanhoToucinho = 0;
    qint16 PosicaoInicialLombo = 0;
    qint16 TamanhoLombo = 0;
    qint16 PosicaoCarneMagra = 0;
    qint16 TamanhoCarneMagra = 0;
    qint16 ComandoLeituraPrix = 0;         // code of the read request sent to the scale
    qint16 protocoloBalancaPrix = 0;       // 1: one message per weighing, confirmed at once
    qint16 trocarProdBalancaZerada = 0;
    qint16 protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;            // "S" serial scale, "I" network scale
    QString balancaIP;
    quint16 balancaIpPorta = 0;          // TCP ports above 32767 included
    qint16 terminalDIF = 0;
    qint16 detectar_porta_serial = 0;      // 1: search the COM ports for the scale
    double id_parametro_balanca_item = 0;
    double id_parametro_balanca = 0;
};

// The record of the terminal's scale item (0: its default scale) for a company.
// A database error propagates; without a row the record is not parametrized.
TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString& nomeEstacao,
                                                           qint32 itemBalanca);
TParametrizacaoPeriferico CarregarParametrizacaoPeriferico(qint32 codigoEmpresa, const QString& nomeEstacao);
// The same statement, bound and not run, so that a screen can send it with
// others; ParametrizacaoPerifericoLida then reads the record from its rows.
void PrepararParametrizacaoPeriferico(db::Query& q, qint32 codigoEmpresa, const QString& nomeEstacao, qint32 itemBalanca);
TParametrizacaoPeriferico ParametrizacaoPerifericoLida(const db::Query& q);
