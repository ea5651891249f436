/*
 * Ties a serial port to a packet cutter and passes the bare text of each message on as the codigo
 * signal. Opening goes through abrir, which picks up port and framing from the peripheral
 * parameters. While a code is being handled, callers pair descartaNulos with a later limpaBuffer.
 */
#include "devices/LeitorSerial.h"

#include "common/GuardaEventos.h"
#include "devices/DialogoPortaSerial.h"
#include "devices/RotinasPortas.h"

LeitorSerial::LeitorSerial(QObject* parent) : QObject(parent)
{
    porta_.setObjectName(QStringLiteral("ComPortLeitor"));
    pacote_.setObjectName(QStringLiteral("DataPacketLeitor"));
    DefinirPadraoPortaLeitor(porta_);
    pacote_.definirIncluirDelimitadores(false);
    pacote_.definirPorta(&porta_);
    // ComPortLeitorAfterOpen
    connect(&porta_, &PortaSerial::aposAbrir, this, guardado([this] { porta_.limparBuffers(true, true); }));
    connect(&pacote_, &PacoteDados::pacote, this, &LeitorSerial::codigo);
}

// Detaches the cutter while both members still exist, which also stops its quiet-gap timer.
LeitorSerial::~LeitorSerial() { pacote_.definirPorta(nullptr); }

bool LeitorSerial::abrir(const TParametrizacaoPeriferico& r)
{
    // The comparison is exact: a stored "s" leaves the port untouched and returns false.
    if (r.TipoLeitor != u"S")
        return false;
    return ConfigurarPortaLeitor(&porta_, &pacote_, r);
}

void LeitorSerial::fechar() { FecharDispositivo(&porta_); }

void LeitorSerial::descartaNulos()
{
    if (porta_.aberta())
        porta_.definirDescartaNulos(true);
}

void LeitorSerial::limpaBuffer()
{
    if (!porta_.aberta())
        return;
    porta_.limparBuffers(true, true);
    porta_.definirDescartaNulos(false);
}

void LeitorSerial::configurar(QWidget* pai)
{
    if (porta_.aberta())
        porta_.fechar();
    DialogoPortaSerial::editar(porta_, pai);
    GravarConfiguracaoPorta(porta_, QString(), QStringLiteral("PORT.INI"));
    porta_.abrir();
    porta_.limparBuffers(true, true);
}
