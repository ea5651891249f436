/*
 * Times the recording of single weighings in a plant's database, alternating plain pieces with
 * pieces that quarter. Boxes are inserted first, each piece's parameters are built before the
 * clock starts, and only PrincipalGrava is timed. After the loop, one more piece of each kind is
 * recorded to count its round trips. The recording happens in one uncommitted transaction, with
 * the plant's weighings counted before it opens and after it ends.
 */
#include "MedidaGravacao.h"

#include "PlantaMedida.h"
#include "SessaoBench.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "shell/RotinasBanco.h"

#include <QElapsedTimer>
#include <stdexcept>

namespace {

double valor(const QString& sql)
{
    db::Query q;
    q.setSql(sql);
    q.open();
    // No row and a null value both throw, so a missing order stops the run instead of passing as
    // 0.
    if (q.eof() || q.field(0).isNull())
        throw std::runtime_error(("bench: no answer to " + sql).toStdString());
    return q.field(0).asFloat();
}

// The boxes the pieces consume, made inside the unit.
QList<double> caixas(int quantas)
{
    db::Query q;
    q.setSql(QStringLiteral(
        "INSERT INTO zenta_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
        " tipo_movimento, especie_movimento, codigo_almoxarifado, id_linha_producao, cancelado)"
        " SELECT nextval('zenta_pcp.sq_lote_entrada'), 'BENCH' || g, 24, 98.45, 1, 30, 'EQA', 10, 1, 0"
        "   FROM generate_series(1, :QUANTAS) g"
        " RETURNING id_lote_entrada"));
    q.paramByName(QStringLiteral("QUANTAS")).setInteger(quantas);
    // RETURNING makes the INSERT yield rows, so it is opened and read like a query.
    q.open();
    QList<double> ids;
    for (; !q.eof(); q.next())
        ids << q.field(0).asFloat();
    return ids;
}

struct Gravacao {
    double ordem = 0;
    double numero = 0;

    // Each call draws new keys from the sequences and takes the next number. A quartering piece
    // does not keep caixa: a new box key replaces it.
    ParametrosGravacao peca(double caixa, bool quarteia)
    {
        ParametrosGravacao p;
        p.ID_PESAGEM_DESOSSA = ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA"));
        p.NUMERO = ++numero;
        p.PESO = 12.345;
        p.ID_ORDEM_PRODUCAO = ordem;
        p.SEQUENCIAL_PRODUTO = 1;
        p.ID_PARAMETRO_LOTE = 60;
        p.USUARIO = QStringLiteral("operador");
        p.FORMA_ENTRADA = QStringLiteral("A");
        p.DATA_MOVIMENTO = QDateTime::currentDateTime();
        p.NOME_TERMINAL = QStringLiteral("DESOSSA01");
        p.ID_LOTE_ENTRADA = caixa;
        if (quarteia) {
            p.INSERE_QUARTEIO = 1;
            p.id_quarteio = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_QUARTEIO"));
            p.ID_LOTE_ENTRADA = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_LOTE_ENTRADA"));
            // Format 'f' with no decimals writes the key as a whole number: 4711 gives Q4711.
            p.numero_caixa = QStringLiteral("Q%1").arg(*p.ID_LOTE_ENTRADA, 0, 'f', 0);
            p.ID_REGISTRO_ABATE = 9001;
            p.BANDA = 1;
            p.codigo_almoxarifado = 10;
            p.id_linha_producao = 1;
            p.forma_pesagem = QStringLiteral("Q");
            p.tipo_peca = 1;
            p.quantidade = 1;
        }
        return p;
    }
};

} // namespace

Gravacoes medirGravacao(PlantaMedida& planta, int n)
{
    planta.ativar();
    Gravacao g;
    g.ordem = valor(QStringLiteral(
        "SELECT o.id_ordem_producao FROM zenta_pcp.ordem_producao o JOIN zenta_pcp.tabela_pcp t USING (id_tabela_pcp)"
        " WHERE t.id_linha_producao = 1 AND t.prioridade = 1 AND o.sequencial_produto = 1"
        "   AND t.data_programacao = current_date"));
    const QString contagem = QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa");
    Gravacoes r;
    r.pesagensAntes = qint64(valor(contagem));
    {
        db::Transaction unidade; // never committed: rolled back when it ends
        // peca raises the number before using it: if the next one is 101, this holds 100 and the
        // first piece gets 101.
        g.numero = gravacao::ProximoNumeroPesagem(g.ordem) - 1;
        // Even turns consume ids[i / 2]. With n = 200 the loop ends at i = 219 and reaches index
        // 109 of 201 boxes, leaving the last one for the round-trip count; n must be at least 20
        // for that.
        const QList<double> ids = caixas(n + 1);
        constexpr int aquecimento = 20;
        for (int i = 0; i < aquecimento + n; ++i) {
            const bool quarteia = i % 2 == 1;
            const ParametrosGravacao p = g.peca(ids[i / 2], quarteia);
            QElapsedTimer t;
            t.start();
            gravacao::PrincipalGrava(p);
            const double ms = t.nsecsElapsed() / 1e6;
            if (i >= aquecimento)
                (quarteia ? r.quarteio : r.simples).ms << ms;
        }
        // Built beforehand because peca draws sequence values itself, which would add to the
        // counted round trips.
        const ParametrosGravacao simples = g.peca(ids.last(), false), quarteio = g.peca(0, true);
        PGconn* conexao = db::Database::byName(QStringLiteral("Data_Base")).handle();
        r.simples.idasEVoltas = idasEVoltas(conexao, [&] { gravacao::PrincipalGrava(simples); });
        r.quarteio.idasEVoltas = idasEVoltas(conexao, [&] { gravacao::PrincipalGrava(quarteio); });
    }
    r.pesagensDepois = qint64(valor(contagem));
    return r;
}
