#include "production/TF_PesagemDesossaImpressao.h"

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    setWindowTitle(tr("Relatório de Pesagens"));
}
