/*
 * Drives the real weighing screen through simulated serial ports and times its opening, its weight
 * display and its confirmations. The measures share one path: iniciar opens the list, presses the
 * start button and, through the test's modal hook, runs the given function while the screen
 * exists. The functions show the screen and wait for its first paint before they act. The
 * constructor maps COM1 to the simulated scale and COM2 to the simulated reader, so a MedidaTela
 * must exist before a screen that uses those ports is opened.
 */
#include "MedidaTela.h"

#include "Filho.h"
#include "InteracaoTeste.h"
#include "PlantaMedida.h"
#include "PtySimulado.h"
#include "QuadroBalanca.h"
#include "SessaoBench.h"
#include "common/ConfiguracaoModulo.h"
#include "common/FormatoNumerico.h"
#include "common/TNumEdit.h"
#include "db/Database.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/TF_PesagemDesossa.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "shell/Modulo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <libpq-fe.h>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {

double ms(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Notes the first paint of the window or of anything inside it.
class ObservaPintura : public QObject {
public:
    // The filter sits on the application, because child widgets get paint events of their own; it
    // is removed with the object.
    explicit ObservaPintura(QWidget& janela) : janela_(janela) { qApp->installEventFilter(this); }
    ~ObservaPintura() override { qApp->removeEventFilter(this); }
    bool pintou = false;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint)
            for (QObject* o = objeto; o && !pintou; o = o->parent())
                pintou = o == &janela_;
        // The event is only watched; returning true would keep it from its receiver.
        return false;
    }

private:
    QWidget& janela_;
};

