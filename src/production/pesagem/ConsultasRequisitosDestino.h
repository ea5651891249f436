#pragma once
// The statements of the destination requirement checks, each written once.
#include <QString>

namespace consultas::destino {

// Q_VerificaDestino: what the slaughter destinations of an order require,
// the strictest destination winning, in one row (binds ID_ORDEM_PRODUCAO).
QString verificaDestino();

// Q_RegistroAbate: the current carcass record, by its carcass weighing key or
// through the quartering of the box, with the procedence of the side
// (ID_CARCACA_PESAGEM, ID_LOTE_ENTRADA, BANDA 'A'/'B').
QString registroAbate();
// The slaughter record and carcass of a box's quartering (NUMERO_CAIXA).
QString carcacaPorQuarteio();
// DESCLASSIFICA_LOTE: the order's destinations the slaughter lot is
// disqualified for (ID_LOTE_ABATE, ID_ORDEM_PRODUCAO).
QString desclassificaLote();
// What the order's destinations say of a procedence (ID_DESTINO_PROCEDENCIA,
// ID_ORDEM_PRODUCAO).
QString procedenciasPermitidas();
// Q_ClassificacaoChile: the classification when the destination allows it for
// the procedence (ID_DESTINO_PROCEDENCIA, ID_DESTINO_ABATE, CLASSIFICACAO).
QString classificacaoChile();
// Q_VerificaPH: the carcass's pH readings, in chambers and at reception
// (ID_REGISTRO_ABATE).
QString verificaPH();
// Q_VerificaDesclassificacao: the motives disqualifying the carcass side for
// the order's destinations (ID_ORDEM_PRODUCAO, ID_REGISTRO_ABATE, BANDA).
QString verificaDesclassificacao();
// DATA_ABATE of the domestic destinations.
QString dataAbateMercadoInterno();
// A row when the box comes from a quartering with a slaughter record (NUMERO_CAIXA).
QString caixaDeQuarteioComRegistro();
// The line validates the procedences of its orders (ID_LINHA_PRODUCAO).
QString ativarValidacaoProcedencia();
// A row when the order accepts the procedence (ID_DESTINO_ABATE, ID_ORDEM_PRODUCAO).
QString procedenciaDaOrdem();
// SIGLA of a destination (ID_DESTINO_ABATE).
QString siglaDestino();
// The SIGLAs of the procedences an order accepts (ID_ORDEM_PRODUCAO).
QString siglasProcedenciasDaOrdem();

} // namespace consultas::destino
