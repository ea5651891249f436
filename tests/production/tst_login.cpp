// Supervisor release: a second database login with the typed name and
// password, over TCP where the server really asks for the password.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/ConfiguracaoModulo.h"
#include "db/Query.h"
#include "production/GradeOrdens.h"
#include "production/TF_LoginLiberacaoPesagemDesossa.h"
#include "production/TF_PesagemDesossa.h"
#include "production/TF_VerificaSenha.h"

#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString senhaSupervisor = senha("DESOSSA_SUPERVISOR_PASSWORD", "supervisor");
const QString senhaOperador = senha("DESOSSA_OPERATOR_PASSWORD", "operador");

// The supervisor's right password waits where libpq looks for one when none
// is given: PGPASSWORD and a pgpass file (PGPASSFILE), until the end of the scope.
class SenhasGuardadas {
public:
    // The members are initialised in declaration order, so the temporary folder and both saved
    // values exist before the body overwrites the environment. The destructor body runs before the
    // members go, so the variables are back in place before the folder is deleted.
    explicit SenhasGuardadas(const QString& usuario, const QString& senha)
        : passwordAntes_(qgetenv("PGPASSWORD")), passfileAntes_(qgetenv("PGPASSFILE"))
    {
        QFile f(dir_.filePath("pgpass"));
        // libpq ignores a password file that group or others can read, so without the owner-only
        // permissions PGPASSFILE would have no effect and the test would prove less than it seems
        // to.
        if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            qFatal("pgpass de teste");
        // The fields are host, port, database, user and password. The three asterisks match any
        // server, so the entry depends on the user name alone.
        f.write(QStringLiteral("*:*:*:%1:%2\n").arg(usuario, senha).toUtf8());
        f.close();
        qputenv("PGPASSFILE", QFile::encodeName(f.fileName()));
        qputenv("PGPASSWORD", senha.toUtf8());
    }
    ~SenhasGuardadas()
    {
        restaurar("PGPASSWORD", passwordAntes_);
        restaurar("PGPASSFILE", passfileAntes_);
    }

private:
    // A null value means the variable did not exist before, so it is removed again; setting it to
    // an empty string would leave a different environment behind.
    static void restaurar(const char* nome, const QByteArray& valor)
    {
        if (valor.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valor);
    }
    QTemporaryDir dir_;
    QByteArray passwordAntes_, passfileAntes_;
};

// Gives the value a login's UserCode is compared with. An oid is an unsigned 32-bit number, so the
// query widens it to int8 to hold the whole range. The role must exist, because the first row is
// read without a check.
qint64 oidDe(const QString& papel)
{
    db::Query q;
    q.setSql("select oid::int8 from pg_roles where rolname = :r");
    q.paramByName("r").setString(papel);
    q.open();
    return q.field(0).asInteger();
}

} // namespace

class TstLogin : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;
    // Null until a test function first needs TCP. Qt Test runs the slots in declaration order, so
    // servidorQueNaoPedeSenhaNaoProvaNada runs before this connection exists; keep it ahead of the
    // functions that open one.
    std::unique_ptr<db::Database> principalTcp;

    QTemporaryDir pasta;

    // The module's connection over TCP, as a plant's terminal has it.
    void conectarPorTcp(const QString& usuario = "operador")
    {
        // Without this reset, make_unique would build the new Database while the old one of the
        // same name still lived, because the assignment destroys the old object last.
        principalTcp.reset();
        principalTcp = std::make_unique<db::Database>("Data_Base");
        // Any name other than exactly "operador" gets the supervisor's password, so only these two
        // accounts can be passed in.
        principalTcp->open(banco->conninfoTcp(usuario, usuario == "operador" ? senhaOperador : senhaSupervisor));
        prepararSessaoHost(principalTcp->handle());
    }

