#include "labels/GeraEtiquetaTesteira.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "labels/ArquivoEtiqueta.h"
#include "labels/ComposicaoLayout.h"
#include "labels/LayoutZPL.h"
#include "labels/MensagensImpressora.h"
#include "labels/NumeroCaixa.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/ParametrosGeradorEtiqueta.h"
#include "labels/SaidaImpressora.h"
#include "labels/SegundaViaCaixa.h"
#include "labels/TravaImpressao.h"
#include "shell/RotinasBanco.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QThread>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace etiquetaProducao {

namespace {

const QString kBancoModulo = QStringLiteral("Data_Base");
constexpr int kPausaEntreEtiquetas = 800;

// The generators that have not finished their run.
std::mutex registroMutex;
std::condition_variable registroMudou;
int geradoresAtivos = 0;
// The generators that exist (until freed); only the user-interface thread
// creates and frees them.
QSet<TGeraEtiquetaTesteira*> geradores;

QString textoChave(double chave) { return db::decimalText(chave); }

QString mensagemLayoutAusente(double chave)
{
    return TextoEtiquetas::tr("Verifique a existência do Layout Informado(%1)!").arg(textoChave(chave));
}
QString mensagemLayoutInativo(double chave)
{
    return TextoEtiquetas::tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(textoChave(chave));
}
bool emBranco(const QString& texto) { return texto.trimmed().isEmpty(); }

void dormir(int milissegundos) { std::this_thread::sleep_for(std::chrono::milliseconds(milissegundos)); }

} // namespace

std::function<void(int)>& TGeraEtiquetaTesteira::pausaEntreEtiquetas()
{
    static std::function<void(int)> pausa = dormir;
    return pausa;
}

