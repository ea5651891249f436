/*
 * Shows the rows of a flat query model in a tree view, with optional groups, caption bands above
 * and sums below. ModeloAgrupado translates between tree indexes and source rows, while the two
 * painted bands read the header's geometry at each paint and so must be repainted when it changes.
 * GradeOrdens resolves field names to column numbers through the source model, so definirModelo
 * has to come before bands, grouping or column visibility are set. Rows cross its public interface
 * as source row numbers, with -1 for a group or no row.
 */
#include "production/GradeOrdens.h"

#include "common/ModeloConsulta.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

// A band beside the view whose boxes stay over (or under) the view's columns
// as they are resized, moved or scrolled.
class FaixaAlinhada : public QWidget {
public:
    FaixaAlinhada(QTreeView* visao, QWidget* parent, bool negrito) : QWidget(parent), visao_(visao)
    {
        QFont f = font();
        f.setBold(negrito);
        setFont(f);
        // Measured after setFont, so the height fits the bold face when one is used.
        setFixedHeight(fontMetrics().height() + 10);
    }

protected:
    // The box over the shown columns among these, in this widget's coordinates; empty when none is shown.
    QRect caixa(const QList<int>& colunas) const
    {
        QHeaderView* h = visao_->header();
        // The limits start crossed; if every column is hidden they stay so, and the test below
        // returns an empty box.
        int esquerda = INT_MAX, direita = INT_MIN;
        for (int c : colunas) {
            if (h->isSectionHidden(c))
                continue;
            esquerda = qMin(esquerda, h->sectionViewportPosition(c));
            direita = qMax(direita, h->sectionViewportPosition(c) + h->sectionSize(c));
        }
        if (esquerda > direita)
            return {};
        // Section positions count from the view's viewport, while painting counts from this
        // widget, so the difference is added. With the viewport 1 pixel right of the band, a
        // column at 100 of width 80 gets a box at 101. Scrolling is already in the section
        // position. mapTo needs the view's parent as an ancestor, which the shared layout
        // provides.
        const int deslocamento = visao_->viewport()->mapTo(visao_->parentWidget(), QPoint(0, 0)).x() - x();
        // drawRect draws its right and bottom edges one pixel beyond the given size: the height is
        // cut by 1 to keep the bottom edge inside, and the right edge falls on the next box's left
        // edge.
        return QRect(esquerda + deslocamento, 0, direita - esquerda, height() - 1);
    }
    // Paints the band with each text in its box.
    void pintar(const QList<QPair<QRect, QString>>& caixas, Qt::Alignment alinhamento)
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        for (const auto& [r, texto] : caixas) {
            // Boxes of fully hidden column groups come out empty and get neither frame nor text.
            if (r.isEmpty())
                continue;
            p.setPen(palette().mid().color());
            p.drawRect(r);
            p.setPen(palette().buttonText().color());
            p.drawText(r.adjusted(4, 0, -6, 0), alinhamento | Qt::AlignVCenter, texto);
        }
    }

private:
    QTreeView* visao_;
};

// Captions spanning groups of the view's columns.
class CabecalhoBandas : public FaixaAlinhada {
public:
    CabecalhoBandas(QTreeView* visao, QWidget* parent) : FaixaAlinhada(visao, parent, false) {}
    // Each caption with the source column numbers it spans; definirBandas fills it.
    QList<QPair<QString, QList<int>>> bandas;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QList<QPair<QRect, QString>> caixas;
        for (const auto& [titulo, colunas] : bandas)
            caixas.append({caixa(colunas), titulo});
        pintar(caixas, Qt::AlignHCenter);
    }
};

// Sums under their columns.
class RodapeSomas : public FaixaAlinhada {
public:
    RodapeSomas(QTreeView* visao, QWidget* parent) : FaixaAlinhada(visao, parent, true) {}
    // Each column number with its formatted sum; atualizar refills it.
    QList<QPair<int, QString>> valores;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QList<QPair<QRect, QString>> caixas;
        for (const auto& [c, texto] : valores)
            caixas.append({caixa({c}), texto});
        pintar(caixas, Qt::AlignRight);
    }
};

// --- ModeloAgrupado ---------------------------------------------------------

