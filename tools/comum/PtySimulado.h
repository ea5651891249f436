#pragma once
// A pseudo-terminal that plays a serial device: the simulator keeps the
// master side, the module opens the slave side as if it were "COMn". The
// slave stays open here too, so the module may open and close it at will.
#include <QByteArray>
#include <QString>

class PtySimulado {
public:
    PtySimulado() = default;
    ~PtySimulado();
    PtySimulado(const PtySimulado&) = delete;
    PtySimulado& operator=(const PtySimulado&) = delete;

    // Creates the pair; with a link path, a symbolic link to the slave is
    // made there (an old link is replaced, any other file is left alone).
    bool criar(const QString& ligacao, QString* erro);
    const QString& caminhoEscravo() const { return escravo_; }
    const QString& ligacao() const { return ligacao_; }
    int mestre() const { return mestre_; }

    // Sends to whoever has the slave open; what nobody reads is thrown away.
    void escrever(const QByteArray& dados);
    // What the slave side wrote (non-blocking; empty when nothing).
    QByteArray ler();

private:
    int mestre_ = -1;
    int escravoFd_ = -1;
    QString escravo_;
    QString ligacao_;
};

// "\r", "\n", "\t", "\\" and "\xNN" in a command-line text.
QByteArray TextoComEscapes(const QString& texto);

// SIGINT and SIGTERM end the event loop normally (links are removed).
void SairNosSinais();
