#pragma once
// A grid over a query whose rows the operator ticks: the query's column
// SELECIONADO (1 or 0 as the query gives it) becomes a check box, the one
// editable column; the window may also replace a row's text in another
// column (a status it fills in). Marks and texts start again from the query
// whenever it is opened again.
#include "common/ModeloConsulta.h"

#include <QHash>
#include <QList>

class ModeloSelecao : public ModeloConsulta {
    Q_OBJECT
public:
    static inline const QString campoSelecao = QStringLiteral("SELECIONADO");

    explicit ModeloSelecao(db::Query& query, QObject* parent = nullptr);

    bool marcado(int linha) const;
    void marcar(int linha, bool marcado);
    void marcarTodos(bool marcado);
    void inverterSelecao();
    QList<int> linhasMarcadas() const;

    void definirTexto(int linha, const QString& campo, const QString& texto);

    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    void carregarMarcas();
    bool colunaSelecao(const QModelIndex& indice) const;

    QList<bool> marcas_;
    QHash<int, QHash<QString, QString>> textos_;
};
