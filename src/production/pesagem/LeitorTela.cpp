/*
 * Feeds codes from the serial port, the label field and an input box into one handler, which shows
 * the code in Edit6, passes it to LeituraEtiqueta::LerCodigo and then settles the focus, the field
 * and the flags for the scale. The code in hand travels in CodBarra and a refusal comes back in
 * v_erro, both in the shared EstadoPesagem. Handler and field exit can set each other off, so
 * encaminhando_ tells the exit that a code is already on its way. While a unit records, a code is
 * held and delivered again later.
 */
#include "production/pesagem/LeitorTela.h"

#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "production/CaixaLetras.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/UnidadePesagem.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

LeitorTela::LeitorTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) { FixarMaiusculas(ui().Edit6); }

void LeitorTela::AbrirLeitor()
{
    if (estado().parametroPeriferico.TipoLeitor == u"S")
        leitorSerial.abrir(estado().parametroPeriferico);
}

void LeitorTela::FecharLeitor()
{
    if (leitorSerial.aberto())
        leitorSerial.fechar();
}

void LeitorTela::LeitorDescartaNulos() { leitorSerial.descartaNulos(); }

void LeitorTela::LeitorLimpaBuffer() { leitorSerial.limpaBuffer(); }

void LeitorTela::DataPacketLeitorPacket(const QString& codigo)
{
    // A code that arrives while a unit records is read once the unit is over.
    if (tela().entradaRetida.adia([this, codigo] { DataPacketLeitorPacket(codigo); })) {
        qCDebug(lcProduction).noquote() << QStringLiteral("Código lido durante a gravação, retido: %1").arg(codigo);
        return;
    }
    EstadoPesagem& e = estado();
    const int m = modo();
    // Both objects live until the function returns, so they cover the reading and also the focus
    // moves and field exits that follow it.
    const TarasTotais::AdiaGrids umaAtualizacao(tela().taras);
    const MemoriaLeitura::Leitura umaLeitura(tela().leitura.memoria);
    tela().ciclo.SinalizaAtividade();
    e.CodBarra = codigo.trimmed();
    // A code that came from the field itself is already there; writing it again would only raise
    // needless change signals.
    if (ui().Edit6->text().trimmed() != e.CodBarra)
        ui().Edit6->setText(e.CodBarra);
    e.Nova_Pesagem = !ui().Panel9->isVisibleTo(&tela());
    if (!e.CodBarra.isEmpty()) {
        // Restored at the end of the block, even when something throws, so the next exit of the
        // field reads again.
        const QScopedValueRollback encaminhando(encaminhando_, true);
        LeitorDescartaNulos();
        EncaminhaEtiqueta(e.CodBarra);
        // Moving the focus on runs the exit of the field left (the reading
        // leaves it on the product, whose check clears v_erro when it passes):
        // that never undoes the refusal of the code.
        const bool recusado = e.v_erro;
        if (!ui().CheckBox2->isChecked()) {
            if (m == feLeitor)
                ui().Edit6->nextInFocusChain()->setFocus(Qt::TabFocusReason);
            else
                ui().Edit2->setFocus(Qt::OtherFocusReason);
        }
        e.v_erro = e.v_erro || recusado;
        LeitorLimpaBuffer();
        if (!ui().CheckBox2->isChecked() && m == feLeitor) {
            ui().Edit6->setEnabled(true);
            ui().Edit6->clear();
        }
        e.CodBarra.clear();
    }
    // Manual entry serves one packet in this mode. The test stands outside the block above, so a
    // blank code ends it too.
    if (ui().CheckBox2->isChecked() && m == feLeitor && ui().CheckBox2->isVisibleTo(&tela()))
        ui().CheckBox2->setChecked(false);
    if (m == feBalanca || m == feLeitorBalanca) {
        // A rack still missing labels is not weighed yet.
        // Only a weighing F1 shows open reads the scale.
        e.Pesando = !e.v_erro && !tela().gancheira.faltamEtiquetas() && tela().modos.pesagemAberta();
        e.v_validar_nova_pesagem = true;
    }
}

// The reading takes the code from CodBarra, not from this argument: the caller sets CodBarra
// first.
void LeitorTela::EncaminhaEtiqueta(const QString& codigo)
{
    qCDebug(lcProduction).noquote() << QStringLiteral("Código lido: %1").arg(codigo);
    codigosEncaminhados.append(codigo);
    tela().leitura.LerCodigo();
}

void LeitorTela::LerCodigoBarraAcumulado(const QString& codigo) { DataPacketLeitorPacket(codigo); }

void LeitorTela::Edit6Exit()
{
    // While a unit records the field holds only what the unit put there (the
    // keys typed meanwhile wait): leaving it reads nothing.
    if (UnidadePesagem::emCurso())
        return;
    EstadoPesagem& e = estado();
    const QString texto = ui().Edit6->text();
    // Text left in the field locks it, an empty field stays open. In feLeitor the handler opens it
    // again once the code is dealt with.
    ui().Edit6->setEnabled(texto.trimmed().isEmpty());
    if (leitorTecladoAtivo()) {
        e.leitor_usb = false;
        e.erroUSB = false;
    }
    if (!texto.trimmed().isEmpty() && !encaminhando_)
        DataPacketLeitorPacket(texto);
    if (e.erroUSB) {
        ui().Edit6->clear();
        e.CodBarra.clear();
        ui().Edit6->setEnabled(true);
    }
    if (e.leitor_usb || e.erroUSB) {
        {
            // The signal is blocked and the handler called directly, so it runs exactly once, even
            // when the box was already checked and setChecked would signal nothing.
            const QSignalBlocker bloqueio(ui().CheckBox2);
            ui().CheckBox2->setChecked(true);
        }
        CheckBox2Click();
    }
}

void LeitorTela::CheckBox2Click()
{
    QLineEdit* campo = ui().Edit6;
    if (ui().CheckBox2->isChecked()) {
        campo->setEnabled(true);
        aparencia::corFundo(campo, true);
        campo->setFocus(Qt::OtherFocusReason);
        // The old text is selected so that the next code typed replaces it.
        campo->selectAll();
    } else if (campo->isEnabled()) {
        campo->clear();
        campo->setEnabled(false);
        aparencia::corFundo(campo, false);
    }
}

void LeitorTela::AlternaEntradaManual() { ui().CheckBox2->setChecked(!ui().CheckBox2->isChecked()); }

void LeitorTela::EntradaCodigoBarras()
{
    if (modo() != feLeitor && modo() != feLeitorBalanca)
        return;
    QString codigo;
    if (!Interacao::atual().entrada(TextoPesagem::tr("Entrada da Desossa - Código de Barras"),
                                    TextoPesagem::tr("Código de Barras:"), codigo))
        return;
    if (!codigo.trimmed().isEmpty())
        DataPacketLeitorPacket(codigo);
}

void LeitorTela::OcultaResumoLeitura() { tela().gancheira.OcultaResumo(); }

void LeitorTela::B_ConfLeitorClick()
{
    if (estado().parametroPeriferico.TipoLeitor != u"S")
        return;
    leitorSerial.configurar(&tela());
}
