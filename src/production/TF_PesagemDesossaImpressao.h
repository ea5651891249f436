#pragma once
// The weighing report of the list's current order.
#include "common/TF_Single_Form5.h"

class TF_PesagemDesossaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaImpressao(QWidget* parent = nullptr);
};
