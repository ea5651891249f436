#include "common/Interacao.h"

#include <QApplication>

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

void InteracaoJanelas::erroNaoTratado(const QString& texto)
{
    mensagemDlg(texto, Icone::Erro, QMessageBox::Ok);
}
