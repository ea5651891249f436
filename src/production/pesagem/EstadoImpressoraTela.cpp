/*
 * Ties what the printer monitor reports to the panel and to the F1 button. A change of situation
 * reaches mudou, which updates the panel at once and, on a later turn of the event loop, closes or
 * reopens the weighing through F1's own click handler. The flag suspendeu_ remembers that a
 * weighing waits for the printer: suspendePesagem or PermiteAbrir sets it and retomaPesagem uses
 * it up.
 */
#include "production/pesagem/EstadoImpressoraTela.h"

#include "common/GuardaEventos.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/AparenciaPesagem.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

#include <QPointer>
#include <QTimer>

namespace {

// A weighing that finds the screen inside a unit is left to the refusal at
// F5; reopening one waits for the unit to end.
constexpr int kEsperaUnidadeMs = 300;

} // namespace

EstadoImpressoraTela::EstadoImpressoraTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    QLabel* painel = ui().lblImpressoraEstado;
    painel->setAutoFillBackground(true);
    QPalette cores = painel->palette();
    cores.setColor(QPalette::Window, aparencia::Vermelho);
    cores.setColor(QPalette::WindowText, aparencia::Branco);
    painel->setPalette(cores);
    QObject::connect(&monitor, &MonitorImpressora::mudou, &tela,
                     guardado([this](SituacaoImpressora situacao) { mudou(situacao); }));
}

QString EstadoImpressoraTela::Texto(SituacaoImpressora situacao)
{
    switch (situacao) {
    case SituacaoImpressora::CabecaAberta: return TextoPesagem::tr("Impressora com a cabeça aberta!");
    case SituacaoImpressora::SemPapel: return TextoPesagem::tr("Impressora sem papel!");
    case SituacaoImpressora::SemRibbon: return TextoPesagem::tr("Impressora sem ribbon!");
    case SituacaoImpressora::Pausada: return TextoPesagem::tr("Impressora pausada!");
    case SituacaoImpressora::BufferCheio: return TextoPesagem::tr("Impressora com o buffer cheio!");
    case SituacaoImpressora::SemResposta: return TextoPesagem::tr("Impressora não responde!");
    case SituacaoImpressora::SemConsulta:
    case SituacaoImpressora::Pronta: break;
    }
    // SemConsulta and Pronta have no message, so mudou empties the panel's text for them.
    return {};
}

void EstadoImpressoraTela::PortaEscolhida()
{
    sincronizaPorta();
    monitor.consultar();
}

void EstadoImpressoraTela::sincronizaPorta()
{
    const QString porta = tela().impressora.portaImpressora().trimmed();
    if (porta != monitor.porta())
        monitor.definirPorta(porta);
}

void EstadoImpressoraTela::AntesDaEtiqueta()
{
    sincronizaPorta();
    monitor.aguardar();
}

void EstadoImpressoraTela::EtiquetaEnviada() { monitor.consultar(); }

bool EstadoImpressoraTela::PermiteImprimir()
{
    // A weighing without labels is let through before the monitor is touched, so a stopped printer
    // cannot delay it.
    if (!imprimeEtiquetas())
        return true;
    sincronizaPorta();
    return !impressoraImpede(monitor.verificar());
}

bool EstadoImpressoraTela::PermiteAbrir()
{
    if (PermiteImprimir())
        return true;
    // No weighing was closed here, but the flag makes retomaPesagem open the one the operator has
    // just asked for.
    suspendeu_ = true;
    return false;
}

bool EstadoImpressoraTela::imprimeEtiquetas() const
{
    if (lista().linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).asInteger() == 1)
        return true;
    // A destination query that is closed or has no row counts as printing no label.
    const db::Query& destino = tela().destino.Q_VerificaDestino;
    return destino.active() && !destino.eof() && destino.fieldByName(QStringLiteral("IMPRIME_ETIQUETA")).asInteger() == 1;
}

bool EstadoImpressoraTela::emUnidade() const
{
    return db::Database::byName(QStringLiteral("Data_Base")).inTransaction() || estado().lendo_gancheira
           || estado().lendo_pallet;
}

void EstadoImpressoraTela::mudou(SituacaoImpressora situacao)
{
    QLabel* painel = ui().lblImpressoraEstado;
    painel->setText(Texto(situacao));
    painel->setVisible(impressoraImpede(situacao));
    // Never inside the F1 or F5 whose query brought the news.
    QTimer::singleShot(0, &tela(), guardado([this] {
                           // The situation is read afresh when the timer fires, since it may have
                           // changed again after the signal.
                           if (impressoraImpede(monitor.situacao()))
                               suspendePesagem();
                           else
                               retomaPesagem();
                       }));
}

void EstadoImpressoraTela::suspendePesagem()
{
    if (suspendeu_ || !estado().Pesando || ui().SpeedButton10->text() != ModosEntrada::CaptionEncerrar
        || !ui().SpeedButton10->isEnabled() || !imprimeEtiquetas() || emUnidade())
        return;
    tela().modos.SpeedButton10Click();
    // The click may leave the weighing open; only one that really closed is marked for reopening.
    suspendeu_ = !estado().Pesando;
}

void EstadoImpressoraTela::retomaPesagem()
{
    if (!suspendeu_)
        return;
    if (emUnidade()) {
        // The printer is looked at again after the wait. If it has stopped meanwhile the retries
        // end, but suspendeu_ stays set and the next good news resumes the weighing.
        QTimer::singleShot(kEsperaUnidadeMs, &tela(), guardado([this] {
                               if (!impressoraImpede(monitor.situacao()))
                                   retomaPesagem();
                           }));
        return;
    }
    // Cleared before the click, so that a PermiteAbrir refusal during the reopening can set it
    // again.
    suspendeu_ = false;
    const int m = modo();
    // Only the two modes that use the scale reopen by themselves; in the others the request is
    // dropped.
    if ((m == feBalanca || m == feLeitorBalanca) && ui().SpeedButton10->isEnabled()
        && ui().SpeedButton10->text() == ModosEntrada::CaptionAbrir)
        tela().modos.SpeedButton10Click();
}
