/*
 * Builds the login form first, then publishes its two fields, whose pointers are taken from it.
 */
#include "production/TCF_Login.h"

#include "production/CaixaLetras.h"
#include "ui_TCF_Login.h"

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent), uiLogin(new Ui::TCF_Login)
{
    montarForm(*uiLogin);
    Edit1 = uiLogin->Edit1;
    Edit2 = uiLogin->Edit2;
    FixarMinusculas(Edit2);
}

TCF_Login::~TCF_Login() { delete uiLogin; }
