#pragma once
// "Selecionar Arquivos": the files of the chosen graphics packages, all
// ticked; "&Enviar" sends every ticked file, in order, to the port sPorta,
// each on its own: a file that fails never stops the next one, and its
// status and log line say why. A file sent is unticked, marked "Enviado com
// sucesso!" and recorded in zenta_pcp.arquivos_grf_impressao.
#include "common/TF_Single_Form5.h"

namespace db { class Query; }
namespace Ui { class TF_ImpressaoEtiquetaInternaGRF_Enviar; }
class ModeloSelecao;
class QPlainTextEdit;
class QTableView;
class QToolButton;

class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT
public:
    // arquivos: the package window's file list, open.
    TF_ImpressaoEtiquetaInternaGRF_Enviar(db::Query& arquivos, const QString& porta, QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetaInternaGRF_Enviar() override;

    const QString sPorta;
    ModeloSelecao* modeloArquivos;
    QToolButton* btnEnviar;
    QTableView* grdArquivos;
    QPlainTextEdit* mmLog;

    void btnEnviarClick();

private:
    // Sends the file of one row; false when it failed (status and log say why).
    bool enviarArquivo(int linha);
    void falhou(int linha, const QString& registro);

    Ui::TF_ImpressaoEtiquetaInternaGRF_Enviar* ui;
};
