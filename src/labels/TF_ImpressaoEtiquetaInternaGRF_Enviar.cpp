/*
 * Sends the ticked rows of a file list to one port and shows the outcome of each in its status
 * cell and in the log. btnEnviarClick takes the ticked rows and calls enviarArquivo for them one
 * by one, collecting the results for a single closing message. enviarArquivo turns exceptions into
 * a failed row through falhou, so the loop goes on to the next file. The ticks are the state kept
 * between clicks: a sent file loses its tick and a failed one keeps it, so another click tries
 * just the failed ones, unless the user changes the ticks.
 */
#include "labels/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloSelecao.h"
#include "common/Registro.h"
#include "common/Erro.h"
#include "labels/EnvioGrf.h"
#include "labels/MensagensGraficos.h"

#include "ui_TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>

namespace {
// These names serve both to define the columns and to read or set cells, so the two uses cannot
// drift apart.
const QString campoId = QStringLiteral("ID_ARQUIVOS_GRF");
const QString campoNome = QStringLiteral("NOME_ARQUIVO");
const QString campoPacote = QStringLiteral("DESCRICAO_PACOTE");
const QString campoStatus = QStringLiteral("STATUS");

// An Erro supplies its own message; other exceptions give what(), read as UTF-8 and stripped of
// blanks and line ends so that it fits within a log line.
QString textoDoErro(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const Erro*>(&e))
        return erro->mensagem();
    return QString::fromStdString(e.what()).trimmed();
}
} // namespace

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(db::Query& arquivos, const QString& porta,
                                                                             QWidget* parent)
    : TF_Single_Form5(parent), sPorta(porta), ui(new Ui::TF_ImpressaoEtiquetaInternaGRF_Enviar)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    setWindowTitle(tr("Selecionar Arquivos"));
    btnEnviar = ui->btnEnviar;
    grdArquivos = ui->grdArquivos;
    mmLog = ui->mmLog;
    resize(700, 480);

    // Built over the caller's query, which is already open; nothing here opens or closes it.
    modeloArquivos = new ModeloSelecao(arquivos, this);
    modeloArquivos->definirColunas({{ModeloSelecao::campoSelecao, QStringLiteral(" ")},
                                    {campoNome, tr("Arquivo GRF")},
                                    {campoId, QStringLiteral("ID")},
                                    {campoPacote, tr("Pacote")},
                                    {campoStatus, tr("Status")}});
    modeloArquivos->atualizar();
    grdArquivos->setModel(modeloArquivos);
    grdArquivos->verticalHeader()->hide();
    grdArquivos->horizontalHeader()->setStretchLastSection(true);
    grdArquivos->resizeColumnsToContents();

    connect(btnEnviar, &QToolButton::clicked, this, guardado([this] { btnEnviarClick(); }));
}

TF_ImpressaoEtiquetaInternaGRF_Enviar::~TF_ImpressaoEtiquetaInternaGRF_Enviar() { delete ui; }

void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnEnviarClick()
{
    mmLog->clear();
    // A copy of the row numbers taken before sending, because enviarArquivo unticks rows while the
    // loop runs.
    const QList<int> linhas = modeloArquivos->linhasMarcadas();
    if (linhas.isEmpty()) {
        Interacao::atual().mensagemDlg(MensagensGraficos::nenhumArquivo(), Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    // The call stands to the left of || so that it runs even after a failure; with the operands
    // swapped, the first failure would skip the remaining files. If the second of three files
    // fails, the flag goes false, true, true.
    bool algumaFalha = false;
    for (int linha : linhas)
        algumaFalha = !enviarArquivo(linha) || algumaFalha;
    if (algumaFalha)
        Interacao::atual().mensagemDlg(MensagensGraficos::concluidoComFalhas(), Interacao::Icone::Aviso, QMessageBox::Ok);
    else
        Interacao::atual().mensagemDlg(MensagensGraficos::concluido(), Interacao::Icone::Informacao, QMessageBox::Ok);
}

// An empty registro sets the status without adding a log line, for a failure already reported in a
// dialog.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::falhou(int linha, const QString& registro)
{
    if (!registro.isEmpty())
        mmLog->appendPlainText(registro);
    modeloArquivos->definirTexto(linha, campoStatus, MensagensGraficos::statusFalhou());
}

bool TF_ImpressaoEtiquetaInternaGRF_Enviar::enviarArquivo(int linha)
{
    const double id = modeloArquivos->valor(linha, campoId).asFloat();
    const QString nome = modeloArquivos->valor(linha, campoNome).asString();
    try {
        // Compared without regard to case, so "Generic" is refused too, before anything is sent.
        // The check runs per file, so the dialog appears for each ticked row.
        if (sPorta.compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0) {
            Interacao::atual().mensagemDlg(MensagensGraficos::portaInvalida(sPorta), Interacao::Icone::Erro, QMessageBox::Ok);
            falhou(linha, {});
            return false;
        }
        if (EnvioGrf::enviar(id, sPorta) == EnvioGrf::Resultado::PortaNaoAbriu) {
            falhou(linha, MensagensGraficos::acessoNegado(nome));
            return false;
        }
        // Runs after the port was opened and the send returned. An exception here takes the same
        // path as one from the send, so the success line, the unticking and the new status need
        // both steps to succeed.
        EnvioGrf::registrarEnvio(id, modeloArquivos->valor(linha, campoPacote).asString(), nome, sPorta);
    } catch (const std::exception& e) {
        qCWarning(lcLabels).noquote() << "graphics file" << nome << "failed:" << e.what();
        falhou(linha, MensagensGraficos::falha(textoDoErro(e), nome));
        return false;
    }
    mmLog->appendPlainText(MensagensGraficos::sucesso(nome));
    modeloArquivos->marcar(linha, false);
    modeloArquivos->definirTexto(linha, campoStatus, MensagensGraficos::statusEnviado());
    return true;
}
