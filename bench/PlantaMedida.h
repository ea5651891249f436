#pragma once
// One plant under measurement: its own operator session, prepared as the host
// prepares it, which the module takes over (DBSync) whenever this plant's turn
// comes. The list's search and the list window are timed on it.
#include "production/ListaPesagemDesossa.h"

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

    // Rows of the last search and the sum of their realised quantities.
    int ordensDoDia() const;
    double realizadoDoDia() const;
    // EXPLAIN (ANALYZE, BUFFERS) of the order query with the search's values.
    QStringList planoConsultaOrdens();

private:
    QString titulo_;
    PGconn* conexao_ = nullptr;
    qint64 pesagens_ = 0;
    ListaPesagemDesossa lista_;
    ListaPesagemDesossa::Filtro filtro_;
};
