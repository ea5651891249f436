#pragma once
// An X server of the test program's own (Xvfb) with a window manager
// (openbox), as a plant's desktop has, or without one: for the tests of which window is in
// front and takes the keyboard, which the offscreen platform cannot tell.
// Made before the application object, so that the application runs on it
// (xcb); when either program cannot start, the tests that need it skip.
// The server's state is read as the window manager publishes it (xprop), and
// keys are typed through the server (xdotool), as a keyboard types them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

class ServidorX {
public:
    ServidorX()
    {
        if (!iniciarServidor() || !iniciarGerenciador())
            parar();
        else
            qputenv("QT_QPA_PLATFORM", "xcb");
    }
    ~ServidorX() { parar(); }
    ServidorX(const ServidorX&) = delete;
    ServidorX& operator=(const ServidorX&) = delete;

    bool iniciado() const { return servidor_ > 0; }
    // The window manager stops (the windows it managed go back to the bare
    // server) or starts again; true when it is running after the call.
    bool gerenciando() const { return gerenciador_ > 0; }
    void pararGerenciador() { parar(gerenciador_); }
    bool retomarGerenciador() { return gerenciando() || iniciarGerenciador(); }
    // Why the server or the window manager did not start.
    const QString& motivo() const { return motivo_; }

    // The window the window manager made active (_NET_ACTIVE_WINDOW); 0 when none.
    static quint64 janelaAtiva()
    {
        const QList<quint64> j = janelas(QStringLiteral("_NET_ACTIVE_WINDOW"));
        return j.isEmpty() ? 0 : j.first();
    }
    // The managed windows from bottom to top (_NET_CLIENT_LIST_STACKING).
    static QList<quint64> empilhamento() { return janelas(QStringLiteral("_NET_CLIENT_LIST_STACKING")); }
    // A key typed on the server's keyboard, to whichever window has the focus
    // ("Escape", "F5", "a").
    static bool tecla(const QString& nome) { return executar({"xdotool", "key", nome.toUtf8()}).has_value(); }

private:
    static std::optional<QByteArray> executar(const QList<QByteArray>& argumentos)
    {
        QByteArray linha;
        for (const QByteArray& a : argumentos)
            linha += "'" + a + "' ";
        FILE* p = popen((linha + "2>/dev/null").constData(), "r");
        if (!p)
            return std::nullopt;
        QByteArray saida;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            saida.append(buf, qsizetype(n));
        const int estado = pclose(p);
        if (estado != 0)
            return std::nullopt;
        return saida;
    }
    // The window ids of a root property ("NAME(WINDOW): window id # 0x1, 0x2").
    static QList<quint64> janelas(const QString& propriedade)
    {
        QList<quint64> ids;
        const auto saida = executar({"xprop", "-root", propriedade.toUtf8()});
        if (!saida)
            return ids;
        const qsizetype cerquilha = saida->indexOf('#');
        if (cerquilha < 0)
            return ids;
        for (const QByteArray& parte : saida->mid(cerquilha + 1).split(',')) {
            bool ok = false;
            const quint64 id = parte.trimmed().toULongLong(&ok, 16);
            if (ok && id != 0)
                ids << id;
        }
        return ids;
    }

    static pid_t iniciar(const char* programa, const QList<QByteArray>& argumentos, int manter = -1)
    {
        const pid_t pid = fork();
        if (pid != 0)
            return pid;
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, STDIN_FILENO);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != manter)
                close(fd);
        QList<QByteArray> copia = argumentos;
        std::vector<char*> argv{const_cast<char*>(programa)};
        for (QByteArray& a : copia)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(programa, argv.data());
        _exit(127);
    }

    bool iniciarServidor()
    {
        int canal[2];
        if (pipe(canal) != 0) {
            motivo_ = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        // Xvfb writes its display number on the descriptor once it accepts clients.
        servidor_ = iniciar("Xvfb", {"-displayfd", QByteArray::number(canal[1]), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", "-noreset"},
                            canal[1]);
        close(canal[1]);
        QByteArray numero;
        pollfd espera{canal[0], POLLIN, 0};
        while (!numero.endsWith('\n') && poll(&espera, 1, 20000) > 0) {
            char c;
            if (read(canal[0], &c, 1) != 1)
                break;
            numero += c;
        }
        close(canal[0]);
        if (servidor_ <= 0 || numero.trimmed().isEmpty()) {
            motivo_ = QStringLiteral("Xvfb não iniciou (o pacote xvfb está instalado?)");
            return false;
        }
        qputenv("DISPLAY", ":" + numero.trimmed());
        return true;
    }

    bool iniciarGerenciador()
    {
        gerenciador_ = iniciar("openbox", {"--sm-disable"});
        // Ready when it announces itself on the root window.
        for (int i = 0; i < 200; ++i) {
            int estado = 0;
            if (gerenciador_ <= 0 || waitpid(gerenciador_, &estado, WNOHANG) == gerenciador_) {
                gerenciador_ = 0;
                break;
            }
            if (!janelas(QStringLiteral("_NET_SUPPORTING_WM_CHECK")).isEmpty())
                return true;
            usleep(50000);
        }
        motivo_ = QStringLiteral("openbox não iniciou (os pacotes openbox e x11-utils estão instalados?)");
        return false;
    }

    static void parar(pid_t& pid)
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        pid = 0;
    }
    void parar()
    {
        parar(gerenciador_);
        parar(servidor_);
    }

    pid_t servidor_ = 0;
    pid_t gerenciador_ = 0;
    QString motivo_;
};