// Runs the event loop in slices of at most about 5 ms until the condition holds, and throws after
// 30 s, naming what was awaited.
void esperar(const std::function<bool()>& pronto, const char* oQue)
{
    QElapsedTimer t;
    t.start();
    while (!pronto()) {
        if (t.elapsed() > 30000)
            throw std::runtime_error(std::string(oQue) + " did not happen within 30 s");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Opens the plant's list (not modal), presses "I&niciar" on its first order
// and runs the screen's time through `naTela` in place of the modal loop;
// the clock it is given started at the press.
// With `idas`, the statements the module sends from the press until `naTela` returns are counted there.
void iniciar(PlantaMedida& planta, const std::function<void(TF_PesagemDesossaDetalhe&, const QElapsedTimer&)>& naTela,
             int* idas = nullptr)
{
    planta.ativar();
    modulo::Ex_F_PesagemDesossa(false);
    // Takes ownership of the list window, which is deleted when this function ends, by an
    // exception too.
    std::unique_ptr<TF_PesagemDesossa> lista(F_PesagemDesossa.data());
    if (!lista)
        throw std::runtime_error("Ex_F_PesagemDesossa opened no window");
    esperar([&] { return lista->isVisible() && lista->lista().Q_PesagemDesossa.active(); }, "the list");
    if (lista->lista().Q_PesagemDesossa.recordCount() == 0)
        throw std::runtime_error("the list shows no orders");
    auto& interacao = static_cast<InteracaoTeste&>(Interacao::atual());
    bool abriu = false;
    QString nomeTela;
    QElapsedTimer desdeClique;
    // Replaces the modal loop: naTela runs inside the button's click, and returning Rejected then
    // closes the screen. A dialog of another type is rejected at once.
    interacao.aoExibirModal = [&](QDialog& janela) {
        auto* tela = qobject_cast<TF_PesagemDesossaDetalhe*>(&janela);
        if (!tela)
            return int(QDialog::Rejected);
        abriu = true;
        // The name is copied because the screen may be gone when the records are filtered after
        // the click.
        nomeTela = tela->objectName();
        naTela(*tela, desdeClique);
        return int(QDialog::Rejected);
    };
    auto* iniciar = filho<QAbstractButton>(*lista, "btnIniciar");
    desdeClique.start();
    if (idas)
        *idas = idasEVoltas(db::Database::byName(QStringLiteral("Data_Base")).handle(), [&] { iniciar->click(); });
    else
        iniciar->click();
    // The hook refers to local variables of this function, so it must not outlive it.
    interacao.aoExibirModal = nullptr;
    // The screen's own modal run is how it opens, not a message of it.
    interacao.registros.removeIf([&](const InteracaoTeste::Registro& r) {
        return abriu && r.tipo == InteracaoTeste::Tipo::Modal && r.janela == nomeTela;
    });
    if (!abriu)
        throw std::runtime_error("I&niciar opened no screen");
    QCoreApplication::processEvents();
}

} // namespace

// Makes both pseudo-terminals first and then writes their paths to a configuration file in the
// temporary folder. DESOSSA_CONFIG is set before gravar so that the port map goes to that file.
MedidaTela::MedidaTela() : balanca_(new PtySimulado), leitor_(new PtySimulado)
{
    QString erro;
    const QString com1 = pasta_.filePath(QStringLiteral("com1")), com2 = pasta_.filePath(QStringLiteral("com2"));
    if (!balanca_->criar(com1, &erro) || !leitor_->criar(com2, &erro))
        throw std::runtime_error(erro.toStdString());
    qputenv("DESOSSA_CONFIG", pasta_.filePath(QStringLiteral("desossa.ini")).toLocal8Bit());
    ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM1"), com1);
    ConfiguracaoModulo::gravar(QStringLiteral("Portas/COM2"), com2);
}

MedidaTela::~MedidaTela()
{
    delete balanca_;
    delete leitor_;
}

// Gives the milliseconds from the press to the screen's first paint. When idas is given, the
// statements sent in the same span are counted there.
double MedidaTela::medirAbertura(PlantaMedida& planta, int* idas)
{
    double tempo = 0;
    iniciar(planta, [&](TF_PesagemDesossaDetalhe& tela, const QElapsedTimer& desdeClique) {
        ObservaPintura pintura(tela);
        tela.show();
        esperar([&] { return pintura.pintou; }, "the screen's first paint");
        tempo = ms(desdeClique);
        // The measure ends at the paint: closing the screen and the list's refresh are not counted.
        if (idas)
            encerrarContagem(db::Database::byName(QStringLiteral("Data_Base")).handle());
    }, idas);
    return tempo;
}

// Opens the screen on the list's first order, waits for its paint and lends it to the caller. The
// reference is valid only during that call.
void MedidaTela::naTela(PlantaMedida& planta, const std::function<void(TF_PesagemDesossaDetalhe&)>& naTela)
{
    iniciar(planta, [&](TF_PesagemDesossaDetalhe& tela, const QElapsedTimer&) {
        ObservaPintura pintura(tela);
        tela.show();
        esperar([&] { return pintura.pintou; }, "the screen's first paint");
        naTela(tela);
    });
}

// Sends n weights from the simulated scale and times each from its last byte until the gross
// weight label shows it. Besides the time it keeps the number of event loop turns each weight
// needed.
MedidaTela::Leituras MedidaTela::medirLeituras(PlantaMedida& planta, int n)
{
    Leituras r;
    iniciar(planta, [&](TF_PesagemDesossaDetalhe& tela, const QElapsedTimer&) {
        ObservaPintura pintura(tela);
        tela.show();
        esperar([&] { return pintura.pintou; }, "the screen's first paint");
        // Automatic weighing off and unstable weights: nothing is offered or confirmed.
        filho<QCheckBox>(tela, "CheckBox1")->setChecked(false);
        filho<QAbstractButton>(tela, "SpeedButton10")->click();
        if (!tela.estado.Pesando)
            throw std::runtime_error("F1 did not open the weighing");
        const QLabel* bruto = filho<QLabel>(tela, "Label8");
        QElapsedTimer t;
        for (int i = 0; i < n; ++i) {
            // Neighbouring weights differ by about 5 kg: 10.00, 15.01, 10.02, 15.03 and so on, up
            // to 19.99 before the series starts again at 500. The label therefore has to change
            // for each message, and the previous text cannot pass for the new one.
            const double kg = 10.0 + (i % 500) * 0.01 + (i % 2) * 5;
            const QString esperado = formatoNumerico::formatar(kg, 3, false);
            const QByteArray m = quadroBalanca::QuadroGenerico(kg, false);
            // The frame goes out without its last byte, which is sent alone just before the clock
            // starts.
            balanca_->escrever(m.left(m.size() - 1));
            QCoreApplication::processEvents();   // the message's body is in before its stop byte
            balanca_->escrever(m.right(1));
            t.start();
            int voltas = 0;
            while (bruto->text() != esperado) {
                if (t.elapsed() > 5000)
                    throw std::runtime_error(QStringLiteral("the weight %1 never reached the screen (it shows %2)")
                                                 .arg(esperado, bruto->text()).toStdString());
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                ++voltas;
            }
            r.ms << ms(t);
            r.voltas << voltas;
        }
    });
    return r;
}

// Times the confirm button until the weighing is committed and its label has reached the port,
// then counts the statements of one more confirmation and times the refresh of the totals.
// conninfo must lead to the same plant, since a second session there is what proves the commit.
MedidaTela::Confirmacoes MedidaTela::medirConfirmacoes(PlantaMedida& planta, const QString& conninfo, int n)
{
    Confirmacoes r;
    std::unique_ptr<PGconn, void (*)(PGconn*)> outra(PQconnectdb(conninfo.toUtf8().constData()), PQfinish);
    if (PQstatus(outra.get()) != CONNECTION_OK)
        throw std::runtime_error("no second session on the plant");
    // The newest weighing another session sees committed: a new one has a
    // higher key (one terminal draws them from the sequence), and the key's
    // index answers at once where counting a plant's weighings would not.
    auto ultimaGravada = [&] {
        PGresult* res = PQexec(outra.get(), "SELECT coalesce(max(id_pesagem_desossa), 0) FROM zenta_pec.pesagem_desossa");
        // A failed query gives -1, which no row gives, as an empty table answers 0.
        const qint64 c = PQresultStatus(res) == PGRES_TUPLES_OK ? QByteArray(PQgetvalue(res, 0, 0)).toLongLong() : -1;
        PQclear(res);
        return c;
    };
    const QString porta = pasta_.filePath(QStringLiteral("impressora"));
    // Starts without a file; QFileInfo gives size 0 until the first label creates it.
    QFile::remove(porta);
    auto& interacao = static_cast<InteracaoTeste&>(Interacao::atual());
    iniciar(planta, [&](TF_PesagemDesossaDetalhe& tela, const QElapsedTimer&) {
        ObservaPintura pintura(tela);
        tela.show();
        esperar([&] { return pintura.pintou; }, "the screen's first paint");
        tela.impressora.F_PesagemQuarteioImpressora->definirPorta(porta);
        tela.cxRadioGroup1->button(feManual)->click();
        // The order's product in the product field, as the operator types it.
        filho<QLineEdit>(tela, "Edit3")->setText(tela.lista().ordem(QStringLiteral("CODIGO_PRODUTO")).asString());
        tela.ordem.Edit3Exit();
        // Pressed only if leaving the product field has not already opened the weighing.
        if (!tela.estado.Pesando)
            filho<QAbstractButton>(tela, "SpeedButton10")->click();
        auto* peso = filho<TNumEdit>(tela, "Edit2");
        auto* confirma = filho<QAbstractButton>(tela, "B_Confirma");
        // Messages recorded from this index on belong to the confirmations.
        const qsizetype ditos = interacao.registros.size();
        // One F5: true when the row and the label's bytes came, false when
        // nothing happened; what the screen said instead goes to recusas.
        auto confirmar = [&](int i, QElapsedTimer& t) {
            // Both marks are taken before the click, so a row or label that arrives during the
            // click itself is noticed.
            const qint64 linhas = ultimaGravada();
            const qint64 bytes = QFileInfo(porta).size();
            // Weights step by 0.005 from 12.000 to 13.995 and repeat after 400.
            peso->setValue(12.0 + (i % 400) * 0.005);
            t.start();
            confirma->click();
            QElapsedTimer limite;
            limite.start();
            // Waits until the row and the label's bytes are both there. A new message or 5 s
            // without them ends the wait; the caller reads t after the return, so the sample
            // includes the polling queries.
            while (ultimaGravada() == linhas || QFileInfo(porta).size() == bytes) {
                if (interacao.registros.size() > ditos || limite.elapsed() > 5000)
                    return false;
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            }
            return true;
        };
        QElapsedTimer t;
        constexpr int aquecimento = 3;
        for (int i = 0; i < aquecimento + n; ++i) {
            const qint64 linhas = ultimaGravada();
            if (!confirmar(i, t)) {
                for (qsizetype k = ditos; k < interacao.registros.size(); ++k)
                    r.recusas << interacao.registros[k].texto;
                // Silence with no new row means different things: at the first F5 the measure is
                // marked unavailable, while after earlier successes it stays available and the
                // lines below report the stop.
                if (r.recusas.isEmpty() && ultimaGravada() == linhas)
                    r.disponivel = i > 0;
                if (r.disponivel && r.recusas.isEmpty())
                    r.recusas << (ultimaGravada() == linhas ? QStringLiteral("F5 recorded nothing within 5 s")
                                                       : QStringLiteral("F5 recorded, but no label reached the port"));
                // Leaves only the function run on the screen; the samples taken so far are still
                // returned.
                return;
            }
            if (i >= aquecimento)
                r.ms << ms(t);
        }
        const qint64 antes = ultimaGravada();
        peso->setValue(12.5);
        PGconn* modulo = db::Database::byName(QStringLiteral("Data_Base")).handle();
        // This confirmation is counted but not timed. The counter watches the module's own
        // connection, so the second session's queries are not included.
        r.idasEVoltas = idasEVoltas(modulo, [&] { confirma->click(); });
        if (ultimaGravada() == antes)
            r.recusas << QStringLiteral("the confirmation whose round trips were counted recorded nothing");
        // The totals and the order's weighings read again, as after each weighing.
        for (int i = 0; i < aquecimento + n; ++i) {
            t.start();
            tela.taras.AtualizaGrids();
            if (i >= aquecimento)
                r.totaisMs << ms(t);
        }
        // One more refresh, outside the samples, gives its statement count.
        r.idasTotais = idasEVoltas(modulo, [&] { tela.taras.AtualizaGrids(); });
    });
    return r;
}
