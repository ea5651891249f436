#pragma once
// The error window: every error no window handled ends here. Translate asks
// the database for the text the user reads and keeps the raw text as the
// technical information; accounting errors ("CTB_ONLINE") show the recorded
// inconsistencies instead.
#include <QDialog>
#include <exception>

namespace Ui { class TF_Erro; }
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The module's handler of unhandled errors.
    void Translate(const QString& texto);
    void Translate(QObject* sender, const std::exception& erro);

    // Keeps the raw text and puts the database's translation in Memo1
    // (the raw text when the database cannot translate it).
    void Traduz(const QString& texto);
    // The clipboard text of "Copiar informações técnicas".
    QString InformacoesTecnicas() const;
    void CopiarInformacoesTecnicasClick();

    QString sMensagemTecnica;
    QPlainTextEdit* Memo1;
    QPushButton* btnOK;
    QAction* CopiarInformacoesTecnicas1;
    QAction* Fechar1; // Enter

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void ProcessaInconsistenciaContabil();
    void MostraMenuMemo(const QPoint& posicao);

    Ui::TF_Erro* ui;
};

// The error window created when the module is loaded.
extern TF_Erro* F_Erro;
