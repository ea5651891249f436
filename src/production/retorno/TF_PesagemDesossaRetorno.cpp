/*
 * Runs the dialog that takes back weight from a deboning label: it wires the window, opens and
 * closes the weighing, follows the production order chosen in the weighing screen's list, and
 * routes keys and focus. Buttons, function keys and focus changes end in the same click and exit
 * methods. The caption of the open button is the weighing's state, which the other methods ask
 * through pesagemAberta. Nova_Pesagem, Pesando and the error flags are shared with the label and
 * recording code, and LimpaDados resets the window between loads. FormShow comes first, since it
 * loads the device parameters.
 */
#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "common/FormatoNumerico.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/ModeloConsulta.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "labels/ArquivosPorta.h"
#include "labels/TF_QuarteioImpressora.h"
#include "production/GradeOrdens.h"
#include "production/ListaPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"
#include "production/retorno/ConsultasRetorno.h"
#include "production/retorno/TF_PesagemDesossaRetornoEstorno.h"
#include "production/retorno/TextosRetorno.h"
#include "shell/RotinasTexto.h"

#include "ui_TF_PesagemDesossaRetorno.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalBlocker>

using namespace textosRetorno;

namespace {
// The window's commands are its function keys and Esc: refused while a
// return records; any other key is typed once it is committed.
bool teclaDeComando(const QEvent& evento)
{
    const int tecla = static_cast<const QKeyEvent&>(evento).key();
    return (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F35) || tecla == Qt::Key_Escape;
}
} // namespace

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe& tela)
    : TF_Single_Form5(&tela), tela_(tela), ui(new Ui::TF_PesagemDesossaRetorno), entradaRetida_(teclaDeComando)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    ComPortBalanca.setObjectName(QStringLiteral("ComPortBalanca"));
    ComDataPacketBalanca.setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca.definirIncluirDelimitadores(true);
    ssClientBalanca.setObjectName(QStringLiteral("ssClientBalanca"));
    leitor.ComPortLeitor().setObjectName(QStringLiteral("ComPortLeitor"));
    leitor.DataPacketLeitor().setObjectName(QStringLiteral("ComDataPacketLeitor"));
    DefinirPadraoPortaBalanca(ComPortBalanca);

    Q_PesagemRetorno.setSql(consultas::retorno::pesagemRetorno());
    Q_DadosEtiqueta.setSql(consultas::retorno::dadosEtiqueta());
    modelo_ = new ModeloConsulta(Q_PesagemRetorno, this);
    modelo_->definirColunas({{QStringLiteral("NUMERO_CAIXA"), TextoRetorno::tr("Número Caixa")},
                             {QStringLiteral("DESCRICAO"), TextoRetorno::tr("Produto")},
                             {QStringLiteral("DATA_PRODUCAO"), TextoRetorno::tr("Produção")},
                             {QStringLiteral("DATA_VALIDADE"), TextoRetorno::tr("Validade")},
                             {QStringLiteral("PESO"), TextoRetorno::tr("Peso Retornado"), 3},
                             {QStringLiteral("QUANTIDADE"), TextoRetorno::tr("Peças"), 0}});
    // The model is set first: a column's own resize mode needs the column to exist.
    ui->grdRetorno->setModel(modelo_);
    ui->grdRetorno->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->grdRetorno->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    modelo_->acompanharLinhaAtual(ui->grdRetorno);

    // The hidden printer chooser: loaded and saved, printing uses the weighing screen's choice.
    impressoraOculta_ = new TF_QuarteioImpressora(this);
    impressoraOculta_->hide();
    formatoNumerico::definirSeparadores(u'.', u',');
    // Last, because the event filter goes onto the child widgets that exist by now, the hidden
    // chooser's included.
    ligar();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno()
{
    // The members go before the window: nothing of theirs reaches its filter.
    removeEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
    fechaDispositivos();
    // This frees only the structure of pointers; the widgets themselves are children of the window
    // and go with its base destructor.
    delete ui;
}

QWidget* TF_PesagemDesossaRetorno::widget(const char* nome) const { return findChild<QWidget*>(QLatin1String(nome)); }

// Read from the list every time rather than kept, because edtProdutoExit can move the list to
// another order while this window is open.
double TF_PesagemDesossaRetorno::idOrdemProducao() const
{
    return tela_.lista().ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
}

