#pragma once
// The serial barcode reader beneath the weighing windows: its port
// (ComPortLeitor) and its framing (DataPacketLeitor, delimiters removed).
// Every code read comes out of `codigo`; while a code is processed the
// window makes the port discard nulls, and afterwards clears the buffers so
// that codes read meanwhile are dropped.
#include "devices/PacoteDados.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/PortaSerial.h"

#include <QObject>

class QWidget;

class LeitorSerial : public QObject {
    Q_OBJECT
public:
    explicit LeitorSerial(QObject* parent = nullptr);
    ~LeitorSerial() override;

    PortaSerial& ComPortLeitor() { return porta_; }
    PacoteDados& DataPacketLeitor() { return pacote_; }

    // AbrirLeitor: with a serial reader ("S") sets up and opens the port.
    bool abrir(const TParametrizacaoPeriferico& r);
    // Closes the port, storing its settings in PORT.INI.
    void fechar();
    bool aberto() const { return porta_.aberta(); }
    // LeitorDescartaNulos / LeitorLimpaBuffer (only while the port is open).
    void descartaNulos();
    void limpaBuffer();
    // The set-up of B_ConfLeitor: close, edit the settings, store them, open again.
    void configurar(QWidget* pai);

signals:
    void codigo(const QString& texto);

private:
    PortaSerial porta_;
    PacoteDados pacote_;
};