private slots:
    void initTestCase()
    {
        // Both variables are set before BancoTeste is built. The settings file lies in the
        // temporary folder, so what quemLibera writes disappears with the test object.
        qputenv("DESOSSA_CONFIG", pasta.filePath("desossa.ini").toLocal8Bit());
        qputenv("ClientName", "LOGIN01");
        banco = std::make_unique<BancoTeste>();
    }
    void cleanupTestCase()
    {
        // The TCP connection goes before the database object it was opened from.
        principalTcp.reset();
        banco.reset();
    }

    void servidorQueNaoPedeSenhaNaoProvaNada()
    {
        // The test database trusts its unix socket: the right password proves nothing there.
        InteracaoTeste interacao;
        TF_LoginLiberacaoPesagemDesossa login;
        login.show();
        login.Edit2->setText(senhaSupervisor);
        login.Edit1->setText("supervisor");
        login.SpeedButton2Click();
        QVERIFY(!login.Conected);
        QVERIFY(interacao.registros.isEmpty() && interacao.erros.isEmpty());
    }

    // The name is accepted in any letter case. The last row types a quote followed by a password
    // key, which would change a connection string if it were inserted raw; it must count as an
    // ordinary wrong password.
    void liberacao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<bool>("conectado");
        QTest::newRow("senha certa") << "supervisor" << senhaSupervisor << true;
        QTest::newRow("nome em maiusculas") << "SUPERVISOR" << senhaSupervisor << true;
        // Accepted because the field lowers what is typed, which works only while the supervisor's
        // password itself has no capital letters.
        QTest::newRow("senha digitada em maiusculas") << "supervisor" << senhaSupervisor.toUpper() << true;
        QTest::newRow("senha errada") << "supervisor" << "errada" << false;
        QTest::newRow("usuario inexistente") << "ninguem" << "x" << false;
        QTest::newRow("aspas na senha") << "supervisor" << "a' password='" << false;
    }
    void liberacao()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, digitada);
        QFETCH(bool, conectado);
        // The connection is shared by the rows and the later functions; the check also lets a
        // function run alone.
        if (!principalTcp)
            conectarPorTcp();
        InteracaoTeste interacao;
        TF_LoginLiberacaoPesagemDesossa login;
        login.show();
        QCOMPARE(login.Edit1->text(), QString("operador")); // starts with the operator's own user
        // A widget has focus only in an active window, so the second half lets the check pass
        // where the platform does not activate the window.
        QVERIFY(login.Edit2->hasFocus() || !login.isActiveWindow());
        login.Edit1->setText(usuario);
        // Real key events are sent, since the next check is about what the field does with typing.
        QTest::keyClicks(login.Edit2, digitada);
        QCOMPARE(login.Edit2->text(), digitada.toLower()); // typed in lower case
        login.SpeedButton2Click();
        QCOMPARE(login.Conected, conectado);
        QVERIFY(interacao.registros.isEmpty() && interacao.erros.isEmpty()); // a refusal is no error
        QVERIFY(!login.isVisible());
        if (conectado) {
            // Username keeps the text as typed, while UserCode is the account's oid. In the
            // "SUPERVISOR" row this shows that the capitals reached the same lower-case role.
            QCOMPARE(login.Username, usuario);
            QCOMPARE(login.UserCode, oidDe("supervisor"));
            QVERIFY(login.Database_Login.connected());
        } else {
            QVERIFY(!login.Database_Login.connected());
        }
    }

    void senhaGuardadaNaoSubstituiADigitada_data()
    {
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("em branco") << "" << false;
        QTest::newRow("so espacos") << "   " << false;
        QTest::newRow("senha certa") << senhaSupervisor << true;
        QTest::newRow("senha errada") << "errada" << false;
    }
    void senhaGuardadaNaoSubstituiADigitada()
    {
        // Enter in an empty password field must not log in with a stored password.
        QFETCH(QString, digitada);
        QFETCH(bool, aceita);
        if (!principalTcp)
            conectarPorTcp();
        // With the right password in both places, a login that let libpq fill in a missing one
        // would succeed in the blank rows. The object lives to the end of the function and so
        // covers both windows.
        SenhasGuardadas guardadas("supervisor", senhaSupervisor);
        InteracaoTeste interacao;

        TF_LoginLiberacaoPesagemDesossa liberacao;
        liberacao.show();
        liberacao.Edit1->setText("supervisor");
        QTest::keyClicks(liberacao.Edit2, digitada);
        // No click is called here: Return in the password field has to start the login by itself.
        QTest::keyClick(liberacao.Edit2, Qt::Key_Return);
        QCOMPARE(liberacao.Conected, aceita);
        QCOMPARE(liberacao.Database_Login.connected(), aceita);

        TF_VerificaSenha verifica;
        verifica.show();
        verifica.Usuario->setText("supervisor");
        QTest::keyClicks(verifica.Senha, digitada);
        QTest::keyClick(verifica.Senha, Qt::Key_Return);
        QCOMPARE(verifica.Conectou, aceita);
        // Both windows report to the same interacao, so the single expected message also shows
        // that the release window refuses in silence and only TF_VerificaSenha speaks.
        QCOMPARE(interacao.textos(), aceita ? QStringList() : QStringList{"Senha e usuário não combinam !"});
    }

    void verificaSenha()
    {
        if (!principalTcp)
            conectarPorTcp();
        InteracaoTeste interacao;
        TF_VerificaSenha janela;
        janela.show();
        QCOMPARE(janela.Usuario->text(), QString("OPERADOR"));
        QVERIFY(!janela.Conectou);
        janela.Usuario->setText("supervisor");
        janela.Senha->setText("errada");
        janela.SpeedButton2Click();
        QVERIFY(!janela.Conectou);
        QCOMPARE(interacao.textos(), QStringList{"Senha e usuário não combinam !"});
        QVERIFY(janela.isVisible()); // stays open for another try
        QCOMPARE(janela.Usuario->text(), QString("SUPERVISOR"));

        // The second try uses the same window and sets only the password, so the user name left
        // from the refused try must still be valid.
        janela.Senha->setText(senhaSupervisor);
        janela.SpeedButton2Click();
        QVERIFY(janela.Conectou);
        QVERIFY(!janela.isVisible());
        QCOMPARE(janela.result(), int(QDialog::Accepted));
    }

    // Only an account other than the session's, holding the release right
    // (the role named by the setting liberacao/papel), releases. A refusal
    // is said once and keeps no second connection.
    void quemLibera_data()
    {
        QTest::addColumn<QString>("sessao");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("papel"); // empty: the setting is not set
        QTest::addColumn<bool>("libera");
        QTest::addColumn<QString>("mensagem");
        const QString propria = "A liberação deve ser feita por outro usuário.";
        QTest::newRow("o supervisor libera o operador") << "operador" << "supervisor" << "" << true << "";
        QTest::newRow("a conta da sessão") << "operador" << "operador" << "" << false << propria;
        // The leading space and the capitals check that the name is trimmed and case-folded before
        // it is compared with the session's account.
        QTest::newRow("a conta da sessão em maiúsculas") << "supervisor" << " SUPERVISOR" << "" << false << propria;
        QTest::newRow("uma conta sem o direito") << "supervisor" << "operador" << "" << false
                                                 << "O usuário operador não tem permissão de liberação.";
        // The same two accounts are refused in the row above; only the setting differs, so it is
        // the named role that decides. The next row shows the opposite: a role that does not exist
        // refuses even the supervisor.
        QTest::newRow("o direito que a planta nomeia") << "supervisor" << "operador" << "zenta_user" << true << "";
        QTest::newRow("um direito que não existe") << "operador" << "supervisor" << "papel_que_nao_existe" << false
                                                   << "O usuário supervisor não tem permissão de liberação.";
    }
    void quemLibera()
    {
        QFETCH(QString, sessao);
        QFETCH(QString, usuario);
        QFETCH(QString, papel);
        QFETCH(bool, libera);
        QFETCH(QString, mensagem);
        // Each row needs its own session account, so the connection is always reopened here
        // instead of being reused.
        conectarPorTcp(sessao);
        // A failed check returns from the function at once and skips the removal at its end, so
        // each row also clears the setting before it starts.
        QSettings(ConfiguracaoModulo::arquivo(), QSettings::IniFormat).remove("liberacao/papel");
        if (!papel.isEmpty())
            ConfiguracaoModulo::gravar("liberacao/papel", papel);
        InteracaoTeste interacao;
        TF_LoginLiberacaoPesagemDesossa login;
        login.show();
        login.Edit1->setText(usuario);
        // The password typed is the right one for the account in every row, so a refusal can only
        // come from the release rules.
        QTest::keyClicks(login.Edit2, usuario.trimmed().toLower() == "operador" ? senhaOperador : senhaSupervisor);
        QTest::keyClick(login.Edit2, Qt::Key_Return);
        QCOMPARE(login.Conected, libera);
        QCOMPARE(login.Database_Login.connected(), libera);
        QCOMPARE(interacao.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        if (!mensagem.isEmpty())
            QCOMPARE(interacao.registros[0].icone, Interacao::Icone::Erro);
        QVERIFY(!login.isVisible());
        QSettings(ConfiguracaoModulo::arquivo(), QSettings::IniFormat).remove("liberacao/papel");
    }

    // "Encerrar Ordem" on the list, released through the real login: the
    // operator's own password closes nothing; the supervisor's closes the
    // order, and the log names the supervisor, not the terminal's operator.
    void encerrarOrdemRegistraQuemLibera()
    {
        conectarPorTcp("operador");
        InteracaoTeste interacao;
        TF_PesagemDesossa janela;
        janela.show();
        auto& lista = janela.lista();
        bool achou = false;
        // Finds the first order in situation "P". The test of achou comes before moveTo, so the
        // query stays on the order found, the same index that is selected in the grid.
        for (int i = 0; !achou && i < lista.Q_PesagemDesossa.recordCount(); ++i) {
            lista.Q_PesagemDesossa.moveTo(i);
            if (lista.ordem("SITUACAO").asString() == "P") {
                janela.grade()->selecionarLinha(i);
                achou = true;
            }
        }
        QVERIFY(achou);
        // Format 'f' with no decimals writes the whole number without an exponent, as it is pasted
        // into the SQL texts below.
        const QString id = QString::number(lista.ordem("ID_ORDEM_PRODUCAO").asFloat(), 'f', 0);
        auto logs = [&] {
            db::Query q;
            q.setSql("select username from zenta_pec.pesagem_desossa_log where id_ordem_producao = " + id);
            q.open();
            QStringList u;
            for (; !q.eof(); q.next())
                u << q.field(0).asString();
            return u;
        };
        auto fechada = [&] {
            return contar("select count(*) from zenta_pcp.ordem_producao where situacao = 'A' and id_ordem_producao = " + id) == 1;
        };
        // Plays the user: it installs a handler for the login window and then clicks "Encerrar
        // Ordem". The handler returns the login's own result, as exec() would, and rejects any
        // other dialog.
        auto liberarCom = [&](const QString& usuario, const QString& senhaDigitada) {
            // The texts are captured by value because the handler stays stored in interacao after
            // this lambda returns.
            interacao.aoExibirModal = [usuario, senhaDigitada](QDialog& d) {
                auto* login = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(&d);
                if (!login)
                    return int(QDialog::Rejected);
                login->show();
                login->Edit1->setText(usuario);
                QTest::keyClicks(login->Edit2, senhaDigitada);
                QTest::keyClick(login->Edit2, Qt::Key_Return);
                return login->result();
            };
            janela.B_EncerraClick();
        };

        // The refused try comes first, while the order is still open, so the checks can show that
        // neither its situation nor the log changed.
        liberarCom("operador", senhaOperador);
        QVERIFY(!fechada());
        QCOMPARE(logs(), QStringList());
        QCOMPARE(interacao.textos(InteracaoTeste::Tipo::Dlg), QStringList{"A liberação deve ser feita por outro usuário."});

        liberarCom("supervisor", senhaSupervisor);
        QVERIFY(fechada());
        QCOMPARE(logs(), QStringList{"supervisor"});
        QCOMPARE(lista.ordem("SITUACAO").asString(), QString("A")); // the list shows it closed
    }
};

QTEST_MAIN(TstLogin)
#include "tst_login.moc"
