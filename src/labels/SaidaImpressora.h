#pragma once
// The ways a label reaches a printer, chosen by the port name the terminal
// picked in the printer-port chooser:
//   "GENERIC" (any case)  a RAW job to the first spooler queue whose name
//                         contains "GENERIC" (it then becomes the current one);
//   "TSPRN"               the current printer, as text;
//   "PRN"                 the current printer for print files, a device name
//                         for plain texts;
//   anything else         a device or file opened for writing; "LPT1", "COM3",
//                         ... are first looked up in the module's port map.
// Texts go out in UTF-8; print files in the ANSI code page (Windows-1252).
#include <QString>
#include <functional>

namespace SaidaImpressora {

// Sends one text (a template label, a unicode label). A text of blanks only
// sends nothing. Every failure raises Erro("Problemas ao abrir conexão com a
// porta <port> da impressora !").
void EnviarTextoPorta(const QString& texto, const QString& porta);

// The device path a port name opens: the port map's entry for it
// ("impressao/portas/<NAME>" in the module's settings) or the name itself.
QString caminhoDispositivo(const QString& porta);

} // namespace SaidaImpressora
