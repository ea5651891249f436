// The module's life cycle: DBSync's parameter hand-over and language, the
// clock check and the one open weighing list, the host's locale, the
// after-connect statements.
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/ModeloConsulta.h"
#include "common/TNumEdit.h"
#include "db/Query.h"
#include "production/TF_ControleParadaProducao.h"
#include "production/TF_PesagemDesossa.h"
#include "shell/DataModuleLibrary.h"
#include "shell/Modulo.h"

#include <QDateEdit>
#include <QtTest>
#include <libpq-fe.h>

namespace {

// Calls the module's entry points in this process, against the test database, and checks the state
// they leave. sincronizar fills the session table and hands the connection over with DBSync;
// Ex_F_PesagemDesossa then opens the list, and LibExit releases it all after each case or data
// row. The state shared between the steps is in the globals DataModule_Library and
// F_PesagemDesossa. The helper here returns the first field of a query as text, read over
// whichever connection it is given, so a case can ask what the module's own session sees.
QString valor(const QString& sql, db::Database& d)
{
    db::Query q(d.databaseName());
    q.setSql(sql);
    q.open();
    return q.field(0).asString();
}

// How many windows of the class are alive.
template <class T>
int vivas()
{
    int n = 0;
    // Hidden windows are in allWidgets too, so a list that was closed but not freed is still
    // counted, even when F_PesagemDesossa is already null.
    for (QWidget* w : QApplication::allWidgets())
        n += qobject_cast<T*>(w) != nullptr;
    return n;
}

} // namespace

class TstModulo : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

    void sincronizar(const QString& linhas)
    {
        // Rows left by an earlier case would be read as this one's parameters.
        banco->executar("delete from zenta.zenta_session");
        // An empty text means no rows at all; the insert would be invalid SQL with nothing after
        // "values".
        if (!linhas.isEmpty())
            banco->executar("insert into zenta.zenta_session (name, c_value, n_value) values " + linhas);
        modulo::DBSync(banco->database().handle());
    }

