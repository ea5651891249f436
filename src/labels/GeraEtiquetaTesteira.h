#pragma once
// The label generator: prints the labels of one request on a worker thread,
// so that the operator's window stays responsive while layouts are composed
// and sent. A window fills a TEtiqueta and calls CriarEtq; the thread starts
// at once, waits for the module's print lock, prints the requested labels
// with the primary and secondary layouts, records a second copy when the
// request is one, and frees itself. Its messages are shown on the
// user-interface thread while the worker waits for the operator to close them.
//
// Database: the worker runs its statements on the connection the request
// names (the module's shared connection unless told otherwise). That
// connection lets one thread's transaction own it until it ends, so the
// worker's statements wait while the operator's weighing is open: they never
// run inside it, never roll it back and never read a box it has not
// committed. The worker's own unit (the second-copy record) holds the
// connection only for its two statements and shows nothing meanwhile.
#include "labels/EtiquetaProducao.h"

#include <atomic>
#include <functional>
#include <thread>

class TParametrosEtiquetaList;
namespace db { class Query; }

namespace etiquetaProducao {

// The worker is a standard thread: its start, its end and the join that
// precedes its freeing are what the thread tools check races against.
class TGeraEtiquetaTesteira {
public:
    // Copies the request and starts the thread; the caller keeps no use of
    // the object. Any thread may make a request. etiquetaInterna: labels of
    // other modules (false here).
    static void CriarEtq(const TEtiqueta& etiqueta, bool etiquetaInterna = false);

    // Generators created and not yet gone.
    static int Ativos();
    // Waits, running the user-interface thread's events (the generators'
    // messages among them), until every generator has gone; false when
    // the time ran out first. Called on the user-interface thread.
    static bool AguardarTodos(int milissegundos);
    // Asks every generator to stop after its current label and waits for
    // them (the module is being unloaded).
    static void EncerrarTodos();

    // The pause after each label that was printed (or had nothing to print),
    // 800 ms, the printer's time before the next one; a test may watch it.
    // Set only while no generator runs.
    static std::function<void(int milissegundos)>& pausaEntreEtiquetas();

    // Joins the worker; run by the user-interface thread once the run is over.
    ~TGeraEtiquetaTesteira();
    TGeraEtiquetaTesteira(const TGeraEtiquetaTesteira&) = delete;
    TGeraEtiquetaTesteira& operator=(const TGeraEtiquetaTesteira&) = delete;

private:
    TGeraEtiquetaTesteira(const TEtiqueta& etiqueta, bool etiquetaInterna);
    // The thread body: Execute, then the request to be freed.
    void run();
    bool isInterruptionRequested() const { return interromper_.load(); }

    void Execute();
    void imprimirEtiquetas();
    bool ImprimirEtiquetaCaixa(bool secundaria);
    bool imprimirCampos(const db::Query& layout, double idLayout);
    bool imprimirModelo(const db::Query& layout, double idLayout);
    QString sqlDados(const db::Query& layout) const;
    QString descreverParametros(const QString& sql, const TParametrosEtiquetaList& parametros) const;

    // Shows a message on the user-interface thread and waits until it is closed.
    void mostrar(const QString& texto, int fonte, bool somErro);
    // Runs on the user-interface thread: the message in the standard window.
    void MostrarMensagemThread();

    TEtiqueta etiqueta;
    QString dataBaseNameThread;
    bool etiquetaInterna_ = false;
    bool etiquetaImpressa = false;
    bool layoutAusente_ = false;   // the request ends: its layout does not exist
    // The message for the user-interface thread; only mostrar() writes it,
    // and only while the worker waits for it to be shown.
    QString mensagemSincronizada;
    int tamanhoFonteMsg = 0;
    bool disparaSomErro = false;
    std::atomic<bool> interromper_ {false};
    std::thread thread_;
};

} // namespace etiquetaProducao
