#include "shell/Modulo.h"

#include "common/BancoIndisponivel.h"
#include "common/Interacao.h"
#include "common/Sons.h"
#include "common/TF_PesquisaGlobalVariantes.h"
#include "common/Textos.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TravaImpressao.h"
#include "production/TF_PesagemDesossa.h"
#include "shell/DataModuleLibrary.h"
#include "shell/RotinasBanco.h"
#include "shell/TF_Erro.h"

#include <QApplication>
#include <memory>

TDataModule_Library* DataModule_Library = nullptr;
QPointer<TF_PesagemDesossa> F_PesagemDesossa;

namespace modulo {

namespace {

// The module's own application object, made only when the host has none.
class AplicacaoModulo : public QApplication {
public:
    AplicacaoModulo(int& argc, char** argv) : QApplication(argc, argv) {}
};

int argcModulo = 1;
char nomeModulo[] = "desossa";
char* argvModulo[] = {nomeModulo, nullptr};
QApplication* aplicacaoPropria = nullptr;

} // namespace

bool Carregado() { return DataModule_Library != nullptr; }

void Carregar()
{
    if (!QCoreApplication::instance())
        aplicacaoPropria = new AplicacaoModulo(argcModulo, argvModulo);
    if (Carregado())
        return;
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report();
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library(qApp);
    TravaImpressaoEtiquetas();
}

void DBSync(PGconn* handle)
{
    Carregar();
    // Every error no window handles ends in the error window.
    Interacao::instalarTratadorErros([](const QString& texto) {
        if (F_Erro)
            F_Erro->Translate(texto);
    });
    db::Database& database = DataModule_Library->Database1;
    database.close();
    database.attach(handle);
    const QString parametros = ParametrosSessaoBDE();
    database.detach();
    database.params() = parametros.isEmpty() ? QStringList() : parametros.split(u'\n');
    database.attach(handle);
    DataModule_Library->siLangDispatcher_Main.setIdiomaAtivo(
        IdiomaDosParametros(database.param(QStringLiteral("LANGUAGE"))));
}

bool RelogioDivergente(const QDateTime& servidor, const QDateTime& local)
{
    constexpr qint64 tresHoras = 3 * 3600 * 1000;
    const qint64 diferenca = servidor.toMSecsSinceEpoch() - local.toMSecsSinceEpoch();
    return diferenca > tresHoras || diferenca < -tresHoras;
}

void Ex_F_PesagemDesossa(bool modal)
{
    Carregar();
    TF_PesagemDesossa* aberta = F_PesagemDesossa.data();
    if (aberta && aberta->isHidden() && aberta->testAttribute(Qt::WA_DeleteOnClose)) {
        delete aberta; // closed, waiting to be freed
        aberta = nullptr;
    }
    // One list at a time: the weighing screen reads the open one through the
    // global. Asked for again, the open list comes to the front.
    if (aberta) {
        aberta->setWindowState(aberta->windowState() & ~Qt::WindowMinimized);
        aberta->raise();
        aberta->activateWindow();
        return;
    }
    if (RelogioDivergente(DataHoraServidor(), QDateTime::currentDateTime())) {
        Interacao::atual().mensagemDlg(
            TextoBanco::tr("Data/hora do servidor é muito diferente do computador local."),
            Interacao::Icone::Aviso, QMessageBox::Ok);
        return;
    }
    auto lista = std::make_unique<TF_PesagemDesossa>();
    F_PesagemDesossa = lista.get();
    if (modal) {
        Interacao::atual().exibirModal(*lista);
        return;
    }
    // Freed when it closes (or by LibExit): a list closed and opened again
    // is a new one, its stop control and timers with it.
    lista->setAttribute(Qt::WA_DeleteOnClose);
    lista.release()->show();
}

// Clears the global, then frees the object.
template <class T>
void libera(T*& global)
{
    T* objeto = global;
    global = nullptr;
    delete objeto;
}

void LibExit()
{
    // No label request may outlive the connection and windows it uses.
    etiquetaProducao::TGeraEtiquetaTesteira::EncerrarTodos();
    delete F_PesagemDesossa.data();
    Interacao::instalarTratadorErros(nullptr);
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal5Report);
    libera(F_Erro);
    auto* dataModule = DataModule_Library;
    DataModule_Library = nullptr;
    delete dataModule;
    LiberarSons();
    BancoIndisponivel::encerrar();
    delete aplicacaoPropria;
    aplicacaoPropria = nullptr;
}

} // namespace modulo
