#include "production/pesagem/LeitorTela.h"

#include "common/Interacao.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

LeitorTela::LeitorTela(TF_PesagemDesossaDetalhe& tela) : ParteTela(tela) {}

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

void LeitorTela::DataPacketLeitorPacket(const QString&) {}

void LeitorTela::LerCodigoBarraAcumulado(const QString& codigo) { DataPacketLeitorPacket(codigo); }

void LeitorTela::Edit6Exit() {}

void LeitorTela::CheckBox2Click() {}

void LeitorTela::AlternaEntradaManual() { ui().CheckBox2->setChecked(!ui().CheckBox2->isChecked()); }

void LeitorTela::EntradaCodigoBarras()
{
    if (modo() != feLeitor && modo() != feLeitorBalanca)
        return;
    QString codigo;
    if (!Interacao::atual().entrada(QStringLiteral("Entrada da Desossa - Código de Barras"),
                                    QStringLiteral("Código de Barras:"), codigo))
        return;
    if (!codigo.trimmed().isEmpty())
        DataPacketLeitorPacket(codigo);
}

void LeitorTela::B_ConfLeitorClick() {}
