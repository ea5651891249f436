#pragma once
// Barcodes reaching the weighing screen: the serial reader (ComPortLeitor
// with DataPacketLeitor), a keyboard reader typing into Edit6, a code typed
// by hand (F12, "F12 - Manual ") or asked for with Ctrl+Shift+E. Every route
// ends in DataPacketLeitorPacket, which hands the code to the label reading.
#include "devices/LeitorSerial.h"
#include "production/pesagem/ParteTela.h"

#include <QStringList>

class LeitorTela : public ParteTela {
public:
    explicit LeitorTela(TF_PesagemDesossaDetalhe& tela);

    LeitorSerial leitorSerial;

    // With a serial reader ("S"): sets up and opens its port.
    void AbrirLeitor();
    // Closes a serial reader that is open.
    void FecharLeitor();
    void LeitorDescartaNulos();
    void LeitorLimpaBuffer();

    void DataPacketLeitorPacket(const QString& codigo);
    // Hands the code read (CodBarra) on to the raw-material label reading;
    // codigosEncaminhados keeps every code handed over, in order.
    void EncaminhaEtiqueta(const QString& codigo);
    QStringList codigosEncaminhados;
    void LerCodigoBarraAcumulado(const QString& codigo);
    void Edit6Exit();
    void CheckBox2Click();
    // F12: manual label entry on or off.
    void AlternaEntradaManual();
    // Ctrl+Shift+E in the reader modes: a code asked for in an input box.
    void EntradaCodigoBarras();
    void B_ConfLeitorClick();

    // The in-memory pallet tables of the pallet reading (created with the screen).
    void CriaTabelasPallet() {}
    // The label reading summary window, when it is open, goes out of sight.
    void OcultaResumoLeitura();

private:
    // A code being handed over: the label field's exit, run when the
    // reading moves the focus on, does not read it a second time.
    bool encaminhando_ = false;
};
