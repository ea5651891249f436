#pragma once
// "Login": the typed user proves who they are with a database login; the
// caller then checks that user's rights.
#include "common/TFilter5.h"
#include "db/Database.h"

namespace Ui { class TF_VerificaSenha; }
class QLineEdit;

class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);
    ~TF_VerificaSenha() override;

    bool Conectou = false;
    QLineEdit* Usuario; // upper case
    QLineEdit* Senha;   // lower case
    db::Database Database_Login{QStringLiteral("Database_Login_VerificaSenha")};

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Ui::TF_VerificaSenha* ui;
};
