#pragma once
// The one seam for modal interaction: every message box, question, input
// box and sound of the module goes through the installed Interacao. The real
// one shows the module's windows; tests install one that records what was
// shown and answers from a script, so no test ever waits on a modal window.
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class TelaPesagemDesossa;

class Interacao {
public:
    enum class Icone { Informacao, Aviso, Erro, Confirmacao };
    enum class Som { Erro, Ok };

    // A message of the large message window (TF_Mensagem) or of
    // TF_ImpressaoEtiquetasMensagem as callers that create it directly set it up.
    struct Pedido {
        QString texto;
        int fonte = 0;          // 0: the window's own layout and size
        bool botaoOk = true;    // "&Ok <F5>" / "&OK"
        bool botaoSim = false;  // "&Sim"
        bool botaoNao = false;  // "&Não"
        // TF_Mensagem only: the text in the line layout (lblPnlMsg, word-wrapped)
        // instead of the panel Panel1.
        bool linhas = false;
    };

    virtual ~Interacao() = default;

    // A standard message box; returns the button chosen. An empty caption
    // gives the icon's own ("Informação", "Aviso", "Erro", "Confirmação").
    virtual QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                                    QMessageBox::StandardButtons botoes,
                                                    const QString& titulo = QString()) = 0;
    // TF_MensagemPadrao: the text (trimmed) with "Ok" only.
    virtual void mensagemPadrao(const QString& texto, int fonte, bool somErro) = 0;
    // TF_Mensagem in its line layout with the text in large type.
    virtual void mensagemGrande(const QString& texto, int fonte) = 0;
    // TF_Mensagem set up by its caller; true when closed with OK ("&Ok", "&Sim").
    virtual bool mensagem(const Pedido& pedido) = 0;
    // TF_ImpressaoEtiquetasMensagem set up by its caller; true for "&OK"/"&Sim".
    virtual bool mensagemImpressaoEtiquetas(const Pedido& pedido) = 0;
    // An input box; false when cancelled. With senha the typed text is hidden.
    virtual bool entrada(const QString& titulo, const QString& rotulo, QString& valor, bool senha = false) = 0;
    // The error or success sound (a WAV file when it exists, the beep otherwise).
    virtual void som(Som som) = 0;
    // An error that no window handled (the error window's Translate).
    virtual void erroNaoTratado(const QString& texto) = 0;
    // Any other window of the module run modally (search dialogs, the error
    // window, lists); returns its result (QDialog::Accepted or Rejected).
    virtual int exibirModal(QDialog& janela) = 0;
    // The weighing prompt TF_MensagensPesagemDesossa over the weighing screen:
    // the text at the font size given, "Cancela&r" only; the prompt sets the
    // screen's Cancelou and writes its log through the screen.
    virtual void mensagemPesagemDesossa(const QString& texto, int fonte, TelaPesagemDesossa& tela) = 0;
    // The system beep (a refused key).
    virtual void bipe() = 0;
    // A pause that holds the screen, as a scale's protocol needs it between
    // a weighing and its next read request (the user-interface thread sleeps).
    virtual void pausa(int milissegundos);

    static Interacao& atual();
    // Installs another implementation (tests); nullptr restores the real one.
    static void instalar(Interacao* interacao);
    // Who shows the errors no window handled in the real implementation (DBSync
    // installs the error window's Translate); nullptr: a plain message box.
    static void instalarTratadorErros(std::function<void(const QString&)> tratador);
};

// The real implementation: the module's windows.
class InteracaoJanelas : public Interacao {
public:
    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                            QMessageBox::StandardButtons botoes,
                                            const QString& titulo = QString()) override;
    void mensagemPadrao(const QString& texto, int fonte, bool somErro) override;
    void mensagemGrande(const QString& texto, int fonte) override;
    bool mensagem(const Pedido& pedido) override;
    bool mensagemImpressaoEtiquetas(const Pedido& pedido) override;
    bool entrada(const QString& titulo, const QString& rotulo, QString& valor, bool senha) override;
    void som(Som som) override;
    void erroNaoTratado(const QString& texto) override;
    int exibirModal(QDialog& janela) override;
    void mensagemPesagemDesossa(const QString& texto, int fonte, TelaPesagemDesossa& tela) override;
    void bipe() override;
};

// The routines of the message windows, as every window calls them.
inline void ExibeMensagemPadrao(const QString& texto, int fonte, bool somErro)
{
    Interacao::atual().mensagemPadrao(texto, fonte, somErro);
}
inline void ExibeMensagemGrande(const QString& texto, int fonte)
{
    Interacao::atual().mensagemGrande(texto, fonte);
}
