/*
 * Times the weighing list over one database session, which each measure first hands to the module
 * so that several plants can take turns in one process. prepararBusca comes before the searches,
 * since it selects the default line and fills filtro_, which the search and the stop control's
 * query reuse. The row readers then work on whatever result the last search or reopening left in
 * lista_. The window measure instead opens a list window, waits for its grid and deletes it again.
 */
#include "PlantaMedida.h"

#include "BancoTeste.h"
#include "SessaoBench.h"
#include "production/GradeOrdens.h"
#include "production/ParadaProducao.h"
#include "production/TF_PesagemDesossa.h"
#include "shell/Modulo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <libpq-fe.h>
#include <stdexcept>

namespace {

// A failed statement gives -1 instead of an exception, which keeps it distinct from a count of 0.
qint64 contar(PGconn* conexao, const char* sql)
{
    PGresult* r = PQexec(conexao, sql);
    const qint64 n = PQresultStatus(r) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : -1;
    PQclear(r);
    return n;
}

// Notes the first paint of a list grid (or of anything inside it) from the
// moment it is made, whichever window the grid belongs to.
class ObservaPinturaGrade : public QObject {
public:
    // On the application object the filter sees the events of widgets made later too, so the
    // observer can exist before the grid does.
    ObservaPinturaGrade() { qApp->installEventFilter(this); }
    ~ObservaPinturaGrade() override { qApp->removeEventFilter(this); }
    bool pintou = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A paint may reach a child of the grid first, so the parents are climbed until a
        // GradeOrdens turns up. Once pintou is true the loop no longer runs and the flag stays
        // set.
        if (evento->type() == QEvent::Paint)
            for (QObject* o = objeto; o && !pintou; o = o->parent())
                pintou = qobject_cast<GradeOrdens*>(o) != nullptr;
        // False passes the event on; true would swallow the very paint being waited for.
        return false;
    }
};

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

} // namespace

PlantaMedida::PlantaMedida(const QString& titulo, const QString& banco) : titulo_(titulo)
{
    const QString conninfo = conninfoModulo(banco, QStringLiteral("operador"));
    conexao_ = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conexao_) != CONNECTION_OK) {
        // The destructor does not run when the constructor throws, so the failed connection is
        // finished here, after its error text, which it owns, has been copied.
        const QString erro = QString::fromUtf8(PQerrorMessage(conexao_)).trimmed();
        PQfinish(conexao_);
        conexao_ = nullptr;
        throw std::runtime_error(QStringLiteral("no connection to %1: %2").arg(banco, erro).toStdString());
    }
    prepararSessaoHost(conexao_);
    pesagens_ = contar(conexao_, "SELECT count(*) FROM zenta_pec.pesagem_desossa");
}

PlantaMedida::~PlantaMedida()
{
    if (conexao_)
        PQfinish(conexao_);
}

void PlantaMedida::ativar() { modulo::DBSync(conexao_); }

