// One weighing terminal in a process of its own, for the tests of several
// terminals on one plant: the module's one connection on the database
// given, the weighing list and the real weighing screen, driven one step at
// a time by lines on stdin:
//   abrir <product> <mode>   the screen of today's order of that product, in that entry mode
//                            (the product typed into "Produto" in a mode without the reader)
//   ler <code>               the reader's code, as the reader hands it to the screen
//   confirmar <kg>           that weight on the scale, then F5
//   estornar                 F10, the reversal of the order's last weighing, answered "Sim"
//   armar <action>...        faults for the next step's unit, once its COMMIT was sent and
//                            before its answer is read (an action written antes:<action>
//                            just before the COMMIT is sent), each action in turn:
//                              pausa            a random pause of up to 5 ms
//                              matar:<pidfile>  that server killed as in a crash (SIGQUIT
//                                               to its postmaster), waited for until gone
//                              syncrep:<uri>    waits until that server shows the unit's
//                                               COMMIT waiting for its standby
//   sair
// Each step answers one line on stdout when the screen is done with it:
//   ok|falha <tab> v_erro <tab> box in use <tab> what the screen showed
//     <tab> 1 when "Peso Confirmado!" showed in the step <tab> failures said
//     <tab> 1 when the armed faults ran <tab> 1 when the screen painted its
//     "database away" panel while the step's unit lived
//   sonda_terminal_pesagem <conninfo> [label printer's file]
#include "BancoTeste.h"
#include "InteracaoTeste.h"
#include "common/GuardaEventos.h"
#include "common/TF_PesquisaGlobal5.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/TeclasFuncao.h"
#include "production/pesagem/UnidadePesagem.h"
#include "tests/production/pesagem/TelaPesagemTeste.h"
#include "tools/comum/QuadroBalanca.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <libpq-fe.h>
#include <memory>
#include <unistd.h>

namespace {

// The postmaster of a pid file killed as pg_ctl stop -m immediate does; back once it is gone.
void matarServidor(const QString& arquivoPid)
{
    QFile f(arquivoPid);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const pid_t pid = f.readLine().trimmed().toInt();
    if (pid <= 0 || ::kill(pid, SIGQUIT) != 0)
        return;
    for (QDeadlineTimer prazo(30000); ::kill(pid, 0) == 0 && !prazo.hasExpired();)
        QThread::usleep(500);
}

// Until the server shows the backend's COMMIT waiting for its standby (its
// own WAL already flushed), or the backend no longer busy with it.
void esperarStandby(const QString& uri, int backend)
{
    PGconn* c = PQconnectdb(uri.toUtf8().constData());
    const QByteArray sql = "SELECT coalesce(wait_event, '') || '/' || state FROM pg_stat_activity WHERE pid = " +
                           QByteArray::number(backend);
    for (QDeadlineTimer prazo(10000); PQstatus(c) == CONNECTION_OK && !prazo.hasExpired();) {
        PGresult* r = PQexec(c, sql.constData());
        const QByteArray v = PQntuples(r) == 1 ? QByteArray(PQgetvalue(r, 0, 0)) : QByteArray();
        PQclear(r);
        if (v.isEmpty() || v.startsWith("SyncRep/") || !v.endsWith("/active"))
            break;
        QThread::usleep(200);
    }
    PQfinish(c);
}

// Counts the paints of the screen's "database away" panel while a unit lives.
class PinturaPainel : public QObject {
public:
    bool pintou = false;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && UnidadePesagem::emCurso())
            pintou = true;
        return false;
    }
};

class Terminal {
public:
    Terminal(const QString& conninfo, const QString& impressora)
        : base_(QStringLiteral("Data_Base")),
          impressora_(impressora.isEmpty() ? configuracao_.pasta.filePath(QStringLiteral("impressora")) : impressora)
    {
        base_.open(conninfo);
        prepararSessaoHost(base_.handle());
        base_.beforeCommit = [this](db::Database& d) { falharNoCommit(d, true); };
        base_.commitSent = [this](db::Database& d) { falharNoCommit(d, false); };
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    }
    ~Terminal()
    {
        // Every label the terminal composed reaches the printer before it ends.
        etiquetaProducao::TGeraEtiquetaTesteira::AguardarTodos(60000);
        abertura_.reset();
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
    }

