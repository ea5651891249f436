#pragma once
// The label request of the label generator: what one window asks to have
// printed. A window keeps one request, fills the fields it needs before each
// use and hands a copy to TGeraEtiquetaTesteira::CriarEtq. Keys are carried
// as numbers, 0 meaning none; the variant fields are null until set.
#include "db/Value.h"

#include <QDateTime>
#include <QString>

namespace etiquetaProducao {

// A label box number that means "no box number".
inline const QString kSemNumeroCaixa = QStringLiteral("ISENTO");

struct TEtiqueta {
    int qtdEtiquetas = 0;           // 0 or less: one label
    int iteracaoEtiquetas = 0;      // the label being printed (the generator's counter)
    QString numeroCaixa;            // "ISENTO" (any case): none; empty: a new number
    bool imprimeTesteira = false;   // false: nothing is printed
    bool seta2ViaImpressa = false;  // a second copy of an existing label
    db::Value idMotivoSegundaVia;
    db::Value idLoteEntrada;
    QString nomeTerminal;
    QString portaImpressora;        // trimmed by the caller
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0; // less than 1: none
    QString sqlFixaImpressao;       // not blank: replaces the layout's data query
    QString dataBaseName;           // blank: the module's connection
    double idLinhaProducao = 0;     // 0: none
    db::Value codigoEmpresa;        // when no line is given
    QString codigoFabricaCodBar;    // filled by the box number rule
    db::Value idIdioma;
    QDateTime dataImpressa;
    QDateTime dataProducao;
    QDateTime dataValidade;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    double taraCaixa = 0;
    double taraEmbalagem = 0;
    int qtdPC = 0;
    double numeroLote = 0;
    QString codigoProduto;
    double sequencialProduto = 0;
    db::Value codigoCliente;
    db::Value codigoProdutoSimilar;
    db::Value sequencialProdutoSimilar;
    db::Value idCarcacaPesagem;
    QString cracha;
    db::Value dataAbate;
    db::Value idPallet;
    db::Value idGancheira;
    int banda = 0;
    QString rastreabilidade;
    db::Value idTabelaPcp;
    db::Value idItemTabelaPcp;

    // Switches of other callers of the generator; every caller in this
    // module leaves them false.
    bool geraLoteEntrada = false;
    bool validaTesteira = false;
    bool atualizaPrateleira = false;
    bool usaSpoolImpressora = false;

    bool semNumeroCaixa() const { return numeroCaixa.toUpper() == kSemNumeroCaixa; }
};

} // namespace etiquetaProducao
