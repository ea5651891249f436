#pragma once
// The test side of the interaction seam: records every message, question,
// window and sound, and answers from a script, so flows run straight through
// without modal windows.
#include "common/Interacao.h"
#include "shell/TelaPesagemDesossa.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

class InteracaoTeste : public Interacao {
public:
    enum class Tipo { Dlg, Padrao, Grande, Mensagem, ImpressaoEtiquetas, Entrada, Modal, PesagemDesossa };
    struct Registro {
        Registro(Tipo tipo_, const QString& texto_, int fonte_ = 0, Icone icone_ = Icone::Informacao,
                 bool somErro_ = false)
            : tipo(tipo_), texto(texto_), fonte(fonte_), icone(icone_), somErro(somErro_)
        {
        }
        Tipo tipo;
        QString texto;
        int fonte = 0;
        Icone icone = Icone::Informacao;
        bool somErro = false;
        bool linhas = false;   // TF_Mensagem in its lines layout
        bool botaoOk = true;
        bool botaoSim = false;
        bool botaoNao = false;
        QString janela;        // Modal: the window's object name (its text is the caption)
        QString titulo;        // Dlg: the caption asked for (empty: the icon's own)
    };
    // How the weighing prompt is answered: "Cancela&r", or closed another way.
    enum class RespostaPesagem { Cancelar, Fechar };

    InteracaoTeste() { Interacao::instalar(this); }
    ~InteracaoTeste() override { Interacao::instalar(nullptr); }

    QMessageBox::StandardButton mensagemDlg(const QString& texto, Icone icone,
                                            QMessageBox::StandardButtons botoes,
                                            const QString& titulo = QString()) override
    {
        registros.append({Tipo::Dlg, texto, 0, icone, false});
        registros.last().titulo = titulo;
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
        registros.last().linhas = true;
        sons.append(Som::Erro);
    }
    bool mensagem(const Pedido& p) override
    {
        registrarPedido(Tipo::Mensagem, p);
        sons.append(Som::Erro);
        return respostas.isEmpty() ? true : respostas.dequeue();
    }
    bool mensagemImpressaoEtiquetas(const Pedido& p) override
    {
        registrarPedido(Tipo::ImpressaoEtiquetas, p);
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
    // A window run modally is recorded and never shown: aoExibirModal drives
    // it (through its public slots) and returns its result; otherwise the
    // next of resultadosModais, or Rejected.
    int exibirModal(QDialog& janela) override
    {
        Registro r{Tipo::Modal, janela.windowTitle()};
        r.janela = janela.objectName();
        registros.append(r);
        if (aoExibirModal)
            return aoExibirModal(janela);
        return resultadosModais.isEmpty() ? int(QDialog::Rejected) : resultadosModais.dequeue();
    }
    // The weighing prompt as its window behaves: Cancelou false on show, then
    // true; "Cancela&r" also writes the log.
    void mensagemPesagemDesossa(const QString& texto, int fonte, TelaPesagemDesossa& tela) override
    {
        registros.append({Tipo::PesagemDesossa, texto, fonte, Icone::Aviso});
        tela.DefinirCancelou(false);
        const RespostaPesagem resposta = respostasPesagem.isEmpty() ? RespostaPesagem::Cancelar
                                                                    : respostasPesagem.dequeue();
        tela.DefinirCancelou(true);
        if (resposta == RespostaPesagem::Cancelar)
            tela.GravaLog();
    }
    void bipe() override { ++bipes; }
    // Each pause is recorded, and not slept.
    void pausa(int milissegundos) override { pausas.append(milissegundos); }

    // An aoExibirModal that drives the window (and may check it with QVERIFY)
    // and then returns the result the window set.
    static std::function<int(QDialog&)> conduzindo(std::function<void(QDialog&)> conduz)
    {
        return [conduz](QDialog& janela) {
            conduz(janela);
            return janela.result();
        };
    }

    // The texts shown, in order.
    QStringList textos() const
    {
        QStringList t;
        for (const auto& r : registros)
            t << r.texto;
        return t;
    }
    // The texts shown in one kind of window, in order.
    QStringList textos(Tipo tipo) const
    {
        QStringList t;
        for (const auto& r : registros)
            if (r.tipo == tipo)
                t << r.texto;
        return t;
    }
    // The object names of the windows run modally, in order.
    QStringList janelasModais() const
    {
        QStringList j;
        for (const auto& r : registros)
            if (r.tipo == Tipo::Modal)
                j << r.janela;
        return j;
    }

    QList<Registro> registros;
    QList<Som> sons;
    QStringList erros;
    int bipes = 0;
    QList<int> pausas;
    QQueue<QMessageBox::StandardButton> respostasDlg;
    QQueue<bool> respostas;
    QQueue<QString> entradas;
    QQueue<int> resultadosModais;
    QQueue<RespostaPesagem> respostasPesagem;
    std::function<int(QDialog&)> aoExibirModal;

private:
    void registrarPedido(Tipo tipo, const Pedido& p)
    {
        Registro r(tipo, p.texto, p.fonte, Icone::Aviso, true);
        r.linhas = p.linhas;
        r.botaoOk = p.botaoOk;
        r.botaoSim = p.botaoSim;
        r.botaoNao = p.botaoNao;
        registros.append(r);
    }
};
