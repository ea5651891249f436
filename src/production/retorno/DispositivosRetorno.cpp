// The return window's own scale (serial or network, read by TBalanca) and
// reader, lent by the weighing screen while the window is open.

#include "production/retorno/TF_PesagemDesossaRetorno.h"

#include "common/Erro.h"
#include "common/FormatoNumerico.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "devices/Espera.h"
#include "production/pesagem/UnidadePesagem.h"
#include "devices/RotinasPortas.h"
#include "production/retorno/RegrasRetorno.h"
#include "production/retorno/TextosRetorno.h"

#include "ui_TF_PesagemDesossaRetorno.h"

using namespace textosRetorno;

bool TF_PesagemDesossaRetorno::prix() const { return parametroPeriferico.protocoloBalancaPrix == 1; }

void TF_PesagemDesossaRetorno::conectaBalanca()
{
    const TParametrizacaoPeriferico& r = parametroPeriferico;
    if (r.balancaComunicacao == u"S") {
        ComDataPacketBalanca.definirPorta(&ComPortBalanca);
        // A zero character stands for no mark and must become an empty string; converted directly,
        // it would make a string of one null character.
        ComDataPacketBalanca.definirInicio(r.CaracterInicio ? QString(QChar(r.CaracterInicio)) : QString());
        ComDataPacketBalanca.definirFim(r.CaracterFim ? QString(QChar(r.CaracterFim)) : QString());
        ConfigurarPortaBalanca(&ComPortBalanca, r);
    } else if (r.balancaComunicacao == u"I") {
        ConfigurarPortaBalanca(&ssClientBalanca, r);
    }
}

// A reader that fails to open is only logged, so the window can be used without it. One already
// open is left as it is.
void TF_PesagemDesossaRetorno::abreLeitor()
{
    if (parametroPeriferico.TipoLeitor != u"S")
        return;
    try {
        if (!leitor.aberto() && PortaSerialExiste(parametroPeriferico.PortaComunicacaoLeitor))
            leitor.abrir(parametroPeriferico);
    } catch (const std::exception& e) {
        qCWarning(lcDevices) << "return window reader not opened:" << TextoExcecao(e);
    }
}

// Errors are swallowed so that a reader that fails to close does not interrupt the closing of the
// window's devices.
void TF_PesagemDesossaRetorno::fechaLeitor()
{
    try {
        if (leitor.aberto())
            leitor.fechar();
    } catch (...) {
    }
}

// The packet reader lets go of its port before the port is closed. Each device is closed only if
// open, so a second call finds nothing to do.
void TF_PesagemDesossaRetorno::fechaDispositivos()
{
    ComDataPacketBalanca.definirPorta(nullptr);
    if (parametroPeriferico.TerminalSemPortaSerial == 0 && ComPortBalanca.aberta())
        FecharDispositivo(&ComPortBalanca);
    if (ssClientBalanca.ativo())
        FecharDispositivo(&ssClientBalanca);
    fechaLeitor();
}

// ------------------------------------------------------------ scale readings

void TF_PesagemDesossaRetorno::ComDataPacketBalancaPacket(const QString& mensagemBalanca)
{
    // A weight that arrives while a return records offers nothing: the
    // return records the weight it started with.
    if (UnidadePesagem::emCurso())
        return;
    if (parametroPeriferico.TerminalSemPortaSerial != 0)
        return;
    formatoNumerico::definirSeparadores(u'.', u',');
    LeituraGenerica(mensagemBalanca);
    // With this protocol the message itself leads to the confirmation; the automatic weighing box
    // is not consulted here.
    if (prix()) {
        ui->lblAguardandoPesagem->setVisible(false);
        confirma();
    }
}

void TF_PesagemDesossaRetorno::ssClientBalancaRead()
{
    // Read before the check on purpose: bytes that come while a unit records are taken off the
    // socket and dropped, instead of waiting there to be taken for a later weight.
    const QString dados = QString::fromLatin1(ssClientBalanca.readAll());
    if (!UnidadePesagem::emCurso())
        LeituraGenerica(dados);
}

// Serial and network messages both end here. While Pesando is false they are ignored.
void TF_PesagemDesossaRetorno::LeituraGenerica(const QString& mensagemBalanca)
{
    if (!Pesando)
        return;
    try {
        // The wait processes events, so the window goes on reacting during it.
        if (parametroPeriferico.TempoEspera > 0)
            AguardarProcessandoEventos(parametroPeriferico.TempoEspera);
        formatoNumerico::definirSeparadores(u'.', u',');
        objBalanca.processarString(mensagemBalanca);
        if (!objBalanca.StringProcessada())
            return; // no weight in the message: nothing read, nothing offered
        const double bruto = double(objBalanca.Peso());
        // The tare is taken from its field at each reading: 25.4 gross with a tare of 1.4 gives 24
        // net.
        pesoLiquido = bruto - ui->edtTara->Value();
        ui->txtPesoBruto->setText(peso(bruto));
        mostraTara(ui->txtTara, ui->edtTara->Value());
        ui->txtPesoLiquido->setText(peso(pesoLiquido));
        // The rule judges the gross weight and its stability, not the net weight shown.
        switch (retorno::avaliaLeitura(Nova_Pesagem, objBalanca.PesoEstavel(), bruto)) {
        case retorno::Oferta::SoMostra:
            break;
        case retorno::Oferta::Recusa:
            recusaConfirmacao();
            break;
        case retorno::Oferta::Libera:
            // The button is enabled before the automatic confirmation, which therefore starts from
            // the same state as a click.
            acendeConfirma(true);
            ui->btnConfirma->setEnabled(true);
            if (ui->chkPesagemAuto->isChecked())
                confirma();
            break;
        }
    } catch (const std::exception& e) {
        Interacao::atual().mensagemDlg(TextoRetorno::tr("Erro na Rotina de Pesagem Genérica. Erro:") + TextoExcecao(e),
                                       Interacao::Icone::Erro, QMessageBox::Ok);
    }
}
