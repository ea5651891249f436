#pragma once
// The designed weighing screen: the record window without its own "&Novo"
// and "&Grava", the form TCF_PesagemDesossaDetalhe.ui on its body, the
// entry-mode buttons as one group (ids in the order of FormaEntrada) and
// Timer1, which hides "Peso Confirmado!".
#include "common/TF_DetailGrid5.h"

namespace Ui { class TCF_PesagemDesossaDetalhe; }
class QButtonGroup;
class QTimer;

class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget* parent = nullptr);
    ~TCF_PesagemDesossaDetalhe() override;

    Ui::TCF_PesagemDesossaDetalhe& ui() const { return *ui_; }
    QButtonGroup* cxRadioGroup1 = nullptr; // the four modes of the group box cxRadioGroup1
    QTimer* Timer1 = nullptr;              // 3000 ms

private:
    void montarAparencia();

    Ui::TCF_PesagemDesossaDetalhe* ui_;
};
