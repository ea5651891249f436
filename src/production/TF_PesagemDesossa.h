#pragma once
#include <QDialog>

namespace Ui { class TF_PesagemDesossa; }

// The weighing list, "Entrada Produção".
class TF_PesagemDesossa : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);
    ~TF_PesagemDesossa() override;

private:
    Ui::TF_PesagemDesossa* ui;
};
