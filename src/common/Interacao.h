#pragma once
// The one seam for modal interaction: every message box, question and sound
// of the module goes through the installed Interacao. The real one shows the
// windows; tests install one that records what was shown and answers from a
// script, so no test ever waits on a modal window.
#include <QMessageBox>
#include <QString>

class Interacao {
public:
    enum class Icone { Informacao, Aviso, Erro, Confirmacao };

    virtual ~Interacao() = default;

    // A standard message box (the toolkit's MessageDlg); returns the button chosen.
    virtual QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                                    QMessageBox::StandardButtons botoes) = 0;
    // An error that no window handled: the module-wide error handler.
    virtual void erroNaoTratado(const QString& texto) = 0;

    static Interacao& atual();
    // Installs another implementation (tests); nullptr restores the real one.
    static void instalar(Interacao* interacao);
};

// The real implementation: the module's windows.
class InteracaoJanelas : public Interacao {
public:
    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                            QMessageBox::StandardButtons botoes) override;
    void erroNaoTratado(const QString& texto) override;
};
