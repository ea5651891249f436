#pragma once
// The terminal's scales on the weighing screen: the list of scales and the
// one chosen in cmbBalanca, one connection per distinct scale address
// (FListaDeBalanca), the serial message framing and the network client, the
// readings that become gross, tare and net weight, the scale switch b_Liga
// and the balance-beam tare.
#include "db/Query.h"
#include "devices/Balanca.h"
#include "devices/ClienteTcp.h"
#include "devices/PacoteDados.h"
#include "production/pesagem/ParteTela.h"

#include <QList>
#include <QPointer>

class BalancasTela : public ParteTela {
public:
    explicit BalancasTela(TF_PesagemDesossaDetalhe& tela);
    ~BalancasTela();

    TBalanca objBalanca;
    QList<QObject*> FListaDeBalanca;  // a PortaSerial or a ClienteTcp per address
    PacoteDados ComDataPacketBalanca; // frames the serial scale's messages
    ClienteTcp ssClientBalanca;       // the network scale
    db::Query qryBalanca;             // the terminal's scales

    // Decimal separator "." and thousands separator "," for the scale's numbers.
    void AjustarSeparadores();
    // Opens the terminal's scales and chooses the first (the default first).
    void AbrirListaBalancas();
    // The chosen scale item; 0 for the terminal's default scale.
    double itemEscolhido() const;
    // The selector only in "Balança" and "Leitor e Balança"; disabled and grey
    // with one scale; when shown the scale choice runs.
    void ExibeSeletorBalanca();
    void MontarListaBalancas();
    void cmbBalancaClick();
    void ConectarBalanca();
    void ConfigurarBalancaGenerica();
    // The packet's start and stop characters from the record (none when 0).
    void DefinirDelimitadores();
    // The entry mode's scale without a scale file: the packet leaves its port,
    // the record is the terminal's first scale again, and that scale is set up
    // and connected when the terminal has a serial port.
    void ReconectaPrimeiraBalanca();

    // The scale switch: on reads the scale, off stops reading.
    void LigaBalanca(bool liga);
    void b_LigaOn();
    void b_LigaOff();
    void chkBalancimClick();

    void ComDataPacketBalancaPacket(const QString& mensagem);
    void ssClientBalancaRead();
    void LeituraGenerica(const QString& mensagem);
    void LeituraFixa(const QString& mensagem);

private:
    void liberarConexoes();
};
