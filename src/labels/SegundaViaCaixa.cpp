/*
 * Marks a box as copied and records the copy with its motive and terminal. RegistrarSegundaVia
 * reads the old mark, sets the new one and inserts the record within one transaction, while
 * DesmarcarSegundaVia only resets the mark; both write it through marcar.
 */
#include "labels/SegundaViaCaixa.h"

#include "db/Query.h"
#include "db/Transaction.h"

namespace etiquetaProducao {

namespace {

// Updates every row that has this box number; whether a row matched isn't checked.
void marcar(const QString& numeroCaixa, int segundaVia, const QString& databaseName)
{
    db::Query q(databaseName);
    q.setSql(QStringLiteral("update /*PRG #8214*/ zenta_pcp.lote_entrada set segunda_via = %1"
                            " where numero_caixa = :numero_caixa")
                 .arg(segundaVia));
    q.paramByName(QStringLiteral("numero_caixa")).setString(numeroCaixa);
    q.execSql();
}

} // namespace

bool RegistrarSegundaVia(const QString& numeroCaixa, const db::Value& idLoteEntrada, const db::Value& idMotivo,
                         const QString& nomeTerminal, const QString& databaseName)
{
    db::Transaction unidade(databaseName);
    // Read before marcar runs, as afterwards the answer would be 1 for a box that exists. The
    // aggregate yields one row even when the number matches none, and the outer coalesce turns its
    // null into 0, so jaCopiada is then false.
    db::Query antes(databaseName);
    antes.setSql(QStringLiteral("select coalesce(max(coalesce(segunda_via, 0)), 0) from zenta_pcp.lote_entrada"
                                " where numero_caixa = :numero_caixa"));
    antes.paramByName(QStringLiteral("numero_caixa")).setString(numeroCaixa);
    antes.open();
    const bool jaCopiada = antes.field(0).asInteger() == 1;
    marcar(numeroCaixa, 1, databaseName);
    db::Query q(databaseName);
    q.setSql(QStringLiteral("insert into ZENTA_PCP.SEGUNDA_VIA (ID_LOTE_ENTRADA, ID_MOTIVO_SEGUNDA_VIA, ESTACAO)"
                            " values (:ID_LOTE_ENTRADA, :ID_MOTIVO_SEGUNDA_VIA, :ESTACAO)"));
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setValue(idLoteEntrada, db::ValueType::Float);
    q.paramByName(QStringLiteral("ID_MOTIVO_SEGUNDA_VIA")).setValue(idMotivo, db::ValueType::Float);
    q.paramByName(QStringLiteral("ESTACAO")).setString(nomeTerminal);
    q.execSql();
    unidade.commit();
    return jaCopiada;
}

void DesmarcarSegundaVia(const QString& numeroCaixa, const QString& databaseName)
{
    marcar(numeroCaixa, 0, databaseName);
}

} // namespace etiquetaProducao
