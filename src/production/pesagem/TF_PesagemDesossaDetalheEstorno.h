#pragma once
// "Informe o Número da Etiqueta....": the label whose weighing is reversed,
// read with the reader or typed. A box label (its number cut from the code),
// a traceability label ("R") or a hook rack ("G" and the rack id) is looked
// up in the weighings of the list's order and shown; OK confirms the
// screen's Etiqueta, or reverses every label of the rack at once.
#include "common/TFilter5.h"
#include "devices/LeitorSerial.h"
#include "devices/ParametrizacaoPeriferico.h"

namespace Ui { class TF_PesagemDesossaDetalheEstorno; }
class QLabel;
class QLineEdit;
class QRadioButton;
class TF_PesagemDesossaDetalhe;

class TF_PesagemDesossaDetalheEstorno : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe& tela);
    ~TF_PesagemDesossaDetalheEstorno() override;

    QString DadosEntrada;       // the last code read or typed
    QString etiqueta_gancheira; // the rack whose label was read; empty otherwise
    TParametrizacaoPeriferico parametroPeriferico;
    LeitorSerial leitor;        // ComPort3 with ComDataPacket1

    QRadioButton* chkLeitor;
    QRadioButton* chkManual;
    QLineEdit* edtEtiqueta;
    QToolButton* SpeedButton3;  // "<F8> Configurar"

    // A code from the reader, or typed in manual mode.
    void ComDataPacket1Packet(const QString& texto);
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void SpeedButton3Click();
    // Cancel, Esc and the close box: nothing is confirmed.
    void reject() override;

    // The shown detail of a label (Label4, Label22...).
    QString detalhe(const char* nome) const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void abrirLeitor();
    void fecharLeitor();
    void limpaDetalhes();
    // Nothing shown, no rack remembered, no label to reverse, OK disabled.
    void esquece();
    void formaEntrada();
    void processa(const QString& texto);
    // The key of a box label; empty when the code is refused or ignored.
    QString numeroCaixa(const QString& texto);
    void mostraEtiqueta(const QString& tipo, const QString& chave);
    void mostraGancheira(const QString& idGancheira, const QString& texto);
    void naoEncontrada();
    void recusa(const QString& texto);

    TF_PesagemDesossaDetalhe& tela_;
    Ui::TF_PesagemDesossaDetalheEstorno* ui;
};
