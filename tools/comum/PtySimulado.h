#pragma once
// A pseudo-terminal that plays a serial device: the simulator keeps the
// master side, the module opens the slave side as if it were "COMn". The
// slave stays open here too, so the module may open and close it at will.
// Header-only: the tests of the device routines use it as well.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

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
    // The device goes away (an adapter pulled out): both sides held here are
    // closed, so whoever still has the slave open gets an I/O error.
    void desligar();

private:
    int mestre_ = -1;
    int escravoFd_ = -1;
    QString escravo_;
    QString ligacao_;
};

inline PtySimulado::~PtySimulado()
{
    if (!ligacao_.isEmpty() && QFileInfo(ligacao_).isSymLink())
        QFile::remove(ligacao_);
    desligar();
}

inline void PtySimulado::desligar()
{
    if (escravoFd_ >= 0)
        ::close(escravoFd_);
    if (mestre_ >= 0)
        ::close(mestre_);
    escravoFd_ = mestre_ = -1;
}

inline bool PtySimulado::criar(const QString& ligacao, QString* erro)
{
    auto falha = [erro](const QString& texto) {
        if (erro)
            *erro = texto + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (mestre_ < 0)
        return falha(QStringLiteral("posix_openpt"));
    if (::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0)
        return falha(QStringLiteral("grantpt/unlockpt"));
    const char* nome = ::ptsname(mestre_);
    if (!nome)
        return falha(QStringLiteral("ptsname"));
    escravo_ = QString::fromLocal8Bit(nome);
    escravoFd_ = ::open(nome, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (escravoFd_ < 0)
        return falha(QStringLiteral("abrir ") + escravo_);
    termios tio {};
    if (::tcgetattr(escravoFd_, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(escravoFd_, TCSANOW, &tio);
    }
    if (!ligacao.isEmpty()) {
        const QFileInfo fi(ligacao);
        if (fi.isSymLink())
            QFile::remove(ligacao);
        else if (fi.exists()) {
            if (erro)
                *erro = QStringLiteral("%1 já existe e não é uma ligação").arg(ligacao);
            return false;
        }
        if (!QFile::link(escravo_, ligacao)) {
            if (erro)
                *erro = QStringLiteral("não foi possível criar a ligação %1").arg(ligacao);
            return false;
        }
        ligacao_ = ligacao;
    }
    return true;
}

inline void PtySimulado::escrever(const QByteArray& dados)
{
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const ssize_t n = ::write(mestre_, dados.constData(), size_t(dados.size()));
        if (n == dados.size())
            return;
        // Nobody reads the slave and its queue is full: drop what waits there
        // (a scale's old readings are worthless) and try once more.
        ::tcflush(escravoFd_, TCIFLUSH);
    }
}

inline QByteArray PtySimulado::ler()
{
    QByteArray tudo;
    char buf[512];
    for (;;) {
        const ssize_t n = ::read(mestre_, buf, sizeof buf);
        if (n <= 0)
            break;
        tudo.append(buf, n);
    }
    return tudo;
}

// "\r", "\n", "\t", "\\" and "\xNN" in a command-line text.
QByteArray TextoComEscapes(const QString& texto);

// SIGINT and SIGTERM end the event loop normally (links are removed).
void SairNosSinais();

// Each line typed on the keyboard (standard input), trimmed and not empty,
// goes to the handler; "q" ends the event loop. Without a keyboard (a run in
// the background) nothing more is read.
void OuvirTeclado(QObject* dono, const std::function<void(const QString& linha)>& linha);
