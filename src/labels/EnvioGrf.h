#pragma once
// Sending one printer graphic file (GRF) of a graphics package to a port and
// recording it. The port names are the label printer's: "TSPRN" and "PRN"
// are the module's current printer, any other name a device or file opened
// through the port map, and its bytes are the file's text in UTF-8, as
// stored, with no line end added. ("GENERIC" is refused by the caller.)
#include <QString>

namespace EnvioGrf {

enum class Resultado { Enviado, PortaNaoAbriu };

// Reads the file's content (ZENTA_PCP.ARQUIVOS_GRF by its key) and sends it.
// PortaNaoAbriu when the port could not be opened; any failure after that
// (reading, writing, closing) is raised as an error with its message.
Resultado enviar(double idArquivo, const QString& porta);

// Writes the log row of a file sent (zenta_pcp.arquivos_grf_impressao: server
// time, database user, terminal, port) and commits it; raises on failure.
void registrarEnvio(double idArquivo, const QString& descricaoPacote, const QString& nomeArquivo, const QString& porta);

} // namespace EnvioGrf