private slots:
    void initTestCase() { banco = std::make_unique<BancoTeste>(); }
    // Runs after each data row, including cases that loaded nothing or have already called
    // LibExit, so LibExit must bear being called again. The clock offset is kept by the database
    // and would otherwise reach the next case.
    void cleanup() { modulo::LibExit(); banco->executar("CALL zenta.deslocar_relogio('0')"); }
    void cleanupTestCase() { banco.reset(); }

    void relogio_data()
    {
        QTest::addColumn<qint64>("diferencaMs");
        QTest::addColumn<bool>("divergente");
        // 10,800,000 ms. The limit itself is accepted and one millisecond more is not, in both
        // directions.
        const qint64 tres = 3 * 3600 * 1000;
        QTest::newRow("igual") << qint64(0) << false;
        QTest::newRow("exatamente +3h") << tres << false;
        QTest::newRow("exatamente -3h") << -tres << false;
        QTest::newRow("+3h e 1ms") << tres + 1 << true;
        QTest::newRow("-3h e 1ms") << -tres - 1 << true;
    }
    void relogio()
    {
        QFETCH(qint64, diferencaMs);
        QFETCH(bool, divergente);
        // A fixed time keeps the result independent of the real clock: for the "+3h e 1ms" row,
        // 13:00:00.001 is compared with 10:00.
        const QDateTime local(QDate(2026, 12, 15), QTime(10, 0));
        QCOMPARE(modulo::RelogioDivergente(local.addMSecs(diferencaMs), local), divergente);
    }

    void parametrosEIdioma_data()
    {
        QTest::addColumn<QString>("linhas");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("parametros");
        // The "*BDE*" prefix is dropped, and name and c_value are joined with "=". The resulting
        // list is compared in order.
        QTest::newRow("espanhol") << "('*BDE*LANGUAGE', '2', 1), ('*BDE*DEFAULT COMPANY', '1', 2)" << 2
                                  << QStringList{"LANGUAGE=2", "DEFAULT COMPANY=1"};
        QTest::newRow("sem idioma") << "('*BDE*DEFAULT COMPANY', '1', 1)" << 1 << QStringList{"DEFAULT COMPANY=1"};
        // A language that isn't a number falls back to 1, but the parameter itself is kept as it
        // came.
        QTest::newRow("idioma nao numerico") << "('*BDE*LANGUAGE', 'pt', 1)" << 1 << QStringList{"LANGUAGE=pt"};
        QTest::newRow("sem linhas") << "" << 1 << QStringList{};
    }
    void parametrosEIdioma()
    {
        QFETCH(QString, linhas);
        QFETCH(int, idioma);
        QFETCH(QStringList, parametros);
        sincronizar(linhas);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main.idiomaAtivo(), idioma);
        QCOMPARE(DataModule_Library->Database1.params(), parametros);
        // The same pointer, not an equal connection: the module works on the host's session
        // instead of opening a second one.
        QCOMPARE(DataModule_Library->Database1.handle(), banco->database().handle());
        // DBSync consumes the rows, so a later call can't pick up old parameters.
        QCOMPARE(valor("select count(*) from zenta.zenta_session", DataModule_Library->Database1), QString("0"));
    }

    // Both ways of opening the list compare the clocks; exactly 3 hours
    // apart is accepted (the server's clock counts whole seconds).
    void relogioAoAbrirALista_data()
    {
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("deslocamento");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("modal no limite") << true << "3 hours" << true;
        // Two seconds past the limit, not a millisecond, because the whole-second clock could
        // swallow less: 3 h 2 s is still over 3 h after losing almost a second.
        QTest::newRow("modal divergente") << true << "-3 hours -2 seconds" << false;
        QTest::newRow("nao modal no limite") << false << "3 hours" << true;
        QTest::newRow("nao modal divergente") << false << "3 hours 2 seconds" << false;
        // A day's shift leaves the time of day unchanged, so this row and the next fail if only
        // the times are compared.
        QTest::newRow("nao modal um dia adiante") << false << "1 day" << false;
        QTest::newRow("nao modal um dia atras") << false << "-1 day" << false;
    }
    void relogioAoAbrirALista()
    {
        QFETCH(bool, modal);
        QFETCH(QString, deslocamento);
        QFETCH(bool, aberta);
        InteracaoTeste interacao;
        sincronizar({});
        banco->executar("CALL zenta.deslocar_relogio('" + deslocamento + "')");
        bool mostrada = false;
        // Takes the place of the blocking modal run. It is called while the list exists, the one
        // moment when the window can be compared with the global; the returned code ends the run.
        interacao.aoExibirModal = [&](QDialog& janela) {
            mostrada = &janela == F_PesagemDesossa.data();
            return int(QDialog::Rejected);
        };
        modulo::Ex_F_PesagemDesossa(modal);
        if (!aberta) {
            QCOMPARE(interacao.textos(), QStringList{"Data/hora do servidor é muito diferente do computador local."});
            QCOMPARE(interacao.registros[0].icone, Interacao::Icone::Aviso);
            QVERIFY(!F_PesagemDesossa);
            // The null global alone would not show a list that was created and then left behind.
            QCOMPARE(vivas<TF_PesagemDesossa>(), 0);
        } else if (modal) {
            QVERIFY(mostrada);
            QCOMPARE(interacao.janelasModais(), QStringList{"F_PesagemDesossa"});
            QCOMPARE(interacao.textos().size(), 1); // the window only; no message
            QVERIFY(!F_PesagemDesossa);             // freed after its modal run
            QCOMPARE(vivas<TF_PesagemDesossa>(), 0);
        } else {
            QVERIFY(F_PesagemDesossa);
            QVERIFY(F_PesagemDesossa->isVisible());
            QCOMPARE(F_PesagemDesossa->windowTitle(), QString("Entrada Produção"));
            QVERIFY(interacao.registros.isEmpty());
        }
    }

    // Asked for again while it is open, the list comes to the front: no
    // second list, no second stop control with its timers. Closed, it is
    // freed; asked for again, it is a new one.
    void listaAbertaVemParaFrente()
    {
        InteracaoTeste interacao;
        sincronizar({});
        modulo::Ex_F_PesagemDesossa(false);
        // A pointer of the case's own, which turns null when this very window is destroyed,
        // whatever the global holds by then.
        const QPointer<TF_PesagemDesossa> lista = F_PesagemDesossa.data();
        QVERIFY(lista);
        QVERIFY(QTest::qWaitForWindowExposed(lista));
        QWidget outra;
        // Another window has to be active first, or the list's coming to the front could not be
        // seen.
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));

        // Asking for a modal list while one is open must not start a modal run either;
        // janelasModais is checked for that after the loop.
        for (bool modal : {false, true}) {
            modulo::Ex_F_PesagemDesossa(modal);
            QCOMPARE(F_PesagemDesossa.data(), lista.data());
            QCOMPARE(vivas<TF_PesagemDesossa>(), 1);
            QCOMPARE(vivas<TF_ControleParadaProducao>(), 1);
        }
        QVERIFY(interacao.janelasModais().isEmpty());
        // Activation goes through the window system and may arrive later, hence the retry.
        QTRY_VERIFY(lista->isActiveWindow());

        lista->close();
        // Waits with the event loop running, since the window may be freed only after close() has
        // returned.
        QTRY_VERIFY(!lista);
        QVERIFY(!F_PesagemDesossa);
        QCOMPARE(vivas<TF_ControleParadaProducao>(), 0);
        modulo::Ex_F_PesagemDesossa(false);
        QVERIFY(F_PesagemDesossa);
        QVERIFY(F_PesagemDesossa->isVisible());
        QCOMPARE(vivas<TF_PesagemDesossa>(), 1);
    }

    // The module keeps to its own formats: the host's locale stays as the
    // host set it, and the module's dates and numbers read the same under any.
    void localeDoHostIntocado()
    {
        // Restores the default locale from a destructor because a failed check returns early, and
        // the default is process-wide: the cases after this one would run in German.
        struct Restaura {
            QLocale antes;
            ~Restaura() { QLocale::setDefault(antes); }
        } restaura;
        const QLocale doHost(QLocale::German, QLocale::Germany); // "," decimal, "." thousands, dd.MM.yy
        QLocale::setDefault(doHost);
        InteracaoTeste interacao;
        sincronizar({});
        modulo::Ex_F_PesagemDesossa(false);
        QVERIFY(F_PesagemDesossa);
        QCOMPARE(QLocale(), doHost);
        QCOMPARE(F_PesagemDesossa->findChild<QDateEdit*>("AdrockDateTimeEdit1")->text(),
                 QDate::currentDate().toString("dd/MM/yyyy"));
        // German formatting would give "1.234.567" here and "1.234,500" for the edit below.
        QCOMPARE(ModeloConsulta::formatar(db::Value(1234567.0), {"PESADAS", {}, 0}), QString("1,234,567"));
        TNumEdit peso;
        peso.setDecimals(3);
        peso.setValue(1234.5);
        QCOMPARE(peso.TextoExibido(), QString("1,234.500"));
        // Releasing the module must not touch the default locale either, for instance by putting
        // back an older one.
        modulo::LibExit();
        QCOMPARE(QLocale(), doHost);
    }

    void conexaoPropriaRodaAposConectar_data()
    {
        QTest::addColumn<QString>("empresaPadrao");
        QTest::addColumn<QString>("empresa");
        QTest::newRow("informada") << "2" << "2";
        QTest::newRow("ausente") << "" << "1";
        QTest::newRow("nao numerica") << "abc" << "1";
    }
    void conexaoPropriaRodaAposConectar()
    {
        QFETCH(QString, empresaPadrao);
        QFETCH(QString, empresa);
        // Loads without DBSync, so Database1 has no host session and opens a connection of its own
        // below.
        modulo::Carregar();
        db::Database& d = DataModule_Library->Database1;
        // Set before open(), because the company is taken from the parameters when the connection
        // is made. The empty row leaves the parameter out altogether.
        d.params() = empresaPadrao.isEmpty() ? QStringList() : QStringList{"DEFAULT COMPANY=" + empresaPadrao};
        d.open(banco->conninfo());
        QCOMPARE(valor("select current_user", d), QString("zenta_user"));
        // "2" is used as given; a missing value or "abc" gives company 1.
        QCOMPARE(valor("select zenta.pkg_zenta__get_empresa()", d), empresa);
        QCOMPARE(valor("select current_setting('DateStyle')", d), QString("ISO, DMY"));
        d.close();
    }

    void anexarNaoRodaAposConectar()
    {
        PGconn* host = banco->novaSessao();
        modulo::Carregar();
        DataModule_Library->Database1.attach(host);
        // The attached session keeps the user it logged in with, whereas one opened by the module
        // switches to zenta_user.
        QCOMPARE(valor("select current_user", DataModule_Library->Database1), QString("operador"));
        // The module lets go of the session before it is finished. The handle stays the host's, so
        // LibExit must not close it, or PQfinish would free it a second time.
        modulo::LibExit();
        PQfinish(host);
    }
};

QTEST_MAIN(TstModulo)
#include "tst_modulo.moc"