    // One command line; false when the terminal is to end.
    bool executar(const QString& linha)
    {
        const QString comando = linha.section(' ', 0, 0);
        const QString argumento = linha.section(' ', 1);
        interacao_.registros.clear();
        interacao_.erros.clear();
        disparou_ = false;
        painel_.pintou = false;
        if (abertura_ && abertura_->tela)
            abertura_->w<QLabel>("Label28")->setVisible(false);
        bool feito = true;
        if (comando == u"sair")
            return false;
        if (comando == u"abrir")
            feito = abrir(argumento.section(' ', 0, 0), argumento.section(' ', 1, 1).toInt());
        else if (comando == u"armar")
            feito = true;
        else if (!abertura_)
            feito = false;
        else if (comando == u"ler")
            feito = executarGuardado([&] { abertura_->tela->leitor.LerCodigoBarraAcumulado(argumento); });
        else if (comando == u"confirmar")
            feito = executarGuardado([&] { confirmar(argumento.toDouble()); });
        else if (comando == u"estornar")
            feito = executarGuardado([&] { abertura_->tela->teclas.executar(AcaoTecla::EstornaUltima); });
        else
            feito = false;
        if (comando == u"armar")
            armado_ = argumento.split(u' ', Qt::SkipEmptyParts);
        else
            armado_.clear();
        responder(feito);
        return true;
    }

private:
    // The armed faults, on the COMMIT of a weighing unit only: those written
    // antes: before it is sent, the others once it was.
    void falharNoCommit(db::Database& d, bool antes)
    {
        if (armado_.isEmpty() || !UnidadePesagem::emCurso())
            return;
        QStringList acoes;
        for (const QString& acao : std::exchange(armado_, {})) {
            if (acao.startsWith(u"antes:") == antes)
                acoes << (antes ? acao.mid(6) : acao);
            else
                armado_ << acao;
        }
        const int backend = PQbackendPID(d.handle());
        for (const QString& acao : acoes) {
            if (acao == u"pausa")
                QThread::usleep(QRandomGenerator::global()->bounded(5000));
            else if (acao.startsWith(u"matar:"))
                matarServidor(acao.mid(6));
            else if (acao.startsWith(u"syncrep:"))
                esperarStandby(acao.mid(8), backend);
        }
        disparou_ = disparou_ || !antes;
    }

    bool abrir(const QString& produto, int modo)
    {
        abertura_.reset();
        abertura_ = std::make_unique<AberturaTela>();
        if (!abertura_->irParaProduto(produto))
            return false;
        TF_PesagemDesossaDetalhe& t = abertura_->abrir();
        abertura_->w<QLabel>("lblBancoIndisponivel")->installEventFilter(&painel_);
        t.impressora.F_PesagemQuarteioImpressora->definirPorta(impressora_);
        t.cxRadioGroup1->button(feLeitor)->click();
        t.cxRadioGroup1->button(modo)->click();
        // The weight comes from the steps, never by itself.
        if (auto* automatica = abertura_->w<QCheckBox>("CheckBox1"); automatica->isChecked())
            automatica->setChecked(false);
        // Without a reader, the operator types the order's product.
        if (!modoComLeitor(modo)) {
            abertura_->w<QLineEdit>("Edit3")->setText(produto);
            t.ordem.Edit3Exit();
        }
        return abertura_->modo() == modo;
    }
    // The scale empty, then the load's stable weight, as the scale's port
    // hands its messages to the screen; then F5, which acts only where the
    // screen lets it.
    void confirmar(double peso)
    {
        TF_PesagemDesossaDetalhe& t = *abertura_->tela;
        t.balancas.ComDataPacketBalancaPacket(QString::fromLatin1(quadroBalanca::QuadroGenerico(0)));
        t.balancas.ComDataPacketBalancaPacket(QString::fromLatin1(quadroBalanca::QuadroGenerico(peso)));
        t.teclas.executar(AcaoTecla::Confirma);
    }
    void responder(bool feito)
    {
        const EstadoPesagem* e = abertura_ && abertura_->tela ? &abertura_->tela->estado : nullptr;
        QString mostrado = (interacao_.textos() + interacao_.erros).join(QStringLiteral(" | "));
        mostrado.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        const bool confirmado = abertura_ && abertura_->tela && !abertura_->w<QLabel>("Label28")->isHidden();
        qsizetype falhas = interacao_.erros.size();
        for (const auto& r : interacao_.registros)
            falhas += r.somErro || r.icone == Interacao::Icone::Erro;
        const QString linha = QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                                  .arg(feito ? QStringLiteral("ok") : QStringLiteral("falha"))
                                  .arg(e && e->v_erro ? 1 : 0)
                                  .arg(e ? qint64(e->id_lote_entrada) : 0)
                                  .arg(mostrado)
                                  .arg(confirmado ? 1 : 0)
                                  .arg(falhas)
                                  .arg(disparou_ ? 1 : 0)
                                  .arg(painel_.pintou ? 1 : 0);
        std::fputs(linha.toUtf8().constData(), stdout);
        std::fflush(stdout);
    }

    ConfiguracaoTeste configuracao_;
    db::Database base_;
    QString impressora_;
    InteracaoTeste interacao_;
    PinturaPainel painel_;
    std::unique_ptr<AberturaTela> abertura_;
    QStringList armado_;
    bool disparou_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ClientName"))
        qputenv("ClientName", "DESOSSA01");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("uso: sonda_terminal_pesagem <conninfo> [impressora]\n", stderr);
        return 2;
    }
    int codigo = 0;
    try {
        Terminal terminal(QString::fromLocal8Bit(argv[1]), argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString());
        QByteArray pendente;
        QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
        QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
            char bloco[4096];
            const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
            if (n <= 0) {
                app.quit();
                return;
            }
            pendente.append(bloco, n);
            for (qsizetype fim = pendente.indexOf('\n'); fim >= 0; fim = pendente.indexOf('\n')) {
                const QString linha = QString::fromUtf8(pendente.left(fim)).trimmed();
                pendente.remove(0, fim + 1);
                if (!linha.isEmpty() && !terminal.executar(linha)) {
                    app.quit();
                    return;
                }
            }
        });
        std::fputs("pronto\n", stdout);
        std::fflush(stdout);
        app.exec();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        codigo = 1;
    }
    return codigo;
}
