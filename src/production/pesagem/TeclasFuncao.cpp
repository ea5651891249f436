/*
 * Turns a key press on the weighing screen into one action and runs it. FormKeyDown is the entry:
 * AcaoDaTecla maps the key and its modifiers without touching the screen, ordemEncerrada decides
 * whether the action may run, and executar hands it to another part of the screen or to a focus
 * method here. These methods keep no state of their own; the order's situation and the widgets are
 * read again on each press.
 */
#include "production/pesagem/TeclasFuncao.h"

#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

AcaoTecla AcaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    // Other flags, such as KeypadModifier, are dropped so the exact comparisons below still match.
    // Ctrl+Shift+F2 matches neither soCtrl nor soAlt and so gives Produto.
    const auto mods = modificadores & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool soAlt = mods == Qt::AltModifier;
    const bool soCtrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (tecla) {
    case Qt::Key_F1: return AcaoTecla::AbrirEncerrar;
    case Qt::Key_F2: return soCtrl ? AcaoTecla::FocoLote : AcaoTecla::Produto;
    case Qt::Key_F3: return soCtrl ? AcaoTecla::FocoProduto : AcaoTecla::Especie;
    case Qt::Key_F4: return AcaoTecla::Tipificacao;
    case Qt::Key_F5: return AcaoTecla::Confirma;
    case Qt::Key_F6: return AcaoTecla::Qualidade;
    case Qt::Key_F7: return AcaoTecla::Peso;
    case Qt::Key_F8: return AcaoTecla::Gancheira;
    case Qt::Key_F9: return AcaoTecla::Tara;
    case Qt::Key_F10: return soAlt ? AcaoTecla::EstornaEtiquetas : AcaoTecla::EstornaUltima;
    case Qt::Key_F11: return AcaoTecla::Lote;
    case Qt::Key_F12: return soAlt ? AcaoTecla::Parar : AcaoTecla::EtiquetaManual;
    case Qt::Key_E:
        return ctrlShift ? AcaoTecla::CodigoBarras : AcaoTecla::Nenhuma;
    case Qt::Key_5:
    case Qt::Key_Clear: // the numeric-pad 5 with Shift
        // The keypad flag is tested on the raw modifiers because mods has lost it; Ctrl+Shift with
        // the 5 of the main row gives Nenhuma.
        return ctrlShift && (modificadores & Qt::KeypadModifier) ? AcaoTecla::CodigoBarras : AcaoTecla::Nenhuma;
    default: return AcaoTecla::Nenhuma;
    }
}

// Only exactly "A" blocks the keys; any other text, an empty one included, lets them act.
bool TeclasFuncao::ordemEncerrada() const { return lista().ordem(QStringLiteral("SITUACAO")).asString() == u"A"; }

bool TeclasFuncao::podeFocar(const QWidget* campo)
{
    // Qt reports a widget as disabled or not visible when a parent is, so a field on a hidden page
    // is refused too.
    return campo->isEnabled() && campo->isVisible() && campo->focusPolicy() != Qt::NoFocus;
}

void TeclasFuncao::focar(QWidget* campo)
{
    if (podeFocar(campo))
        campo->setFocus(Qt::ShortcutFocusReason);
}

bool TeclasFuncao::FormKeyDown(QWidget* controle, int tecla, Qt::KeyboardModifiers modificadores)
{
    const AcaoTecla acao = AcaoDaTecla(tecla, modificadores);
    // Leaves before the order is read, so ordinary typing does not depend on its situation.
    if (acao == AcaoTecla::Nenhuma)
        return false;
    if (ordemEncerrada())
        return true;
    // Runs before the field's search, so FechaPesagem and the focus change come first. The search
    // then goes by controle, the control given with the key press, not by the one focused now.
    executar(acao);
    // A field's own search is plain F3; Ctrl+F3 only moves to the product.
    if (acao == AcaoTecla::Especie)
        pesquisaDoCampo(controle);
    return true;
}

void TeclasFuncao::pesquisaDoCampo(QWidget* controle)
{
    if (controle == ui().Edit3 && ui().SpeedButton1->isEnabled())
        ui().SpeedButton1->click();
    else if (controle == ui().Edit4 && ui().SpeedButton12->isEnabled())
        ui().SpeedButton12->click();
    else if (controle == ui().Edit6 && ui().btnOp->isVisible())
        ui().btnOp->click();
}

void TeclasFuncao::executar(AcaoTecla acao)
{
    TF_PesagemDesossaDetalhe& t = tela();
    switch (acao) {
    case AcaoTecla::Nenhuma: break;
    case AcaoTecla::AbrirEncerrar: t.modos.SpeedButton10Click(); break;
    case AcaoTecla::Produto: t.ordem.SpeedButton9Click(); break;
    case AcaoTecla::FocoLote:
        if (podeFocar(ui().Edit4))
            ui().Edit4->setFocus(Qt::ShortcutFocusReason);
        else
            t.ordem.SpeedButton9Click();
        break;
    case AcaoTecla::Especie: SpeedButton8Click(); break;
    case AcaoTecla::FocoProduto:
        // The fallback is F3's method alone: acao is still FocoProduto, so FormKeyDown does not
        // run the field's search.
        if (podeFocar(ui().Edit3))
            ui().Edit3->setFocus(Qt::ShortcutFocusReason);
        else
            SpeedButton8Click();
        break;
    case AcaoTecla::Tipificacao: SpeedButton7Click(); break;
    case AcaoTecla::Confirma: t.confirmacao.B_ConfirmaClick(); break;
    case AcaoTecla::Qualidade: SpeedButton6Click(); break;
    case AcaoTecla::Peso: SpeedButton5Click(); break;
    case AcaoTecla::Gancheira: t.taras.SpeedButton4Click(true); break;
    case AcaoTecla::Tara: t.taras.SpeedButton2Click(true); break;
    case AcaoTecla::EstornaUltima: SpeedButton11Click(); break;
    case AcaoTecla::EstornaEtiquetas: btnEstornarEtiquetasClick(); break;
    case AcaoTecla::Lote: t.ordem.SpeedButton13Click(); break;
    case AcaoTecla::EtiquetaManual: t.leitor.AlternaEntradaManual(); break;
    case AcaoTecla::Parar: t.ciclo.b_pararClick(); break;
    case AcaoTecla::CodigoBarras: t.leitor.EntradaCodigoBarras(); break;
    }
}

void TeclasFuncao::SpeedButton8Click()
{
    // Called before the focus test, so it takes effect even when the field cannot take the focus.
    tela().modos.FechaPesagem();
    focar(ui().DBLookupComboBox1);
}

void TeclasFuncao::SpeedButton7Click()
{
    tela().modos.FechaPesagem();
    ui().DBLookupComboBox2->setFocus(Qt::ShortcutFocusReason);
}

void TeclasFuncao::SpeedButton6Click()
{
    tela().modos.FechaPesagem();
    focar(ui().DBLookupComboBox3);
}

// Unlike F3, F4 and F6, this does not call FechaPesagem.
void TeclasFuncao::SpeedButton5Click() { focar(ui().Edit2); }

void TeclasFuncao::SpeedButton11Click() { tela().estorno.SpeedButton11Click(); }

void TeclasFuncao::btnEstornarEtiquetasClick() { tela().estorno.btnEstornarEtiquetasClick(); }
