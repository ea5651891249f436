/*
 * Puts the spooler and devices behind one interface with the steps abrir, escrever, concluir and
 * fechar. A spooler output gathers the bytes in memory and hands them over as one job in concluir,
 * so a printing error first shows there; a device output writes them at once through
 * PortaDispositivo. daPorta picks the output for a port name, trying a network address first and
 * then resolver and daDestino.
 */
#include "labels/SaidaPorta.h"

#include "labels/ImpressoraCups.h"
#include "labels/ImpressoraRede.h"
#include "labels/PortaDispositivo.h"

#include <utility>

namespace {

// A job of the spooler, sent when the output is done: to the current printer
// as text, or as RAW to the queue a filter chooses.
class SaidaSpooler : public SaidaPorta {
public:
    SaidaSpooler(ImpressoraCups::Formato formato, const QString& filtro) : formato_(formato), filtro_(filtro) {}
    bool abrir(QString* motivo) override
    {
        // The queue is fixed here and kept for concluir; the filter matters for RAW only, since
        // text goes to the current printer.
        fila_ = formato_ == ImpressoraCups::Formato::Raw ? ImpressoraCups::selecionar(filtro_) : ImpressoraCups::atual();
        if (fila_.isEmpty())
            *motivo = QStringLiteral("no printer installed");
        return !fila_.isEmpty();
    }
    bool escrever(const QByteArray& dados, QString*) override
    {
        texto_ += dados;
        return true;
    }
    bool concluir(QString* motivo) override
    {
        // Emptying the buffer first means a second call sends nothing twice, even after a failure;
        // with nothing written, no job is made and the result is true.
        const QByteArray texto = std::exchange(texto_, {});
        return texto.isEmpty() || ImpressoraCups::imprimir(fila_, texto, formato_, motivo);
    }
    bool fechar(QString*) override { return true; }

private:
    ImpressoraCups::Formato formato_;
    QString filtro_;
    QString fila_;
    QByteArray texto_;
};

class SaidaDispositivo : public SaidaPorta {
public:
    explicit SaidaDispositivo(const PortaImpressora::Destino& destino) : destino_(destino) {}
    bool abrir(QString* motivo) override
    {
        // A name the port map doesn't know arrives here with an empty device and fails before an
        // open is tried.
        if (destino_.dispositivo.isEmpty()) {
            *motivo = QStringLiteral("no device for this port in the port map");
            return false;
        }
        return porta_.abrir(destino_.dispositivo, destino_.podeCriar, motivo);
    }
    bool escrever(const QByteArray& dados, QString* motivo) override { return porta_.escrever(dados, motivo); }
    // escrever has already handed over all its bytes or failed, so nothing is left to send.
    bool concluir(QString*) override { return true; }
    bool fechar(QString* motivo) override { return porta_.fechar(motivo); }

private:
    PortaImpressora::Destino destino_;
    PortaDispositivo porta_;
};

} // namespace

std::unique_ptr<SaidaPorta> SaidaPorta::daDestino(const PortaImpressora::Destino& destino)
{
    switch (destino.via) {
    case PortaImpressora::Via::Spooler:
        return std::make_unique<SaidaSpooler>(ImpressoraCups::Formato::Raw, destino.filtro);
    case PortaImpressora::Via::ImpressoraAtual:
        return std::make_unique<SaidaSpooler>(ImpressoraCups::Formato::Texto, QString());
    case PortaImpressora::Via::Dispositivo: break;
    }
    return std::make_unique<SaidaDispositivo>(destino);
}

std::unique_ptr<SaidaPorta> SaidaPorta::daPorta(const QString& porta, PortaImpressora::Uso uso)
{
    // A network printer's address ("tcp://...", as the name or its port-map
    // entry) is a connection to it.
    if (const auto endereco = EnderecoRedeDaPorta(porta))
        return SaidaImpressoraRede(*endereco);
    return daDestino(PortaImpressora::resolver(porta, uso));
}
