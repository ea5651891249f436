#include "labels/ImpressoraCups.h"

#include "common/ConfiguracaoModulo.h"
#include "common/Registro.h"
#include "labels/EsperaEtiqueta.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cups/cups.h>
#include <memory>

namespace ImpressoraCups {

namespace {

const char* const nomeDocumento = "Spooler Document Name";

// Guards impressoraAtual. It is not recursive, so code holding it must not call atual(),
// selecionar() or esquecerAtual().
QMutex mutexAtual;
QString impressoraAtual;  // empty: not chosen yet (the default destination)

struct FechaHttp {
    void operator()(http_t* http) const { httpClose(http); }
};
using Conexao = std::unique_ptr<http_t, FechaHttp>;

// A print server that does not answer holds nobody longer than a job may wait.
Conexao conectar(int espera = EsperaEtiqueta())
{
    return Conexao(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, espera, nullptr));
}

// How long a job may take to reach its printer: a label the label's wait, a
// report (a PDF the queue's filters turn into the printer's language)
// "impressao/esperaSpooler" ms, 10 s by default.
int esperaDoTrabalho(Formato formato)
{
    if (formato != Formato::Pdf)
        return EsperaEtiqueta();
    return ConfiguracaoModulo::valor(QStringLiteral("impressao/esperaSpooler"), 10000).toInt();
}

QString ultimoErro() { return QString::fromUtf8(cupsLastErrorString()); }

// The installed destinations, freed when it goes.
class Destinos {
public:
    // n_ is set in the body, after both members have their initial values: in an initializer list
    // the call would run before lista_ is set to null, and the list it returned would be lost.
    // Without a connection the set stays empty, and freeing zero destinations does nothing.
    explicit Destinos(http_t* http) { n_ = http ? cupsGetDests2(http, &lista_) : 0; }
    ~Destinos() { cupsFreeDests(n_, lista_); }
    Destinos(const Destinos&) = delete;
    Destinos& operator=(const Destinos&) = delete;

