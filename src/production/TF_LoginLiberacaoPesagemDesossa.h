#pragma once
// "Login para Liberação": a supervisor proves who they are with a database
// login before an order is closed by hand.
#include "db/Database.h"
#include "production/TCF_Login.h"

class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;
    db::Database Database_Login{QStringLiteral("Database_Login_Liberacao")};

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};
