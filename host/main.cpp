// Stand-in for the host ERP: opens the database, carries its connection
// parameters over in zenta.zenta_session, loads the module with dlopen and
// drives it through its three entry points, as the ERP does.
#include "ClusterAddress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ExFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

// Prints the message and returns the code unchanged, so main can report and exit in one return
// statement. Main uses code 2 for the database and its session and 3 for the module; code 4 comes
// from the screenshot path instead.
int falha(int codigo, const QString& texto)
{
    std::fprintf(stderr, "desossa-host: %s\n", texto.toLocal8Bit().constData());
    return codigo;
}

// Runs one statement with its values bound as $1, $2 and so on, and reports whether the server
// accepted it. Rows a query returns count as success but are discarded. `erro` is written only on
// failure and may be null.
bool executar(PGconn* conn, const char* sql, const QList<QByteArray>& valores, QString* erro)
{
    // These pointers borrow the bytes held in `valores`, which outlives the blocking call below.
    // An empty QByteArray still gives a non-null pointer, so it reaches the server as an empty
    // string and not as SQL NULL.
    std::vector<const char*> ptrs;
    for (const auto& v : valores)
        ptrs.push_back(v.constData());
    // Without type, length and format arrays every value travels as text and the server infers its
    // type from the statement, which is why a numeric argument can be passed as a string.
    PGresult* r = PQexecParams(conn, sql, int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // The message belongs to the result, so it has to be copied before PQclear releases it.
    if (!ok && erro)
        *erro = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}

// The host's own session set-up and the parameters it hands to the module.
bool prepararSessao(PGconn* conn, const QString& idioma, const QString& empresa, QString* erro)
{
    // The calls run in this order and stop at the first failure, so `erro` describes the statement
    // that failed.
    if (!executar(conn, "CALL zenta.set_nls_parameters()", {}, erro) ||
        !executar(conn, "CALL zenta.pkg_zenta__set_empresa($1::numeric)", {empresa.toUtf8()}, erro))
        return false;
    // Server, database and user are read back from the open connection, so they describe the
    // session really in use, whichever source the connection string came from.
    const QList<QPair<QByteArray, QByteArray>> parametros = {
        {"LANGUAGE", idioma.toUtf8()},
        {"DEFAULT COMPANY", empresa.toUtf8()},
        {"SERVER NAME", PQhost(conn)},
        {"DATABASE NAME", PQdb(conn)},
        {"USER NAME", PQuser(conn)},
    };
    int ordem = 0;
    for (const auto& [nome, valor] : parametros) {
        // Each name gets the *BDE* prefix and n_value takes its position counted from 1: for
        // company 1 the second row is "*BDE*DEFAULT COMPANY", "1", 2.
        if (!executar(conn, "insert into zenta.zenta_session (name, c_value, n_value) values ($1, $2, $3)",
                      {"*BDE*" + nome, valor, QByteArray::number(++ordem)}, erro))
            return false;
    }
    return true;
}

// Saves the module's first visible window as a PNG, then closes whatever the
// module opens until it returns. Before the picture, the buttons named in
// `cliques` are pressed in turn in the innermost window (each may open the
// next window; "NAME=TEXT" types the text into the field NAME and leaves it,
// as an operator tabs out of it), and `esperaMs` passes after the last press.
void fotografarAoAbrir(const QString& arquivo, const QStringList& cliques, int esperaMs, int* resultado)
{
    // The timer belongs to the application because it must outlive this function: it does its work
    // later, inside whichever event loop is running, the module's own or app.exec().
    auto* timer = new QTimer(qApp);
    // The handler captures by copy, so state that must last from one tick to the next sits behind
    // shared pointers. This count is shared by all steps and is not reset between them.
    auto tentativas = std::make_shared<int>(0);
    auto fotografada = std::make_shared<bool>(false);
    auto pendentes = std::make_shared<QStringList>(cliques);
    auto ultimoClique = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, [=] {
        // The innermost modal window first: a window under it cannot close yet.
        QWidgetList janelas = QApplication::topLevelWidgets();
        if (QWidget* modal = QApplication::activeModalWidget())
            janelas.prepend(modal);
        // Every branch below ends in a return, so one tick acts on the first visible window only.
        // The list is fetched anew on the next tick, since acting on a window may open or destroy
        // others.
        for (QWidget* w : janelas) {
            if (!w->isVisible() || !w->isWindow())
                continue;
            if (!pendentes->isEmpty() && pendentes->first().contains(u'=')) {
                // NAME=TEXT: the text typed into the field of that name, which is then left.
                const QString nome = pendentes->first().section(u'=', 0, 0);
                auto* campo = w->findChild<QLineEdit*>(nome);
                // A field that is missing, disabled or read-only may only need more time, so the
                // step stays pending and is tried again on the next tick.
                if (!campo || !campo->isEnabled() || campo->isReadOnly()) {
                    if (++*tentativas > 300) {
                        std::fprintf(stderr, "desossa-host: campo %s não encontrado\n", qPrintable(nome));
                        // Giving up drops the remaining steps as well, which lets later ticks go
                        // on to the picture and the closing of windows.
                        pendentes->clear();
                    }
                    return;
                }
                // Only the first equals sign separates name from text: "PESO=12=5" puts "12=5"
                // into PESO, and "PESO=" empties it.
                const QString texto = pendentes->takeFirst().section(u'=', 1);
                ultimoClique->start();
                // Deferred like the button press below, because leaving the field may run a
                // handler that opens a modal window. With the field as context, the call is
                // dropped if the field is destroyed first.
                QTimer::singleShot(0, campo, [campo, texto] {
                    QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
                    QApplication::sendEvent(campo, &entra);
                    campo->setText(texto);
                    QFocusEvent sai(QEvent::FocusOut, Qt::TabFocusReason);
                    QApplication::sendEvent(campo, &sai);
                });
                return;
            }
            if (!pendentes->isEmpty()) {
                auto* botao = w->findChild<QAbstractButton*>(pendentes->first());
                if (!botao || !botao->isEnabled()) {
                    if (++*tentativas > 300) {
                        std::fprintf(stderr, "desossa-host: botão %s não encontrado\n", qPrintable(pendentes->first()));
                        pendentes->clear();
                    }
                    return;
                }
                pendentes->removeFirst();
                ultimoClique->start();
                // Pressed outside this handler: a window it runs modally has its
                // own loop, where this timer fires only once its handler has returned.
                QTimer::singleShot(0, botao, &QAbstractButton::click);
                return;
            }
            // The clock becomes valid at the first step carried out, so without any steps the wait
            // does not apply. Each step restarts it, so the time counts from the last one.
            if (ultimoClique->isValid() && ultimoClique->elapsed() < esperaMs)
                return;
            if (!*fotografada) {
                // Events still queued, such as layout and painting, are handled before the window
                // is grabbed.
                QApplication::processEvents();
                std::printf("desossa-host: fotografada a janela \"%s\"\n", qPrintable(w->windowTitle()));
                std::fflush(stdout);
                *resultado = w->grab().save(arquivo, "PNG") ? 0 : 4;
                *fotografada = true;
            }
            // Rejecting ends a dialog's modal loop, which hands control back to the code that
            // opened it; other windows just get the close below.
            if (auto* dialogo = qobject_cast<QDialog*>(w))
                dialogo->reject();
            w->close();
            return;
        }
        // Reached only while no window is visible. At 50 ms a tick, 300 attempts are about 15
        // seconds; once the picture is taken this no longer counts, and the timer keeps closing
        // later windows.
        if (!*fotografada && ++*tentativas > 300) {
            std::fprintf(stderr, "desossa-host: nenhuma janela foi aberta\n");
            *resultado = 4;
            timer->stop();
            QApplication::quit();
        }
    });
    timer->start(50);
}

} // namespace