db::Value TF_PesagemDesossaRetorno::linha(const QString& coluna) const { return tela_.lista().linha(coluna); }

void TF_PesagemDesossaRetorno::ligar()
{
    auto ao = [this](QAbstractButton* botao, auto acao) { connect(botao, &QAbstractButton::clicked, this, guardado(acao)); };
    ao(ui->btnAbrirPesagem, [this] { btnAbrirPesagemClick(); });
    ao(ui->btnEstorno, [this] { btnEstornoClick(); });
    ao(ui->btnSegundaViaGarrao, [this] { btnSegundaViaGarraoClick(); });
    ao(ui->btnProduto, [this] { btnProdutoClick(); });
    ao(ui->btnEtiqueta, [this] { btnEtiquetaClick(); });
    ao(ui->btnConfirma, [this] { btnConfirmaClick(); });
    connect(ui->chkManual, &QCheckBox::toggled, this, guardado([this] { chkManualClick(); }));
    connect(&ComDataPacketBalanca, &PacoteDados::pacote, this,
            guardado([this](const QString& m) { ComDataPacketBalancaPacket(m); }));
    connect(&ssClientBalanca, &QTcpSocket::readyRead, this, guardado([this] { ssClientBalancaRead(); }));
    // A code read is first offered to entradaRetida_; when that takes it, the inner lambda carries
    // its own copy of the text to run later, and otherwise the code is handled now.
    connect(&leitor, &LeitorSerial::codigo, this, guardado([this](const QString& t) {
                if (!entradaRetida_.adia([this, t] { ComDataPacketLeitorPacket(t); }))
                    ComDataPacketLeitorPacket(t);
            }));
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// ------------------------------------------------------------ show and close

void TF_PesagemDesossaRetorno::showEvent(QShowEvent* evento)
{
    TF_Single_Form5::showEvent(evento);
    // A window hidden and shown again gets another show event; the setup belongs to the first
    // only.
    if (mostrada_)
        return;
    executarGuardado([this] { FormShow(); });
}

void TF_PesagemDesossaRetorno::FormShow()
{
    if (mostrada_)
        return;
    mostrada_ = true;
    formatoNumerico::definirSeparadores(u'.', u',');
    // The tare starts as the weighing screen's value and is not linked to it afterwards.
    if (auto* tara = tela_.findChild<TNumEdit*>(QStringLiteral("NumEdit1")))
        ui->edtTara->setValue(tara->Value());
    // Loaded before the scale setup and the reader-type test below, which both read it.
    parametroPeriferico = tela_.estado.parametroPeriferico;
    ConfigurarBalancaGenerica(objBalanca, parametroPeriferico);
    AtualizaGrid();
    mostraPesagemFechada();
    Estorno = false;
    Nova_Pesagem = false;
    Pesando = false;
    // Comes after mostraPesagemFechada, which disables this box. The single-message protocol
    // leaves automatic weighing off.
    ui->chkPesagemAuto->setEnabled(!prix());
    if (prix())
        ui->chkPesagemAuto->setChecked(false);
    if (parametroPeriferico.TerminalSemPortaSerial == 0)
        conectaBalanca();
    {
        // Ticked without its signal, which would run chkManualClick halfway through the setup; it
        // is called once at the end.
        const QSignalBlocker bloqueio(ui->chkManual);
        ui->chkManual->setChecked(parametroPeriferico.TipoLeitor == u"L");
    }
    abreLeitor();
    impressoraOculta_->cmbPortaImpressora->setCurrentText(ArquivosPorta::portaImpressora().valor(
        objectName(), QStringLiteral("PORTIMPRESSORA"), impressoraOculta_->cmbPortaImpressora->currentText()));
    nomeTerminal = NomeEstacao();
    chkManualClick();
}

void TF_PesagemDesossaRetorno::done(int resultado)
{
    // The window stays while it records.
    if (UnidadePesagem::emCurso()) {
        Interacao::atual().bipe();
        return;
    }
    // "&Sair", Esc and the close box all end here.
    executarGuardado([this] { FormClose(); });
    TF_Single_Form5::done(resultado);
}

// Runs once, guarded by fechada_. The destructor closes the devices again after a normal close, so
// fechaDispositivos has to bear a second call.
void TF_PesagemDesossaRetorno::FormClose()
{
    if (fechada_)
        return;
    fechada_ = true;
    Pesando = false;
    fechaDispositivos();
    ArquivosPorta::portaImpressora().gravar(objectName(), QStringLiteral("PORTIMPRESSORA"),
                                            impressoraOculta_->cmbPortaImpressora->currentText());
}

// ------------------------------------------------------------ opening and closing the weighing

bool TF_PesagemDesossaRetorno::pesagemAberta() const { return ui->btnAbrirPesagem->text() != u"F1-&Abrir Pesagem"; }

void TF_PesagemDesossaRetorno::acendeConfirma(bool aceso)
{
    ui->LedConfirma->setStyleSheet(aceso ? QStringLiteral("background: lime; border-radius: 10px;")
                                         : QStringLiteral("background: gray; border-radius: 10px;"));
}

void TF_PesagemDesossaRetorno::mostraPesagemFechada()
{
    ui->lblMensagem->clear();
    acendeConfirma(false);
    ui->btnConfirma->setEnabled(false);
    ui->chkPesagemAuto->setEnabled(false);
    ui->edtTara->setEnabled(false);
    // pesagemAberta compares the caption with exactly this text, so both must change together, and
    // it is left out of translation.
    ui->btnAbrirPesagem->setText(QStringLiteral("F1-&Abrir Pesagem"));
    corTexto(ui->btnAbrirPesagem, "green");
    ui->lblPesagemDesativada->setVisible(true);
    ui->lblAguardandoPesagem->setVisible(false);
    for (QLabel* l : {ui->lblPesoBruto, ui->lblTaraPeso, ui->lblLiquido, ui->txtPesoBruto, ui->txtTara, ui->txtPesoLiquido})
        l->clear();
    ui->lblPecas->setVisible(false);
    ui->edtPecas->setVisible(false);
    // Read-only also keeps the event filter from looking the product up when the focus leaves.
    ui->edtProduto->setReadOnly(true);
    ui->edtProduto->setStyleSheet(QStringLiteral("background: palette(button);"));
    ui->btnProduto->setEnabled(false);
    ui->btnEtiqueta->setEnabled(false);
}

void TF_PesagemDesossaRetorno::mostraPesosZerados()
{
    ui->lblPesagemDesativada->setVisible(false);
    ui->lblPesoBruto->setText(TextoRetorno::tr("Peso Bruto"));
    ui->lblTaraPeso->setText(TextoRetorno::tr("Tara"));
    ui->lblLiquido->setText(TextoRetorno::tr("Líquido"));
    for (QLabel* l : {ui->txtPesoBruto, ui->txtPesoLiquido})
        l->setText(kPesoZero);
    mostraTara(ui->txtTara, 0);
    corTexto(ui->txtPesoLiquido, "lime");
}

void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!pesagemAberta()) {
        ui->btnAbrirPesagem->setText(QStringLiteral("F1-E&ncerrar Pesagem"));
        corTexto(ui->btnAbrirPesagem, "red");
        // Opening counts as a new load, so weight already on the scale can be confirmed without
        // passing through zero; LimpaDados sets the opposite.
        Nova_Pesagem = true;
        Pesando = false;
        mostraPesosZerados();
        ui->lblPecas->setVisible(true);
        ui->edtPecas->setVisible(true);
        ui->edtProduto->setText(tela_.lista().ordem(QStringLiteral("CODIGO_PRODUTO")).asString());
        // setText raises no focus-out, so the product is looked up by a direct call.
        edtProdutoExit();
        ui->edtProduto->setReadOnly(false);
        ui->edtProduto->setStyleSheet(QString());
        ui->btnProduto->setEnabled(true);
        ui->btnEtiqueta->setEnabled(true);
    } else {
        mostraPesagemFechada();
        Nova_Pesagem = false;
        Pesando = false;
        ui->edtProduto->clear();
        ui->lblDescricaoProduto->clear();
    }
    // Applies to both branches: mostraPesagemFechada switches the tare and the automatic box off,
    // and after a toggle they are usable again even with the weighing closed.
    ui->edtTara->setEnabled(true);
    ui->chkPesagemAuto->setEnabled(!prix());
    ui->edtManualID->clear();
    limpaEtiqueta();
    // Last, since whether the label field can be typed in depends on the caption changed above.
    chkManualClick();
}

