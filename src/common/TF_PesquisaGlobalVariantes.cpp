/*
 * Defines the pointers to the other search dialogs, null at first.
 */
#include "common/TF_PesquisaGlobalVariantes.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;
