// A stand-in host that loads the module, runs it, releases and unloads it,
// and does it all again in the same process, as an ERP that opens and closes
// the module during a day.
//   sonda_recarga <module> <conninfo> <rounds>
// Each round: dlopen; DBSync; the list modally (closed when it shows), then
// non-modally twice (one list) and closed, then once more left open for
// LibExit; LibExit; dlclose. It writes one line per fault on stderr and ends
// with 0 only when nothing of the module outlived LibExit, the module was
// really unloaded, and the host's locale was never changed.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <libpq-fe.h>

// Qt's hooks for tools that follow every QObject (GammaRay uses them):
// entry 3 is called by each QObject's constructor, entry 4 by its destructor.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ExFn = void (*)(void*, unsigned char);
using LibExitFn = void (*)();

constexpr int ganchoCriado = 3;
constexpr int ganchoDestruido = 4;
constexpr const char* somDoModulo = ":/sons/ok.wav";

QMutex travaVivos;
QSet<QObject*>& vivos()
{
    // Never destroyed: Qt's own objects still die after the program's statics.
    static auto* conjunto = new QSet<QObject*>;
    return *conjunto;
}

void criado(QObject* o)
{
    QMutexLocker trava(&travaVivos);
    vivos().insert(o);
}

void destruido(QObject* o)
{
    QMutexLocker trava(&travaVivos);
    vivos().remove(o);
}

int falhas = 0;

void falha(const QString& texto)
{
    ++falhas;
    std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

// The living QObjects by class name; those whose class the module defines
// (its meta-object lies in the module) are listed in classesDoModulo.
QHash<QString, int> contarVivos(const void* baseDoModulo, QStringList* classesDoModulo)
{
    QHash<QString, int> contagem;
    QMutexLocker trava(&travaVivos);
    // Qt's own thread pools (the raster engine fills large areas on the GUI
    // pool's workers on a many-core machine) belong to the application and
    // keep idle workers for a while: their threads and what lives in them
    // are not the module's. The module starts no pool of its own.
    QSet<const QObject*> trabalhadoresDoQt;
    for (QObject* o : std::as_const(vivos()))
        if (qstrcmp(o->metaObject()->className(), "QThreadPoolThread") == 0)
            trabalhadoresDoQt.insert(o);
    for (QObject* o : std::as_const(vivos())) {
        if (trabalhadoresDoQt.contains(o) || trabalhadoresDoQt.contains(o->thread()))
            continue;
        const QMetaObject* meta = o->metaObject();
        ++contagem[QString::fromLatin1(meta->className())];
        Dl_info info{};
        if (classesDoModulo && baseDoModulo && dladdr(meta, &info) && info.dli_fbase == baseDoModulo)
            *classesDoModulo << QString::fromLatin1(meta->className()) + u' ' + o->objectName();
    }
    return contagem;
}

// What a round left behind: classes with more living objects than before it.
QStringList aMais(const QHash<QString, int>& antes, const QHash<QString, int>& depois)
{
    QStringList sobra;
    for (auto it = depois.cbegin(); it != depois.cend(); ++it)
        if (it.value() > antes.value(it.key()))
            sobra << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value() - antes.value(it.key()));
    sobra.sort();
    return sobra;
}

void processarEventos()
{
    QEventLoop laco;
    QTimer::singleShot(200, &laco, &QEventLoop::quit);
    laco.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget* listaVisivel()
{
    QWidget* achada = nullptr;
    int visiveis = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("F_PesagemDesossa") && w->isVisible()) {
            achada = w;
            ++visiveis;
        }
    if (visiveis > 1)
        falha(QStringLiteral("%1 listas abertas ao mesmo tempo").arg(visiveis));
    return achada;
}

// Closes the module's modal windows as they show: the list is closed, any
// other window is a fault (the demo plant opens without a message).
class FechaModais : public QObject {
public:
    FechaModais()
    {
        connect(&timer_, &QTimer::timeout, this, [] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialogo = qobject_cast<QDialog*>(modal);
            if (!dialogo)
                return;
            if (dialogo->objectName() != QStringLiteral("F_PesagemDesossa"))
                falha(QStringLiteral("janela inesperada: ") + dialogo->windowTitle());
            dialogo->reject();
        });
        timer_.start(50);
    }

private:
    QTimer timer_;
};

