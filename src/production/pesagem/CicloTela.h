#pragma once
// The weighing screen's life: what it sets up when it is created, what it
// loads and switches when it is shown (the settings, the operator's rights,
// the species, typification and quality lists, the warehouse addresses), its
// sounds, "Peso Confirmado!" with Timer1, the production stop button, and
// what it releases when it closes.
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <memory>

class QComboBox;

class CicloTela : public ParteTela {
public:
    explicit CicloTela(TF_PesagemDesossaDetalhe& tela);

    // Read on show; other parts read their columns.
    db::Query Q_Parametros;          // the company's production parameters
    db::Query Q_ParametrosVendas;    // the returns warehouse
    db::Query Q_ParametrosEtiqueta;  // the label-number parameters with the company's SIF
    db::Query Q_Funcionario;         // the operator's rights
    db::Query Q_Especie;             // DBLookupComboBox1
    db::Query Q_Tipificacao;         // DBLookupComboBox2
    db::Query Q_Qualidade;           // DBLookupComboBox3
    db::Query Q_Enderecos;           // DBLookupComboBox4

    void FormCreate();
    void FormShow();
    // The close query and the close: the weighing stops, a serial reader closes.
    void FormClose();

    // Tipo 0: the success sound; any other: the error sound. A sound whose
    // file was missing when the screen opened is the system beep.
    void TocarSom(int Tipo);
    // "Peso Confirmado!" for three seconds.
    void MostraPesoConfirmado();
    void Timer1Timer();
    // Alt+F12: the production stop of the current order.
    void b_pararClick();
    // A weighing, a code read or a load on the scale: the line is working,
    // and the stop control's idle count starts again.
    void SinalizaAtividade();

    // The line's company.
    qint32 codigoEmpresa() const;
    // The column of the company's production parameters; null without a row.
    db::Value parametro(const QString& coluna) const;

private:
    // The settings, parameters and lists the opening reads, sent together:
    // one round trip for those that need no other's answer, one for the rest.
    void leAbertura();
    void leConfiguracoes();
    void abreBalancas();
    void abreParametros();
    void leFuncionario();
    void preparaTaras();
    void abreClassificacao();
    void preselecionaEndereco();
    void aplicaLote();
    void aplicaVisibilidades();
    static void preencheCombo(QComboBox* combo, db::Query& q, const QString& chave, const QString& texto);

    // The single values the opening reads, kept while it runs.
    struct LeiturasAbertura {
        db::Query versaoControleEstoque, utilizaRendimento, imprimirEtiquetaQuarteio, arquivoBalanca;
        db::Query habilitadoUE;
        db::Query horaServidor;
    };
    std::unique_ptr<LeiturasAbertura> abertura_;

    bool somOk_ = false;
    bool somErro_ = false;
};
