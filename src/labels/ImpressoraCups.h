#pragma once
// The system's printers, through CUPS, and the module's current printer.
// The current printer is module-wide (the label generator's thread prints
// too): it starts as the default destination and changes when a spooler
// print selects another queue. Every routine here may run on any thread.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ImpressoraCups {

// The installed queues, in the system's order.
QStringList filas();

// The module's current printer; empty when there is none at all.
QString atual();

// Makes the first queue whose name, in upper case, contains the filter in
// upper case the current printer; no match leaves it as it was. Returns the
// current printer after the choice (empty: none).
QString selecionar(const QString& filtro);

// Forgets the choice: the next use starts again from the default destination.
void esquecerAtual();

// The formats a job is sent in: the bytes as they are, plain text, or a PDF
// document (which the queue's filters turn into the printer's language).
enum class Formato { Raw, Texto, Pdf };

// Sends one job to the queue and waits until the printer has taken it: a
// label (RAW or text) at most the label's wait (EsperaEtiqueta, 2 s by
// default), a PDF report "impressao/esperaSpooler" ms (10 s by default). False, with CUPS's reason, when the queue refused the job, is
// stopped, or the job did not reach the printer in time (it is then
// cancelled, so that a label counted as not printed never comes out later).
bool imprimir(const QString& fila, const QByteArray& dados, Formato formato, QString* motivo, int copias = 1);

} // namespace ImpressoraCups
