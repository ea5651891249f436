#pragma once
// "Impressão Segunda Via ": shows the box whose label is to be printed again
// and asks for the motive. The caller sets idLoteEntrada before showing it and,
// when it is confirmed, reads the motive from edtMotivo and hands a second-copy
// request to the label generator. The window itself writes nothing.
#include "common/TFilter5.h"
#include "db/Query.h"

namespace Ui { class TF_Impressao2Via; }
namespace etiquetaProducao { struct TEtiqueta; }
class QLabel;
class QLineEdit;
class QToolButton;

class TF_Impressao2Via : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget* parent = nullptr);
    ~TF_Impressao2Via() override;

    db::Value idLoteEntrada;   // the box to copy
    db::Query Q_Etiqueta;      // the box shown, while it may still be copied

    QLineEdit* edtMotivo;
    QToolButton* btnMotivo;
    QLabel* txtMotivo;

    // The box's number as the label carries it (empty before the show).
    QString numeroCaixa() const;
    // Makes the request a second copy of this box with the confirmed motive;
    // the layout, port and other fields stay the caller's.
    void PreencherSegundaVia(etiquetaProducao::TEtiqueta& etiqueta) const;

    // Opens the box; when it cannot be copied, says so and closes unconfirmed.
    void FormShow();
    // The motive search (F3, btnMotivo).
    void btnMotivoClick();
    // The motive's description for the typed code; false (the field keeps
    // the focus) when the code is unknown.
    bool edtMotivoExit();
    void SpeedButton2Click() override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void mostrarMensagem(const QString& texto);
    void mostrarCaixa();

    Ui::TF_Impressao2Via* ui;
    bool validandoMotivo_ = false;
};
