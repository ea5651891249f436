#pragma once
// The test side of the interaction seam: records every message and answers
// from a script, so flows run straight through without modal windows.
#include "common/Interacao.h"

#include <QList>
#include <QQueue>

class InteracaoTeste : public Interacao {
public:
    struct Mensagem {
        QString texto;
        Icone icone;
    };

    InteracaoTeste() { Interacao::instalar(this); }
    ~InteracaoTeste() override { Interacao::instalar(nullptr); }

    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                            QMessageBox::StandardButtons botoes) override
    {
        mensagens.append({texto, icone});
        if (!respostas.isEmpty())
            return respostas.dequeue();
        return (botoes & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
    }
    void erroNaoTratado(const QString& texto) override { erros.append(texto); }

    QList<Mensagem> mensagens;
    QStringList erros;
    QQueue<QMessageBox::StandardButton> respostas;
};
