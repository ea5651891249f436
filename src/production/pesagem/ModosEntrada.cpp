/*
 * Switches the weighing screen between scale, manual, reader and reader-with-scale entry, keeping
 * controls, devices and weighing state in step. cxRadioGroup1Click drives a change: it checks the
 * device settings, applies what the modes share, then what is particular to the chosen one.
 * SpeedButton10Click opens or closes the weighing and takes the current state from the button's
 * own caption, so the code sets that caption before calling it. Field exits and finished readings
 * reach the confirmation through Confirma.
 */
#include "production/pesagem/ModosEntrada.h"

#include "common/Interacao.h"
#include "common/TNumEdit.h"
#include "common/Textos.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/RotinasTexto.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QButtonGroup>
#include <QSignalBlocker>

namespace {
bool modoComBalanca(int m) { return m == feBalanca || m == feLeitorBalanca; }
} // namespace

// Turns the configured letter into a starting mode, then lets the two conditions override it. With
// "M", no temDataAbate and no manual permission, m becomes feManual and then feBalanca; with
// temDataAbate the same letter gives feLeitor whatever the permission.
int ModosEntrada::FormaEntradaInicial(const QString& formaEntradaPadrao, bool temDataAbate, bool modoManualPermitido)
{
    const QString padrao = formaEntradaPadrao.trimmed();
    // An unknown letter keeps this default.
    int m = feBalanca;
    if (padrao.isEmpty() || padrao == u"B")
        m = temDataAbate ? feLeitor : feBalanca;
    else if (padrao == u"M")
        m = temDataAbate ? feLeitor : feManual;
    else if (padrao == u"L")
        m = feLeitor;
    else if (padrao == u"A")
        m = feLeitorBalanca;
    // Catches the unknown letters, since "B", "M" and an empty setting have already looked at
    // temDataAbate. "A" keeps the reader with the scale.
    if (temDataAbate && (m == feBalanca || m == feManual))
        m = feLeitor;
    if (m == feManual && !modoManualPermitido)
        m = feBalanca;
    return m;
}

