#pragma once
// The label printer's settings files, kept with the module's other local
// settings (ConfiguracaoModulo::arquivoLocal), never in whatever folder the
// host happens to run in:
//   PORT.INI          first line "[PORTA] <port>": the port the graphics
//                     packages are sent to; section <chooser's name>, key
//                     "PORT": the port of a printer-port chooser;
//   PORTIMPRESSORA.INI section <weighing screen's name>, key
//                     "PORTIMPRESSORA": the port the screen starts on.
#include "labels/ArquivoIni.h"

#include <optional>

namespace ArquivosPorta {

ArquivoIni portas();          // PORT.INI
ArquivoIni portaImpressora(); // PORTIMPRESSORA.INI

// The graphics port: the first line of PORT.INI from its 8th character,
// trimmed; nothing when the file does not exist.
std::optional<QString> portaGraficos();
// Writes "[PORTA] " + port as the first line of PORT.INI, keeping the rest.
bool gravarPortaGraficos(const QString& porta);

} // namespace ArquivosPorta
