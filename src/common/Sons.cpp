#include "common/Sons.h"

#include "common/ConfiguracaoModulo.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <dlfcn.h>

// Q_INIT_RESOURCE must not be used inside a namespace, so this function stays at file scope.
static void registrarSons() { Q_INIT_RESOURCE(sons); }

static void carregarSonsDoModulo()
{
    // The static initialiser runs the registration once, on the first call; the comma expression
    // only supplies the value to store.
    static const bool registrado = (registrarSons(), true);
    Q_UNUSED(registrado);
}

namespace {

QString chave(Interacao::Som som)
{
    return som == Interacao::Som::Ok ? QStringLiteral("sons/ok") : QStringLiteral("sons/erro");
}

QString padrao(Interacao::Som som)
{
    return som == Interacao::Som::Ok ? QStringLiteral(":/sons/ok.wav") : QStringLiteral(":/sons/Erro.wav");
}

QUrl enderecoDoArquivo(const QString& arquivo)
{
    // QFile takes a resource as :/sons/ok.wav, but QSoundEffect needs a URL, so that path becomes
    // qrc:/sons/ok.wav.
    if (arquivo.startsWith(u':'))
        return QUrl(QStringLiteral("qrc") + arquivo);
    return QUrl::fromLocalFile(arquivo);
}

// One player per file, kept until the module is released.
QHash<QString, QPointer<QSoundEffect>> tocadores;

// Once it has played, the multimedia library keeps state tied to the host's
// application object, which outlives the module: the library stays loaded
// when the module is unloaded, or the application's end would call into
// code no longer there.
void manterMultimidiaCarregada()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<const void*>(&QSoundEffect::staticMetaObject), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

QSoundEffect* tocador(const QString& arquivo)
{
    QPointer<QSoundEffect>& t = tocadores[arquivo];
    if (!t) {
        manterMultimidiaCarregada();
        t = new QSoundEffect(qApp);
        t->setSource(enderecoDoArquivo(arquivo));
    }
    return t;
}

} // namespace

QString ArquivoSom(Interacao::Som som)
{
    carregarSonsDoModulo();
    return ConfiguracaoModulo::valor(chave(som), padrao(som)).toString();
}

bool SomDisponivel(Interacao::Som som) { return QFile::exists(ArquivoSom(som)); }

ResultadoSom TocarSom(const QString& arquivo)
{
    carregarSonsDoModulo();
    if (arquivo.isEmpty() || !QFile::exists(arquivo)) {
        QApplication::beep();
        return ResultadoSom::Bipe;
    }
    try {
        QSoundEffect* t = tocador(arquivo);
        t->stop();
        t->play();
    } catch (...) {
        // A sound that cannot be played is no reason to stop the operator.
    }
    return ResultadoSom::Arquivo;
}

void LiberarSons()
{
    for (const QPointer<QSoundEffect>& t : std::as_const(tocadores))
        delete t.data();
    tocadores.clear();
}