// An empty text means the mode can be used. feLeitorBalanca needs both devices, and a scale
// problem is reported before a reader one.
QString ModosEntrada::RecusaConfiguracao(int m, const TParametrizacaoPeriferico& p)
{
    // A terminal with TerminalSemPortaSerial other than 0 is excused from naming a scale port.
    if (p.balancaComunicacao == u"S" && p.PortaComunicacao.isEmpty() && modoComBalanca(m) && p.TerminalSemPortaSerial == 0)
        return TextoPesagem::tr(". É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    if (p.balancaComunicacao == u"I" && p.balancaIP.isEmpty() && modoComBalanca(m))
        return TextoPesagem::tr(". É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    // A reader of type "L" needs no port.
    if (modoComLeitor(m) && p.PortaComunicacaoLeitor.isEmpty() && p.TipoLeitor != u"L")
        return TextoPesagem::tr(". É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
    return {};
}

// Tells whether B_Confirma may be used outside manual mode. It reads the tick even when the box is
// hidden, which is why aplicaPesagemManualDoModo unticks the box as it hides it.
bool ModosEntrada::confirmacaoLiberada() const
{
    return ui().ChkPesagemManual->isChecked() || estado().parametroPeriferico.protocoloBalancaPrix == 1;
}

void ModosEntrada::SelecionaFormaEntrada(int m)
{
    // The group stays silent, so a choice made by code is not taken for a click; the caller has to
    // apply the mode itself. An id without a button changes nothing.
    const QSignalBlocker bloqueio(tela().cxRadioGroup1);
    if (QAbstractButton* item = tela().cxRadioGroup1->button(m))
        item->setChecked(true);
}

void ModosEntrada::AplicaDireitosOperador()
{
    const TFuncionario& f = estado().funcionario;
    ui().rbManual->setEnabled(f.modoManualPermitido());
    // Disabling the option does not deselect it, so a manual mode already chosen has to be moved
    // to the scale.
    if (modo() == feManual && !f.modoManualPermitido())
        SelecionaFormaEntrada(feBalanca);
    // The protocol value that rules out automatic weighing here is the one that frees the confirm
    // button in confirmacaoLiberada.
    const bool automatica = f.pesagemAutomatica() && estado().parametroPeriferico.protocoloBalancaPrix != 1;
    ui().CheckBox1->setVisible(automatica);
    ui().CheckBox1->setChecked(automatica);
}

void ModosEntrada::cxRadioGroup1Click()
{
    const int m = modo();
    tela().balancas.ExibeSeletorBalanca();
    aplicaPesagemManualDoModo(m);
    const QString recusa = RecusaConfiguracao(m, estado().parametroPeriferico);
    // On a refusal the shared and mode steps are skipped, so most controls stay as the previous
    // mode left them; the tare panels are still refreshed and the new mode is still recorded.
    if (!recusa.isEmpty()) {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("Terminal: %1%2").arg(lista().NomeTerminal, recusa),
                                       Interacao::Icone::Erro, QMessageBox::Ok);
    } else {
        // Goes first because it hides Panel_Etiqueta and unticks CheckBox2, which the steps below
        // may show or tick again.
        aplicaComum(m);
        if (m == feLeitor)
            aplicaLeitor();
        else
            aplicaBalancaManualLeitorBalanca(m);
        if (modoComLeitor(m) && estado().parametroPeriferico.TipoLeitor == u"L") {
            ui().CheckBox2->setChecked(true);
            ui().CheckBox2->setVisible(false);
            ui().Panel_Etiqueta->setVisible(true);
        }
        // The mode steps may already have set this button through SpeedButton10Click; the value
        // given here is the one that stays.
        ui().B_Confirma->setEnabled(m == feManual || confirmacaoLiberada());
        AguardaNovaCarga();
    }
    tela().taras.AtualizaPaineisTara();
    estado().indexFormaEntradaAntigo = m;
}

void ModosEntrada::aplicaPesagemManualDoModo(int m)
{
    const TFuncionario& f = estado().funcionario;
    if (!f.permiteManual())
        return;
    // feManual leaves the box untouched. feLeitorBalanca shows it, hides it when
    // PESAGEM_DESOSSA_LEITOR is 0, or otherwise leaves it as it was.
    bool esconde = m == feBalanca || m == feLeitor;
    if (m == feLeitorBalanca) {
        if (f.pesagemManualNoLeitor() && estado().versaoControleEstoque == 1)
            ui().ChkPesagemManual->setVisible(true);
        else if (f.PESAGEM_DESOSSA_LEITOR == 0)
            esconde = true;
    }
    if (esconde) {
        ui().ChkPesagemManual->setVisible(false);
        ui().ChkPesagemManual->setChecked(false);
    }
}

void ModosEntrada::aplicaComum(int m)
{
    ui().Panel_Etiqueta->setVisible(false);
    ui().CheckBox2->setChecked(false);
    estado().verifica_forma_entrada = m != feManual;
    ui().pnlQtdManual->setVisible(m == feManual && estado().funcionario.permiteManual());
    ui().Panel3->setVisible(modoComBalanca(m));
    ui().Panel3->setEnabled(modoComBalanca(m));
    habilitaGancheira(modoComBalanca(m));
}

void ModosEntrada::aplicaBalancaManualLeitorBalanca(int m)
{
    ExibePainelEnderecamento();
    // "Leitor" greys it; every other mode gives it back as a fresh screen has it.
    ui().CheckBox1->setEnabled(true);
    // feLeitorBalanca is left out because it still needs the reader open.
    if (m == feBalanca || m == feManual) {
        tela().leitor.LeitorDescartaNulos();
        tela().leitor.FecharLeitor();
    }
    if (modoComBalanca(m)) {
        if (!estado().arquivo_balanca.isEmpty()) {
            ui().b_Liga->setVisible(true);
        } else {
            ui().b_Liga->setVisible(false);
            tela().balancas.ReconectaPrimeiraBalanca();
        }
        estado().Pesando = false;
    }
    if (m == feLeitorBalanca)
        ui().Panel_Etiqueta->setVisible(true);
    if (m == feBalanca || m == feManual)
        ui().btnOp->setVisible(false);
    if (tela().ordem.ordemAtual(QStringLiteral("FORMA_MOVIMENTACAO")).asString() == u"L") {
        // Setting the text from code does not make the field lose focus, so its exit handler is
        // called by hand to process the product.
        ui().Edit3->setText(tela().ordem.ordemAtual(QStringLiteral("CODIGO_PRODUTO")).asString());
        tela().ordem.Edit3Exit();
        tela().ordem.MostraBotaoPallet(true);
    }
    // SpeedButton10Click returns at once on a disabled button, so this decides what the call
    // further down does. In feLeitorBalanca that call is skipped, and the weighing waits for
    // ProsseguePosLeitura to open it after a reading.
    ui().SpeedButton10->setEnabled(m == feBalanca);
    if (m == feManual) {
        ui().Panel9->setVisible(false);
        // Enabled just for the call below, which makes the weight editable and then disables the
        // button again.
        ui().SpeedButton10->setEnabled(true);
        captionF1(CaptionAbrir);
        SpeedButton10Click();
        ui().cbGancheira->setChecked(false);
    } else {
        ui().Panel9->setVisible(true);
        // With this caption the call takes the closing path: in feBalanca the scale is switched
        // off and the caption ends as CaptionAbrir, so choosing the mode does not start a
        // weighing.
        captionF1(CaptionEncerrar);
        SpeedButton10Click();
        // Comes after the call, which makes the weight editable when ChkPesagemManual is ticked.
        pesoEditavel(false);
        ui().B_Confirma->setEnabled(confirmacaoLiberada());
    }
    const bool taraEditavel = modoComBalanca(m) && !estado().tara_fixa;
    ui().lblTaraCarretilha->setEnabled(taraEditavel);
    ui().NumEdit1->setEnabled(taraEditavel);
    ui().edtTaraGancheira->setEnabled(taraEditavel);
}

void ModosEntrada::aplicaLeitor()
{
    ExibePainelEnderecamento();
    ui().Panel_Etiqueta->setVisible(true);
    ui().CheckBox1->setEnabled(false);
    // Also blocks calls from code, as SpeedButton10Click tests this state.
    ui().SpeedButton10->setEnabled(false);
    estado().Pesando = false;
    pesoEditavel(false);
    ui().Panel9->setVisible(false);
    ui().b_Liga->setEnabled(false);
    tela().balancas.LigaBalanca(false);
    tela().leitor.AbrirLeitor();
    tela().leitor.LeitorLimpaBuffer();
}

void ModosEntrada::ExibePainelEnderecamento()
{
    ui().Panel_Enderecamento->setVisible(modo() == feBalanca || modo() == feManual);
}

void ModosEntrada::captionF1(const QString& caption)
{
    // The caption is the record of whether the weighing is open: pesagemAberta and
    // SpeedButton10Click compare it with the two constants, so any other text would count as
    // closed in one and as not openable in the other.
    ui().SpeedButton10->setText(caption);
    aparencia::corTexto(ui().SpeedButton10, caption == CaptionAbrir ? aparencia::Verde : aparencia::Vermelho);
}

void ModosEntrada::pesoEditavel(bool editavel)
{
    ui().Edit2->setReadOnly(!editavel);
    aparencia::corFundo(ui().Edit2, editavel);
}

void ModosEntrada::habilitaGancheira(bool habilita)
{
    // Unticked as well as disabled, so enabling it later does not bring back an old choice.
    if (!habilita)
        ui().cbGancheira->setChecked(false);
    ui().cbGancheira->setEnabled(habilita);
    ui().SpinGancheira->setEnabled(habilita && ui().cbGancheira->isChecked());
}

void ModosEntrada::BloqueiaOrdemEncerrada()
{
    estado().bloqueadaOrdemEncerrada = true;
    estado().Pesando = false;
    HabilitaControles(tela().corpo(), false);
    // The return writes a box: of the tool bar's buttons it goes too.
    ui().btnRetornarMateriaPrima->setEnabled(false);
    // Enabled after the general block, so the operator can still leave the screen.
    tela().B_Sair->setEnabled(true);
}

bool ModosEntrada::pesagemAberta() const { return ui().SpeedButton10->text() == CaptionEncerrar; }

// False in the modes with a scale, true in manual and reader modes, where there is no load to wait
// for.
void ModosEntrada::AguardaNovaCarga() { estado().Nova_Pesagem = !modoComBalanca(modo()); }

void ModosEntrada::FechaPesagem()
{
    tela().balancas.LigaBalanca(false);
    captionF1(CaptionAbrir);
    // A weighing shown closed records nothing: the scale is no longer read
    // for it, whatever lies on it.
    estado().Pesando = false;
}

void ModosEntrada::SpeedButton10Click()
{
    // Other methods call this directly, so the disabled state has to be tested here and not left
    // to the button.
    if (!ui().SpeedButton10->isEnabled())
        return;
    const int m = modo();
    // An order in situation "A" blocks the whole screen, not just this opening. Manual mode and
    // utiliza_controle_producao equal to 1 are exempt.
    if (m != feManual && estado().utiliza_controle_producao.asInteger() != 1
        && lista().ordem(QStringLiteral("SITUACAO")).asString() == u"A") {
        Interacao::atual().mensagemDlg(TextoPesagem::tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "),
                                       Interacao::Icone::Aviso, QMessageBox::Ok);
        BloqueiaOrdemEncerrada();
        return;
    }
    // Opening needs both the open caption and a mode with a scale; every other case that gets this
    // far goes on to close.
    if (ui().SpeedButton10->text() == CaptionAbrir && modoComBalanca(m)) {
        // No weighing is opened for a label the printer cannot print.
        if (!tela().estadoImpressora.PermiteAbrir()) {
            tela().ciclo.TocarSom(1);
            Interacao::atual().mensagemDlg(TextoPesagem::tr("Não é possível abrir Pesagem! %1").arg(tela().estadoImpressora.TextoAtual()),
                                           Interacao::Icone::Aviso, QMessageBox::Ok);
            return;
        }
        tela().balancas.LigaBalanca(true);
        captionF1(CaptionEncerrar);
        estado().Pesando = true;
        AguardaNovaCarga();
        return;
    }
    FechaPesagem();
    const bool gancheira = modoComBalanca(m) || (m == feManual && estado().funcionario.permiteManual());
    ui().cbGancheira->setEnabled(gancheira);
    ui().SpinGancheira->setEnabled(gancheira);
    // A typed weight needs no scale opened, so the button is disabled. Later calls then do nothing
    // until some code enables it again, as ProsseguePosLeitura does.
    if (m == feManual || ui().ChkPesagemManual->isChecked()) {
        pesoEditavel(true);
        ui().B_Confirma->setEnabled(true);
        ui().SpeedButton10->setEnabled(false);
        ui().Edit2->setFocus(Qt::OtherFocusReason);
        ui().cbGancheira->setChecked(false);
    }
}

void ModosEntrada::ChkPesagemManualClick()
{
    if (!estado().funcionario.pesagemManualNoLeitor())
        return;
    // The tick trades the scale for typing: ticked, the weight is editable and the scale is off
    // with Pesando false; unticked, all of it is reversed.
    const bool manual = ui().ChkPesagemManual->isChecked();
    pesoEditavel(manual);
    ui().B_Confirma->setEnabled(manual);
    tela().balancas.LigaBalanca(!manual);
    ui().Panel9->setVisible(!manual);
    estado().Pesando = !manual;
}

void ModosEntrada::Edit2Exit()
{
    const bool manual = ui().ChkPesagemManual->isChecked();
    // Leaving the field at zero or at a negative tare records nothing.
    if (manual && ui().Edit2->Value() > 0) {
        Confirma();
        // After a refused confirmation the field goes back to the tare. With -2.5 there, leaving
        // the field again fails the test above, so the refused weight is not sent twice.
        if (!estado().PermiteGravar)
            ui().Edit2->setValue(ui().Label19->text().toDouble()); // the negative total tare shown
        if (estado().leitor_usb) {
            ui().Edit6->setEnabled(true);
            ui().Edit6->setFocus(Qt::OtherFocusReason);
        }
    }
    // The tick is read again instead of using manual, because the confirmation may have changed
    // it.
    if (estado().funcionario.pesagemManualNoLeitor() && ui().ChkPesagemManual->isChecked())
        ChkPesagemManualClick();
}

void ModosEntrada::nEdtQtdManualExit()
{
    // Both values are required, so the order of typing matters little: a weight of 12.5 with
    // quantity 0 waits, and leaving the field with quantity 3 confirms.
    if (modo() == feManual && ui().Edit2->Value() > 0 && ui().nEdtQtdManual->Value() > 0)
        Confirma();
}

void ModosEntrada::Confirma()
{
    // The confirmation writes: nothing a code read remembered is served
    // across it, nor kept from it.
    const MemoriaLeitura::Suspensao grava(tela().leitura.memoria);
    // Runs while grava is alive; its destructor empties the memory again even if the confirmation
    // throws.
    tela().confirmacao.B_ConfirmaClick();
}

void ModosEntrada::ProsseguePosLeitura()
{
    const int m = modo();
    if (estado().versaoControleEstoque == 2)
        ui().pnlMensagem->setVisible(true);
    tela().leitor.OcultaResumoLeitura();
    // With the scale, a reading opens the weighing; with a typed weight, it moves to the weight
    // field, whose exit confirms. In the other modes the reading confirms at once, provided
    // lendo_gancheira is set.
    if (m == feLeitorBalanca && !ui().ChkPesagemManual->isChecked()) {
        tela().ordem.Edit3Exit();
        // The mode change left the button disabled with the closing caption. Both must be put
        // right before the call, or it would return at once or close instead of opening.
        ui().SpeedButton10->setEnabled(true);
        captionF1(CaptionAbrir);
        SpeedButton10Click();
    } else if (m == feLeitorBalanca) {
        ui().Edit2->setFocus(Qt::OtherFocusReason);
        estado().Nova_Pesagem = true;
    } else if (estado().lendo_gancheira) {
        ui().B_Confirma->setEnabled(true);
        Confirma();
    }
}
