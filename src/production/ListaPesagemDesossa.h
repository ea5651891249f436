#pragma once
// What the weighing list knows and does apart from its widgets: the line
// record, the order rows, the terminal's row and the supervisor actions. The
// weighing screen reads the same state through the list window.
#include "db/Query.h"
#include "devices/ParametroBalancaTerminal.h"

#include <QDate>
#include <QString>

class ListaPesagemDesossa {
public:
    struct Filtro {
        double idLinha = 0;
        QDate data;
        double idProcesso = 0;    // 0: the line has no steps, or every process
        bool filtraSituacao = false;
        bool programada = true, ativa = true, desativada = true;
    };
    enum class Encerramento { Encerrada, JaEncerrada };

    ListaPesagemDesossa();

    // Line record (Q_Linha) and order rows (Q_PesagemDesossa): the current rows
    // are the list's current line and order.
    db::Query Q_Linha;
    db::Query Q_Processos;
    db::Query Q_ParametrosEmpresa;
    db::Query Q_PesagemDesossa;
    db::Query Q_Parametro_Balanca;

    QString NomeTerminal;
    QString AliasTerminal;
    bool UsandoLocalProducao = false;
    int LocalProducao = 0;
    bool parametro_balanca = false;
    double numero_decimais = 2;
    db::Value v_utiliza_rendimento;

    // Opens the lines; returns the row of the default line, or -1.
    int abrirLinhas();
    bool selecionarLinha(int linha);
    db::Value linha(const QString& coluna) const { return Q_Linha.fieldByName(coluna); }
    db::Value ordem(const QString& coluna) const { return Q_PesagemDesossa.fieldByName(coluna); }
    bool temOrdem() const { return Q_PesagemDesossa.active() && !Q_PesagemDesossa.eof(); }
    // Moves the list to the row of an order; its row, or -1 (and the list
    // where it was) when the order is not listed.
    int posicionarOrdem(double idOrdemProducao);

    bool UsaProducaoPorLocal();
    int LocalProducaoUsuario();
    // Production location settings of the current line's company.
    void configurarLocalProducao();
    // The line's production steps; false when the line has none.
    bool abrirProcessos();

    // The refusals that stop a search or a start of weighing; empty when none.
    QString recusaData(const QDate& data) const;
    QString recusaLocalProducao() const;

    // Steps of the search after its checks: parameters, orders, terminal row.
    void buscar(const Filtro& filtro);
    bool controlaProducaoTerminal() const;
    bool utilizaControleParadas() const;

    // Supervisor actions on the current order / production table. The log of
    // a closing names the account that released it.
    Encerramento encerrarOrdem(const QString& liberadoPor);
    QString situacaoAtualTabelaPcp(double idTabelaPcp);
    void desativaEntradaOP(double idTabelaPcp);
};
