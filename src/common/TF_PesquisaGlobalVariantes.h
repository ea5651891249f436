#pragma once
// The other search dialogs the module creates when it is loaded. No window
// of the module opens them; they behave as TF_PesquisaGlobal5.
#include "common/TF_PesquisaGlobal5.h"

class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr) : TF_PesquisaGlobal5(parent) {}
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr) : TF_PesquisaGlobal5(parent) {}
};

// The search dialog of the report windows.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr) : TF_PesquisaGlobal5(parent) {}
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