namespace {
// Internal id of top-level indexes. Rows inside a group carry the group's position as their id
// instead. Ungrouped rows also carry kGrupo, so code must test colunaGrupo_ before it takes this
// id for a group.
constexpr quintptr kGrupo = quintptr(-1);
}

ModeloAgrupado::ModeloAgrupado(QObject* parent) : QAbstractItemModel(parent) {}

void ModeloAgrupado::definirFonte(ModeloConsulta* fonte)
{
    beginResetModel();
    // Drops the old source's signals, which would otherwise keep rebuilding the groups of the new
    // one.
    if (fonte_)
        disconnect(fonte_, nullptr, this, nullptr);
    fonte_ = fonte;
    if (fonte_) {
        // A reopened query changes the row numbers kept in grupos_, so they are rebuilt inside a
        // reset of this model too.
        connect(fonte_, &QAbstractItemModel::modelReset, this, [this] {
            beginResetModel();
            reconstruir();
            endResetModel();
        });
        connect(fonte_, &QAbstractItemModel::dataChanged, this,
                [this] { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); });
    }
    reconstruir();
    endResetModel();
}

void ModeloAgrupado::agruparPor(int coluna)
{
    beginResetModel();
    colunaGrupo_ = coluna;
    reconstruir();
    endResetModel();
}

void ModeloAgrupado::definirColunaTitulo(int coluna)
{
    if (coluna == colunaTitulo_)
        return;
    colunaTitulo_ = coluna;
    // Captions appear in group rows, so without groups there is nothing to repaint.
    if (colunaGrupo_ >= 0 && !grupos_.isEmpty())
        emit dataChanged(index(0, 0), index(int(grupos_.size()) - 1, columnCount() - 1));
}

// Must run between beginResetModel and endResetModel, as it invalidates the existing indexes.
// Without a grouping column grupos_ stays empty and the other methods go straight to the source.
void ModeloAgrupado::reconstruir()
{
    grupos_.clear();
    if (!fonte_ || colunaGrupo_ < 0)
        return;
    for (int l = 0; l < fonte_->rowCount(); ++l) {
        const QString titulo = fonte_->data(fonte_->index(l, colunaGrupo_)).toString();
        // A group is a run of neighbouring rows with the same text. Values A, A, B, A give three
        // groups with rows {0, 1}, {2} and {3}, so one group per value needs a source sorted by
        // that column.
        if (grupos_.isEmpty() || grupos_.last().titulo != titulo)
            grupos_.append({titulo, {}});
        grupos_.last().linhas.append(l);
    }
}

int ModeloAgrupado::linhaFonte(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return -1;
    if (colunaGrupo_ < 0)
        return indice.row();
    if (indice.internalId() == kGrupo)
        return -1;
    // Row 1 with id 2 is the second source row of the third group. The value() defaults turn a
    // position out of range into -1.
    return grupos_.value(int(indice.internalId())).linhas.value(indice.row(), -1);
}

QModelIndex ModeloAgrupado::indiceDaLinhaFonte(int linha, int coluna) const
{
    if (colunaGrupo_ < 0)
        return index(linha, coluna);
    for (int g = 0; g < grupos_.size(); ++g) {
        // Each source row belongs to one group, so the first hit is the answer; a row found in
        // none yields an invalid index.
        const int pos = int(grupos_[g].linhas.indexOf(linha));
        if (pos >= 0)
            return createIndex(pos, coluna, quintptr(g));
    }
    return {};
}

QModelIndex ModeloAgrupado::index(int linha, int coluna, const QModelIndex& pai) const
{
    if (linha < 0 || coluna < 0 || coluna >= columnCount())
        return {};
    // Without groups the model is a flat list, and no row has children.
    if (colunaGrupo_ < 0)
        return pai.isValid() ? QModelIndex() : createIndex(linha, coluna, kGrupo);
    if (!pai.isValid())
        return linha < grupos_.size() ? createIndex(linha, coluna, kGrupo) : QModelIndex();
    if (pai.internalId() != kGrupo)
        return {};
    // The parent's row is the group's position, which parent() and linhaFonte later read back from
    // the id.
    return createIndex(linha, coluna, quintptr(pai.row()));
}

