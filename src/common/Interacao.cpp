/*
 * Gives the program one replaceable place for dialogs, sounds and error messages. Callers reach it
 * through atual(), which returns the installed object or else the one that opens real windows. The
 * window functions prepare a dialog and pass it to exibirModal, then turn its result into a
 * button, a yes or no, or the text entered. Unhandled errors go to a registered handler first, and
 * to a message box when there is none.
 */
#include "common/Interacao.h"

#include "common/Sons.h"
#include "common/Textos.h"
#include "shell/TF_ImpressaoEtiquetasMensagem.h"
#include "shell/TF_Mensagem.h"
#include "shell/TF_MensagemPadrao.h"
#include "shell/TF_MensagensPesagemDesossa.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QThread>

namespace {
Interacao* instalada = nullptr;
std::function<void(const QString&)> tratadorErros;
} // namespace

Interacao& Interacao::atual()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static InteracaoJanelas real;
    return instalada ? *instalada : real;
}

// Stores only the pointer and never deletes it: the object must live until it is replaced. Null
// brings the real windows back.
void Interacao::instalar(Interacao* interacao) { instalada = interacao; }

// An empty function removes the handler, and errors appear in the message box again.
void Interacao::instalarTratadorErros(std::function<void(const QString&)> tratador)
{
    tratadorErros = std::move(tratador);
}

int InteracaoJanelas::exibirModal(QDialog& janela) { return janela.exec(); }

QMessageBox::StandardButton InteracaoJanelas::mensagemDlg(const QString& texto, Icone icone,
                                                          QMessageBox::StandardButtons botoes,
                                                          const QString& titulo)
{
    // Both tables are indexed by the value of Icone and must keep its order; a new value needs an
    // entry in each.
    static const QMessageBox::Icon icones[] = {QMessageBox::Information, QMessageBox::Warning,
                                               QMessageBox::Critical, QMessageBox::Question};
    // The macro only marks the texts for translation. They are translated when a box opens, so the
    // static table does not freeze the language of the first call.
    static const char* const titulos[] = {QT_TRANSLATE_NOOP("TextoComum", "Informação"), QT_TRANSLATE_NOOP("TextoComum", "Aviso"),
                                          QT_TRANSLATE_NOOP("TextoComum", "Erro"), QT_TRANSLATE_NOOP("TextoComum", "Confirmação")};
    QMessageBox caixa(icones[int(icone)], titulo.isEmpty() ? TextoComum::tr(titulos[int(icone)]) : titulo,
                      texto, botoes, QApplication::activeWindow());
    QFont fonte = caixa.font();
    fonte.setPointSize(12);
    caixa.setFont(fonte);
    const int resultado = exibirModal(caixa);
    // If the dialog ended without a clicked button, there is no standard button to read and the
    // dialog's own result code is returned instead.
    const auto escolhido = caixa.standardButton(caixa.clickedButton());
    return escolhido != QMessageBox::NoButton ? escolhido : QMessageBox::StandardButton(resultado);
}

void InteracaoJanelas::mensagemPadrao(const QString& texto, int fonte, bool somErro)
{
    TF_MensagemPadrao janela;
    janela.Prepara(texto, fonte, somErro);
    exibirModal(janela);
}

void InteracaoJanelas::mensagemGrande(const QString& texto, int fonte)
{
    TF_Mensagem janela;
    janela.PreparaLinhas(texto, fonte);
    // Lets waiting events such as repaints run before the dialog blocks. Keys and clicks stay
    // queued, so they cannot start another action in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    exibirModal(janela);
}

bool InteracaoJanelas::mensagem(const Pedido& pedido)
{
    TF_Mensagem janela;
    janela.Prepara(pedido);
    return exibirModal(janela) == QDialog::Accepted;
}

bool InteracaoJanelas::mensagemImpressaoEtiquetas(const Pedido& pedido)
{
    TF_ImpressaoEtiquetasMensagem janela;
    janela.Prepara(pedido);
    return exibirModal(janela) == QDialog::Accepted;
}

void InteracaoJanelas::mensagemPesagemDesossa(const QString& texto, int fonte, TelaPesagemDesossa& tela)
{
    TF_MensagensPesagemDesossa janela(tela);
    janela.Prepara(texto, fonte);
    exibirModal(janela);
}

bool InteracaoJanelas::entrada(const QString& titulo, const QString& rotulo, QString& valor, bool senha)
{
    QInputDialog caixa(QApplication::activeWindow());
    caixa.setWindowTitle(titulo);
    caixa.setLabelText(rotulo);
    caixa.setTextEchoMode(senha ? QLineEdit::Password : QLineEdit::Normal);
    // The caller's text is the starting value, and it is overwritten only when the dialog is
    // accepted; after a cancel it is unchanged.
    caixa.setTextValue(valor);
    QFont fonte = caixa.font();
    fonte.setPointSize(12);
    caixa.setFont(fonte);
    if (exibirModal(caixa) != QDialog::Accepted)
        return false;
    valor = caixa.textValue();
    return true;
}

void InteracaoJanelas::som(Som som) { TocarSom(ArquivoSom(som)); }

void InteracaoJanelas::bipe() { QApplication::beep(); }

void InteracaoJanelas::erroNaoTratado(const QString& texto)
{
    // The handler replaces the message box, so an error is not shown twice.
    if (tratadorErros) {
        tratadorErros(texto);
        return;
    }
    mensagemDlg(texto, Icone::Erro, QMessageBox::Ok);
}

// Blocks the calling thread without handling events. Negative values become 0, because msleep
// takes an unsigned number and would turn -1 into a huge wait.
void Interacao::pausa(int milissegundos) { QThread::msleep(qMax(0, milissegundos)); }
