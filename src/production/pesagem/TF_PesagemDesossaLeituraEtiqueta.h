#pragma once
// "Etiquetas Lidas": the traceability labels read for the pieces of one hook
// rack before the rack is weighed. The weighing screen creates it on the
// first label of a rack, sets the number of pieces and appends each label it
// accepts; the counters show how many were read and how many are missing, a
// label may be typed by hand (F12), and OK lets the weighing go on only when
// every piece has its label. Shown without being modal, on top, without a
// close box; the weighing reads the list back piece by piece.
#include "common/TFilter5.h"

#include <QList>
#include <QString>

namespace Ui { class TF_PesagemDesossaLeituraEtiqueta; }
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class TF_PesagemDesossaDetalhe;

// One label of the list qEtq (keys read from the database; 0 when none).
struct EtiquetaLida {
    double ID_REGISTRO_ABATE = 0;
    int ID_ETIQUETA = 0; // the reading order, 1, 2, ...
    double ID_ESPECIE = 0;
    double ID_TIPIFICACAO = 0;
    double ID_QUALIDADE = 0;
    QString CODBAR_ETIQUETA; // up to 40 characters
    double BANDA = 0;
    int TIPO_PECA = 0;
    double ID_CARCACA_PESAGEM = 0;
    double ID_ENDERECO_ALMOXARIFADO = 0;
    double SEQUENCIAL_PRODUTO = 0;
    double ID_ORDEM_PRODUCAO = 0;
    // The stock box the label stands for, as the reading found it (0: none),
    // so that each piece consumes its own box.
    double ID_LOTE_ENTRADA = 0;
};

class TF_PesagemDesossaLeituraEtiqueta : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaLeituraEtiqueta(TF_PesagemDesossaDetalhe& tela);
    ~TF_PesagemDesossaLeituraEtiqueta() override;

    int qtd_registros = 0;      // pieces on the rack, set before each label
    QList<EtiquetaLida> qEtq;   // filled only by appending

    QCheckBox* cbCodBarManual;  // "F12 - Manual "
    QLineEdit* edtCodBarManual; // "Etiqueta Manual", upper case
    QLabel* lblGancheira;
    QLabel* lblLidas;
    QLabel* lblRestantes;
    QTableWidget* DBGrid1;      // "Ordem" and "Código de Barras"

    // Appends a label in reading order and refreshes the counters.
    void adiciona(EtiquetaLida etiqueta);
    // The label of the piece (ID_ETIQUETA); null when there is none.
    const EtiquetaLida* etiqueta(int idEtiqueta) const;
    bool contem(const QString& codigo) const;
    // The three counters, "000" each; pending window messages run after.
    void AtualizaResumoEtiquetas();

    // F12: manual entry on or off.
    void cbCodBarManualClick();
    // Leaving the manual field: its text goes to the screen's reader input.
    void edtCodBarManualExit();
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // Esc: as Cancel.
    void reject() override;
    // The window was closed with Cancel.
    bool cancelada() const { return resultadoDefinido_ && result() == QDialog::Rejected; }

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void encerra(int resultado);

    TF_PesagemDesossaDetalhe& tela_;
    Ui::TF_PesagemDesossaLeituraEtiqueta* ui;
    bool resultadoDefinido_ = false; // OK or Cancel closed it
    bool lendoManual_ = false;       // the manual text is being read
};