// Manual mode and the serial reader exclude each other: one closes the reader, the other opens it.
// Typing also needs the weighing open, so ticking the box alone leaves the field read-only.
void TF_PesagemDesossaRetorno::chkManualClick()
{
    const bool manual = ui->chkManual->isChecked();
    const bool editavel = manual && pesagemAberta();
    ui->edtManualID->setReadOnly(!editavel);
    ui->edtManualID->setStyleSheet(editavel ? QString() : QStringLiteral("background: palette(button);"));
    if (manual) {
        ui->edtManualID->clear();
        fechaLeitor();
    } else {
        abreLeitor();
    }
    ui->edtManualID->setFocus(Qt::OtherFocusReason);
    ui->lblMensagem->clear();
}

// ------------------------------------------------------------ product

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = ui->edtProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    db::Query q;
    q.setSql(consultas::retorno::produtoDaTabela());
    q.paramByName(QStringLiteral("id_tabela_pcp")).setFloat(tela_.lista().ordem(QStringLiteral("ID_TABELA_PCP")).asFloat());
    q.paramByName(QStringLiteral("codigo_produto")).setString(codigo);
    q.open();
    if (q.eof()) {
        Interacao::atual().mensagemDlg(TextoRetorno::tr("Produto não Localizado!"), Interacao::Icone::Aviso, QMessageBox::Ok);
        ui->lblDescricaoProduto->clear();
        return;
    }
    ui->lblDescricaoProduto->setText(q.fieldByName(QStringLiteral("descricao")).asString());
    const double ordem = q.fieldByName(QStringLiteral("id_ordem_producao")).asFloat();
    // The product may belong to another order of the same table. The list is then moved to it
    // before AtualizaGrid asks for the order id, so the grid shows that order's returns; a
    // negative position leaves the order grid's selection alone.
    if (ordem != idOrdemProducao()) {
        const int achada = tela_.lista().posicionarOrdem(ordem);
        if (GradeOrdens* grade = tela_.janelaLista().grade(); grade && achada >= 0)
            grade->selecionarLinha(achada);
    }
    AtualizaGrid();
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    // F3 in the product field calls this without looking at the button.
    if (!ui->btnProduto->isEnabled())
        return;
    db::Value escolhido;
    F_PesquisaGlobal5->Open(consultas::retorno::produtosPesquisa(tela_.lista().ordem(QStringLiteral("ID_TABELA_PCP")).asFloat()),
                            1, escolhido);
    if (escolhido.isNull())
        return;
    ui->edtProduto->setText(escolhido.asString());
    edtProdutoExit();
}