    int tamanho() const { return n_; }
    const cups_dest_t& operator[](int i) const { return lista_[i]; }
    // The pointer belongs to this object's list and dies with it; it is null when no destination
    // has that name.
    const cups_dest_t* procurar(const QString& nome) const
    {
        return cupsGetDest(nome.toUtf8().constData(), nullptr, n_, lista_);
    }
    QString padrao() const
    {
        const cups_dest_t* d = cupsGetDest(nullptr, nullptr, n_, lista_);
        return d ? QString::fromUtf8(d->name) : QString();
    }

private:
    int n_ = 0;
    cups_dest_t* lista_ = nullptr;
};

// An option that is absent gives an empty string, since CUPS returns null for it and fromUtf8
// accepts null.
QString opcao(const cups_dest_t& destino, const char* nome)
{
    return QString::fromUtf8(cupsGetOption(nome, destino.num_options, destino.options));
}

// Why the queue cannot take a job now; empty when it can.
QString recusaDaFila(const cups_dest_t* destino)
{
    if (!destino)
        return QStringLiteral("the queue does not exist");
    // An option the server did not report refuses nothing: a missing printer-state, for example,
    // becomes 0, which differs from IPP_PSTATE_STOPPED.
    if (opcao(*destino, "printer-is-accepting-jobs") == QLatin1String("false"))
        return QStringLiteral("the queue is not accepting jobs");
    if (opcao(*destino, "printer-state").toInt() == IPP_PSTATE_STOPPED)
        return QStringLiteral("the queue is stopped: ") + opcao(*destino, "printer-state-message");
    return {};
}

struct EstadoTrabalho {
    ipp_jstate_t estado = IPP_JSTATE_PENDING;
    QString razoes;
    QString mensagem;
    // Stays false when the server gave no job-state, so that the initial value of estado is not
    // taken for an answer.
    bool lido = false;
};

EstadoTrabalho lerEstado(http_t* http, int trabalho)
{
    ipp_t* pedido = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(trabalho);
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(pedido, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const atributos[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(pedido, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, atributos);
    EstadoTrabalho e;
    // cupsDoRequest frees the request itself; only the response has to be deleted here.
    ipp_t* resposta = cupsDoRequest(http, pedido, "/");
    if (!resposta)
        return e;
    if (ipp_attribute_t* a = ippFindAttribute(resposta, "job-state", IPP_TAG_ENUM)) {
        e.estado = ipp_jstate_t(ippGetInteger(a, 0));
        e.lido = true;
    }
    if (ipp_attribute_t* a = ippFindAttribute(resposta, "job-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(a); ++i)
            e.razoes += QString::fromUtf8(ippGetString(a, i, nullptr)) + QLatin1Char(' ');
    if (ipp_attribute_t* a = ippFindAttribute(resposta, "job-printer-state-message", IPP_TAG_TEXT))
        e.mensagem = QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(resposta);
    return e;
}

// Waits for the job to be done; false with the reason otherwise.
bool aguardarTrabalho(http_t* http, int trabalho, int espera, QString* motivo)
{
    QDeadlineTimer prazo(espera);
    int passo = 5;
    for (;;) {
        const EstadoTrabalho e = lerEstado(http, trabalho);
        if (e.lido && e.estado == IPP_JSTATE_COMPLETED)
            return true;
        const bool parado = e.estado >= IPP_JSTATE_STOPPED || e.estado == IPP_JSTATE_HELD
                            || e.razoes.contains(QLatin1String("printer-stopped"));
        if (parado || prazo.hasExpired()) {
            const QString estado = (e.razoes + e.mensagem).trimmed();
            *motivo = parado ? QStringLiteral("the job did not print (%1)").arg(estado)
                             : QStringLiteral("the printer did not take the job in %1 ms (%2)").arg(espera).arg(estado);
            return false;
        }
        QThread::msleep(passo);
        passo = qMin(passo * 2, 100);
    }
}

} // namespace

QStringList filas()
{
    const Conexao http = conectar();
    const Destinos destinos(http.get());
    QStringList nomes;
    // An entry with an instance is a saved set of options for a queue, so listing it would repeat
    // the queue's name.
    for (int i = 0; i < destinos.tamanho(); ++i)
        if (!destinos[i].instance)
            nomes << QString::fromUtf8(destinos[i].name);
    return nomes;
}

QString atual()
{
    QMutexLocker trava(&mutexAtual);
    // With no default destination the name stays empty, and the next call asks CUPS again. The
    // lock is held during the query, so other threads wait for its end.
    if (impressoraAtual.isEmpty()) {
        const Conexao http = conectar();
        impressoraAtual = Destinos(http.get()).padrao();
    }
    return impressoraAtual;
}

QString selecionar(const QString& filtro)
{
    const QString procurado = filtro.toUpper();
    // filas() asks CUPS before the lock is taken, and the lock ends with the inner block, so
    // atual() below can take it again. An empty filter is contained in every name and so picks the
    // first queue.
    for (const QString& fila : filas()) {
        if (fila.toUpper().contains(procurado)) {
            QMutexLocker trava(&mutexAtual);
            impressoraAtual = fila;
            return fila;
        }
    }
    return atual();
}

void esquecerAtual()
{
    QMutexLocker trava(&mutexAtual);
    impressoraAtual.clear();
}

bool imprimir(const QString& fila, const QByteArray& dados, Formato formato, QString* motivo, int copias)
{
    auto falha = [&](const QString& porque) {
        *motivo = QStringLiteral("CUPS, queue \"%1\": %2").arg(fila, porque);
        qCWarning(lcLabels).noquote() << *motivo;
        return false;
    };
    if (fila.isEmpty())
        return falha(QStringLiteral("no printer installed"));
    const int espera = esperaDoTrabalho(formato);
    const Conexao http = conectar(espera);
    if (!http)
        return falha(QStringLiteral("no connection to the print server ") + QString::fromUtf8(cupsServer()));
    const QString recusa = recusaDaFila(Destinos(http.get()).procurar(fila));
    if (!recusa.isEmpty())
        return falha(recusa);

    const QByteArray nome = fila.toUtf8();
    cups_option_t* opcoes = nullptr;
    const int numOpcoes =
        copias > 1 ? cupsAddOption("copies", QByteArray::number(copias).constData(), 0, &opcoes) : 0;
    const int trabalho = cupsCreateJob(http.get(), nome.constData(), nomeDocumento, numOpcoes, opcoes);
    cupsFreeOptions(numOpcoes, opcoes);
    if (trabalho == 0)
        return falha(ultimoErro());
    const char* tipo = formato == Formato::Raw ? CUPS_FORMAT_RAW
                       : formato == Formato::Pdf ? CUPS_FORMAT_PDF
                                                 : CUPS_FORMAT_TEXT;
    const bool enviado =
        cupsStartDocument(http.get(), nome.constData(), trabalho, nomeDocumento, tipo, 1) == HTTP_STATUS_CONTINUE
        && cupsWriteRequestData(http.get(), dados.constData(), size_t(dados.size())) == HTTP_STATUS_CONTINUE
        && cupsFinishDocument(http.get(), nome.constData()) == IPP_STATUS_OK;
    if (!enviado) {
        const QString porque = ultimoErro();
        cupsCancelJob2(http.get(), nome.constData(), trabalho, 0);
        return falha(porque);
    }
    QString porque;
    if (!aguardarTrabalho(http.get(), trabalho, espera, &porque)) {
        cupsCancelJob2(http.get(), nome.constData(), trabalho, 0);
        return falha(porque);
    }
    return true;
}

} // namespace ImpressoraCups
