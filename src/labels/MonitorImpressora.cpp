/*
 * Asks a printer for its state on a worker thread and applies the answer in the monitor's own
 * thread. The finished signal or aguardar() collects the answer, whichever comes first; both go
 * through concluir(), which empties consulta_ so that it is applied once. aplicar() then sets the
 * state, starts the timer for the next question while the printer cannot print, and emits mudou on
 * a change.
 */
#include "labels/MonitorImpressora.h"

#include "common/ConfiguracaoModulo.h"
#include "common/Registro.h"

#include <QThread>

// resposta is shared with the worker, which may still write to it after definirPorta has dropped
// the query.
struct MonitorImpressora::Consulta {
    QThread* thread = nullptr;
    QString porta;
    std::shared_ptr<RespostaImpressora> resposta = std::make_shared<RespostaImpressora>();
};

namespace {

int esperaEstado() { return ConfiguracaoModulo::valor(QStringLiteral("impressao/esperaEstado"), 1000).toInt(); }

} // namespace

MonitorImpressora::MonitorImpressora(QObject* parent) : QObject(parent)
{
    // Single shot: aplicar starts it again after an answer, so questions do not pile up behind a
    // slow printer.
    repeticao_.setSingleShot(true);
    repeticao_.setInterval(kIntervaloMs);
    connect(&repeticao_, &QTimer::timeout, this, &MonitorImpressora::consultar);
}

MonitorImpressora::~MonitorImpressora()
{
    // Every query still on its way ends within its own wait.
    for (QThread* thread : findChildren<QThread*>(Qt::FindDirectChildrenOnly))
        thread->wait();
}

void MonitorImpressora::definirPorta(const QString& porta)
{
    // A query of the last port still on its way is left to end by itself.
    consulta_.reset();
    porta_ = porta;
    respondeu_ = false;
    repeticao_.stop();
    aplicar({});
    // Needs consulta_ emptied above; with a query still held, this call would return without
    // asking the new port.
    consultar();
}

void MonitorImpressora::consultar()
{
    if (consulta_ || porta_.isEmpty())
        return;
    repeticao_.stop();
    consulta_ = std::make_unique<Consulta>();
    consulta_->porta = porta_;
    const int espera = esperaEstado();
    consulta_->thread = QThread::create([porta = porta_, espera, resposta = consulta_->resposta] {
        *resposta = ConsultarImpressora(porta, espera);
    });
    QThread* thread = consulta_->thread;
    // As children, even the threads of dropped queries are found and waited for by the destructor.
    thread->setParent(this);
    // If aguardar() already took the answer or the port changed, the thread no longer matches and
    // is only deleted.
    connect(thread, &QThread::finished, this, [this, thread] {
        if (consulta_ && consulta_->thread == thread)
            concluir();
        thread->deleteLater();
    });
    thread->start();
}

SituacaoImpressora MonitorImpressora::verificar()
{
    if (situacao_ == SituacaoImpressora::Pronta)
        consultar();
    aguardar();
    return situacao_;
}

// With the default setting the wait ends after 3 * 1000 + 500 = 3500 ms at the latest. When it
// runs out the query stays current, and the finished signal applies its answer later.
void MonitorImpressora::aguardar()
{
    if (!consulta_)
        return;
    // Connection, request and answer, each bounded by the same wait.
    if (consulta_->thread->wait(QDeadlineTimer(3 * esperaEstado() + 500)))
        concluir();
}

void MonitorImpressora::concluir()
{
    // Taken out before aplicar, because a slot on mudou may call consultar(), which does nothing
    // while consulta_ is set.
    const std::unique_ptr<Consulta> feita = std::move(consulta_);
    if (feita->porta == porta_)
        aplicar(*feita->resposta);
}

void MonitorImpressora::aplicar(const RespostaImpressora& resposta)
{
    SituacaoImpressora nova = SituacaoImpressora::SemConsulta;
    if (resposta.status) {
        respondeu_ = true;
        nova = SituacaoDoStatus(*resposta.status);
    } else if (resposta.via == ViaImpressora::Rede || (resposta.via == ViaImpressora::Serial && respondeu_)) {
        nova = SituacaoImpressora::SemResposta;
    }
    // Comes before the comparison below, so a printer that stays in the same bad state is still
    // asked again.
    if (impressoraImpede(nova))
        repeticao_.start();
    if (nova == situacao_)
        return;
    qCInfo(lcLabels).noquote() << "printer" << porta_ << "state" << int(situacao_) << "->" << int(nova);
    situacao_ = nova;
    emit mudou(nova);
}
