/*
 * Joins the parts of the weighing screen and routes events to them: clicks, field changes, device
 * data, keys and focus changes arrive here and are handled in the parts. Signals are connected
 * once, in the constructor, while keys and focus changes come through an event filter on the
 * window and its child widgets. FormCreate runs before the connections, FormShow at the first show
 * and FormClose when a close is accepted. Apart from FormCreate, the parts' handlers are called
 * through guardado or executarGuardado.
 */
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "common/BancoIndisponivel.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "common/TNumEdit.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/UnidadePesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

// Becomes null by itself when the window it points to is destroyed, so test it before use.
QPointer<TF_PesagemDesossaDetalhe> F_PesagemDesossaDetalhe;

// The parts receive *this before the window is complete: the base class is done, so ui() works,
// but a part's constructor must not use parts declared after it. janelaLista must not be null,
// since lista() dereferences it.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(TF_PesagemDesossa* janelaLista)
    : TCF_PesagemDesossaDetalhe(janelaLista), ciclo(*this), modos(*this), teclas(*this), balancas(*this),
      leitor(*this), taras(*this), ordem(*this), impressora(*this), estadoImpressora(*this), leitura(*this), destino(*this), etiquetas(*this), confirmacao(*this), estorno(*this),
      retorno(*this), gancheira(*this), pallets(*this), leituraPallet(*this),
      entradaRetida(
          [](const QEvent& evento) {
              // The cast is unchecked, so this predicate must be handed key events only. It
              // accepts the keys that AcaoDaTecla maps to an action.
              const auto& tecla = static_cast<const QKeyEvent&>(evento);
              return AcaoDaTecla(tecla.key(), tecla.modifiers()) != AcaoTecla::Nenhuma;
          },
          this),
      janelaLista_(janelaLista)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowTitle(tr("Detalhes Entrada Produção"));
    FirstTabField = ui().Edit3;
    // Runs before the connections, so values it sets in the fields trigger none of the handlers
    // connected below.
    ciclo.FormCreate();
    ligarBotoes();
    ligarCampos();
    ligarDispositivos();
    ouvirTeclas();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // No field's exit runs while the window goes, and the window's own events
    // (its members leaving it) no longer reach parts already gone.
    removeEventFilter(this);
    // The children are still alive here; QWidget's destructor deletes them after this class's
    // members are gone.
    for (QWidget* w : findChildren<QWidget*>())
        w->removeEventFilter(this);
}

ListaPesagemDesossa& TF_PesagemDesossaDetalhe::lista() const { return janelaLista_->lista(); }

