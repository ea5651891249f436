#pragma once
// Where a label printer's port name leads, the one rule every sender of
// labels and graphics follows:
//   "GENERIC" (any case)  the spooler: a RAW job to the first queue whose name
//                         contains the filter;
//   "TSPRN"               the module's current printer;
//   "PRN"                 the current printer for print files and graphics;
//                         for texts and lines a device name, like any other;
//   a path ("/...", "./...") the device or file it names; a missing file is
//                         created, except under /dev;
//   any other name        a device name, resolved by the module's port map
//                         (Portas/<NAME>, then COMn = /dev/ttyS<n-1>, LPTn =
//                         /dev/lp<n-1>, PRN = LPT1's device). A device name is
//                         never made into a file: a device that does not exist,
//                         or a name the map does not know, fails to open.
// The output a destination opens is SaidaPorta::daDestino; a printer status
// query can open the same device from here.
#include <QString>

namespace PortaImpressora {

// Which sender asks: a whole text (template and unicode labels), a print
// file (field layouts of the label generator, graphics files), or the
// weighing screen's direct line writing.
enum class Uso { Texto, Arquivo, Linhas };

enum class Via { Spooler, ImpressoraAtual, Dispositivo };

struct Destino {
    Via via = Via::Dispositivo;
    QString filtro;       // Spooler: the queue name filter
    QString dispositivo;  // Dispositivo: what is opened; empty: the name has no device
    bool podeCriar = false; // Dispositivo: a path given as the port, created when missing
};

Destino resolver(const QString& porta, Uso uso);

// The device of a device name by the port map; empty when it has none.
QString dispositivoDoNome(const QString& nome);

} // namespace PortaImpressora
