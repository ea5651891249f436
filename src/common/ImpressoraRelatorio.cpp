/*
 * Takes a report from the print dialog to paper or a file. The printer is created at first use and
 * kept, so later dialogs open with the earlier choice. Sending then splits in two: a queue known
 * to CUPS gets a PDF built in memory, and everything else is drawn by Qt on the printer itself.
 * Failures travel back as a reason for the log, while the operator sees a general message.
 */
#include "common/ImpressoraRelatorio.h"

#include "common/ConfiguracaoModulo.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Relatorio.h"
#include "common/Textos.h"
#include "labels/ImpressoraCups.h"

#include <QBuffer>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

// Defined here, where QPrinter is a complete type, as the unique_ptr needs to delete it; the
// header only declares the name.
ImpressoraRelatorio::ImpressoraRelatorio() = default;
ImpressoraRelatorio::~ImpressoraRelatorio() = default;

namespace {

// Reports go to the plant's report printer, never by chance to the label
// printer that is the workstation's default queue. A name the print server
// does not know is not set (the printer would fall back to a PDF file).
void proporImpressoraRelatorio(QPrinter& impressora)
{
    const QString nome = ConfiguracaoModulo::valor(QStringLiteral("impressao/impressoraRelatorio")).toString().trimmed();
    if (nome.isEmpty())
        return;
    // An unknown name leaves the printer on its default and logs a warning, so a wrong setting
    // does not stop printing.
    if (!QPrinterInfo::availablePrinterNames().contains(nome)) {
        qCWarning(lcProduction).noquote() << "report printer" << nome << "is not known to the print server;"
                                          << "the system's default is proposed";
        return;
    }
    impressora.setPrinterName(nome);
}

} // namespace

QPrinter& ImpressoraRelatorio::impressora()
{
    // The configured printer is proposed once, at creation; proposing it on each call would undo
    // the operator's choice in the dialog.
    if (!impressora_) {
        impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        proporImpressoraRelatorio(*impressora_);
    }
    return *impressora_;
}

bool ImpressoraRelatorio::configurar(QWidget* janela, int paginas)
{
    QPrintDialog dialogo(&impressora(), janela);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile);
    // With no page count the range option is left alone, as there is no upper limit to offer.
    if (paginas > 0) {
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange);
        dialogo.setMinMax(1, paginas);
    }
    return Interacao::atual().exibirModal(dialogo) == QDialog::Accepted;
}

bool ImpressoraRelatorio::imprimir(QWidget* janela, const Relatorio& relatorio)
{
    // Cancelling also returns false, but without a message or a log entry.
    if (!configurar(janela, relatorio.totalPaginas()))
        return false;
    QString motivo;
    if (enviar(relatorio, impressora(), &motivo))
        return true;
    qCWarning(lcProduction).noquote() << "report" << relatorio.titulo() << "not printed:" << motivo;
    Interacao::atual().mensagemDlg(TextoComum::tr("Não foi possível imprimir o relatório."), Interacao::Icone::Erro,
                                   QMessageBox::Ok);
    return false;
}

bool ImpressoraRelatorio::enviar(const Relatorio& relatorio, QPrinter& impressora, QString* motivo)
{
    // Qt gives 0 for a page that was not set, so such a range counts as the whole report: first
    // page 1, last 0. A choice of 2 to 4 passes on 2 and 4.
    const bool faixa = impressora.printRange() == QPrinter::PageRange && impressora.fromPage() > 0;
    const int primeira = faixa ? impressora.fromPage() : 1;
    const int ultima = faixa ? impressora.toPage() : 0;
    // A file, or a printer the print server does not know: Qt's own engine.
    if (impressora.outputFormat() != QPrinter::NativeFormat || impressora.printerName().isEmpty()
        || !ImpressoraCups::filas().contains(impressora.printerName())) {
        if (relatorio.imprimir(impressora, primeira, ultima))
            return true;
        *motivo = impressora.outputFileName().isEmpty()
                      ? QStringLiteral("printer \"%1\" failed").arg(impressora.printerName())
                      : QStringLiteral("file \"%1\" not written").arg(impressora.outputFileName());
        return false;
    }
    QByteArray documento;
    QBuffer buffer(&documento);
    buffer.open(QIODevice::WriteOnly);
    if (!gravarPdf(relatorio, buffer, primeira, ultima)) {
        *motivo = QStringLiteral("the report could not be laid out as PDF");
        return false;
    }
    // The document is complete in the byte array from here on and can be sent.
    buffer.close();
    // The PDF holds the chosen pages once; the number of copies goes along with the job for the
    // queue to make.
    return ImpressoraCups::imprimir(impressora.printerName(), documento, ImpressoraCups::Formato::Pdf, motivo,
                                    impressora.copyCount());
}

bool ImpressoraRelatorio::gravarPdf(const Relatorio& relatorio, QIODevice& destino, int primeira, int ultima)
{
    // Works on any open writable device; enviar passes a memory buffer.
    QPdfWriter pdf(&destino);
    pdf.setTitle(relatorio.titulo());
    pdf.setCreator(QStringLiteral("Zenta - Entrada Produção Desossa"));
    pdf.setResolution(300);
    return relatorio.imprimir(pdf, primeira, ultima);
}
