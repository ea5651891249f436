/*
 * Tries a typed user and password as a login on the form's own database connection and leaves the
 * answer in Conectou. Each showing fills in the current user, clears Conectou and waits in the
 * password field. Only a login that worked goes on to the base class's confirmation; a refused one
 * returns to the password, and cancelling closes the connection.
 */
#include "production/TF_VerificaSenha.h"

#include "common/Estilo.h"
#include "common/GuardaEventos.h"
#include "common/Interacao.h"
#include "production/CaixaLetras.h"
#include "production/LoginBanco.h"
#include "shell/RotinasBanco.h"
#include "ui_TF_VerificaSenha.h"

#include <QKeyEvent>
#include <QLineEdit>

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent), ui(new Ui::TF_VerificaSenha)
{
    montarForm(*ui);
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowTitle(tr("Login"));
    Usuario = ui->Usuario;
    Senha = ui->Senha;
    FixarMinusculas(Senha);
    connect(Usuario, &QLineEdit::editingFinished, this, [this] { Usuario->setText(Usuario->text().toUpper()); });
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
}

TF_VerificaSenha::~TF_VerificaSenha() { delete ui; }

void TF_VerificaSenha::showEvent(QShowEvent* evento)
{
    TFilter5::showEvent(evento);
    estilo::centralizaNaTela(this);
    executarGuardado([this] {
        Usuario->setText(RetornaUsuario().toUpper());
        Conectou = false;
        Senha->setFocus();
    });
}

bool TF_VerificaSenha::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            Conectou = false;
            executarGuardado([this] { SpeedButton1Click(); });
            // Returning true ends the key here, so neither the field nor the dialog acts on the
            // same Enter or Escape again.
            return true;
        }
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == Usuario)
                Senha->setFocus();
            else
                executarGuardado([this] { SpeedButton2Click(); });
            return true;
        }
    }
    return TFilter5::eventFilter(objeto, evento);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    // Repeated for a call made while the user field still has the focus, when editingFinished has
    // not yet put the name in upper case.
    Usuario->setText(Usuario->text().toUpper());
    Conectou = login::conectar(Database_Login, Usuario->text(), Senha->text());
    if (!Conectou) {
        Interacao::atual().mensagemDlg(tr("Senha e usuário não combinam !"), Interacao::Icone::Erro,
                                       QMessageBox::Ok);
        Senha->setFocus();
        return;
    }
    TFilter5::SpeedButton2Click();
}

void TF_VerificaSenha::SpeedButton1Click()
{
    // Closed before the base handler runs, so a cancelled form leaves no login open.
    Database_Login.close();
    TFilter5::SpeedButton1Click();
}
