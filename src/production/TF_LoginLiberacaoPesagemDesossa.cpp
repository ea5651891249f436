/*
 * Tries a database login through a connection of its own, Database_Login, and leaves the outcome
 * in Conected, Username and UserCode for whoever opened the dialog to read once it ends.
 */
#include "production/TF_LoginLiberacaoPesagemDesossa.h"

#include "common/GuardaEventos.h"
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
    // Enter and Escape run the two button handlers directly and stop here, so the base class does
    // not also act on them.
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

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click()
{
    Database_Login.close();
    Conected = login::conectar(Database_Login, Edit1->text(), Edit2->text());
    if (Conected) {
        Username = Edit1->text();
        UserCode = login::codigoUsuario(Username);
    }
    // The password is wiped after a failed attempt as well as a good one, before the base class
    // takes over.
    Edit2->clear();
    TCF_Login::SpeedButton2Click();
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    Database_Login.close();
    Edit2->clear();
    TCF_Login::SpeedButton1Click();
}
