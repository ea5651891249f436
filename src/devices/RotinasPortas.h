#pragma once
// Turning a peripheral record into an open connection: the scale's serial
// port or TCP client and the serial barcode reader; closing them, keeping the
// last serial settings in PORT.INI, checking that a port exists, and finding
// the serial port a scale is really on.
#include "devices/ParametrizacaoPeriferico.h"

#include <QString>

class QObject;
class ClienteTcp;
class PacoteDados;
class PortaSerial;

// The module's temporary folder, created; ends with a separator.
QString PastaTemporaria();
// The port can be opened now.
bool PortaSerialExiste(const QString& nomePorta);

// Serial settings of a record, by the table of each port kind: a baud rate
// outside the list and data bits outside 5..8 leave the port's own.
void AplicarConfiguracaoBalanca(PortaSerial& porta, const TParametrizacaoPeriferico& r);
void AplicarConfiguracaoLeitor(PortaSerial& porta, const TParametrizacaoPeriferico& r);

// The scale connection (a PortaSerial or a ClienteTcp); true when a serial port opened.
bool ConfigurarPortaBalanca(QObject* componente, const TParametrizacaoPeriferico& r);
// Lets a TCP connection complete (about 600 ms); false, with the message, when it did not.
bool VerificarConexaoBalanca(ClienteTcp* cliente);
// The serial reader with its framing; true when it opened.
bool ConfigurarPortaLeitor(QObject* componente, PacoteDados* pacote, TParametrizacaoPeriferico r);

// Stores / restores a port's basic settings (name, baud, data bits, stop bits,
// parity); an empty folder means the temporary folder. Never raises.
void GravarConfiguracaoPorta(PortaSerial& porta, const QString& pasta, const QString& arquivo);
void CarregarConfiguracaoPorta(PortaSerial& porta, const QString& pasta, const QString& arquivo);

// Closes a port (storing its settings in PORT.INI first) or a TCP client.
void FecharDispositivo(QObject* componente);

// Opens the port on that name and waits briefly for something to arrive.
QString LerPortaSerial(PortaSerial& porta, const QString& nomePorta);
// With the record's detectar_porta_serial: finds the scale on COM1..COM20 and
// stores the port found for the scale item.
void DetectarPortaSerialBalanca(const TParametrizacaoPeriferico& r, PortaSerial& porta);
void SalvarPortaSerialBalanca(const TParametrizacaoPeriferico& r, const QString& nomePorta);
