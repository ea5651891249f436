#pragma once
// The statements of the weighing record, each written once.
#include <QString>
#include <QStringList>

namespace consultas::gravacao {

// Q_PrincipalGrava: one call of the host's recording procedure with every
// parameter by name, each bound as :NAME (the names given, in their order).
QString principalGrava(const QStringList& parametros);
// Q_PesagemCapote: the follow-up of a weighing (binds p_id_pesagem_desossa).
QString pesagemCapote();
// Q_NumeroPesagem: the highest number of an order's weighings, as NUMERO
// (binds ID_ORDEM_PRODUCAO).
QString numeroPesagem();

} // namespace consultas::gravacao
