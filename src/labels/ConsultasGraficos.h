#pragma once
// The statements of the label graphics windows, each written once.
#include <QString>

namespace consultas::graficos {

// Every package, unticked (SELECIONADO 0), by key.
QString pacotes();
// The layouts of an IN-clause list (binds CHAVE), by key.
QString layoutsDaLista();
// The packages linked to the layouts of an IN-clause list (binds CHAVE), each once.
QString pacotesLigadosALista();
// The files of the packages of an IN-clause list (binds CHAVE), ticked, with
// an empty status, by package.
QString arquivosDosPacotes();

} // namespace consultas::graficos
