#pragma once
// "Pesagem Retorno de Matéria-Prima": raw material whose box was entered into
// deboning under an order comes back from the line. The operator names the
// product, reads (or types) the label of the box entered, puts what came
// back on the scale and confirms: a new box (ZENTA_PCP.LOTE_ENTRADA) and the
// return record (ZENTA_PEC.ENTRADA_DESOSSA_RETORNO) linking the label read to
// it are written in one transaction, and the new box's label is printed by
// the label generator once they are committed. A label that did not print
// leaves the return recorded; F10 prints a second copy of a return's label
// with a supervisor's password, Ctrl+F2 reverses a return.
//
// The window has its own scale connection (serial or network, read with its
// own TBalanca) and its own serial reader; the weighing screen that opens it
// closes its own devices for that time. It works on the weighing list's
// current order, and moves the list to another order of the same table
// when the product typed was weighed under that one.
#include "common/TF_Single_Form5.h"
#include "db/Query.h"
#include "devices/Balanca.h"
#include "devices/ClienteTcp.h"
#include "devices/LeitorSerial.h"
#include "devices/PacoteDados.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/PortaSerial.h"
#include "labels/EtiquetaProducao.h"
#include "production/pesagem/EntradaRetida.h"

#include <QPointer>
#include <functional>

namespace Ui { class TF_PesagemDesossaRetorno; }
class ModeloConsulta;
class TF_PesagemDesossaDetalhe;
class TF_QuarteioImpressora;

class TF_PesagemDesossaRetorno : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe& tela);
    ~TF_PesagemDesossaRetorno() override;

    // Window state.
    TParametrizacaoPeriferico parametroPeriferico;
    TBalanca objBalanca;
    QString CodBarra;
    QString nomeTerminal;
    bool Nova_Pesagem = false;       // the scale went back to zero since the last confirmation
    bool Pesando = false;            // scale readings are processed (a label was read)
    bool Estorno = false;            // a return reversal is running
    bool erro = false;
    bool erro_codigo_barras = false; // the focus goes back to the label field
    double pesoLiquido = 0;          // the last net weight read
    etiquetaProducao::TEtiqueta etq;

    // Devices.
    PortaSerial ComPortBalanca;
    PacoteDados ComDataPacketBalanca;
    ClienteTcp ssClientBalanca;
    LeitorSerial leitor; // ComPortLeitor with ComDataPacketLeitor

    db::Query Q_PesagemRetorno;
    db::Query Q_DadosEtiqueta;

    // The order the window works on, and the weighing list's line values.
    double idOrdemProducao() const;
    db::Value linha(const QString& coluna) const;

    // The set-up of the create and show (also run by a test that drives the
    // window without showing it).
    void FormShow();
    void FormClose();
    // Closing the window in any way runs FormClose.
    void done(int resultado) override;

    void btnAbrirPesagemClick();
    bool pesagemAberta() const;
    void chkManualClick();
    void edtProdutoExit();
    void btnProdutoClick();
    void edtManualIDExit();
    void btnEtiquetaClick();
    void ComDataPacketLeitorPacket(const QString& texto);
    void ComDataPacketBalancaPacket(const QString& mensagem);
    void ssClientBalancaRead();
    void LeituraGenerica(const QString& mensagem);
    void btnConfirmaClick();
    void btnSegundaViaGarraoClick();
    void btnEstornoClick();
    // The returns of the order again (Q_PesagemRetorno and the grid).
    void AtualizaGrid();
    void LimpaDados();

    // Public for the reversal dialog: the padding of a typed label with this
    // window's barcode parameters.
    QString completaEtiqueta(const QString& texto);
    QWidget* widget(const char* nome) const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void ligar();
    bool teclas(QObject* objeto, int tecla, Qt::KeyboardModifiers modificadores);
    void mostraPesagemFechada();
    // The weight panel of an open weighing, before a load.
    void mostraPesosZerados();
    void conectaBalanca();
    void abreLeitor();
    void fechaLeitor();
    void fechaDispositivos();
    bool prix() const;
    void acendeConfirma(bool aceso);
    void recusaConfirmacao();
    void mostraEtiqueta();
    void limpaEtiqueta();
    void localizaEtiqueta(const QString& texto);
    bool validaConfirmacao();
    // The return and its box in one transaction, then the label; the message of a saved return.
    QString gravaRetorno();
    // The refusal of a return that would take more from the label read than
    // it weighed (empty when it fits); what was returned is read afresh.
    QString excessoDoRetorno();
    void confirma();
    // "Aguardando Pesagem..." again only after a pause (single-message protocol).
    void aguardaPesagemDepoisDaPausa();
    // The box's label; its product, dates, layout and language come from the
    // row (a label read or a return listed), whose columns are named alike.
    void preencheEtiquetaCaixa(const db::Query& linhaCaixa, double idLoteEntrada, const QString& numeroCaixa,
                               double peso, int pecas, double tara);
    void mensagem(const QString& texto, int fonte);
    void tocaSomOk();
    // Runs an action that closes the reader and the weighing for its time,
    // opening both again afterwards (also after an error).
    void comPesagemSuspensa(const std::function<void()>& acao);
    bool semRetornos();

    TF_PesagemDesossaDetalhe& tela_;
    Ui::TF_PesagemDesossaRetorno* ui;
    ModeloConsulta* modelo_ = nullptr;
    QPointer<TF_QuarteioImpressora> impressoraOculta_;
    // What the operator and the devices send while a return records waits
    // for its end or is refused.
    EntradaRetida entradaRetida_;
    bool mostrada_ = false;
    bool fechada_ = false;
    bool lendoEtiqueta_ = false;
};
