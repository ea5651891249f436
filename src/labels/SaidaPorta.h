#pragma once
// Where a sender's bytes go once its port name has chosen the way: the
// module's current printer, as text (one print job, sent when the output is
// done), or a device or file. Each step returns false with the reason.
#include <QByteArray>
#include <QString>
#include <memory>

class SaidaPorta {
public:
    virtual ~SaidaPorta() = default;
    virtual bool abrir(QString* motivo) = 0;
    virtual bool escrever(const QByteArray& dados, QString* motivo) = 0;
    // Everything written has gone out (the current printer has its job).
    virtual bool concluir(QString* motivo) = 0;
    virtual bool fechar(QString* motivo) = 0;

    // The output of a port name: "TSPRN" (exact; "PRN" too when prnImpressora)
    // is the current printer, a network printer's address ("tcp://...", as
    // the name or its port-map entry) a connection to it, any other name the
    // device or file the module's port map gives for it.
    static std::unique_ptr<SaidaPorta> daPorta(const QString& porta, bool prnImpressora = false);
};
