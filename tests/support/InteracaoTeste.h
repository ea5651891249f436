#pragma once
// The test side of the interaction seam: records every message, question and
// sound, and answers from a script, so flows run straight through without
// modal windows.
#include "common/Interacao.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class InteracaoTeste : public Interacao {
public:
    enum class Tipo { Dlg, Padrao, Grande, Mensagem, ImpressaoEtiquetas, Entrada };
    struct Registro {
        Tipo tipo;
        QString texto;
        int fonte = 0;
        Icone icone = Icone::Informacao;
        bool somErro = false;
    };

    InteracaoTeste() { Interacao::instalar(this); }
    ~InteracaoTeste() override { Interacao::instalar(nullptr); }

    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                            QMessageBox::StandardButtons botoes) override
    {
        registros.append({Tipo::Dlg, texto, 0, icone, false});
        if (!respostasDlg.isEmpty())
            return respostasDlg.dequeue();
        return (botoes & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Yes;
    }
    void mensagemPadrao(const QString& texto, int fonte, bool somErro) override
    {
        registros.append({Tipo::Padrao, texto.trimmed(), fonte, Icone::Informacao, somErro});
        if (somErro)
            sons.append(Som::Erro);
    }
    void mensagemGrande(const QString& texto, int fonte) override
    {
        registros.append({Tipo::Grande, texto, fonte, Icone::Aviso, true});
        sons.append(Som::Erro);
    }
    bool mensagem(const Pedido& p) override
    {
        registros.append({Tipo::Mensagem, p.texto, p.fonte, Icone::Aviso, true});
        sons.append(Som::Erro);
        return respostas.isEmpty() ? true : respostas.dequeue();
    }
    bool mensagemImpressaoEtiquetas(const Pedido& p) override
    {
        registros.append({Tipo::ImpressaoEtiquetas, p.texto, p.fonte, Icone::Aviso, true});
        sons.append(Som::Erro);
        return respostas.isEmpty() ? true : respostas.dequeue();
    }
    bool entrada(const QString& titulo, const QString& rotulo, QString& valor, bool) override
    {
        registros.append({Tipo::Entrada, titulo + u'|' + rotulo, 0, Icone::Confirmacao, false});
        if (entradas.isEmpty())
            return false;
        valor = entradas.dequeue();
        return true;
    }
    void som(Som s) override { sons.append(s); }
    void erroNaoTratado(const QString& texto) override { erros.append(texto); }

    // The texts shown, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& r : registros)
            t << r.texto;
        return t;
    }

    QList<Registro> registros;
    QList<Som> sons;
    QStringList erros;
    QQueue<QMessageBox::StandardButton> respostasDlg;
    QQueue<bool> respostas;
    QQueue<QString> entradas;
};
