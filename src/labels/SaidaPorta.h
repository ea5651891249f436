#pragma once
// Where a sender's bytes go once its port name has chosen the way
// (PortaImpressora): the spooler (one RAW job), the module's current printer
// as text (one print job), each sent when the output is done, or a device or
// file. Each step returns false with the reason.
#include "labels/PortaImpressora.h"

#include <QByteArray>
#include <QString>
#include <memory>

class SaidaPorta {
public:
    virtual ~SaidaPorta() = default;
    virtual bool abrir(QString* motivo) = 0;
    virtual bool escrever(const QByteArray& dados, QString* motivo) = 0;
    // Everything written has gone out (the printer has its job).
    virtual bool concluir(QString* motivo) = 0;
    virtual bool fechar(QString* motivo) = 0;

    static std::unique_ptr<SaidaPorta> daDestino(const PortaImpressora::Destino& destino);
    // The output of a port name for that sender: a network printer's address
    // ("tcp://...", as the name or its port-map entry) is a connection to it,
    // any other name leads where PortaImpressora::resolver says.
    static std::unique_ptr<SaidaPorta> daPorta(const QString& porta, PortaImpressora::Uso uso);
};