QModelIndex ModeloAgrupado::parent(const QModelIndex& indice) const
{
    if (!indice.isValid() || colunaGrupo_ < 0 || indice.internalId() == kGrupo)
        return {};
    // Rebuilds the group's index from the id alone. Column 0 follows Qt's convention that children
    // hang from the first column, matching the test in rowCount.
    return createIndex(int(indice.internalId()), 0, kGrupo);
}

int ModeloAgrupado::rowCount(const QModelIndex& pai) const
{
    if (!fonte_)
        return 0;
    if (colunaGrupo_ < 0)
        return pai.isValid() ? 0 : fonte_->rowCount();
    if (!pai.isValid())
        return int(grupos_.size());
    if (pai.internalId() == kGrupo && pai.column() == 0)
        return int(grupos_.value(pai.row()).linhas.size());
    return 0;
}

int ModeloAgrupado::columnCount(const QModelIndex&) const { return fonte_ ? fonte_->columnCount() : 0; }

QVariant ModeloAgrupado::data(const QModelIndex& indice, int papel) const
{
    if (!fonte_ || !indice.isValid())
        return {};
    const int linha = linhaFonte(indice);
    if (linha < 0) { // a group row: its caption in the first column
        // The caption follows the first visible column; fixed in column 0 it would vanish when
        // that column is hidden.
        if (papel == Qt::DisplayRole && indice.column() == colunaTitulo_)
            return grupos_.value(indice.row()).titulo;
        if (papel == Qt::FontRole) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    }
    // Every role is passed on, so the source's alignment, colours and formatting apply here
    // unchanged.
    return fonte_->data(fonte_->index(linha, indice.column()), papel);
}

QVariant ModeloAgrupado::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    return fonte_ ? fonte_->headerData(secao, orientacao, papel) : QVariant();
}

Qt::ItemFlags ModeloAgrupado::flags(const QModelIndex& indice) const
{
    if (!indice.isValid())
        return Qt::NoItemFlags;
    // Group rows are selectable as well, so the current row can be one without a source row.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// --- GradeOrdens ------------------------------------------------------------

GradeOrdens::GradeOrdens(QWidget* parent) : QWidget(parent), agrupado_(new ModeloAgrupado(this))
{
    visao_ = new QTreeView(this);
    visao_->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    visao_->setModel(agrupado_);
    visao_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    visao_->setSelectionBehavior(QAbstractItemView::SelectRows);
    visao_->setSelectionMode(QAbstractItemView::SingleSelection);
    visao_->setAlternatingRowColors(false);
    visao_->setUniformRowHeights(true);
    visao_->setRootIsDecorated(false);
    visao_->setItemsExpandable(true);
    visao_->setAllColumnsShowFocus(true);
    visao_->header()->setStretchLastSection(false);
    visao_->header()->setDefaultAlignment(Qt::AlignCenter);
    visao_->setStyleSheet(QStringLiteral(
        "QTreeView::item:selected { background: rgb(10, 36, 106); color: white; }"
        "QTreeView::item { padding: 3px; }"));
    bandas_ = new CabecalhoBandas(visao_, this);
    rodape_ = new RodapeSomas(visao_, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bandas_);
    layout->addWidget(visao_, 1);
    layout->addWidget(rodape_);

    // The bands get no paint event of their own when the header is resized, moved or scrolled, and
    // their boxes would stay behind.
    auto repintar = [this] {
        bandas_->update();
        rodape_->update();
    };
    connect(visao_->header(), &QHeaderView::sectionResized, this, repintar);
    connect(visao_->header(), &QHeaderView::sectionMoved, this, repintar);
    connect(visao_->horizontalScrollBar(), &QScrollBar::valueChanged, this, repintar);
    // Only the double click: the view also reports it as an activation, which
    // would start the same row twice.
    connect(visao_, &QTreeView::doubleClicked, this, [this](const QModelIndex& i) {
        // A double click on a group row gives -1 and starts nothing.
        const int l = agrupado_->linhaFonte(i);
        if (l >= 0)
            emit linhaAtivada(l);
    });
}

void GradeOrdens::definirModelo(ModeloConsulta* modelo)
{
    modelo_ = modelo;
    agrupado_->definirFonte(modelo);
    // The view keeps agrupado_ as its model from the constructor on, so its selection model
    // already exists and outlives a change of source. Moving onto a group row reports -1.
    connect(visao_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) { emit linhaAtualMudou(agrupado_->linhaFonte(atual)); });
    ajustarLarguras();
}

