#include "labels/SaidaImpressora.h"

#include "common/ConfiguracaoModulo.h"
#include "common/Erro.h"
#include "common/Registro.h"

#include <QFile>

namespace SaidaImpressora {

QString caminhoDispositivo(const QString& porta)
{
    return ConfiguracaoModulo::valor(QStringLiteral("impressao/portas/") + porta.toUpper(), porta).toString();
}

void EnviarTextoPorta(const QString& texto, const QString& porta)
{
    if (texto.trimmed().isEmpty())
        return;
    const QByteArray dados = texto.toUtf8() + "\r\n";
    QFile saida(caminhoDispositivo(porta));
    const bool ok = saida.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)
                    && saida.write(dados) == dados.size() && saida.flush();
    saida.close();
    if (!ok || saida.error() != QFileDevice::NoError) {
        qCWarning(lcLabels) << "port" << porta << saida.errorString();
        throw Erro(QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !").arg(porta));
    }
}

} // namespace SaidaImpressora
