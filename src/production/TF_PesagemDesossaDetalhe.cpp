/*
 * Names and titles the weighing window, and defines the global pointer that Qt clears once that
 * window is destroyed.
 */
#include "production/TF_PesagemDesossaDetalhe.h"

QPointer<TF_PesagemDesossaDetalhe> F_PesagemDesossaDetalhe;

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
}