int GradeOrdens::coluna(const QString& campo) const { return modelo_ ? modelo_->colunaDoCampo(campo) : -1; }

void GradeOrdens::definirBandas(const QList<Banda>& bandas)
{
    bandas_->bandas.clear();
    // Fields the model does not have are left out; a band with none left is not drawn.
    for (const Banda& b : bandas) {
        QList<int> colunas;
        for (const QString& campo : b.campos)
            if (coluna(campo) >= 0)
                colunas << coluna(campo);
        bandas_->bandas.append({b.titulo, colunas});
    }
    bandas_->update();
}

void GradeOrdens::definirSomas(const QStringList& campos)
{
    somas_ = campos;
    atualizar();
}

void GradeOrdens::agruparPor(const QString& campo)
{
    const int c = campo.isEmpty() ? -1 : coluna(campo);
    // Setting the same grouping again would reset the model and lose the selection and the current
    // row.
    if (c == agrupado_->colunaGrupo())
        return;
    agrupado_->agruparPor(c);
    atualizarColunaTitulo();
    visao_->setRootIsDecorated(c >= 0);
    // The reset in agruparPor collapses the tree, so the groups are opened again.
    visao_->expandAll();
}

void GradeOrdens::mostrarColuna(const QString& campo, bool visivel)
{
    const int c = coluna(campo);
    if (c >= 0)
        visao_->setColumnHidden(c, !visivel);
    // The column just hidden or shown may be the leftmost, which moves the group captions.
    atualizarColunaTitulo();
    bandas_->update();
    rodape_->update();
}

bool GradeOrdens::colunaVisivel(const QString& campo) const
{
    const int c = coluna(campo);
    return c >= 0 && !visao_->isColumnHidden(c);
}

QString GradeOrdens::soma(const QString& campo) const
{
    const int c = coluna(campo);
    if (!modelo_ || c < 0)
        return {};
    // Adds the source rows directly, so grouping and collapsed groups do not affect the result.
    // The total is rounded to a whole number: 10.4 + 2.3 is shown as 13.
    double total = 0;
    for (int l = 0; l < modelo_->rowCount(); ++l)
        total += modelo_->valor(l, c).asFloat();
    return QString::number(total, 'f', 0);
}

// Regrouping has already happened through the source's reset signal; what is left is to open the
// groups and rebuild the sums. The names in somas_ are resolved here, so fields the current model
// lacks are skipped.
void GradeOrdens::atualizar()
{
    visao_->expandAll();
    rodape_->valores.clear();
    for (const QString& campo : somas_)
        if (coluna(campo) >= 0)
            rodape_->valores.append({coluna(campo), soma(campo)});
    ajustarLarguras();
    bandas_->update();
    rodape_->update();
}

void GradeOrdens::ajustarLarguras()
{
    // Columns fill the width: texts stretch, the rest fit their contents.
    QHeaderView* h = visao_->header();
    for (int c = 0; c < agrupado_->columnCount(); ++c) {
        // Text columns are recognised by the field name's prefix and share the spare width among
        // them.
        const bool texto = modelo_ && modelo_->campo(c).startsWith(QStringLiteral("DESCRICAO"));
        h->setSectionResizeMode(c, texto ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
}

void GradeOrdens::atualizarColunaTitulo()
{
    QHeaderView* h = visao_->header();
    // Walks the columns in display order, since the user may have moved them. If all are hidden,
    // the previous caption column stays.
    for (int visual = 0; visual < h->count(); ++visual) {
        const int logica = h->logicalIndex(visual);
        if (!h->isSectionHidden(logica)) {
            agrupado_->definirColunaTitulo(logica);
            return;
        }
    }
}

int GradeOrdens::linhaAtual() const { return agrupado_->linhaFonte(visao_->currentIndex()); }

void GradeOrdens::selecionarLinha(int linhaFonte)
{
    const QModelIndex i = agrupado_->indiceDaLinhaFonte(linhaFonte);
    // An unknown row leaves the selection alone. A successful change of row also emits
    // linhaAtualMudou.
    if (i.isValid())
        visao_->setCurrentIndex(i);
}
