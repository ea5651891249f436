#pragma once
// The weighing list's grid: the order rows in bands ("Quantidade" over the
// programmed and realised quantities), optionally grouped by a column with
// every group expanded, and a footer with the sums of chosen columns.
#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QWidget>

class ModeloConsulta;
class QTreeView;
class CabecalhoBandas;
class RodapeSomas;

// The source rows as a tree: one level when not grouped, groups above them
// when grouped. Cells come from the source model.
class ModeloAgrupado : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ModeloAgrupado(QObject* parent = nullptr);
    void definirFonte(ModeloConsulta* fonte);
    // Groups by the source column; -1 shows the rows without groups.
    void agruparPor(int coluna);
    int colunaGrupo() const { return colunaGrupo_; }
    // The column whose cell carries a group's caption (the first one shown).
    void definirColunaTitulo(int coluna);
    // The source row of an index; -1 for a group row.
    int linhaFonte(const QModelIndex& indice) const;
    QModelIndex indiceDaLinhaFonte(int linha, int coluna = 0) const;
    int quantidadeGrupos() const { return colunaGrupo_ < 0 ? 0 : int(grupos_.size()); }

    QModelIndex index(int linha, int coluna, const QModelIndex& pai = {}) const override;
    QModelIndex parent(const QModelIndex& indice) const override;
    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    struct Grupo {
        QString titulo;
        QList<int> linhas;
    };
    void reconstruir();

    QPointer<ModeloConsulta> fonte_;
    int colunaGrupo_ = -1;
    int colunaTitulo_ = 0;
    QList<Grupo> grupos_;
};

class GradeOrdens : public QWidget {
    Q_OBJECT
public:
    struct Banda {
        QString titulo;
        QStringList campos;
    };

    explicit GradeOrdens(QWidget* parent = nullptr);

    void definirModelo(ModeloConsulta* modelo);
    void definirBandas(const QList<Banda>& bandas);
    // Columns summed in the footer, shown with the format of the column.
    void definirSomas(const QStringList& campos);
    void agruparPor(const QString& campo); // empty: no groups
    void mostrarColuna(const QString& campo, bool visivel);
    bool colunaVisivel(const QString& campo) const;

    QTreeView* visao() const { return visao_; }
    ModeloAgrupado* modeloAgrupado() const { return agrupado_; }
    // The current order's source row (-1 when none or a group is current).
    int linhaAtual() const;
    void selecionarLinha(int linhaFonte);
    // Reflects a reopened query: regroups, expands, re-sums.
    void atualizar();
    QString soma(const QString& campo) const;

signals:
    void linhaAtualMudou(int linhaFonte);
    void linhaAtivada(int linhaFonte);

private:
    int coluna(const QString& campo) const;
    void ajustarLarguras();
    void atualizarColunaTitulo();

    QPointer<ModeloConsulta> modelo_;
    ModeloAgrupado* agrupado_;
    QTreeView* visao_;
    CabecalhoBandas* bandas_;
    RodapeSomas* rodape_;
    QStringList somas_;
};
