#pragma once
// The ways a label reaches a printer, chosen by the port name the terminal
// picked in the printer-port chooser:
//   "GENERIC" (any case)  a RAW job to the first spooler queue whose name
//                         contains "GENERIC" (it then becomes the current one);
//   "TSPRN"               the current printer, as text;
//   "PRN"                 the current printer for print files, a device name
//                         for plain texts;
//   anything else         a path, or a device name ("LPT1", "COM3", "PRN")
//                         that the module's port map resolves; a device name
//                         is never made into a file (PortaImpressora).
// Texts go out in UTF-8; print files in the ANSI code page (Windows-1252).
// The spooler is CUPS (ImpressoraCups); the current printer starts as its
// default destination.
#include <QString>
#include <functional>

namespace SaidaImpressora {

// Sends one text (a template label, a unicode label). A text of blanks only
// sends nothing. Every failure raises Erro("Problemas ao abrir conexão com a
// porta <port> da impressora !").
void EnviarTextoPorta(const QString& texto, const QString& porta);

// Sends one text, in UTF-8 with no line end added, as a RAW document
// ("Spooler Document Name") to the first queue whose name contains the
// filter (ignoring case), which becomes the current printer; with no match,
// to the current printer. True only when the printer took the job: a job the
// spooler refused or could not print is a failure (written to the log with
// CUPS's reason), never a label counted as printed.
bool EnviarSpoolRaw(const QString& filtro, const QString& texto);

// Shows one message of EnviarArquivoPorta.
using Mensageiro = std::function<void(const QString& texto)>;

// Sends the content of a print file: its lines, read in the ANSI code page,
// joined with no separator, followed by CR LF (not for the spooler). True
// when the label went out; false otherwise, with every failure shown through
// the messenger (by default the standard message window, font size 20, with
// the error sound). A missing file is false without a message.
bool EnviarArquivoPorta(const QString& arquivo, const QString& porta, const Mensageiro& mensagem = {});

} // namespace SaidaImpressora
