#pragma once
// One plant under measurement: its own operator session, prepared as the host
// prepares it, which the module takes over (DBSync) whenever this plant's turn
// comes. The list's search and the list window are timed on it.
#include "production/ListaPesagemDesossa.h"

#include <QHash>
#include <QList>
#include <QString>

typedef struct pg_conn PGconn;

class PlantaMedida {
public:
    // Connects to the database as the demo operator; throws on failure.
    PlantaMedida(const QString& titulo, const QString& banco);
    ~PlantaMedida();
    PlantaMedida(const PlantaMedida&) = delete;
    PlantaMedida& operator=(const PlantaMedida&) = delete;

    const QString& titulo() const { return titulo_; }
    qint64 pesagens() const { return pesagens_; }
    const ListaPesagemDesossa& lista() const { return lista_; }

    // Hands this plant's session to the module.
    void ativar();
    // Prepares the list as its window does on first show (lines, default
    // line, production location) and returns the filter of today's search.
    ListaPesagemDesossa::Filtro prepararBusca();

    // One search of today's orders on the default line (ms).
    double medirBusca();
    // The order query alone, as the search runs it (ms).
    double medirConsultaOrdens();
    // Ex_F_PesagemDesossa (not modal) until the window is shown, its orders
    // loaded and its grid painted (ms); the window is closed afterwards.
    double medirListaExibida();

    // The stop control's query of the order this terminal works on (ms).
    double medirOrdemAtiva();

    // Rows of the last search and the sum of their realised quantities.
    int ordensDoDia() const;
    double realizadoDoDia() const;
    // Every column of every row of the last search, one text per row; the
    // column of the realised quantity apart, by order.
    QStringList linhasDoDia() const;
    QHash<qint64, double> realizadoPorOrdem() const;
    // The stop control's answer for this terminal and the default line.
    QString ordemAtivaDoTerminal();
    // What bench/dia_pesado.sql added to each order (empty on other plants).
    QHash<qint64, double> acrescimoDoDiaPesado();
    // EXPLAIN (ANALYZE, BUFFERS) of the order query with the search's values.
    QStringList planoConsultaOrdens();

private:
    QString titulo_;
    PGconn* conexao_ = nullptr;
    qint64 pesagens_ = 0;
    ListaPesagemDesossa lista_;
    ListaPesagemDesossa::Filtro filtro_;
};
