/*
 * Looks up an order's destination requirements and passes pieces on to be recorded. The query text
 * is set once at construction, and each lookup rebinds the order and reopens the same query, so a
 * result lasts only until the next lookup. Recording hands the parameters unchanged to
 * gravacao::PrincipalGrava.
 */
#include "production/pesagem/RequisitosDestino.h"

#include "production/pesagem/ConsultasRequisitosDestino.h"
#include "production/pesagem/EtiquetasTela.h"
#include "production/pesagem/GravacaoPesagem.h"

RequisitosDestino::RequisitosDestino(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_VerificaDestino.setSql(consultas::destino::verificaDestino());
}

void RequisitosDestino::abreVerificaDestino(const db::Value& idOrdemProducao)
{
    // Closed first so that open runs again with the new order instead of keeping the previous
    // rows.
    Q_VerificaDestino.close();
    Q_VerificaDestino.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(idOrdemProducao);
    Q_VerificaDestino.open();
}

double RequisitosDestino::layoutDoDestino(const db::Value& idOrdemProducao)
{
    abreVerificaDestino(idOrdemProducao);
    return Q_VerificaDestino.fieldByName(QStringLiteral("LAYOUT")).asFloat();
}

// The checks themselves come with the destination requirements; until then
// every box passes and every piece is recorded.
bool RequisitosDestino::ValidarExigenciasDestino(const QString&) { return true; }

bool RequisitosDestino::ValidarExigenciasDestinoEtiqueta(const QString&, qint64, const QString&, qint64) { return true; }

void RequisitosDestino::GravarComExigenciasDestino(const ParametrosGravacao& parametros)
{
    gravacao::PrincipalGrava(parametros);
}

bool RequisitosDestino::DestinoExigeDataAbate() { return true; }

bool RequisitosDestino::ConferirDataAbateCaixa() { return true; }

// The sense is reversed from the other checks: false lets the box through.
bool RequisitosDestino::ConferirProcedencia() { return false; }

bool RequisitosDestino::ProcedenciaPermitida(double, double) { return true; }

DestinoEtiqueta RequisitosDestino::destinoEtiqueta() { return {}; }