// ------------------------------------------------------------ label

void TF_PesagemDesossaRetorno::LimpaDados()
{
    AtualizaGrid();
    Q_DadosEtiqueta.close();
    // erro_codigo_barras only steers the focus here and is not reset; validaConfirmacao does that
    // at the next attempt.
    if (!erro_codigo_barras)
        ui->edtProduto->setFocus(Qt::OtherFocusReason);
    erro = false;
    Pesando = false;
    // The next load has to wait for the scale to return to zero (see avaliaLeitura).
    Nova_Pesagem = false;
    if (pesagemAberta())
        mostraPesosZerados();
    ui->lblMensagem->clear();
    if (prix()) {
        // With the single-message protocol the click is what asks for a weight, so confirming
        // stays available between loads.
        ui->btnConfirma->setEnabled(true);
        acendeConfirma(true);
        ui->lblAguardandoPesagem->setVisible(pesagemAberta());
    } else {
        ui->btnConfirma->setEnabled(false);
        acendeConfirma(false);
        ui->lblAguardandoPesagem->setVisible(false);
    }
}

void TF_PesagemDesossaRetorno::AtualizaGrid()
{
    // The query is closed before its parameter changes and reopened through the model, so the grid
    // follows it. The first row is then selected, which loses an earlier choice.
    Q_PesagemRetorno.close();
    Q_PesagemRetorno.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao());
    modelo_->reabrir();
    if (!Q_PesagemRetorno.isEmpty())
        ui->grdRetorno->selectRow(0);
}

