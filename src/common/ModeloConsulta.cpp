/*
 * Shows the rows of a db::Query as a Qt table and keeps no copy of them: cells are read from the
 * query when a view asks. Two lists run in parallel, colunas_ with what is shown and indices_ with
 * each column's field index in the query. Both are rebuilt inside a model reset when columns are
 * set or the query is reopened or refreshed. The same reset signal puts a followed grid and the
 * query back on the first row.
 */
#include "common/ModeloConsulta.h"

#include "common/FormatoData.h"
#include "common/FormatoNumerico.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

ModeloConsulta::ModeloConsulta(db::Query& query, QObject* parent) : QAbstractTableModel(parent), query_(query)
{
    montarColunas();
}

void ModeloConsulta::definirColunas(const QList<ColunaConsulta>& colunas)
{
    beginResetModel();
    definidas_ = colunas;
    montarColunas();
    endResetModel();
}

// Field names match regardless of case. A defined column whose field the query lacks stays in the
// grid with index -1, for which valor() gives a default db::Value, so the columns after it keep
// their places.
void ModeloConsulta::montarColunas()
{
    colunas_.clear();
    indices_.clear();
    const QStringList campos = query_.fieldNames();
    if (definidas_.isEmpty()) {
        for (int i = 0; i < campos.size(); ++i) {
            colunas_.append({campos[i], campos[i]});
            indices_.append(i);
        }
        return;
    }
    for (const ColunaConsulta& c : definidas_) {
        colunas_.append(c);
        int indice = -1;
        for (int i = 0; i < campos.size() && indice < 0; ++i)
            if (campos[i].compare(c.campo, Qt::CaseInsensitive) == 0)
                indice = i;
        indices_.append(indice);
    }
}

void ModeloConsulta::reabrir()
{
    beginResetModel();
    // The destructor ends the reset on return and also when open() throws; otherwise the views
    // would be left in a reset that never finishes.
    struct Fim {
        ModeloConsulta* m;
        ~Fim()
        {
            m->montarColunas();
            m->endResetModel();
        }
    } fim{this};
    query_.open();
}

void ModeloConsulta::atualizar()
{
    beginResetModel();
    montarColunas();
    endResetModel();
}

QString ModeloConsulta::campo(int coluna) const
{
    return coluna >= 0 && coluna < colunas_.size() ? colunas_[coluna].campo : QString();
}

int ModeloConsulta::colunaDoCampo(const QString& campo) const
{
    for (int i = 0; i < colunas_.size(); ++i)
        if (colunas_[i].campo.compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int ModeloConsulta::indiceNaQuery(int coluna) const
{
    return coluna >= 0 && coluna < indices_.size() ? indices_[coluna] : -1;
}

db::Value ModeloConsulta::valor(int linha, int coluna) const
{
    const int i = indiceNaQuery(coluna);
    return i < 0 ? db::Value() : query_.valueAt(linha, i);
}

db::Value ModeloConsulta::valor(int linha, const QString& campo) const { return valor(linha, colunaDoCampo(campo)); }

// The grid must already have its model set, since the selection model it has now is the one
// connected. Setting a model on the grid later replaces that selection model and ends the
// following.
void ModeloConsulta::acompanharLinhaAtual(QAbstractItemView* grade)
{
    connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (atual.isValid())
                    query_.moveTo(atual.row());
            });
    connect(this, &QAbstractItemModel::modelReset, grade, [this, grade] {
        // The grid's own reset has left it without a current cell, whose column is -1; qMax turns
        // that into column 0.
        query_.first();
        if (rowCount() > 0)
            grade->setCurrentIndex(index(0, qMax(0, grade->currentIndex().column())));
    });
}

QString ModeloConsulta::formatar(const db::Value& valor, const ColunaConsulta& coluna)
{
    switch (valor.type()) {
    case db::ValueType::Null: return {};
    case db::ValueType::Integer:
    case db::ValueType::Float: {
        if (coluna.casasDecimais >= 0)
            return formatoNumerico::formatar(valor.asFloat(), coluna.casasDecimais, true);
        // The value's text has a point as decimal sign: with a comma as the module's separator,
        // 2.5 is shown as 2,5.
        QString texto = valor.asString();
        return texto.replace(u'.', formatoNumerico::separadorDecimal());
    }
    case db::ValueType::DateTime:
    case db::ValueType::Date: {
        const QDateTime dh = valor.asDateTime();
        if (!coluna.formatoData.isEmpty())
            return dh.toString(coluna.formatoData);
        return TextoDataModulo(dh);
    }
    default: return valor.asString();
    }
}

int ModeloConsulta::rowCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : query_.recordCount(); }

int ModeloConsulta::columnCount(const QModelIndex& pai) const { return pai.isValid() ? 0 : int(colunas_.size()); }

QVariant ModeloConsulta::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid())
        return {};
    // A valid answer from estilo wins for whichever role was asked, the text included; an invalid
    // one falls through to the defaults below.
    if (estilo) {
        const QVariant proprio = estilo(indice.row(), indice.column(), papel);
        if (proprio.isValid())
            return proprio;
    }
    const db::Value v = valor(indice.row(), indice.column());
    switch (papel) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return formatar(v, colunas_[indice.column()]);
    case Qt::TextAlignmentRole: {
        const bool numero = v.type() == db::ValueType::Integer || v.type() == db::ValueType::Float;
        return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QVariant ModeloConsulta::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao != Qt::Horizontal || papel != Qt::DisplayRole || secao < 0 || secao >= colunas_.size())
        return QAbstractTableModel::headerData(secao, orientacao, papel);
    const ColunaConsulta& c = colunas_[secao];
    return c.titulo.isEmpty() ? c.campo : c.titulo;
}
