/*
 * Turns the options chosen on the print form into one of three weighing reports and hands it to
 * the preview, the printer or a PDF file. Each output builds its report afresh through produzir(),
 * which shows the "nothing to print" message itself, so the callers just stop on null. The PDF
 * button asks for the file name first and produces the report only after that.
 */
#include "production/TF_PesagemDesossaImpressao.h"

#include "common/Interacao.h"
#include "common/Relatorio.h"

#include "ui_TF_PesagemDesossaImpressao.h"

#include <QFileDialog>
#include <QSaveFile>
#include <QToolButton>

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(QWidget* parent, const FiltroRelatorioPesagem& filtro)
    : TF_Print_Form5(parent), ui(new Ui::TF_PesagemDesossaImpressao), filtro_(filtro)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    B_Exportar->setVisible(true);
    resize(420, 220);
}

TF_PesagemDesossaImpressao::~TF_PesagemDesossaImpressao() { delete ui; }

std::unique_ptr<Relatorio> TF_PesagemDesossaImpressao::produzir()
{
    // Works on a copy, so the break by quality ticked for one report does not stick to the filter
    // the form was opened with.
    FiltroRelatorioPesagem filtro = filtro_;
    filtro.quebraQualidade = ui->ckBoxQuebra->isChecked();
    auto relatorio = ui->rbRendimento->isChecked()   ? RelatorioPesagemRendimento(filtro)
                     : ui->rbSintetico->isChecked() ? RelatorioPesagemSintetico(filtro)
                                                    : RelatorioPesagemAnalitico(filtro);
    if (!relatorio)
        Interacao::atual().mensagemDlg(tr("Não há nada a ser impresso!!!"), Interacao::Icone::Informacao,
                                       QMessageBox::Ok);
    return relatorio;
}

void TF_PesagemDesossaImpressao::B_VisualizaClick()
{
    if (const auto relatorio = produzir())
        Preview(*relatorio);
}

void TF_PesagemDesossaImpressao::B_ImprimeClick()
{
    const auto relatorio = produzir();
    if (!relatorio)
        return;
    ImprimeRelatorio(*relatorio);
}

bool TF_PesagemDesossaImpressao::exportarPdf(const QString& arquivo)
{
    const auto relatorio = produzir();
    if (!relatorio)
        return false;
    // Written beside the file and put in its place only when whole.
    QSaveFile pdf(arquivo);
    // The steps run left to right and stop at the first failure. Leaving without commit() makes
    // QSaveFile drop what it wrote, so an earlier PDF of that name stays as it was.
    if (!pdf.open(QIODevice::WriteOnly) || !ImpressoraRelatorio::gravarPdf(*relatorio, pdf) || !pdf.commit()) {
        Interacao::atual().mensagemDlg(tr("Não foi possível gravar o arquivo %1.").arg(arquivo),
                                       Interacao::Icone::Erro, QMessageBox::Ok);
        return false;
    }
    return true;
}

void TF_PesagemDesossaImpressao::B_ExportarClick()
{
    QFileDialog dialogo(this, tr("Exportar o relatório"), QString(), QStringLiteral("PDF (*.pdf)"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(QStringLiteral("pdf"));
    // The cast writes the order's key as a whole number: 1234 suggests pesagens-op-1234.pdf.
    dialogo.selectFile(QStringLiteral("pesagens-op-%1.pdf").arg(qint64(filtro_.idOrdemProducao)));
    if (Interacao::atual().exibirModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    exportarPdf(dialogo.selectedFiles().first());
}
