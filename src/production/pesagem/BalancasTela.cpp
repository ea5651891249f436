#include "production/pesagem/BalancasTela.h"

#include "common/FormatoNumerico.h"
#include "devices/PortaSerial.h"
#include "devices/RotinasPortas.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

BalancasTela::BalancasTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela)
{
    ComDataPacketBalanca.setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca.definirIncluirDelimitadores(true);
    ssClientBalanca.setObjectName(QStringLiteral("ssClientBalanca"));
}

BalancasTela::~BalancasTela() { liberarConexoes(); }

void BalancasTela::liberarConexoes()
{
    ComDataPacketBalanca.definirPorta(nullptr);
    for (QObject* conexao : std::as_const(FListaDeBalanca)) {
        FecharDispositivo(conexao);
        delete conexao;
    }
    FListaDeBalanca.clear();
    FecharDispositivo(&ssClientBalanca);
}

void BalancasTela::AjustarSeparadores() { formatoNumerico::definirSeparadores(u'.', u','); }

void BalancasTela::AbrirListaBalancas() {}

double BalancasTela::itemEscolhido() const
{
    return ui().cmbBalanca->currentIndex() < 0 ? 0 : ui().cmbBalanca->currentData().toDouble();
}

void BalancasTela::ExibeSeletorBalanca()
{
    const bool mostra = modo() == feBalanca || modo() == feLeitorBalanca;
    ui().lblBalanca->setVisible(mostra);
    ui().cmbBalanca->setVisible(mostra);
    const bool varias = ui().cmbBalanca->count() > 1;
    ui().cmbBalanca->setEnabled(varias);
    QPalette cores = ui().cmbBalanca->palette();
    cores.setColor(QPalette::Base, varias ? tela().palette().color(QPalette::Base) : tela().palette().color(QPalette::Button));
    ui().cmbBalanca->setPalette(cores);
    if (mostra)
        cmbBalancaClick();
}

void BalancasTela::MontarListaBalancas() {}

void BalancasTela::cmbBalancaClick() {}

void BalancasTela::ConectarBalanca() {}

void BalancasTela::ConfigurarBalancaGenerica()
{
    ::ConfigurarBalancaGenerica(objBalanca, estado().parametroPeriferico);
}

void BalancasTela::DefinirDelimitadores()
{
    const TParametrizacaoPeriferico& p = estado().parametroPeriferico;
    ComDataPacketBalanca.definirInicio(p.CaracterInicio ? QString(QChar(p.CaracterInicio)) : QString());
    ComDataPacketBalanca.definirFim(p.CaracterFim ? QString(QChar(p.CaracterFim)) : QString());
}

void BalancasTela::ReconectaPrimeiraBalanca()
{
    ComDataPacketBalanca.definirPorta(nullptr);
    estado().parametroPeriferico =
        CarregarParametrizacaoPeriferico(tela().ciclo.codigoEmpresa(), lista().NomeTerminal);
    if (estado().parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    if (estado().parametroPeriferico.TipoRotinaBalanca == u"G")
        ConfigurarBalancaGenerica();
    ConectarBalanca();
}

void BalancasTela::LigaBalanca(bool liga) { ui().b_Liga->setChecked(liga); }

void BalancasTela::b_LigaOn() {}

void BalancasTela::b_LigaOff() {}

void BalancasTela::chkBalancimClick() {}

void BalancasTela::ComDataPacketBalancaPacket(const QString& mensagem)
{
    AjustarSeparadores();
    if (estado().parametroPeriferico.TipoRotinaBalanca == u"G")
        LeituraGenerica(mensagem);
    else
        LeituraFixa(mensagem);
}

void BalancasTela::ssClientBalancaRead() {}

void BalancasTela::LeituraGenerica(const QString&) {}

void BalancasTela::LeituraFixa(const QString&) {}
