#pragma once
// Direct line writing, for the weighing screen's two label prints: the port
// is opened once, each line is written as it is produced, followed by CR LF,
// and the port is closed. "TSPRN" (exact) is the current printer, as text;
// "GENERIC" (any case) a RAW job to the spooler, as in the other senders (a
// file named GENERIC would be a label that reaches no printer); any other
// name a device or file (PortaImpressora). Lines go out in the ANSI code page
// (Windows-1252), as the module's print files do.
//
// Every failure raises Erro: opening "Problemas ao abrir conexão com a porta
// <port> da impressora !", writing "Problemas ao enviar dados para a
// impressora !", closing "Problemas ao fechar a conexão com a impressora !".
// An object destroyed without Fechar() (an error on the way) closes its port
// quietly; for the current printer nothing is printed then.
#include <QByteArray>
#include <QString>
#include <memory>

class SaidaLinhas {
public:
    explicit SaidaLinhas(const QString& porta);
    ~SaidaLinhas();
    SaidaLinhas(const SaidaLinhas&) = delete;
    SaidaLinhas& operator=(const SaidaLinhas&) = delete;

    void EscreverLinha(const QString& linha);
    void Fechar();

    const QString& porta() const { return porta_; }

private:
    class Destino;
    QString porta_;
    std::unique_ptr<Destino> destino_;
};
