#pragma once
// "Login para Liberação": a supervisor proves who they are with a database
// login before an order is closed by hand. Only another account than the
// session's, holding the release right, releases.
#include "db/Database.h"
#include "production/TCF_Login.h"

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username; // the account that released, as typed
    qint64 UserCode = 0;
    db::Database Database_Login{QStringLiteral("Database_Login_Liberacao")};

    // The database role that is the release right: the setting
    // liberacao/papel, desossa_liberacao unless a plant names its own.
    static QString papelLiberacao();

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