bool prepararSessao(PGconn* conn)
{
    for (const char* sql : {"CALL zenta.set_nls_parameters()", "CALL zenta.pkg_zenta__set_empresa(1)"}) {
        PGresult* r = PQexec(conn, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        if (!ok)
            falha(QString::fromUtf8(PQresultErrorMessage(r)).trimmed());
        PQclear(r);
        if (!ok)
            return false;
    }
    return true;
}

void rodada(const QByteArray& caminho, PGconn* conn, const QLocale& localDoHost, bool estrita)
{
    const QHash<QString, int> antes = contarVivos(nullptr, nullptr);
    void* modulo = dlopen(caminho.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo) {
        falha(QStringLiteral("dlopen: ") + QString::fromLocal8Bit(dlerror()));
        return;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(modulo, "DBSync"));
    auto exPesagem = reinterpret_cast<ExFn>(dlsym(modulo, "Ex_F_PesagemDesossa"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(modulo, "LibExit"));
    Dl_info info{};
    if (!dbSync || !exPesagem || !libExit || !dladdr(reinterpret_cast<void*>(libExit), &info)) {
        falha(QStringLiteral("o módulo não exporta as três funções"));
        return;
    }

    dbSync(nullptr, conn, nullptr);
    {
        FechaModais fecha;
        exPesagem(nullptr, 1);
    }
    exPesagem(nullptr, 0);
    QWidget* lista = listaVisivel();
    exPesagem(nullptr, 0);
    if (!lista || listaVisivel() != lista)
        falha(QStringLiteral("a lista não modal não ficou aberta uma só vez"));
    if (lista)
        lista->close();
    processarEventos();
    exPesagem(nullptr, 0); // left open: LibExit frees it
    if (!listaVisivel())
        falha(QStringLiteral("a lista não abriu de novo"));
    processarEventos();
    if (QLocale() != localDoHost)
        falha(QStringLiteral("o módulo mudou o locale do processo para ") + QLocale().name());

    libExit();
    QStringList doModulo;
    const QHash<QString, int> depois = contarVivos(info.dli_fbase, &doModulo);
    for (const QString& objeto : std::as_const(doModulo))
        falha(QStringLiteral("objeto do módulo vivo após LibExit: ") + objeto);
    if (depois.value(QStringLiteral("QSoundEffect")) > antes.value(QStringLiteral("QSoundEffect")))
        falha(QStringLiteral("tocador de som vivo após LibExit"));
    const QStringList sobra = aMais(antes, depois);
    if (estrita && !sobra.isEmpty())
        falha(QStringLiteral("objetos a mais após LibExit: ") + sobra.join(QStringLiteral(", ")));

    dlclose(modulo);
    if (void* ainda = dlopen(caminho.constData(), RTLD_NOW | RTLD_NOLOAD)) {
        dlclose(ainda);
        falha(QStringLiteral("o módulo continua carregado após dlclose"));
    }
    if (QFile::exists(QString::fromLatin1(somDoModulo)))
        falha(QStringLiteral("os recursos do módulo continuam registrados após dlclose"));
    processarEventos(); // nothing of the module may still be due to run
}

} // namespace

int main(int argc, char** argv)
{
    qtHookData[ganchoCriado] = reinterpret_cast<quintptr>(&criado);
    qtHookData[ganchoDestruido] = reinterpret_cast<quintptr>(&destruido);
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "uso: sonda_recarga <módulo> <conninfo> <rodadas>\n");
        return 2;
    }
    // A host whose own locale differs from the module's formats.
    const QLocale localDoHost(QLocale::German, QLocale::Germany);
    QLocale::setDefault(localDoHost);

    PGconn* conn = PQconnectdb(args[2].toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK || !prepararSessao(conn)) {
        std::fprintf(stderr, "sem banco: %s\n", PQerrorMessage(conn));
        PQfinish(conn);
        return 2;
    }
    // The first round may leave Qt's own lazily made objects behind (styles,
    // fonts, platform services); every later one must leave nothing.
    const int rodadas = args[3].toInt();
    for (int i = 0; i < rodadas; ++i)
        rodada(QFile::encodeName(args[1]), conn, localDoHost, i > 0);
    PQfinish(conn);
    std::printf("%d rodadas, %d falhas\n", rodadas, falhas);
    return falhas == 0 ? 0 : 1;
}