// ------------------------------------------------------------ second copy and reversal

bool TF_PesagemDesossaRetorno::semRetornos()
{
    // The grid is current (refreshed after every change); its chosen row stays.
    if (Q_PesagemRetorno.active() && !Q_PesagemRetorno.isEmpty())
        return false;
    mensagem(semPesagens(), 24);
    return true;
}

// Runs an action with the reader closed and the weighing shut, then puts them back. The toggle is
// called only when the weighing is open, as on a closed one it would open it.
void TF_PesagemDesossaRetorno::comPesagemSuspensa(const std::function<void()>& acao)
{
    fechaLeitor();
    const bool aberta = pesagemAberta();
    if (aberta)
        btnAbrirPesagemClick();
    // A scope guard, so it also runs when the action returns early or throws. Its body goes
    // through executarGuardado because an exception leaving a destructor would end the program.
    const auto volta = qScopeGuard([this, aberta] {
        executarGuardado([this, aberta] {
            abreLeitor();
            // Comes before the reopening: LimpaDados lowers Nova_Pesagem and btnAbrirPesagemClick
            // raises it, so the other order would leave the next load refused until the scale
            // passed zero.
            LimpaDados();
            if (aberta && !pesagemAberta())
                btnAbrirPesagemClick();
        });
    });
    acao();
}

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!ui->btnEstorno->isEnabled() || semRetornos())
        return;
    comPesagemSuspensa([this] {
        TF_PesagemDesossaRetornoEstorno dialogo(*this);
        Interacao::atual().exibirModal(dialogo);
    });
}

// ------------------------------------------------------------ keys and fields

bool TF_PesagemDesossaRetorno::teclas(QObject* objeto, int tecla, Qt::KeyboardModifiers modificadores)
{
    const bool ctrl = modificadores & Qt::ControlModifier;
    switch (tecla) {
    case Qt::Key_F1:
        btnAbrirPesagemClick();
        return true;
    case Qt::Key_F2:
        // Plain F2 only moves the focus; with Ctrl the reversal opens after that move, so an
        // editable field being left runs its lookup first.
        ui->chkManual->setFocus(Qt::ShortcutFocusReason);
        if (ctrl)
            btnEstornoClick();
        return true;
    case Qt::Key_F3:
        // F3 opens the search of the field in focus; elsewhere it returns false and the key goes
        // on.
        if (objeto == ui->edtProduto)
            btnProdutoClick();
        else if (objeto == ui->edtManualID && ui->btnEtiqueta->isEnabled())
            btnEtiquetaClick();
        else
            return false;
        return true;
    case Qt::Key_F5:
        // Tested here because btnConfirmaClick does not check the button itself.
        if (ui->btnConfirma->isEnabled())
            btnConfirmaClick();
        return true;
    case Qt::Key_F6:
        ui->chkManual->toggle();
        return true;
    case Qt::Key_F8:
        ui->edtTara->setFocus(Qt::ShortcutFocusReason);
        return true;
    case Qt::Key_F10:
        if (!ui->btnSegundaViaGarrao->isHidden())
            btnSegundaViaGarraoClick();
        return true;
    default:
        return false;
    }
}

bool TF_PesagemDesossaRetorno::eventFilter(QObject* objeto, QEvent* evento)
{
    // Held input comes first, so a key it keeps does not reach the shortcuts below.
    if (entradaRetida_.filtra(objeto, evento))
        return true;
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        bool tratada = false;
        executarGuardado([&] { tratada = teclas(objeto, tecla->key(), tecla->modifiers()); });
        if (tratada)
            return true;
    } else if (evento->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a popup is not leaving the field; a message box shown by a
        // lookup would otherwise start the lookup again.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            if (objeto == ui->edtProduto && !ui->edtProduto->isReadOnly())
                executarGuardado([this] { edtProdutoExit(); });
            else if (objeto == ui->edtManualID && !ui->edtManualID->isReadOnly())
                executarGuardado([this] { edtManualIDExit(); });
        }
    }
    // A focus-out is passed on even after its lookup, because the field needs it for its own
    // state.
    return TF_Single_Form5::eventFilter(objeto, evento);
}
