#pragma once
// "Ritmo da Linha": the kilograms per quarter of an hour of each of the
// day's orders of a line, one line of the chart per order named by its
// product, with the line's production stops of that day as shaded bands.
#include "production/ritmo/RitmoLinha.h"

#include <QDialog>

namespace Ui { class TF_RitmoLinha; }
class QChart;

class TF_RitmoLinha : public QDialog {
    Q_OBJECT
public:
    // The line (its id and description) and the day the list shows.
    TF_RitmoLinha(QWidget* parent, double idLinha, const QString& linha, const QDate& dia, int idLocalProducao);
    ~TF_RitmoLinha() override;

    const RitmoLinha& ritmo() const { return ritmo_; }
    QChart* grafico() const;

private:
    void montarGrafico(const QDate& dia);

    Ui::TF_RitmoLinha* ui;
    RitmoLinha ritmo_;
};
