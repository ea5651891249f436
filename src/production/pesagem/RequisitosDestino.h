#pragma once
// What the slaughter destinations of the screen's order require of the raw
// material (Q_VerificaDestino), and the checks that apply it to the box and
// carcass of a label. A check that refuses shows its message, sets the
// screen's error flags and returns false (ConferirProcedencia: true).
#include "db/Query.h"
#include "production/pesagem/ParteTela.h"

#include <QString>

struct ParametrosGravacao;
struct DestinoEtiqueta;

class RequisitosDestino : public ParteTela {
public:
    explicit RequisitosDestino(TF_PesagemDesossaDetalhe& tela);

    // Stays open after a check; the next one reopens it for its own order.
    db::Query Q_VerificaDestino;

    // Reopens Q_VerificaDestino for the order (ID_ORDEM_PRODUCAO).
    void abreVerificaDestino(const db::Value& idOrdemProducao);
    // The label layout of the order's destinations (0 when none has one).
    double layoutDoDestino(const db::Value& idOrdemProducao);

    // The box and carcass of the screen meet every requirement (band "1",
    // "2", or another text as it is).
    bool ValidarExigenciasDestino(const QString& banda);
    // The same for the box of a label code and the carcass given.
    bool ValidarExigenciasDestinoEtiqueta(const QString& etiqueta, qint64 idRegistroAbate, const QString& banda,
                                          qint64 idCarcacaPesagem);
    // Records the piece (Q_PrincipalGrava) only when its label passes the checks.
    void GravarComExigenciasDestino(const ParametrosGravacao& parametros);
    // The raw material must come from the weighing list's slaughter date.
    bool DestinoExigeDataAbate();
    // The box read may be weighed as to its slaughter date.
    bool ConferirDataAbateCaixa();
    // The box read is refused for its procedence (true: refused).
    bool ConferirProcedencia();
    bool ProcedenciaPermitida(double idOrdemProducao, double idProcedencia);
    // The destination label of the current order and carcass, for the print.
    DestinoEtiqueta destinoEtiqueta();
};
