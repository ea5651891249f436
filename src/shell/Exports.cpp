// The three entry points the host calls, with C linkage. Nothing else of the
// module is visible outside it. No exception may cross into the host.
#include "common/GuardaEventos.h"
#include "shell/Modulo.h"

#define DESOSSA_EXPORT extern "C" __attribute__((visibility("default")))

DESOSSA_EXPORT void DBSync(void* /*ignorado*/, void* handle, void* /*ignorado*/)
{
    executarGuardado([handle] { modulo::DBSync(static_cast<PGconn*>(handle)); });
}

DESOSSA_EXPORT void Ex_F_PesagemDesossa(void* /*ignorado*/, unsigned char modal)
{
    executarGuardado([modal] { modulo::Ex_F_PesagemDesossa(modal != 0); });
}

DESOSSA_EXPORT void LibExit()
{
    executarGuardado([] { modulo::LibExit(); });
}
