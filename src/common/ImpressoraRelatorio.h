#pragma once
// The printer of a report window: kept for the window's life so that the
// print dialog shows the last choice, and the one path by which every report
// reaches paper or a PDF file. On a printer of the print server the report is
// sent as one PDF job and counts as printed only when the server says the
// printer took it; a job that did not get there is cancelled and reported.
#include <QString>
#include <memory>

class QIODevice;
class QPrinter;
class QWidget;
class Relatorio;

class ImpressoraRelatorio {
public:
    ImpressoraRelatorio();
    ~ImpressoraRelatorio();

    // The window's printer: until set up, the plant's report printer (the
    // module's setting impressao/impressoraRelatorio) when the print server
    // has it, else the system's default.
    QPrinter& impressora();
    // The print dialog over the window; false when cancelled. With pages, the
    // dialog offers the range 1..paginas.
    bool configurar(QWidget* janela, int paginas = 0);
    // The dialog, then the report on the chosen printer or file. True only when
    // the pages got there; a failure is shown to the operator.
    bool imprimir(QWidget* janela, const Relatorio& relatorio);

    // The report on a printer as it is set up (its range and copies), without
    // asking; false with the reason when it did not get there.
    static bool enviar(const Relatorio& relatorio, QPrinter& impressora, QString* motivo);
    // The report (its pages primeira..ultima, 0: to the last) as a PDF
    // document written to the device.
    static bool gravarPdf(const Relatorio& relatorio, QIODevice& destino, int primeira = 1, int ultima = 0);

private:
    std::unique_ptr<QPrinter> impressora_;
};
