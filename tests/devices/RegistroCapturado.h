#pragma once
// The module's device log switched on for the life of the object, its
// messages kept instead of printed.
#include <QLoggingCategory>
#include <QStringList>

class RegistroCapturado {
public:
    RegistroCapturado()
    {
        atual() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("desossa.devices=true"));
        anterior_ = qInstallMessageHandler(&RegistroCapturado::guardar);
    }
    ~RegistroCapturado()
    {
        qInstallMessageHandler(anterior_);
        QLoggingCategory::setFilterRules(QString());
        atual() = nullptr;
    }
    RegistroCapturado(const RegistroCapturado&) = delete;
    RegistroCapturado& operator=(const RegistroCapturado&) = delete;

    // What "desossa.devices" wrote: warnings, and debug messages.
    QStringList avisos;
    QStringList depuracao;

    // Whether one of the messages contains every text given.
    static bool contem(const QStringList& mensagens, const QStringList& partes)
    {
        for (const QString& m : mensagens) {
            bool todas = true;
            for (const QString& parte : partes)
                todas = todas && m.contains(parte);
            if (todas)
                return true;
        }
        return false;
    }
    bool contem(const QStringList& partes) const { return contem(avisos, partes); }
    // For a failed check: what was written.
    QByteArray tudo() const { return (avisos + depuracao).join(u'\n').toLocal8Bit(); }

private:
    static RegistroCapturado*& atual()
    {
        static RegistroCapturado* registro = nullptr;
        return registro;
    }
    static void guardar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
    {
        RegistroCapturado* r = atual();
        if (r && qstrcmp(contexto.category, "desossa.devices") == 0) {
            (tipo == QtDebugMsg || tipo == QtInfoMsg ? r->depuracao : r->avisos) << texto;
            return;
        }
        if (r && r->anterior_)
            r->anterior_(tipo, contexto, texto);
    }

    QtMessageHandler anterior_ = nullptr;
};
