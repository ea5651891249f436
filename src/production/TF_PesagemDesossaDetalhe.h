#pragma once
// The weighing screen of the list's current order.
#include "common/TF_DetailGrid5.h"

#include <QPointer>

class TF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(QWidget* parent = nullptr);
};

// The weighing screen while it is open.
extern QPointer<TF_PesagemDesossaDetalhe> F_PesagemDesossaDetalhe;
