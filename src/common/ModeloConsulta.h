#pragma once
// A read-only grid model over a query: the columns by field name with their
// captions and formats, the rows as the query holds them. List windows and
// the search dialog show their queries through it.
#include "db/Query.h"

#include <QAbstractTableModel>
#include <QList>
#include <functional>

class QAbstractItemView;

struct ColunaConsulta {
    QString campo;             // the query's field
    QString titulo = {};       // the caption; the field name when empty
    int casasDecimais = -1;    // numbers: fixed decimals with thousands separators; -1: as they come
    QString formatoData = {};  // dates: a QDateTime format; empty: dd/MM/yyyy, plus the time when it has one
};

class ModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloConsulta(db::Query& query, QObject* parent = nullptr);

    // The columns shown; none: every field of the query, captioned by its name.
    void definirColunas(const QList<ColunaConsulta>& colunas);
    const QList<ColunaConsulta>& colunas() const { return colunas_; }

    db::Query& query() const { return query_; }
    // Opens the query again (its statement may have changed); the grid follows,
    // also when opening fails.
    void reabrir();
    // The caller opened or closed the query itself.
    void atualizar();

    QString campo(int coluna) const;
    int colunaDoCampo(const QString& campo) const;
    db::Value valor(int linha, int coluna) const;
    db::Value valor(int linha, const QString& campo) const;

    // Keeps the query's current row on the grid's current row, so that the
    // window reads the chosen row with fieldByName.
    void acompanharLinhaAtual(QAbstractItemView* grade);

    // Optional per-cell look (colours, fonts) of a list window: a value for
    // the role, or an invalid QVariant for the default.
    std::function<QVariant(int linha, int coluna, int papel)> estilo;

    static QString formatar(const db::Value& valor, const ColunaConsulta& coluna);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    void montarColunas();
    int indiceNaQuery(int coluna) const;

    db::Query& query_;
    QList<ColunaConsulta> definidas_;
    QList<ColunaConsulta> colunas_;
    QList<int> indices_;
};