void TGeraEtiquetaTesteira::CriarEtq(const TEtiqueta& etiqueta, bool etiquetaInterna)
{
    auto* gerador = new TGeraEtiquetaTesteira(etiqueta, etiquetaInterna);
    // Under the registry's lock, which the worker's last step and the
    // freeing take too: both see the thread handle as set here.
    std::lock_guard l(registroMutex);
    gerador->thread_ = std::thread([gerador] { gerador->run(); });
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(const TEtiqueta& pedido, bool etiquetaInterna)
    : etiqueta(pedido),
      dataBaseNameThread(emBranco(pedido.dataBaseName) ? kBancoModulo : pedido.dataBaseName.trimmed()),
      etiquetaInterna_(etiquetaInterna)
{
    std::lock_guard l(registroMutex);
    ++geradoresAtivos;
    geradores.insert(this);
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira()
{
    std::thread worker;
    {
        std::lock_guard l(registroMutex);
        geradores.remove(this);
        worker = std::move(thread_);
    }
    if (worker.joinable())
        worker.join();
}

void TGeraEtiquetaTesteira::run()
{
    Execute();
    // The generator frees itself: the user-interface thread joins the
    // worker and frees it (or, with no application, the worker's own end).
    QCoreApplication* app = QCoreApplication::instance();
    std::lock_guard l(registroMutex);
    --geradoresAtivos;
    registroMudou.notify_all();
    if (app) {
        QMetaObject::invokeMethod(app, [this] { delete this; }, Qt::QueuedConnection);
    } else {
        thread_.detach();
        geradores.remove(this);
        // Nobody else holds the object: it goes with its thread's last step.
        std::thread([this] { delete this; }).detach();
    }
}

int TGeraEtiquetaTesteira::Ativos()
{
    std::lock_guard l(registroMutex);
    return geradoresAtivos;
}

bool TGeraEtiquetaTesteira::AguardarTodos(int milissegundos)
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        if (QCoreApplication::instance()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        std::unique_lock l(registroMutex);
        if (geradoresAtivos == 0 && geradores.isEmpty())
            return true;
        if (relogio.elapsed() >= milissegundos)
            return false;
        registroMudou.wait_for(l, std::chrono::milliseconds(10));
    }
}

void TGeraEtiquetaTesteira::EncerrarTodos()
{
    {
        std::lock_guard l(registroMutex);
        for (TGeraEtiquetaTesteira* g : std::as_const(geradores))
            g->interromper_ = true;
    }
    while (!AguardarTodos(60000))
        qCWarning(lcLabels) << "still waiting for label generators to finish";
}

void TGeraEtiquetaTesteira::Execute()
{
    try {
        std::lock_guard trava(TravaImpressaoEtiquetas());
        imprimirEtiquetas();
    } catch (const std::exception& erro) {
        // The request ends here; the print lock is already given back.
        qCWarning(lcLabels) << "label request of box" << etiqueta.numeroCaixa << "ended:" << TextoExcecao(erro);
    } catch (...) {
        qCWarning(lcLabels) << "label request of box" << etiqueta.numeroCaixa << "ended by an unknown error";
    }
}

void TGeraEtiquetaTesteira::imprimirEtiquetas()
{
    etiqueta.iteracaoEtiquetas = 0;
    if (etiqueta.qtdEtiquetas <= 0)
        etiqueta.qtdEtiquetas = 1;
    while (etiqueta.iteracaoEtiquetas < etiqueta.qtdEtiquetas && !isInterruptionRequested()) {
        ++etiqueta.iteracaoEtiquetas;
        if (!etiqueta.semNumeroCaixa() && (etiqueta.numeroCaixa.isEmpty() || etiqueta.iteracaoEtiquetas > 1))
            etiqueta.numeroCaixa = etiqueta.seta2ViaImpressa && etiqueta.iteracaoEtiquetas == 1
                                       ? QString() // a copy keeps its box's number; it has none
                                       : GerarNumeroCaixa(etiqueta, dataBaseNameThread);
        // A label with an empty box number would carry a barcode no box has.
        if (!etiqueta.semNumeroCaixa() && etiqueta.numeroCaixa.trimmed().isEmpty()) {
            qCWarning(lcLabels) << "label not printed: no box number for line" << etiqueta.idLinhaProducao;
            mostrar(mensagemSemNumeroCaixa(), 20, true);
            etiquetaImpressa = false;
            return;
        }

        bool seguir = true;
        if (etiqueta.imprimeTesteira) {
            const bool jaCopiada = etiqueta.seta2ViaImpressa
                                   && RegistrarSegundaVia(etiqueta.numeroCaixa, etiqueta.idLoteEntrada,
                                                          etiqueta.idMotivoSegundaVia, etiqueta.nomeTerminal,
                                                          dataBaseNameThread);
            const bool impressa = ImprimirEtiquetaCaixa(false) && ImprimirEtiquetaCaixa(true);
            // A box marked as copied whose copy never reached the printer
            // would say otherwise: the mark goes back whatever the failure,
            // unless an earlier copy of the box did print.
            if (!impressa && etiqueta.seta2ViaImpressa && !jaCopiada)
                DesmarcarSegundaVia(etiqueta.numeroCaixa, dataBaseNameThread);
            if (layoutAusente_)
                return;
            seguir = impressa;
        }
        // The printer gets its time after every label, the last one too:
        // the next request waits for it under the print lock.
        if (seguir)
            pausaEntreEtiquetas()(kPausaEntreEtiquetas);
    }
}

bool TGeraEtiquetaTesteira::ImprimirEtiquetaCaixa(bool secundaria)
{
    if (secundaria && std::trunc(etiqueta.idLayoutImpressaoSecundaria) < 1)
        return true;
    const double chave = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;

    db::Query layout(dataBaseNameThread);
    layout.setSql(QStringLiteral("SELECT /*PRG #8214*/ L.ID_LAYOUT_EXP, L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO,"
                                 " L.ID_IDIOMA, L.SQL, L.ATIVO, COALESCE(L.NOVO_LAYOUT, 0) NOVO_LAYOUT"
                                 " FROM ZENTA_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT"));
    layout.paramByName(QStringLiteral("ID_LAYOUT")).setFloat(chave);
    layout.open();
    if (layout.eof()) {
        mostrar(mensagemLayoutAusente(chave), 20, true);
        layoutAusente_ = true;
        etiquetaImpressa = false;
        return false;
    }
    etiquetaImpressa = layout.fieldByName(QStringLiteral("NOVO_LAYOUT")).asInteger() == 1 ? imprimirModelo(layout, chave)
                                                                                           : imprimirCampos(layout, chave);
    return etiquetaImpressa;
}

QString TGeraEtiquetaTesteira::sqlDados(const db::Query& layout) const
{
    return emBranco(etiqueta.sqlFixaImpressao) ? layout.fieldByName(QStringLiteral("SQL")).asString()
                                               : etiqueta.sqlFixaImpressao;
}

bool TGeraEtiquetaTesteira::imprimirModelo(const db::Query& layout, double chave)
{
    try {
        TParametrosEtiquetaList parametros;
        PreencherParametrosLayout(parametros, sqlDados(layout), etiqueta, TipoLayout::Modelo);
        return ImprimirLayoutZPL(parametros, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, QString(), chave);
    } catch (const std::exception& erro) {
        mostrar(TextoExcecao(erro), 20, true);
        return false;
    }
}

QString TGeraEtiquetaTesteira::descreverParametros(const QString& sql, const TParametrosEtiquetaList& parametros) const
{
    const QStringList nomes = ParametrosDoSql(sql);
    QString texto;
    for (const QString& nome : nomes) {
        const TParametrosEtiqueta* p = parametros.GetParam(nome);
        texto += nome + QStringLiteral(" = ") + (p ? p->valor.asString() : QString()) + u'\r';
    }
    return texto + TextoEtiquetas::tr("Total parametros: ") + QString::number(nomes.size());
}

bool TGeraEtiquetaTesteira::imprimirCampos(const db::Query& layout, double chave)
{
    const QString identificacao = layout.fieldByName(QStringLiteral("ID_LAYOUT_EXP")).asString() +
                                  QStringLiteral(" - ") + layout.fieldByName(QStringLiteral("DESCRICAO")).asString();
    std::optional<ArquivoEtiqueta> arquivo;
    bool impressa = false;
    try {
        arquivo.emplace(etiqueta.numeroCaixa);
        if (layout.fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
            mostrar(mensagemLayoutInativo(chave), 20, true);
            // The text of an interrupted operation, with which an inactive layout fails.
            throw Erro(TextoEtiquetas::tr("Operação abortada"));
        }
        const QString sql = sqlDados(layout);
        TParametrosEtiquetaList parametros;
        PreencherParametrosLayout(parametros, sql, etiqueta, TipoLayout::Campos);
        const TextoLayout texto = ComporTextoLayout(chave, sql, parametros, FormaCampo::Completa, dataBaseNameThread);
        if (texto.linhasDados == 0) {
            mostrar(TextoEtiquetas::tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
                            .arg(textoChave(chave)) + descreverParametros(sql, parametros),
                    20, true);
        } else if (!texto.unicode) {
            arquivo->Gravar(texto.linhas);
            impressa = SaidaImpressora::EnviarArquivoPorta(arquivo->caminho(), etiqueta.portaImpressora,
                                                           [this](const QString& m) { mostrar(m, 20, true); });
        } else if (texto.texto.trimmed().isEmpty()) {
            mostrar(MensagensImpressora::etiquetaVazia(), 20, true);
        } else {
            try {
                SaidaImpressora::EnviarTextoPorta(texto.texto, etiqueta.portaImpressora);
                impressa = true;
            } catch (const std::exception& erro) {
                qCWarning(lcLabels) << "unicode label of layout" << chave << "not sent:" << TextoExcecao(erro);
            }
        }
    } catch (const std::exception& erro) {
        mostrar(TextoEtiquetas::tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\r%1!\r\r%2")
                    .arg(identificacao, TextoExcecao(erro)),
                9, true);
        impressa = false;
    }
    if (chave != 0) {
        try {
            RegistraUtilizacaoLayout(dataBaseNameThread, chave);
        } catch (const std::exception& erro) {
            qCWarning(lcLabels) << "use of layout" << chave << "not recorded:" << TextoExcecao(erro);
        }
    }
    return impressa;
}

void TGeraEtiquetaTesteira::mostrar(const QString& texto, int fonte, bool somErro)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        mensagemSincronizada = texto;
        tamanhoFonteMsg = fonte;
        disparaSomErro = somErro;
        MostrarMensagemThread();
        return;
    }
    // The worker hands the message over and waits until the user-interface
    // thread has shown it and the operator has closed it.
    std::mutex m;
    std::condition_variable cv;
    bool mostrada = false;
    std::unique_lock l(m);
    mensagemSincronizada = texto;
    tamanhoFonteMsg = fonte;
    disparaSomErro = somErro;
    // Posted under the lock: the user-interface thread takes it before it
    // reads the message, so it sees everything written up to here.
    QMetaObject::invokeMethod(app, [this, &m, &cv, &mostrada] {
        std::unique_lock l(m);
        try {
            MostrarMensagemThread();
        } catch (const std::exception& erro) {
            qCWarning(lcLabels) << "message of the label generator not shown:" << TextoExcecao(erro);
        }
        mostrada = true;
        cv.notify_all();
    }, Qt::QueuedConnection);
    cv.wait(l, [&mostrada] { return mostrada; });
}

void TGeraEtiquetaTesteira::MostrarMensagemThread()
{
    ExibeMensagemPadrao(mensagemSincronizada, tamanhoFonteMsg, disparaSomErro);
}

} // namespace etiquetaProducao
