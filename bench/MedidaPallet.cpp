/*
 * Times the reading of whole pallets on the weighing screen. For each sample a pallet is built in
 * the database, its code is handed straight to the screen's reader logic, the recorded weighings
 * are counted, and the pallet is removed again with what the reading wrote. Building and removing
 * run in separate superuser sessions, outside the clock and the statement count. The order
 * matters: the box keys must be fetched before the reading, since both the check and the removal
 * depend on them.
 */
#include "MedidaPallet.h"

#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "MedidaTela.h"
#include "PlantaMedida.h"
#include "SessaoBench.h"
#include "db/Database.h"
#include "db/Query.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <libpq-fe.h>
#include <stdexcept>

namespace {

// The pallets made for the measure, and what is removed after it, are the
// plant's administration's work (a terminal makes no pallets): a session of
// the superuser on the plant's database.
void executar(const QString& sql)
{
    // The database name comes from the module's live connection, so the superuser works on the
    // same plant. Each call opens its own session and commits by itself, which makes the rows
    // visible to the module.
    const QString banco = QString::fromUtf8(PQdb(db::Database::byName(QStringLiteral("Data_Base")).handle()));
    PGconn* c = PQconnectdb(conninfoBanco(banco, QStringLiteral("postgres")).toUtf8().constData());
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message belongs to the connection, so it is copied before PQfinish frees it.
    const std::string erro = ok ? std::string() : std::string(PQerrorMessage(c));
    PQclear(r);
    PQfinish(c);
    if (!ok)
        throw std::runtime_error(erro);
}

// A pallet of boxes copied from a box of the demo's pallet of 1008.
void montarPallet(qint64 pallet, int caixas)
{
    executar(QStringLiteral("INSERT INTO zenta_pcp.pallet (id_pallet, data_montagem) VALUES (%1, zenta.sysdate())").arg(pallet));
    // Takes the first box of pallet 100001 as a JSON object, overrides its key, number, pallet and
    // weight, and turns it back into a row, so the other columns are carried over without being
    // named. Weights rise by 0.125 per box: the first weighs 20.125 and the fortieth 25.
    executar(QStringLiteral(
                 "INSERT INTO zenta_pcp.lote_entrada SELECT (jsonb_populate_record(NULL::zenta_pcp.lote_entrada, to_jsonb(c) || jsonb_build_object("
                 " 'id_lote_entrada', nextval('zenta_pcp.sq_lote_entrada'),"
                 " 'numero_caixa', zenta_pcp.pkg_lote_entrada__gera_numero_caixa(1), 'id_pallet', %1,"
                 " 'peso', 20 + n * 0.125))).*"
                 "  FROM (SELECT * FROM zenta_pcp.lote_entrada WHERE id_pallet = 100001 ORDER BY id_lote_entrada LIMIT 1) c"
                 " CROSS JOIN generate_series(1, %2) n")
                 .arg(pallet)
                 .arg(caixas));
}

// What the reading wrote and the pallet's boxes, gone.
void desmontarPallet(qint64 pallet, const QString& caixas)
{
    // Rows that refer to the boxes go first, then the boxes, and the pallet last. The list is
    // placed inside IN (...), so it must hold at least one key.
    executar(QStringLiteral("DELETE FROM zenta_pec.pesagem_desossa WHERE id_lote_entrada IN (%1)").arg(caixas));
    executar(QStringLiteral("DELETE FROM zenta_pcp.lote_entrada_conta_corrente WHERE id_lote_entrada IN (%1)").arg(caixas));
    executar(QStringLiteral("DELETE FROM zenta_pcp.lote_entrada WHERE id_lote_entrada IN (%1)").arg(caixas));
    executar(QStringLiteral("DELETE FROM zenta_pcp.pallet WHERE id_pallet = %1").arg(pallet));
}

} // namespace

LeiturasPallet MedirLeituraPallet(MedidaTela& medida, PlantaMedida& planta, int n, int caixas)
{
    LeiturasPallet r;
    r.caixas = caixas;
    planta.ativar();
    auto& interacao = static_cast<InteracaoTeste&>(Interacao::atual());
    medida.naTela(planta, [&](TF_PesagemDesossaDetalhe& tela) {
        db::Query& ordens = tela.ordem.Q_OrdemProducao;
        db::Value acem;
        // Stops at the first order of product 1008 and leaves acem null when the list has none.
        for (ordens.first(); !ordens.eof() && acem.isNull(); ordens.next())
            if (ordens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() == u"1008")
                acem = ordens.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"));
        if (acem.isNull() || !tela.ordem.SelecionaOrdemProducao(acem))
            throw std::runtime_error("the screen lists no 1008 order");
        tela.cxRadioGroup1->button(feLeitor)->click();
        db::Database& banco = db::Database::byName(QStringLiteral("Data_Base"));
        QElapsedTimer t;
        for (int i = 0; i < n; ++i) {
            // Keys run from 900000 upward, one per sample, and must be free in the plant.
            const qint64 pallet = 900000 + i;
            montarPallet(pallet, caixas);
            // The reading dismantles the pallet, after which id_pallet would no longer find its
            // boxes; their keys are kept here as a comma-separated list.
            db::Query chaves;
            chaves.setSql(QStringLiteral("SELECT string_agg(id_lote_entrada::text, ',') FROM zenta_pcp.lote_entrada"
                                         " WHERE id_pallet = %1").arg(pallet));
            chaves.open();
            const QString lista = chaves.field(0).asString();
            // Emptied for each pallet, so the texts in a failure belong to this reading.
            interacao.registros.clear();
            const QString codigo = QStringLiteral("P%1").arg(pallet);
            double ms = 0;
            // The clock sits inside the counted call, so the counter's own setup and end are not
            // timed.
            const int idas = idasEVoltas(banco.handle(), [&] {
                t.start();
                tela.leitor.LerCodigoBarraAcumulado(codigo);
                ms = t.nsecsElapsed() / 1e6;
            });
            const qint64 pesadas = contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa"
                                                         " WHERE id_lote_entrada IN (%1)").arg(lista));
            // A complete reading leaves one weighing per box, no transaction open and no error on
            // the screen.
            if (pesadas != caixas || banco.inTransaction() || tela.estado.v_erro)
                throw std::runtime_error(("the pallet " + codigo + " was not recorded whole: " +
                                          (interacao.textos() + interacao.erros).join(" | "))
                                             .toStdString());
            desmontarPallet(pallet, lista);
            r.ms << ms;
            // Divided as a double: 50 statements for 40 boxes give 1.25. Each pallet overwrites
            // the value, so the last one's stays.
            r.idasPorCaixa = double(idas) / caixas;
        }
    });
    return r;
}
