#pragma once
// The label whose weighing is to be reversed, as the two ways in fill it:
// the last weighing of the order (F10) or a label read in the reversal
// dialog (Alt+F10). Nothing is reversed until ConfimadoEstorno is set.
#include <QDate>
#include <QList>
#include <QString>

enum class TTipoEstorno { ETIQUETA, ULTIMA_PESAGEM };

struct TEtiqueta {
    TTipoEstorno tipoEstorno = TTipoEstorno::ETIQUETA;
    // The traceability code read when the weighing was made; an "R" code
    // carries the slaughter record in characters 2-14 and the side in 15.
    QString CodigoBarras;
    int flagProdutoComposto = 0;   // the label's reception item has a source product
    double idLoteEntrada = 0;      // the box label; 0 when the weighing has none
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    double peso = 0;               // net
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double sequencialProduto = 0;
    int flagDesossa = 0;
    double idQuarteio = 0;         // 0 when none
    double idPesagemDesossa = 0;   // the weighing to delete
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    double pesoBruto = 0;          // net plus total tare
    double taraTotal = 0;
    bool ConfimadoEstorno = false;
    // The weighing rows the reversal deletes, as they were when the label was
    // read (the weighing and the box's): the reversal refuses when they changed.
    QList<double> pesagensLidas;
};

// Every text empty, every number 0, not confirmed.
inline void LimparEtiqueta(TEtiqueta& etiqueta) { etiqueta = TEtiqueta(); }
