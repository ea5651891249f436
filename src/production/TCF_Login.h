#pragma once
// The login base: user and password fields over the OK/cancel dialog.
#include "common/TFilter5.h"

namespace Ui { class TCF_Login; }
class QLineEdit;

class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    explicit TCF_Login(QWidget* parent = nullptr);
    ~TCF_Login() override;

    QLineEdit* Edit1; // "Usuário"
    QLineEdit* Edit2; // "Senha", typed in lower case

private:
    Ui::TCF_Login* uiLogin;
};
