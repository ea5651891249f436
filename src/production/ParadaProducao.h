#pragma once
// The records behind the production stop window: the station's open stop,
// the order the station works on, the stop catalogue and the idle time.
#include "db/Query.h"

#include <QDateTime>
#include <optional>

enum class TPrograma { EntradaProducao, SaidaProducao };

class ParadaProducao {
public:
    struct OrdemAtiva {
        double codigoEmpresa = 0;
        double idLinhaProducao = 0;
        double idTabelaPcp = 0;
        QString descricaoLinha;
    };

    ParadaProducao();

    db::Query Q_ControleParadaProducao;
    db::Query Q_CategoriaParada;
    db::Query Q_CategoriaParadaMotivo;

    // Idle time of the logged-in company, in milliseconds (30 s when not set).
    int tempoOciosoMs();

    // Opens the station's open stop; true when there is one.
    bool abrirParadaAberta(const QString& estacao);
    bool temParadaAberta() const;
    db::Value parada(const QString& coluna) const { return Q_ControleParadaProducao.fieldByName(coluna); }
    // The open stop now belongs to the operator logged in.
    void gravarOperador();

    // The order the station works on: the newest weighings of this terminal on
    // the line, of today when no production table is given.
    std::optional<OrdemAtiva> ordemAtiva(const QString& estacao, double idLinhaProducao, double idTabelaPcp);
    // Inserts a stop starting at `inicio` and opens it.
    void iniciarParada(const QDateTime& inicio, const QString& estacao, TPrograma programa, const OrdemAtiva& ordem);
    // Closes the open stop with the motive, at the server's time.
    void encerrarParada(double idCategoriaParadaMotivo);

    void abrirCategorias();
    void abrirMotivos(double idCategoriaParada);
};
