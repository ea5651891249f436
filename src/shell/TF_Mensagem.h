#pragma once
// The large message window, borderless and on top, in two layouts: the panel
// Panel1 carrying the text with "&Ok <F5>", "&Sim" and "&Não", or, over it,
// the lines layout pnlMsgLinhas with the word-wrapped lblPnlMsg and its own
// "&Ok <F5>". The error sound plays on show; F5 is "&Ok".
#include "common/Interacao.h"

#include <QDialog>

namespace Ui { class TF_Mensagem; }
class QFrame;
class QLabel;
class QPushButton;

class TF_Mensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget* parent = nullptr);
    ~TF_Mensagem() override;

    // As a caller sets the window up: the text in Panel1 (or, for the lines
    // layout, in lblPnlMsg with Panel1 emptied), its size and the buttons.
    void Prepara(const Interacao::Pedido& pedido);
    // ExibeMensagemGrande: Panel1 emptied and hidden, the text as it is in
    // lblPnlMsg at the font size given.
    void PreparaLinhas(const QString& texto, int fonte);
    // True while the lines layout covers the panel.
    bool layoutLinhas() const;

    QLabel* Panel1;
    QPushButton* SpeedButton1; // "&Ok <F5>", OK
    QPushButton* SpeedButton2; // "&Sim", OK
    QPushButton* SpeedButton3; // "&Não", Cancel
    QFrame* pnlMsgLinhas;
    QLabel* lblPnlMsg;
    QPushButton* btnOkMsg; // "&Ok <F5>", OK

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void escolheLayout();

    Ui::TF_Mensagem* ui;
};
