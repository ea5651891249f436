#pragma once
// The statements of the reversal of weighings and labels, each written once.
#include <QString>

namespace consultas::estorno {

// Q_UltimoPeso: the order's last weighing (highest number at the production
// place; the newest row of that number) with its box number and its
// quartering (ID_ORDEM_PRODUCAO, ID_LOCAL_PRODUCAO).
QString ultimoPeso();
// The box a weighing consumed, when it is still the company's, not shipped
// and tied to no order item; cancelled it is, by that weighing
// (ID_LOTE_ENTRADA, CODIGO_EMPRESA).
QString caixaDaPesagem();
// Q_Etiqueta: a label weighed in the order, by its box number (kind "C") or
// by the weighing's traceability code (kind "R"); not shipped, tied to no
// order item; the newest weighing first (TIPO_ETIQUETA, ETIQUETA, ID_ORDEM_PRODUCAO).
QString etiqueta();
// Q_EtiquetaGancheira: a hook rack with its product and the totals of its
// labels in stock (ETIQUETA_GANCHEIRA).
QString etiquetaGancheira();
// Q_EtiquetasGancheira: the box numbers of a hook rack (ID_GANCHEIRA).
QString etiquetasGancheira();

// The weighing and the box's weighings the reversal deletes, their keys in
// order (ID_PESAGEM_DESOSSA, ID_LOTE_ENTRADA, 0 for no box); the same rows
// locked until the reversal's unit ends.
QString pesagensDaCaixa();
QString travaPesagensDaCaixa();

// The reversal, statement by statement. The weighing filter is the list of
// the weighings the reversal deletes (the label's and its box's, as
// pesagensDaCaixa found and locked them); the stock rows go with the same filter.
QString filtroPesagens(const QString& idsSeparadosPorVirgula);
// The composed label back in stock: not cancelled (when it still is), and
// its entry posted (only then: once, however often it is reversed).
QString composicaoNaoCancelada();
QString composicaoEntradaEstoque();
QString soltaContaCorrente(const QString& filtro);
QString apagaContaCorrente(const QString& filtro, QChar operacao);
QString apagaPesagens(const QString& filtro);
// The slaughter record and side a quartering was made for (ID_QUARTEIO).
QString ladoDoQuarteio();
// The quartering reversed, then the host's undoing of the automatic quartering.
QString estornaQuarteio();
QString estornarQuarteioAutomatico();
// The box back in stock, unless the reversal withdrew it with its quartering.
QString caixaNaoCancelada();

} // namespace consultas::estorno