ListaPesagemDesossa::Filtro PlantaMedida::prepararBusca()
{
    ativar();
    const int padrao = lista_.abrirLinhas();
    if (!lista_.selecionarLinha(padrao))
        throw std::runtime_error(QStringLiteral("%1: the operator has no default line").arg(titulo_).toStdString());
    lista_.configurarLocalProducao();
    filtro_ = {};
    filtro_.idLinha = lista_.linha(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
    // The date is fixed here: a run that passes midnight keeps searching the day it was prepared
    // on.
    filtro_.data = QDate::currentDate();
    return filtro_;
}

double PlantaMedida::medirBusca()
{
    // The session changes hands before the clock starts, so the figure holds the search alone.
    ativar();
    QElapsedTimer t;
    t.start();
    lista_.buscar(filtro_);
    return ms(t);
}

double PlantaMedida::medirConsultaOrdens()
{
    ativar();
    QElapsedTimer t;
    t.start();
    // Reopens the query with the text and values it already holds, so a search must have run
    // before.
    lista_.Q_PesagemDesossa.close();
    lista_.Q_PesagemDesossa.open();
    return ms(t);
}

double PlantaMedida::medirListaExibida()
{
    ativar();
    // Made before the window, so that a paint during the opening call counts too.
    ObservaPinturaGrade pintura;
    QElapsedTimer t;
    t.start();
    modulo::Ex_F_PesagemDesossa(false);
    TF_PesagemDesossa* janela = F_PesagemDesossa;
    if (!janela)
        throw std::runtime_error("Ex_F_PesagemDesossa opened no window");
    auto pronta = [&] { return janela->isVisible() && janela->lista().Q_PesagemDesossa.active() && pintura.pintou; };
    // Without pending events processEvents returns at once, so the loop polls without sleeping and
    // adds hardly any delay to the figure.
    while (!pronta()) {
        if (t.elapsed() > 30000)
            throw std::runtime_error("the list window was not shown within 30 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    const double tempo = ms(t);
    // The count is read while the window still exists, and the empty case throws only after the
    // delete, so that it leaves no window behind.
    const bool vazia = janela->lista().Q_PesagemDesossa.recordCount() == 0;
    delete janela;
    if (vazia)
        throw std::runtime_error("the list window shows no orders");
    QCoreApplication::processEvents();
    return tempo;
}

double PlantaMedida::medirOrdemAtiva()
{
    ativar();
    // Made anew for each call and before the clock starts, so its construction is not timed.
    ParadaProducao parada;
    QElapsedTimer t;
    t.start();
    parada.ordemAtiva(lista_.NomeTerminal, filtro_.idLinha, 0);
    return ms(t);
}

QString PlantaMedida::ordemAtivaDoTerminal()
{
    ativar();
    ParadaProducao parada;
    const auto ordem = parada.ordemAtiva(lista_.NomeTerminal, filtro_.idLinha, 0);
    if (!ordem)
        return QStringLiteral("none");
    return QStringLiteral("company %1, line %2, table %3 (%4)")
        .arg(ordem->codigoEmpresa).arg(ordem->idLinhaProducao).arg(ordem->idTabelaPcp).arg(ordem->descricaoLinha);
}

namespace {
// Gives -1 for a column the result does not have; the match is case sensitive.
int coluna(const db::Query& q, const char* nome) { return q.fieldNames().indexOf(QString::fromLatin1(nome)); }
} // namespace

QStringList PlantaMedida::linhasDoDia() const
{
    const db::Query& q = lista_.Q_PesagemDesossa;
    QStringList linhas;
    for (int i = 0; i < q.recordCount(); ++i) {
        QStringList campos;
        for (int c = 0; c < q.fieldCount(); ++c)
            campos << q.valueAt(i, c).asString();
        linhas << campos.join(u'|');
    }
    return linhas;
}

QHash<qint64, double> PlantaMedida::realizadoPorOrdem() const
{
    const db::Query& q = lista_.Q_PesagemDesossa;
    const int id = coluna(q, "id_ordem_producao"), pesadas = coluna(q, "pesadas");
    QHash<qint64, double> r;
    // A missing column keeps the loop from starting and the result is empty. An order found in two
    // rows would keep the last row's quantity, not the sum.
    for (int i = 0; id >= 0 && pesadas >= 0 && i < q.recordCount(); ++i)
        r.insert(q.valueAt(i, id).asInteger(), q.valueAt(i, pesadas).asFloat());
    return r;
}

QHash<qint64, double> PlantaMedida::acrescimoDoDiaPesado()
{
    QHash<qint64, double> r;
    // to_regclass gives null for an unknown table instead of an error, so a plant without it
    // yields 0 and an empty result.
    if (contar(conexao_, "SELECT (to_regclass('public.bench_dia_pesado') IS NOT NULL)::int") != 1)
        return r;
    // With peso 54.75 and pesagens 3, an order in KG gets 54.75 and one in another unit gets 3.
    PGresult* res = PQexec(conexao_,
                           "SELECT d.id_ordem_producao,"
                           "       CASE WHEN o.codigo_unidade_medida = 'KG' THEN d.peso ELSE d.pesagens END"
                           "  FROM bench_dia_pesado d JOIN zenta_pcp.ordem_producao o USING (id_ordem_producao)");
    if (PQresultStatus(res) == PGRES_TUPLES_OK)
        for (int i = 0; i < PQntuples(res); ++i)
            r.insert(QByteArray(PQgetvalue(res, i, 0)).toLongLong(), QByteArray(PQgetvalue(res, i, 1)).toDouble());
    PQclear(res);
    return r;
}

int PlantaMedida::ordensDoDia() const { return lista_.Q_PesagemDesossa.recordCount(); }

double PlantaMedida::realizadoDoDia() const
{
    double soma = 0;
    for (const double v : realizadoPorOrdem())
        soma += v;
    return soma;
}

QStringList PlantaMedida::planoConsultaOrdens()
{
    ativar();
    // The list's own statement and bound values, run once under EXPLAIN.
    db::Query& q = lista_.Q_PesagemDesossa;
    // Copied before the prepend below, which edits the query's own text in place.
    const QStringList sql = q.sql();
    q.close();
    q.sql().prepend(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS)"));
    QStringList plano;
    try {
        q.open();
        for (q.first(); !q.eof(); q.next())
            plano << q.field(0).asString();
    } catch (...) {
        // Put back before the error travels on, or later openings would run the EXPLAIN again. The
        // query stays closed in this case.
        q.sql() = sql;
        throw;
    }
    q.close();
    q.sql() = sql;
    // Reopened so that the row readers find orders again, not lines of the plan.
    q.open();
    return plano;
}
