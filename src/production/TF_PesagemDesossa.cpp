#include "production/TF_PesagemDesossa.h"

#include "ui_TF_PesagemDesossa.h"

TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent) : QDialog(parent), ui(new Ui::TF_PesagemDesossa)
{
    ui->setupUi(this);
}

TF_PesagemDesossa::~TF_PesagemDesossa() { delete ui; }
