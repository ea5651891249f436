#pragma once
// The on-screen preview of a report, "Visualização", maximised: page
// navigation (first, previous, next, last, the page field NumEdit1), zoom,
// printing and the keys of a report viewer. The report is produced the
// first time the page field takes the focus.
#include "common/ImpressoraRelatorio.h"

#include <QDialog>

namespace Ui { class TF_Preview; }
class Relatorio;

class TF_Preview : public QDialog {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Shows the report modally.
    void Execute(const Relatorio& relatorio);

    // The page shown (1-based) and the pixels per point of the zoom.
    int paginaAtual() const { return pagina_; }
    qreal escala() const;
    void irPara(int pagina);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void produzir();
    void mostrar();
    // Scrolls by steps; at the top or bottom, to the page before or after.
    void rolar(int passos, bool mudaPagina);
    void imprimir();

    Ui::TF_Preview* ui;
    const Relatorio* relatorio_ = nullptr;
    ImpressoraRelatorio impressora_;
    bool produzido_ = false;
    int pagina_ = 1;
};
