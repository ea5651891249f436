/*
 * Tries a second person's name and password on a database connection of its own and leaves the
 * outcome in public fields, which the window that opened the dialog reads once it has closed.
 * Enter leads to SpeedButton2Click and Escape to SpeedButton1Click, and both finish in the base
 * class. Username and UserCode are set only together with Conected, so they mean something only
 * while it is true.
 */
#include "production/TF_LoginLiberacaoPesagemDesossa.h"

#include "common/ConfiguracaoModulo.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "production/LoginBanco.h"
#include "shell/RotinasBanco.h"

#include <QKeyEvent>
#include <QLineEdit>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* evento)
{
    TCF_Login::showEvent(evento);
    executarGuardado([this] {
        Edit1->setText(RetornaUsuario());
        Edit2->setFocus();
    });
}

void TF_LoginLiberacaoPesagemDesossa::keyPressEvent(QKeyEvent* evento)
{
    // Returning here keeps the base class from handling the same key press a second time.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        executarGuardado([this] { SpeedButton2Click(); });
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        executarGuardado([this] { SpeedButton1Click(); });
        return;
    }
    TCF_Login::keyPressEvent(evento);
}

QString TF_LoginLiberacaoPesagemDesossa::papelLiberacao()
{
    return ConfiguracaoModulo::valor(QStringLiteral("liberacao/papel"), QStringLiteral("desossa_liberacao")).toString();
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click()
{
    // A release is a second person's word: the operator's own account releases
    // nothing, and the other account must hold the plant's release right.
    Database_Login.close();
    // Cleared before the attempt, so a refused try cannot leave an earlier success standing.
    Conected = false;
    QString recusa;
    if (login::nomeNoBanco(Edit1->text()) == login::nomeNoBanco(RetornaUsuario()))
        recusa = tr("A liberação deve ser feita por outro usuário.");
    else if (login::conectar(Database_Login, Edit1->text(), Edit2->text())) {
        // A correct password is not enough: without the release role the connection just opened is
        // closed again and Conected stays false.
        if (login::temPapel(Database_Login, papelLiberacao())) {
            Conected = true;
            Username = Edit1->text();
            UserCode = login::codigoUsuario(Username);
        } else {
            Database_Login.close();
            recusa = tr("O usuário %1 não tem permissão de liberação.").arg(login::nomeNoBanco(Edit1->text()));
        }
    }
    Edit2->clear();
    if (!recusa.isEmpty())
        Interacao::atual().mensagemDlg(recusa, Interacao::Icone::Erro, QMessageBox::Ok);
    TCF_Login::SpeedButton2Click();
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    Database_Login.close();
    Edit2->clear();
    TCF_Login::SpeedButton1Click();
}
