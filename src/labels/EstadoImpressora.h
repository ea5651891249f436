#pragma once
// What a ZPL label printer says of itself when asked its host status (~HS):
// three strings, each STX ... ETX CR LF,
//   1  aaa,b,c,dddd,eee,f,g,h,iii,j,k,l   b paper out, c paused, f receive buffer full
//   2  mmm,n,o,p,q,r,s,t,uuuuuuuu,v,www   o head open (up), p ribbon out
//   3  xxxx,y
// Only printers the module reaches both ways are asked: a network printer
// (tcp://, ImpressoraRede) and a printer on a serial port (a terminal
// device). A device file, a parallel port and the print server's queues
// cannot answer and are printed to as before, unasked.
#include <QByteArray>
#include <QString>
#include <optional>

enum class SituacaoImpressora {
    SemConsulta,   // a printer that is not asked (or has never answered): printed to as before
    Pronta,
    CabecaAberta,
    SemPapel,
    SemRibbon,
    Pausada,
    BufferCheio,
    SemResposta,   // asked and silent: off, unplugged or hung
};

// A state in which a label sent now would not come out.
inline bool impressoraImpede(SituacaoImpressora s)
{
    return s != SituacaoImpressora::SemConsulta && s != SituacaoImpressora::Pronta;
}

struct StatusHost {
    bool semPapel = false;
    bool pausada = false;
    bool bufferCheio = false;
    bool cabecaAberta = false;
    bool semRibbon = false;
};

// The first two strings of a host status answer; none when they are not whole.
std::optional<StatusHost> LerStatusHost(const QByteArray& resposta);
// The three strings have arrived.
bool StatusHostCompleto(const QByteArray& resposta);

// What stops the printer, the cause first: an open head also reads as out
// of paper, and a printer out of paper or ribbon pauses itself.
SituacaoImpressora SituacaoDoStatus(const StatusHost& status);

enum class ViaImpressora { Nenhuma, Rede, Serial };

struct RespostaImpressora {
    ViaImpressora via = ViaImpressora::Nenhuma;
    std::optional<StatusHost> status;  // none: no whole answer in time
    QString motivo;                    // why there was none, for the log
};

// Asks the printer behind a port name for its host status, waiting at most
// esperaMs for a network printer's connection and as long for the answer.
// Blocks the calling thread: the screen asks from a worker (MonitorImpressora).
RespostaImpressora ConsultarImpressora(const QString& porta, int esperaMs);
