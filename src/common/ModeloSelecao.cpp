/*
 * Adds ticks and replacement texts on top of the query's rows, both held by row number in memory
 * and not written back to the query. After a model reset, a change of columns included, the marks
 * are read again from SELECIONADO and the texts dropped. A tick made in a view arrives through
 * setData(), which like the bulk routines goes through marcar(), so the views hear of each change.
 */
#include "common/ModeloSelecao.h"

ModeloSelecao::ModeloSelecao(db::Query& query, QObject* parent) : ModeloConsulta(query, parent)
{
    // Connected before a view can attach, so the marks already match the new rows when the views
    // handle the same signal.
    connect(this, &QAbstractItemModel::modelReset, this, &ModeloSelecao::carregarMarcas);
}

void ModeloSelecao::carregarMarcas()
{
    marcas_.clear();
    textos_.clear();
    // Looked up in the query, not among the shown columns, so marks load even when SELECIONADO is
    // not displayed. Without the field every row starts unmarked.
    int coluna = -1;
    if (query().active()) {
        const QStringList campos = query().fieldNames();
        for (int i = 0; i < campos.size() && coluna < 0; ++i)
            if (campos[i].compare(campoSelecao, Qt::CaseInsensitive) == 0)
                coluna = i;
    }
    for (int linha = 0; linha < rowCount(); ++linha)
        marcas_ << (coluna >= 0 && query().valueAt(linha, coluna).asFloat() == 1);
}

bool ModeloSelecao::marcado(int linha) const { return linha >= 0 && linha < marcas_.size() && marcas_[linha]; }

void ModeloSelecao::marcar(int linha, bool marcado)
{
    if (linha < 0 || linha >= marcas_.size() || marcas_[linha] == marcado)
        return;
    marcas_[linha] = marcado;
    const int coluna = colunaDoCampo(campoSelecao);
    if (coluna >= 0)
        emit dataChanged(index(linha, coluna), index(linha, coluna), {Qt::CheckStateRole});
}

void ModeloSelecao::marcarTodos(bool marcado)
{
    for (int linha = 0; linha < marcas_.size(); ++linha)
        marcar(linha, marcado);
}

void ModeloSelecao::inverterSelecao()
{
    for (int linha = 0; linha < marcas_.size(); ++linha)
        marcar(linha, !marcas_[linha]);
}

QList<int> ModeloSelecao::linhasMarcadas() const
{
    QList<int> linhas;
    for (int linha = 0; linha < marcas_.size(); ++linha)
        if (marcas_[linha])
            linhas << linha;
    return linhas;
}

void ModeloSelecao::definirTexto(int linha, const QString& campo, const QString& texto)
{
    // Stored under the upper-case field name, the same key data() builds, so the caller's spelling
    // does not matter.
    textos_[linha][campo.toUpper()] = texto;
    const int coluna = colunaDoCampo(campo);
    if (coluna >= 0)
        emit dataChanged(index(linha, coluna), index(linha, coluna), {Qt::DisplayRole});
}

bool ModeloSelecao::colunaSelecao(const QModelIndex& indice) const
{
    return indice.isValid() && campo(indice.column()).compare(campoSelecao, Qt::CaseInsensitive) == 0;
}

QVariant ModeloSelecao::data(const QModelIndex& indice, int papel) const
{
    if (colunaSelecao(indice)) {
        if (papel == Qt::CheckStateRole)
            return marcado(indice.row()) ? Qt::Checked : Qt::Unchecked;
        // No display text here, or the query's 1 or 0 would appear beside the box.
        return papel == Qt::DisplayRole ? QVariant() : ModeloConsulta::data(indice, papel);
    }
    if (papel == Qt::DisplayRole && indice.isValid()) {
        const auto linha = textos_.constFind(indice.row());
        if (linha != textos_.cend()) {
            const auto texto = linha->constFind(campo(indice.column()).toUpper());
            if (texto != linha->cend())
                return *texto;
        }
    }
    return ModeloConsulta::data(indice, papel);
}

bool ModeloSelecao::setData(const QModelIndex& indice, const QVariant& valor, int papel)
{
    if (!colunaSelecao(indice) || papel != Qt::CheckStateRole)
        return false;
    // Only Qt::Checked (2) ticks the row; 0 and the partial state 1 clear it.
    marcar(indice.row(), valor.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModeloSelecao::flags(const QModelIndex& indice) const
{
    Qt::ItemFlags f = ModeloConsulta::flags(indice);
    if (colunaSelecao(indice))
        f |= Qt::ItemIsUserCheckable;
    return f;
}