void TF_PesagemDesossaDetalhe::ligarBotoes()
{
    auto& u = ui();
    // A screen locked on a closed order runs none of them.
    auto ao = [this](QAbstractButton* botao, auto acao) {
        // The lock is tested at each click, not when connecting, so a lock set later takes effect
        // at once. acao is copied because the connection outlives this function.
        connect(botao, &QAbstractButton::clicked, this, guardado([this, acao] {
                    if (!estado.bloqueadaOrdemEncerrada)
                        acao();
                }));
    };
    ao(u.B_Confirma, [this] { confirmacao.B_ConfirmaClick(); });
    ao(u.SpeedButton10, [this] { modos.SpeedButton10Click(); });
    ao(u.SpeedButton9, [this] { ordem.SpeedButton9Click(); });
    ao(u.SpeedButton8, [this] { teclas.SpeedButton8Click(); });
    ao(u.SpeedButton7, [this] { teclas.SpeedButton7Click(); });
    ao(u.SpeedButton6, [this] { teclas.SpeedButton6Click(); });
    ao(u.SpeedButton5, [this] { teclas.SpeedButton5Click(); });
    ao(u.SpeedButton4, [this] { taras.SpeedButton4Click(true); });
    ao(u.SpeedButton2, [this] { taras.SpeedButton2Click(true); });
    ao(u.SpeedButton11, [this] { teclas.SpeedButton11Click(); });
    ao(u.btnEstornarEtiquetas, [this] { teclas.btnEstornarEtiquetasClick(); });
    ao(u.SpeedButton13, [this] { ordem.SpeedButton13Click(); });
    ao(u.SpeedButton1, [this] { ordem.SpeedButton1Click(); });
    ao(u.SpeedButton12, [this] { ordem.SpeedButton12Click(); });
    ao(u.b_parar, [this] { ciclo.b_pararClick(); });
    ao(u.btnOp, [this] { pallets.btnOpClick(); });
    ao(u.B_ConfLeitor, [this] { leitor.B_ConfLeitorClick(); });
    ao(u.b_Impressora, [this] { impressora.b_ImpressoraClick(); });
    ao(u.B_CarregarGRF, [this] { impressora.B_CarregarGRFClick(); });
    ao(u.btnRetornarMateriaPrima, [this] { retorno.btnRetornarMateriaPrimaClick(); });
    // Connected without ao, so the timer's handler runs on a locked screen too.
    connect(Timer1, &QTimer::timeout, this, guardado([this] { ciclo.Timer1Timer(); }));
    // While no server answers, one panel says so; once one does, the grids
    // are read again and the screen goes on.
    auto& banco = BancoIndisponivel::instancia();
    aparencia::corTexto(u.lblBancoIndisponivel, aparencia::Vermelho);
    // Read once here, because a screen opened while the server is already away gets no signal for
    // that change.
    u.lblBancoIndisponivel->setVisible(banco.indisponivel());
    connect(&banco, &BancoIndisponivel::mudou, this, guardado([this](bool indisponivel) {
                ui().lblBancoIndisponivel->setVisible(indisponivel);
                if (!indisponivel)
                    taras.AtualizaGrids();
            }));
}

void TF_PesagemDesossaDetalhe::ligarCampos()
{
    auto& u = ui();
    // Check boxes and the mode run their handlers on every change, as the
    // screen's own code sets them too.
    connect(cxRadioGroup1, &QButtonGroup::idToggled, this, guardado([this](int, bool marcado) {
                // A mode change toggles two buttons. Going from rbBalanca to rbManual reports
                // feBalanca off and feManual on; only the second runs the handler, which would
                // otherwise run twice.
                if (marcado)
                    modos.cxRadioGroup1Click();
            }));
    connect(u.ChkPesagemManual, &QCheckBox::toggled, this, guardado([this] { modos.ChkPesagemManualClick(); }));
    connect(u.CheckBox2, &QCheckBox::toggled, this, guardado([this] { leitor.CheckBox2Click(); }));
    connect(u.cbGancheira, &QCheckBox::toggled, this, guardado([this] { taras.cbGancheiraClick(); }));
    connect(u.chkBalancim, &QCheckBox::toggled, this, guardado([this] { balancas.chkBalancimClick(); }));
    connect(u.b_Liga, &QPushButton::toggled, this, guardado([this](bool ligada) {
                ligada ? balancas.b_LigaOn() : balancas.b_LigaOff();
            }));
    // Unlike toggled, activated comes only from the user's choice, even of the same item, so code
    // that fills these boxes or sets their index runs no handler.
    connect(u.cmbBalanca, &QComboBox::activated, this, guardado([this] { balancas.cmbBalancaClick(); }));
    connect(u.cmbOrdemProducao, &QComboBox::activated, this, guardado([this] { ordem.cmbOrdemProducaoClick(); }));
    connect(u.cmbRecipienteIndustrial, &QComboBox::activated, this,
            guardado([this] { taras.cmbRecipienteIndustrialCloseUp(); }));

    // Exit handlers by field, looked up in eventFilter, which also does the guarding; hence the
    // bare lambdas. A field missing from the table simply has no exit handler.
    saidas_ = {
        {u.Edit2, [this] { modos.Edit2Exit(); }},
        {u.nEdtQtdManual, [this] { modos.nEdtQtdManualExit(); }},
        {u.Edit3, [this] { ordem.Edit3Exit(); }},
        {u.Edit4, [this] { ordem.Edit4Exit(); }},
        {u.Edit6, [this] { leitor.Edit6Exit(); }},
        {u.NumEdit1, [this] { taras.NumEdit1Exit(); }},
        {u.edtTaraGancheira, [this] { taras.edtTaraGancheiraExit(); }},
        {u.edtVaras, [this] { taras.edtVarasExit(); }},
    };
    entradas_ = {{u.Edit3, [this] { ordem.Edit3Enter(); }}};
}

