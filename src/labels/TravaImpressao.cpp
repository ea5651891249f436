#include "labels/TravaImpressao.h"

TFixCriticalSection& TravaImpressaoEtiquetas()
{
    // Made on first use (the module's load touches it) and gone with the module.
    static TFixCriticalSection trava;
    return trava;
}
