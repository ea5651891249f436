#include "labels/SaidaPorta.h"

#include "labels/ImpressoraCups.h"
#include "labels/ImpressoraRede.h"
#include "labels/PortaDispositivo.h"
#include "labels/SaidaImpressora.h"

#include <utility>

namespace {

class SaidaImpressoraAtual : public SaidaPorta {
public:
    bool abrir(QString* motivo) override
    {
        fila_ = ImpressoraCups::atual();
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
        const QByteArray texto = std::exchange(texto_, {});
        return texto.isEmpty() || ImpressoraCups::imprimir(fila_, texto, ImpressoraCups::Formato::Texto, motivo);
    }
    bool fechar(QString*) override { return true; }

private:
    QString fila_;
    QByteArray texto_;
};

class SaidaDispositivo : public SaidaPorta {
public:
    explicit SaidaDispositivo(const QString& caminho) : caminho_(caminho) {}
    bool abrir(QString* motivo) override { return porta_.abrir(caminho_, motivo); }
    bool escrever(const QByteArray& dados, QString* motivo) override { return porta_.escrever(dados, motivo); }
    bool concluir(QString*) override { return true; }
    bool fechar(QString* motivo) override { return porta_.fechar(motivo); }

private:
    QString caminho_;
    PortaDispositivo porta_;
};

} // namespace

std::unique_ptr<SaidaPorta> SaidaPorta::daPorta(const QString& porta, bool prnImpressora)
{
    if (porta == QLatin1String("TSPRN") || (prnImpressora && porta == QLatin1String("PRN")))
        return std::make_unique<SaidaImpressoraAtual>();
    if (const auto endereco = EnderecoRedeDaPorta(porta))
        return SaidaImpressoraRede(*endereco);
    return std::make_unique<SaidaDispositivo>(SaidaImpressora::caminhoDispositivo(porta));
}
