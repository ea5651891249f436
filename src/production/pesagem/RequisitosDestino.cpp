#include "production/pesagem/RequisitosDestino.h"

#include "production/pesagem/ConsultasRequisitosDestino.h"

RequisitosDestino::RequisitosDestino(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    Q_VerificaDestino.setSql(consultas::destino::verificaDestino());
}

void RequisitosDestino::abreVerificaDestino(const db::Value& idOrdemProducao)
{
    Q_VerificaDestino.close();
    Q_VerificaDestino.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(idOrdemProducao);
    Q_VerificaDestino.open();
}

double RequisitosDestino::layoutDoDestino(const db::Value& idOrdemProducao)
{
    abreVerificaDestino(idOrdemProducao);
    return Q_VerificaDestino.fieldByName(QStringLiteral("LAYOUT")).asFloat();
}
