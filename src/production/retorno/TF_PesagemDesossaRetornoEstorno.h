#pragma once
// "Estorno Pesagem": undoes one return of the return window's order. The
// return is chosen by its new label (read or typed) or is the newest one;
// OK deletes the return record and the box it created, in one unit, unless
// that box was shipped, cancelled or consumed. The dialog closes after OK
// whatever came of it.
#include "common/TFilter5.h"
#include "db/Query.h"
#include "devices/LeitorSerial.h"

namespace Ui { class TF_PesagemDesossaRetornoEstorno; }
class QLineEdit;
class QRadioButton;
class TF_PesagemDesossaRetorno;

class TF_PesagemDesossaRetornoEstorno : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno& retorno);
    ~TF_PesagemDesossaRetornoEstorno() override;

    QString CodBarra;
    LeitorSerial leitor; // ComPortLeitor
    db::Query Q_DadosEtiqueta;

    QRadioButton* rdbEntradaLeitor;
    QRadioButton* rdbEntradaManual;
    QRadioButton* rdbUltimaPesagem;
    QRadioButton* rdbEtiqueta;
    QLineEdit* edtEtiqueta;

    // The set-up of the show (also run by a test that drives the dialog unshown).
    void FormShow();
    void ComDataPacketLeitorPacket(const QString& texto);
    void edtEtiquetaExit();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // "<F8> Con&figurar": the reader's port set-up.
    void btnConfigurarClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();
    // A shown detail of the current return, by its label's object name.
    QString detalhe(const char* nome) const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void formaEntrada();
    // Opens the returns and positions on the box number (none: the newest);
    // false, with the message, when there is nothing to reverse.
    bool selecionaRetorno(const QString& numeroCaixa);
    void mostraDetalhes();
    void naoEncontrada();
    void fechaLeitor();
    void estorna();
    // True, with the beep, while a reversal records.
    bool recusaDuranteEstorno();

    TF_PesagemDesossaRetorno& retorno_;
    Ui::TF_PesagemDesossaRetornoEstorno* ui;
    bool mostrada_ = false;
};
