#pragma once
// The state of the printer a window prints to, kept up to date without ever
// holding the window up: each query runs on a worker thread and its answer
// comes back through the event loop. While the printer cannot print it is
// asked again every kIntervaloMs, so the window sees it come back by itself.
//
// A network printer that does not answer is "SemResposta" at once: the
// module only sends ZPL there, and every ZPL printer answers ~HS. A serial
// printer counts as silent only once it has answered on that port: a line
// wired one way only never answers and is printed to as before.
#include "labels/EstadoImpressora.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QThread;

class MonitorImpressora : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervaloMs = 2000;

    explicit MonitorImpressora(QObject* parent = nullptr);
    ~MonitorImpressora() override;

    // A new port: what was known of the last one is forgotten, and the
    // printer is asked.
    void definirPorta(const QString& porta);
    const QString& porta() const { return porta_; }

    // Asks the printer now, unless a query is already on its way.
    void consultar();
    // The state as it is now, before something is printed: a printer that
    // was ready is asked again and its answer awaited; one that cannot print
    // is being asked again already (and is not waited for); one that is not
    // asked stays so.
    SituacaoImpressora verificar();
    // Waits for the query on its way, if any, and applies its answer. The
    // wait is bounded by the query's own: the module setting
    // "impressao/esperaEstado" (1000 ms) for the connection and as much
    // for the answer.
    void aguardar();

    SituacaoImpressora situacao() const { return situacao_; }

signals:
    void mudou(SituacaoImpressora situacao);

private:
    struct Consulta;
    void concluir();
    void aplicar(const RespostaImpressora& resposta);

    QString porta_;
    SituacaoImpressora situacao_ = SituacaoImpressora::SemConsulta;
    bool respondeu_ = false;
    std::unique_ptr<Consulta> consulta_;
    QTimer repeticao_;
};
