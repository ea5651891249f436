#pragma once
// One weighing terminal in a process of its own (sonda_terminal_pesagem) on
// a test's database, driven step by step: each step answers
//   ok|falha, v_erro, the box in use, what was shown, "Peso Confirmado!" shown, failures said,
//   armed faults ran, the database panel painted inside the unit.
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

class TerminalSonda {
public:
    static constexpr int esperaMs = 60000;

    TerminalSonda(const QString& conninfo, const QString& impressora = {})
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("ClientName"), QStringLiteral("DESOSSA01"));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        processo_.setProcessEnvironment(ambiente);
        processo_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{conninfo};
        if (!impressora.isEmpty())
            argumentos << impressora;
        processo_.start(QStringLiteral(DESOSSA_PROBES_DIR "/sonda_terminal_pesagem"), argumentos);
        pronto_ = processo_.waitForStarted() && linha() == u"pronto";
    }
    ~TerminalSonda() { sair(); }
    TerminalSonda(const TerminalSonda&) = delete;
    TerminalSonda& operator=(const TerminalSonda&) = delete;

    bool pronto() const { return pronto_; }
    // Ends the terminal (its labels all handed to the printer).
    void sair()
    {
        if (processo_.state() == QProcess::Running) {
            processo_.write("sair\n");
            if (!processo_.waitForFinished(esperaMs))
                processo_.kill();
        }
    }

    void enviar(const QString& comando) { processo_.write(comando.toUtf8() + '\n'); }
    bool respondeu() { return processo_.canReadLine(); }
    // Whether the step's answer came, waiting for it at most ms.
    bool respondeu(int ms)
    {
        if (!processo_.canReadLine())
            processo_.waitForReadyRead(ms);
        return processo_.canReadLine();
    }
    QStringList resposta() { return linha().split(QLatin1Char('\t')); }
    QStringList passo(const QString& comando)
    {
        enviar(comando);
        return resposta();
    }

private:
    QString linha()
    {
        QDeadlineTimer prazo(esperaMs);
        while (!processo_.canReadLine() && !prazo.hasExpired())
            processo_.waitForReadyRead(100);
        return QString::fromUtf8(processo_.readLine()).trimmed();
    }
    QProcess processo_;
    bool pronto_ = false;
};
