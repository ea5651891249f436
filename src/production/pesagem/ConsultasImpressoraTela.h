#pragma once
// The statements of the screen's label printer and graphics packages, each
// written once.
#include <QString>

namespace consultas::impressora {

// Q_EtiquetasMaterial: the layouts of the materials of the boxes weighed in
// the order on its line (binds ID_ORDEM_PRODUCAO, ID_LINHA_PRODUCAO).
QString etiquetasMaterial();
// The graphics packages linked to the layouts of an IN-clause list (binds CHAVE).
QString pacotesDosLayouts();

} // namespace consultas::impressora