// The module installed beside the host (bin/desossa-host and
// lib/desossa/libdesossa.so under one prefix), else the one built with it.
QString moduloPadrao()
{
    // Resolved from the executable's directory, not the working directory: a host in /opt/x/bin
    // looks for /opt/x/lib/desossa/libdesossa.so.
    const QString instalado =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../lib/desossa/libdesossa.so"));
    return QFileInfo::exists(instalado) ? QDir::cleanPath(instalado) : QStringLiteral(DESOSSA_MODULE_PATH);
}

int main(int argc, char** argv)
{
    QString screenshot;
    // The arguments are scanned by hand because Qt picks its platform while QApplication is
    // constructed, before the parser can run. Stopping one short of argc guarantees that a value
    // follows the option.
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--screenshot") == 0)
            screenshot = QString::fromLocal8Bit(argv[i + 1]);
    if (!screenshot.isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("desossa-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programa hospedeiro de teste do módulo Desossa"));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("Conexão libpq"), QStringLiteral("conninfo"));
    const QCommandLineOption idioma(QStringLiteral("language"), QStringLiteral("Idioma 1, 2 ou 3"),
                                    QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption empresa(QStringLiteral("company"), QStringLiteral("Empresa"),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption naoModal(QStringLiteral("non-modal"), QStringLiteral("Abre a lista sem modo"));
    const QCommandLineOption foto(QStringLiteral("screenshot"), QStringLiteral("Salva a primeira janela em PNG"),
                                  QStringLiteral("arquivo"));
    const QCommandLineOption clique(QStringLiteral("click"),
                                    QStringLiteral("Com --screenshot: pressiona antes o botão deste nome, ou com NOME=TEXTO "
                                                   "digita o texto no campo e sai dele (repetível)"),
                                    QStringLiteral("objeto"));
    const QCommandLineOption espera(QStringLiteral("wait"), QStringLiteral("Com --screenshot: ms após o último clique"),
                                    QStringLiteral("ms"), QStringLiteral("0"));
    // The default is computed here, after QApplication exists, because applicationDirPath()
    // depends on it.
    const QCommandLineOption modulo(QStringLiteral("module"), QStringLiteral("Caminho do módulo"),
                                    QStringLiteral("arquivo"), moduloPadrao());
    parser.addOptions({db, idioma, empresa, naoModal, foto, clique, espera, modulo});
    parser.process(app);

    // The --db option wins over DESOSSA_DB, which wins over the cluster's conninfo file. An empty
    // result means that none of them gave an address.
    const QString conninfo = parser.isSet(db) ? parser.value(db) : cluster::conninfoDemo();
    if (conninfo.isEmpty())
        return falha(2, QStringLiteral("sem banco: use --db ou DESOSSA_DB, ou inicie o cluster (make db)"));
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        // The text is copied before PQfinish, which frees the connection along with its message
        // and is required even after a failed attempt.
        const QString erro = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQfinish(conn);
        return falha(2, QStringLiteral("não foi possível abrir o banco: ") + erro);
    }
    QString erro;
    if (!prepararSessao(conn, parser.value(idioma), parser.value(empresa), &erro)) {
        PQfinish(conn);
        return falha(2, QStringLiteral("não foi possível preparar a sessão: ") + erro);
    }

    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not in the
    // middle of a run. RTLD_LOCAL keeps the module's symbols from resolving those of libraries
    // loaded later.
    void* lib = dlopen(parser.value(modulo).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        PQfinish(conn);
        return falha(3, QStringLiteral("não foi possível carregar o módulo: ") + QString::fromLocal8Bit(dlerror()));
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto exPesagem = reinterpret_cast<ExFn>(dlsym(lib, "Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbSync || !exPesagem || !libExit) {
        dlclose(lib);
        PQfinish(conn);
        return falha(3, QStringLiteral("o módulo não exporta DBSync, Ex_F_PesagemDesossa e LibExit"));
    }

    int resultado = 0;
    const bool modal = !parser.isSet(naoModal);
    // Armed before the module is entered, because a modal call does not return until its window is
    // closed.
    if (parser.isSet(foto))
        fotografarAoAbrir(parser.value(foto), parser.values(clique), parser.value(espera).toInt(), &resultado);
    // The module receives the open connection before its window is requested; the host keeps
    // ownership and closes it at the end.
    dbSync(nullptr, conn, nullptr);
    exPesagem(nullptr, modal ? 1 : 0);
    // A modal window runs its own loop inside the call above; a non-modal one needs the
    // application's loop to stay alive.
    if (!modal)
        app.exec();
    // The module cleans up while its code is still mapped, and the connection it was given is
    // closed last.
    libExit();
    dlclose(lib);
    PQfinish(conn);
    return resultado;
}
