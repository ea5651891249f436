#pragma once
// The terminal's scales on the weighing screen: the list of scales and the
// one chosen in cmbBalanca, one connection per distinct scale address
// (FListaDeBalanca), the serial message framing and the network client, the
// readings that become gross, tare and net weight, the offer of the first
// stable weight of a new load, the scale switch b_Liga and the balance-beam
// tare (statements in ConsultasBalancas).
//
// A scale that goes away (its serial port fails, its network connection
// drops) leaves the weight panel showing that it is offline: the last weight
// is no longer shown and no weight read before can be confirmed. The screen
// then tries the same connection again in the background and reads on as
// soon as the scale is back.
#include "db/Query.h"
#include "devices/Balanca.h"
#include "devices/ClienteTcp.h"
#include "devices/ParametrizacaoPeriferico.h"
#include "devices/PacoteDados.h"
#include "production/pesagem/ParteTela.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>

class PortaSerial;

class BalancasTela : public ParteTela {
public:
    // How often a scale that went away is tried again.
    static constexpr int kIntervaloReconexaoMs = 2000;

    explicit BalancasTela(TF_PesagemDesossaDetalhe& tela);
    ~BalancasTela();

    TBalanca objBalanca;
    QList<QObject*> FListaDeBalanca;  // a PortaSerial or a ClienteTcp per address, in INDICE order
    PacoteDados ComDataPacketBalanca; // frames the serial scale's messages
    ClienteTcp ssClientBalanca;       // the network scale
    db::Query qryBalanca;             // the terminal's scales

    // Decimal separator "." and thousands separator "," for the scale's numbers.
    void AjustarSeparadores();
    // The terminal's scales and their distinct addresses, bound for the
    // screen's opening to send with its other reads (not run here).
    QList<db::Query*> PreparaListaBalancas();
    // Once those have run: the records of every scale item they name, bound
    // likewise; while they are kept (until EsqueceRegistros, at the end of
    // the opening) registro() answers from them.
    QList<db::Query*> PreparaRegistros();
    void EsqueceRegistros();
    // The record of a scale item (0: the terminal's default scale).
    TParametrizacaoPeriferico registro(double item) const;
    // Fills cmbBalanca with the terminal's scales (read now unless the
    // opening already did) and chooses the first (the default first).
    void AbrirListaBalancas();
    // The chosen scale item; 0 for the terminal's default scale.
    double itemEscolhido() const;
    // INDICE of the chosen scale: where its connection is in FListaDeBalanca; -1 without one.
    int indiceEscolhido() const;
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
    // the record is the chosen scale's again (the terminal's first one until
    // the operator picks another), and that scale is set up and connected when
    // the terminal has a serial port.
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

    // B_Confirma is enabled exactly when "Pesagem Manual" is checked or the
    // scale sends one message per weighing.
    void AplicaRegraConfirmacao();
    // The single-message protocol's read request: the character ComandoLeituraPrix
    // to the scale's serial port when it is connected; the next message is its
    // answer, read as the open weighing's weight.
    void SolicitaLeitura();
    // The scale is lent to another window (the raw-material return): nothing
    // of it is read here and its connections are closed, which is no loss.
    void LiberaBalanca();
    // The chosen scale connected again after LiberaBalanca.
    void RetomaBalanca();
    // The scale's connection failed and it is not back yet.
    bool balancaDesconectada() const { return desconectada_; }
    // The confirmation runs for a message of a single-message scale (not for
    // the operator's F5 or click).
    bool confirmandoMensagemBalanca() const { return confirmandoMensagem_; }

private:
    enum class Conexao { Nenhuma, Serial, Rede };

    void liberarConexoes();
    PortaSerial* portaDaLista(int indice) const;
    void conectarSerial(const TParametrizacaoPeriferico& r);
    void conectarRede(const TParametrizacaoPeriferico& r);
    // The chosen scale's network address is the one the client has open.
    bool redeConectadaEm(const TParametrizacaoPeriferico& r) const;

    // Puts Peso_Gravar into the weight field and offers it: pressed at once
    // with "&Pesagem Automática", otherwise left for F5.
    void OferecePeso();
    void mostraPesos(double bruto, double liquido, const QColor& corLiquido);
    // The weight of the order's last recorded weighing (the weighings grid).
    double ultimoPesoGravado() const;
    // After a label read: is the stable net a load not yet recorded?
    void validaNovaPesagem(double liquido);

    void balancaPerdida(const QString& motivo);
    void tentaReconectar();
    void balancaDeVolta();
    void encerraDesconexao();
    // What was read before the scale went away is forgotten.
    void descartaLeituras();

    db::Query qryEnderecos_;              // the distinct addresses, in INDICE order
    std::map<qint32, std::unique_ptr<db::Query>> registros_;  // the opening's records by scale item
    QPointer<PortaSerial> ComPortBalanca; // the chosen serial scale's port (in FListaDeBalanca)
    Conexao conexao_ = Conexao::Nenhuma;
    double itemConectado_ = -1; // the scale item the connection was made for
    bool desconectada_ = false;
    bool confirmandoMensagem_ = false;
    bool leituraSolicitada_ = false; // a read request waits for the scale's answer
    QTimer reconexao_;
};