void TF_PesagemDesossaDetalhe::ligarDispositivos()
{
    connect(&balancas.ComDataPacketBalanca, &PacoteDados::pacote, this,
            guardado([this](const QString& mensagem) { balancas.ComDataPacketBalancaPacket(mensagem); }));
    connect(&balancas.ssClientBalanca, &QTcpSocket::readyRead, this, guardado([this] { balancas.ssClientBalancaRead(); }));
    connect(&leitor.leitorSerial, &LeitorSerial::codigo, this,
            guardado([this](const QString& codigo) {
                // A code read while the screen is locked is dropped, not kept for later. The scale
                // connections above have no such test.
                if (!estado.bloqueadaOrdemEncerrada)
                    leitor.DataPacketLeitorPacket(codigo);
            }));
}

void TF_PesagemDesossaDetalhe::ouvirTeclas()
{
    installEventFilter(this);
    // The search is recursive but covers only widgets that exist now; one created later needs its
    // own installEventFilter to reach the handlers.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool TF_PesagemDesossaDetalhe::eventFilter(QObject* objeto, QEvent* evento)
{
    // Goes first: an event taken here reaches neither the parts nor the control.
    if (entradaRetida.filtra(objeto, evento))
        return true;
    switch (evento->type()) {
    case QEvent::KeyPress: {
        // A window of the screen's own (the printer chooser, a search) keeps its keys.
        auto* controle = qobject_cast<QWidget*>(objeto);
        if (!controle || controle->window() != this)
            break;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Starts false, so a call that ends without giving a result leaves the key to the control.
        bool tratada = false;
        executarGuardado([&] {
            tratada = teclas.FormKeyDown(controle, tecla->key(), tecla->modifiers());
        });
        if (tratada) {
            // Qt stops passing a key press up to the parent only if it was both filtered and
            // accepted. The parents are filtered too, so without this FormKeyDown could run again
            // for the same key.
            tecla->accept();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
    case QEvent::FocusIn: {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching windows or opening a popup is not leaving the field. Moving from Edit3 to
        // another window runs no Edit3Exit; pressing Tab there does.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            break;
        const auto& tratadores = evento->type() == QEvent::FocusOut ? saidas_ : entradas_;
        // The handler runs before the control sees the focus event, which still goes on to it
        // because this case does not return true.
        const auto tratador = tratadores.constFind(objeto);
        if (tratador != tratadores.constEnd())
            executarGuardado(tratador.value());
        break;
    }
    default:
        break;
    }
    return TCF_PesagemDesossaDetalhe::eventFilter(objeto, evento);
}

void TF_PesagemDesossaDetalhe::showEvent(QShowEvent* evento)
{
    TCF_PesagemDesossaDetalhe::showEvent(evento);
    if (mostrada_)
        return;
    // Show events come again, for instance after a hide. Set before FormShow, so that one arriving
    // while it runs does not start it a second time.
    mostrada_ = true;
    executarGuardado([this] { ciclo.FormShow(); });
}

void TF_PesagemDesossaDetalhe::closeEvent(QCloseEvent* evento)
{
    // The screen stays while it records.
    if (UnidadePesagem::emCurso()) {
        Interacao::atual().bipe();
        // Ignoring the event keeps the window open, and returning here leaves FormClose unrun, so
        // the parts stay ready for use.
        evento->ignore();
        return;
    }
    // Runs before the base class handles the close; no result of it is looked at here.
    executarGuardado([this] { ciclo.FormClose(); });
    TCF_PesagemDesossaDetalhe::closeEvent(evento);
}
