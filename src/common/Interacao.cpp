#include "common/Interacao.h"

#include <QApplication>
#include <QInputDialog>

// Interim windows: the module's own message windows replace these.

namespace {
Interacao* instalada = nullptr;
}

Interacao& Interacao::atual()
{
    static InteracaoJanelas real;
    return instalada ? *instalada : real;
}

void Interacao::instalar(Interacao* interacao) { instalada = interacao; }

QMessageBox::StandardButton InteracaoJanelas::mensagemDlg(const QString& texto, Icone icone,
                                                          QMessageBox::StandardButtons botoes)
{
    static const QMessageBox::Icon icones[] = {QMessageBox::Information, QMessageBox::Warning,
                                               QMessageBox::Critical, QMessageBox::Question};
    static const char* titulos[] = {"Informação", "Aviso", "Erro", "Confirmação"};
    QMessageBox caixa(icones[int(icone)], QString::fromUtf8(titulos[int(icone)]), texto, botoes,
                      QApplication::activeWindow());
    return QMessageBox::StandardButton(caixa.exec());
}

void InteracaoJanelas::mensagemPadrao(const QString& texto, int, bool somErro)
{
    if (somErro)
        som(Som::Erro);
    mensagemDlg(texto.trimmed(), Icone::Informacao, QMessageBox::Ok);
}

void InteracaoJanelas::mensagemGrande(const QString& texto, int) { mensagemDlg(texto, Icone::Aviso, QMessageBox::Ok); }

bool InteracaoJanelas::mensagem(const Pedido& p)
{
    const auto botoes = p.botaoSim ? QMessageBox::Yes | QMessageBox::No : QMessageBox::StandardButtons(QMessageBox::Ok);
    const auto r = mensagemDlg(p.texto, Icone::Aviso, botoes);
    return r == QMessageBox::Ok || r == QMessageBox::Yes;
}

bool InteracaoJanelas::mensagemImpressaoEtiquetas(const Pedido& p) { return mensagem(p); }

bool InteracaoJanelas::entrada(const QString& titulo, const QString& rotulo, QString& valor, bool senha)
{
    bool ok = false;
    const QString lido = QInputDialog::getText(QApplication::activeWindow(), titulo, rotulo,
                                               senha ? QLineEdit::Password : QLineEdit::Normal, valor, &ok);
    if (ok)
        valor = lido;
    return ok;
}

void InteracaoJanelas::som(Som) { QApplication::beep(); }

void InteracaoJanelas::erroNaoTratado(const QString& texto)
{
    mensagemDlg(texto, Icone::Erro, QMessageBox::Ok);
}
