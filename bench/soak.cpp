// make soak: one demo terminal through an eight-hour shift compressed into
// minutes. Through the weighing screen's widgets, on a copy of the demo
// plant with a shift's worth of raw-material boxes in stock: the reader
// simulator's box labels on one pseudo-terminal, a scale with noise on
// another (the needle moving before it settles, then the empty scale), the
// labels printed to a printer behind a named pipe. During the shift the
// operator reverses a weighing now and then, a production stop is declared,
// part of a box goes back from the line as a return with its new box, a
// whole pallet and a hook rack are read on another order's screen, the
// printer is switched off for one box and the database server is restarted
// once. At the end every weighing the screen recorded is a row
// with its box consumed and its labels whole at the printer, what was
// reversed or failed left nothing, the stock of boxes is conserved to the
// gram, every label at the printer names a weighing the shift recorded (and
// every one of those has its label), the plant's audit finds no breach, and
// the process's memory grew by at most 10 %.
#include "Auditoria.h"
#include "BancoTeste.h"
#include "ParReplicado.h"
#include "ImpressoraFifo.h"
#include "InteracaoTeste.h"
#include "SessaoBench.h"
#include "common/GuardaEventos.h"
#include "common/TF_PesquisaGlobal5.h"
#include "common/TNumEdit.h"
#include "labels/GeraEtiquetaTesteira.h"
#include "labels/TF_PesagemQuarteioImpressora.h"
#include "production/pesagem/UnidadePesagem.h"
#include "production/retorno/TF_PesagemDesossaRetorno.h"
#include "production/TF_ControleParadaProducao.h"
#include "tests/production/pesagem/TelaPesagemTeste.h"
#include "tools/comum/PtySimulado.h"
#include "tools/comum/QuadroBalanca.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <csignal>
#include <malloc.h>
#include <cstdio>
#include <stdexcept>

namespace {

// The demo plant as the label-reading terminal runs it: stock control
// version 1 (a box's own product is weighed into the orders of its family),
// the serial reader ending its codes in CR, the generic scale on COM1, the
// line's label after every weighing; the operator may weigh automatically.
const char* const plantaTurno =
    "UPDATE zenta.config_zenta SET versao_controle_estoque = 1, utiliza_rendimento = 1;"
    "UPDATE zenta_rh.funcionario SET permite_pesagem_desossa_manual = 1, pesagem_desossa_manual = 1,"
    "       permitir_pesagem_desossa_aut = 1, pesagem_desossa_leitor = 1 WHERE username = 'operador';"
    "UPDATE zenta_pcp.parametro_balanca SET porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S',"
    "       string_inicio_leitor = NULL, string_fim_leitor = E'\\r', balanca = 'GENÉRICA'"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.parametro_balanca_item SET protocolo_captura_peso = 0, id_balanca = 1,"
    "       porta = CASE id_parametro_balanca_item WHEN 1 THEN 'COM1' END,"
    "       ip = CASE id_parametro_balanca_item WHEN 2 THEN '127.0.0.1' END,"
    "       padrao = CASE id_parametro_balanca_item WHEN 1 THEN 1 ELSE 0 END"
    " WHERE id_parametro_balanca = 1;"
    "UPDATE zenta_pcp.linha_producao SET forma_entrada_padrao = 'B', id_layout_etq_entrada_desossa = 2,"
    "       localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 1;"
    "UPDATE zenta_ven.layout_exp SET ativo = 1;"
    "UPDATE zenta_pcp.parametros SET utiliza_controle_producao = 0, tempo_ocioso_ctrl_paradas = 1"
    " WHERE codigo_empresa = 1;"
    "UPDATE zenta_pcp.ordem_producao SET situacao = 'P' WHERE data >= current_date;";

// The shift's boxes: copies of a demo quarter in stock, numbered from 00500001001 on.
const char* const caixasTurno =
    "INSERT INTO zenta_pcp.lote_entrada"
    " SELECT (jsonb_populate_record(l, jsonb_build_object("
    "   'id_lote_entrada', nextval('zenta_pcp.sq_lote_entrada'),"
    "   'numero_caixa', to_char(500000 + g, 'FM00000000') || '001',"
    "   'peso', 25 + (g % 40) * 0.125))).*"
    "   FROM zenta_pcp.lote_entrada l CROSS JOIN generate_series(1, %1) g"
    "  WHERE l.numero_caixa = '00000003001'";

const QString caixasDoTurno = QStringLiteral("numero_caixa LIKE '005_____001'");

double msDesde(const QElapsedTimer& t) { return t.nsecsElapsed() / 1e6; }

// Runs the event loop for a while, as the terminal waits for its devices.
void esperar(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

qint64 memoriaKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : f.readAll().split('\n'))
        if (linha.startsWith("VmRSS:"))
            return linha.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

double percentil(QList<double> v, double p)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min<qsizetype>(v.size() - 1, qsizetype(p * v.size()))];
}

struct Pesagem {
    QString caixa;
    double idPesagem = 0;
    double peso = 0; // as recorded
    QString etiqueta; // the weighing as its line label names it
    bool estornada = false;
};

// The line label's barcode of a weighing: its order and its number (the demo's line layout).
const char* const etiquetaDaPesagem =
    "SELECT to_char(id_ordem_producao, 'FM000000') || to_char(numero, 'FM000000') FROM zenta_pec.pesagem_desossa";

class Turno {
public:
    Turno(const QString& pasta, quint32 semente)
        : impressora_(pasta + QStringLiteral("/impressora")), aleatorio_(semente)
    {
        QString erro;
        if (!balanca_.criar(pasta + QStringLiteral("/com1"), &erro) || !leitor_.criar(pasta + QStringLiteral("/com2"), &erro))
            throw std::runtime_error(erro.toStdString());
    }

    // The screen of the rump order in "Leitor e Balança", where the shift's boxes are weighed.
    void abrir()
    {
        abrirOrdem(QStringLiteral("1002"), feLeitorBalanca);
        auto* automatica = abertura_->w<QCheckBox>("CheckBox1");
        if (automatica->isVisible() && automatica->isEnabled())
            automatica->setChecked(true);
        idOrdem_ = abertura_->tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        balancaVazia();
    }

    // The operator leaves the rump order for the chuck order's screen in
    // "Leitor", reads there each code (a whole pallet, a hook rack) and
    // comes back. Each code must record `pesagensPorCodigo` weighings.
    // Their keys go into `outrasPesagens`, and their line labels into
    // `etiquetasEsperadas` for the codes whose weighings are labelled; false
    // with `ultimaFalha` set when a code recorded something else.
    bool lerNaOrdemDoAcem(const QStringList& codigos, const QList<int>& pesagensPorCodigo, const QList<bool>& rotuladas)
    {
        abrirOrdem(QStringLiteral("1008"), feLeitor);
        const double ordem = abertura_->tela->ordem.ordemAtual(QStringLiteral("ID_ORDEM_PRODUCAO")).asFloat();
        const QString daOrdem = QStringLiteral("FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1").arg(qint64(ordem));
        bool tudo = true;
        for (qsizetype i = 0; i < codigos.size() && tudo; ++i) {
            interacao_.registros.clear();
            const double ultima = numeroSql(QStringLiteral("SELECT coalesce(max(id_pesagem_desossa), 0) ") + daOrdem);
            const qint64 antes = contar(QStringLiteral("SELECT count(*) ") + daOrdem);
            leitor_.escrever(codigos[i].toLatin1() + "\r");
            aguardar([&] { return contar(QStringLiteral("SELECT count(*) ") + daOrdem) >= antes + pesagensPorCodigo[i] ||
                                  !interacao_.registros.isEmpty(); },
                     20000);
            esperar(300); // nothing more comes of the code
            const qint64 novas = contar(QStringLiteral("SELECT count(*) ") + daOrdem) - antes;
            if (novas != pesagensPorCodigo[i]) {
                ultimaFalha = QStringLiteral("%1 recorded %2 weighings (%3 expected): %4")
                                  .arg(codigos[i]).arg(novas).arg(pesagensPorCodigo[i])
                                  .arg(interacao_.textos().join(QStringLiteral(" | ")));
                tudo = false;
            }
            db::Query q;
            q.setSql(QStringLiteral("SELECT id_pesagem_desossa ") + daOrdem +
                     QStringLiteral(" AND id_pesagem_desossa > :ULTIMA ORDER BY 1"));
            q.paramByName(QStringLiteral("ULTIMA")).setFloat(ultima);
            q.open();
            for (; !q.eof(); q.next())
                outrasPesagens << q.field(0).asFloat();
            if (rotuladas[i])
                etiquetasEsperadas += etiquetasDe(QStringLiteral("id_pesagem_desossa IN (SELECT id_pesagem_desossa ") +
                                                  daOrdem + QStringLiteral(" AND id_pesagem_desossa > %1)").arg(qint64(ultima)));
        }
        abrir();
        return tudo;
    }
    QList<double> outrasPesagens;
    QStringList etiquetasEsperadas; // line labels of the weighings the screen recorded off the shift's boxes

    // One box: its label read, the scale's needle moving, then settling on
    // the weight until the screen records it. False when the screen recorded
    // nothing (the refusal or failure it showed is in `ultimaFalha`).
    bool pesarCaixa(const QString& numero)
    {
        TF_PesagemDesossaDetalhe& t = *abertura_->tela;
        interacao_.registros.clear();
        interacao_.erros.clear();
        ultimaFalha.clear();
        const double idCaixa = double(contar(QStringLiteral("SELECT id_lote_entrada::bigint FROM zenta_pcp.lote_entrada"
                                                            " WHERE numero_caixa = '%1'").arg(numero)));
        const double antes = ultimaPesagem();
        QElapsedTimer ciclo;
        ciclo.start();
        leitor_.escrever(numero.toLatin1() + "\r");
        if (!aguardar([&] { return t.estado.id_lote_entrada == idCaixa && t.estado.Pesando; }, 10000)) {
            ultimaFalha = QStringLiteral("the box was not accepted");
            return false;
        }
        // A box that weighs what the last one did, to 10 g, is taken for the
        // same load and not offered: the shift's boxes never do.
        double kg = 0;
        do
            kg = 31 + aleatorio_.bounded(9000) / 1000.0;
        while (std::llround(kg * 100) == std::llround(ultimoKg_ * 100));
        ultimoKg_ = kg;
        for (int i = 0; i < 3; ++i) {
            balanca_.escrever(quadroBalanca::QuadroGenerico(kg * (0.3 + 0.2 * i), false));
            esperar(20);
        }
        QElapsedTimer estavel;
        estavel.start();
        while (ultimaPesagem() == antes && interacao_.registros.isEmpty() && interacao_.erros.isEmpty() &&
               estavel.elapsed() < 10000) {
            balanca_.escrever(quadroBalanca::QuadroGenerico(kg, true));
            esperar(40);
            // Without automatic weighing the operator presses F5 on the weight offered.
            auto* f5 = abertura_->w<QAbstractButton>("B_Confirma");
            if (estavel.elapsed() > 1500 && abertura_->w<TNumEdit>("Edit2")->Value() > 0 && f5->isEnabled() &&
                ultimaPesagem() == antes)
                f5->click();
        }
        const double id = ultimaPesagem();
        balancaVazia();
        if (id == antes) {
            ultimaFalha = (interacao_.textos() + interacao_.erros).join(QStringLiteral(" | "));
            if (ultimaFalha.isEmpty()) {
                const EstadoPesagem& e = t.estado;
                ultimaFalha = QStringLiteral("nothing recorded within 10 s (Pesando %1, Nova_Pesagem %2, Peso_Gravar %3,"
                                             " weight field %4, F5 %5, scale %6 %7, last code confirmed \"%8\")")
                                  .arg(e.Pesando)
                                  .arg(e.Nova_Pesagem)
                                  .arg(e.Peso_Gravar)
                                  .arg(double(abertura_->w<TNumEdit>("Edit2")->Value()))
                                  .arg(abertura_->w<QAbstractButton>("B_Confirma")->isEnabled())
                                  .arg(double(t.balancas.objBalanca.Peso()))
                                  .arg(t.balancas.objBalanca.PesoEstavel() ? "stable" : "moving")
                                  .arg(e.vUltimoCodigoBarraConfirmado);
            }
            return false;
        }
        msCiclo << msDesde(ciclo);
        const QString daPesagem = QStringLiteral(" WHERE id_pesagem_desossa = %1").arg(qint64(id));
        pesagens << Pesagem{numero, id, numeroSql(QStringLiteral("SELECT peso FROM zenta_pec.pesagem_desossa") + daPesagem),
                            textoDe(QString::fromLatin1(etiquetaDaPesagem) + daPesagem), false};
        return true;
    }

    // F10 on the last weighing, answered "Sim".
    bool estornarUltima()
    {
        TF_PesagemDesossaDetalhe& t = *abertura_->tela;
        Pesagem* ultima = nullptr;
        for (auto it = pesagens.rbegin(); it != pesagens.rend() && !ultima; ++it)
            if (!it->estornada)
                ultima = &*it;
        if (!ultima)
            return false;
        interacao_.registros.clear();
        executarGuardado([&] { t.teclas.executar(AcaoTecla::EstornaUltima); });
        ultima->estornada =
            contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa WHERE id_pesagem_desossa = %1")
                       .arg(qint64(ultima->idPesagem))) == 0;
        return ultima->estornada;
    }

    // The idle timer runs out: the stop window is answered with the first
    // category and motive, which closes the stop.
    bool parada()
    {
        TF_ControleParadaProducao* controle = abertura_->lista.F_ControleParadaProducao;
        const qint64 antes = contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.controle_parada_producao"
                                                   " WHERE data_hora_final IS NOT NULL"));
        interacao_.aoExibirModal = InteracaoTeste::conduzindo([controle](QDialog& janela) {
            janela.show();
            controle->categoriaClick(0);
            controle->motivoClick(0, 0);
            janela.close();
        });
        controle->TimerOciosoTimer();
        interacao_.aoExibirModal = nullptr;
        abertura_->tela->activateWindow();
        return contar(QStringLiteral("SELECT count(*) FROM zenta_pcp.controle_parada_producao"
                                     " WHERE data_hora_final IS NOT NULL")) == antes + 1;
    }

    // Part of a box weighed earlier in the shift goes back from the line:
    // "&Retornar Matéria-Prima", F1, its label read, the part on the scale,
    // F5; the new box's label printed by the label generator. The new
    // box's weight goes into `retornado`.
    bool retorno(const Pesagem& pesada, double kg)
    {
        TF_PesagemDesossaDetalhe& t = *abertura_->tela;
        const qint64 antes = contar(QStringLiteral("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno"));
        interacao_.registros.clear();
        interacao_.aoExibirModal = InteracaoTeste::conduzindo([&](QDialog& d) {
            if (d.objectName() != u"F_PesagemDesossaRetorno")
                return;
            auto& j = static_cast<TF_PesagemDesossaRetorno&>(d);
            j.FormShow();
            qobject_cast<TNumEdit*>(j.widget("edtTara"))->setValue(0);
            j.btnAbrirPesagemClick();
            leitor_.escrever(pesada.caixa.toLatin1() + "\r");
            if (aguardar([&] { return j.Pesando; }, 10000)) {
                auto* f5 = qobject_cast<QAbstractButton*>(j.widget("btnConfirma"));
                balancaVazia();
                for (int i = 0; i < 100 && !f5->isEnabled(); ++i) {
                    balanca_.escrever(quadroBalanca::QuadroGenerico(kg, true));
                    esperar(40);
                }
                if (f5->isEnabled())
                    j.btnConfirmaClick();
                etiquetaProducao::TGeraEtiquetaTesteira::AguardarTodos(60000);
                esperar(200); // the generator's messages reach this thread
            }
            j.FormClose();
        });
        abertura_->w<QAbstractButton>("btnRetornarMateriaPrima")->click();
        interacao_.aoExibirModal = nullptr;
        t.activateWindow();
        balancaVazia();
        const bool feito = contar(QStringLiteral("SELECT count(*) FROM zenta_pec.entrada_desossa_retorno")) == antes + 1;
        if (feito)
            retornado += kg;
        else
            ultimaFalha = interacao_.textos().join(QStringLiteral(" | "));
        return feito;
    }
    double retornado = 0;

    void balancaVazia()
    {
        for (int i = 0; i < 3; ++i) {
            balanca_.escrever(quadroBalanca::QuadroGenerico(0, true));
            esperar(20);
        }
    }

    ImpressoraFifo& impressora() { return impressora_; }

    QList<Pesagem> pesagens;
    QList<double> msCiclo;
    QString ultimaFalha;
    double idOrdem() const { return idOrdem_; }

private:
    static double numeroSql(const QString& sql) { return numero(sql); }
    static QString textoDe(const QString& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q.eof() ? QString() : q.field(0).asString();
    }
    static QStringList etiquetasDe(const QString& condicao)
    {
        db::Query q;
        q.setSql(QString::fromLatin1(etiquetaDaPesagem) + QStringLiteral(" WHERE ") + condicao);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    void abrirOrdem(const QString& produto, int modo)
    {
        abertura_.reset(); // the screen before is closed first, as the list opens one at a time
        abertura_ = std::make_unique<AberturaTela>();
        if (!abertura_->irParaProduto(produto))
            throw std::runtime_error("the list shows no order of " + produto.toStdString());
        abertura_->abrir();
        TF_PesagemDesossaDetalhe& t = *abertura_->tela;
        t.impressora.F_PesagemQuarteioImpressora->definirPorta(impressora_.caminho());
        t.cxRadioGroup1->button(feLeitor)->click();
        t.cxRadioGroup1->button(modo)->click();
        if (!t.leitor.leitorSerial.aberto())
            throw std::runtime_error("the screen did not open the reader");
    }
    double ultimaPesagem() const
    {
        return numeroSql(QStringLiteral("SELECT coalesce(max(id_pesagem_desossa), 0) FROM zenta_pec.pesagem_desossa"
                                        " WHERE id_ordem_producao = %1").arg(qint64(idOrdem_)));
    }
    static bool aguardar(const std::function<bool()>& pronto, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!pronto()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }

    InteracaoTeste interacao_;
    PtySimulado balanca_, leitor_;
    ImpressoraFifo impressora_;
    QRandomGenerator aleatorio_;
    std::unique_ptr<AberturaTela> abertura_;
    double idOrdem_ = 0;
    double ultimoKg_ = 0;
};

// Restarts the private cluster: every session of the plant ends, the module's included.
void reiniciarServidor()
{
    QProcess p;
    p.start(QStringLiteral(DESOSSA_SOURCE_DIR "/scripts/pg.sh"), {QStringLiteral("restart")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error("the database server did not restart: " + p.readAllStandardError().toStdString());
}

// The text a statement returns, on the module's connection.
QByteArray textoSql(const char* sql)
{
    db::Query q;
    q.setSql(QString::fromLatin1(sql));
    q.open();
    return q.field(0).asString().toLatin1();
}

// The labels at the printer against the plant: each names, by its barcode, a
// weighing the shift recorded (kept, or reversed after it was printed) or a
// return's new box, and each of those has its label, once. One line per
// difference.
QStringList etiquetasSemPesagem(Turno& turno)
{
    QStringList impressas;
    const QByteArray bytes = turno.impressora().recebido();
    for (qsizetype inicio = bytes.indexOf("^XA"); inicio >= 0; inicio = bytes.indexOf("^XA", inicio + 3)) {
        const qsizetype fim = bytes.indexOf("^XZ", inicio);
        if (fim < 0)
            break;
        impressas += CodigosDeBarrasZpl(QString::fromUtf8(bytes.mid(inicio, fim - inicio)));
    }
    QStringList esperadas = turno.etiquetasEsperadas;
    for (const Pesagem& p : turno.pesagens)
        esperadas << p.etiqueta;
    db::Query retornos;
    retornos.setSql(QStringLiteral("SELECT l.numero_caixa FROM zenta_pec.entrada_desossa_retorno r"
                                   " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = r.id_lote_entrada_retorno"));
    for (retornos.open(); !retornos.eof(); retornos.next())
        esperadas << retornos.field(0).asString();
    QStringList diferencas;
    for (const QString& codigo : QSet<QString>(impressas.begin(), impressas.end()) + QSet<QString>(esperadas.begin(), esperadas.end())) {
        const qsizetype n = impressas.count(codigo), m = esperadas.count(codigo);
        if (n != m)
            diferencas << QStringLiteral("label %1 printed %2 times for %3 weighings or returns the shift recorded")
                              .arg(codigo).arg(n).arg(m);
    }
    diferencas.sort();
    return diferencas;
}

int contarOcorrencias(const QByteArray& bytes, const QByteArray& marca)
{
    int n = 0;
    for (qsizetype i = bytes.indexOf(marca); i >= 0; i = bytes.indexOf(marca, i + marca.size()))
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "DESOSSA01");
    // A printer that goes away while it is written to must fail the print, not the terminal.
    std::signal(SIGPIPE, SIG_IGN);
    calarNotasOffscreen();
    QApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOption({QStringLiteral("minutos"), QStringLiteral("Length of the compressed shift (default 10)."),
                      QStringLiteral("n"), QStringLiteral("10")});
    opcoes.addOption({QStringLiteral("semente"), QStringLiteral("Seed of the weights and events."), QStringLiteral("n"),
                      QStringLiteral("1")});
    opcoes.addOption({QStringLiteral("failover"),
                      QStringLiteral("On a primary with its synchronous standby: the primary dies once and the standby is promoted.")});
    opcoes.addHelpOption();
    opcoes.process(app);
    const double minutos = std::max(0.5, opcoes.value(QStringLiteral("minutos")).toDouble());
    const quint32 semente = opcoes.value(QStringLiteral("semente")).toUInt();

    QStringList falhas;
    try {
        ConfiguracaoTeste configuracao;
        const bool failover = opcoes.isSet(QStringLiteral("failover"));
        std::unique_ptr<ParReplicado> par;
        if (failover)
            par = std::make_unique<ParReplicado>();
        BancoTeste banco(QStringLiteral("soak"), failover ? BancoTeste::Durabilidade::Duravel : BancoTeste::Durabilidade::Rapida);
        banco.database().afterConnect = [](db::Database& d) { prepararSessaoHost(d.handle()); };
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
        banco.admin(QString::fromLatin1(plantaTurno));
        const int caixasNoEstoque = int(minutos * 400) + 100;
        banco.admin(QString::fromLatin1(caixasTurno).arg(caixasNoEstoque));
        const auto pesoEmEstoque = [&] {
            return numero(QStringLiteral("SELECT coalesce(sum(peso), 0) FROM zenta_pcp.lote_entrada"
                                         " WHERE cancelado = 0 AND expedido = 0 AND ") + caixasDoTurno);
        };
        const double estoqueInicial = pesoEmEstoque();

        Turno turno(configuracao.pasta.path(), semente);
        turno.abrir();
        // What the order held before the shift (the demo's weighings of the day).
        const QString daOrdem = QStringLiteral(" FROM zenta_pec.pesagem_desossa WHERE id_ordem_producao = %1")
                                    .arg(qint64(turno.idOrdem()));
        const qint64 linhasAntes = contar(QStringLiteral("SELECT count(*)") + daOrdem);
        const double pesoAntes = numero(QStringLiteral("SELECT coalesce(sum(peso), 0)") + daOrdem);

        QElapsedTimer relogio;
        relogio.start();
        const qint64 duracaoMs = qint64(minutos * 60000);
        const auto fracao = [&] { return double(relogio.elapsed()) / duracaoMs; };
        QElapsedTimer desdeAMorte; // from the primary's death to the next weighing recorded
        qint64 msFailover = -1;
        bool parou = false, impressoraFalhou = false, servidorReiniciado = false, retornou = false,
             leuPalletEGancheira = false;
        int etiquetasRetorno = 0, etiquetasPalletGancheira = 0;
        double estoquePalletGancheira = 0;
        QString caixasPalletGancheira;
        int estornos = 0, recusas = 0, proxima = 1;
        qint64 memoriaAquecida = 0;
        int etiquetasPorPesagem = -1;
        QStringList falhasInjetadas, curvaMemoria;

        while (relogio.elapsed() < duracaoMs && proxima <= caixasNoEstoque) {
            const QString numero = QStringLiteral("%1").arg(500000 + proxima, 8, 10, QLatin1Char(u'0')) + QStringLiteral("001");
            if (!parou && fracao() > 0.08) {
                parou = true;
                if (!turno.parada())
                    falhas << QStringLiteral("the production stop was not recorded and closed");
            }
            if (!impressoraFalhou && fracao() > 0.12) {
                // The printer is off for this box: nothing of its weighing may stay.
                impressoraFalhou = true;
                const qint64 antes = turno.impressora().tamanho();
                turno.impressora().desligar();
                const int registradas = turno.pesagens.size();
                if (turno.pesarCaixa(numero))
                    falhas << QStringLiteral("a weighing was recorded while the printer was off");
                falhasInjetadas << QStringLiteral("printer off: ") + turno.ultimaFalha;
                turno.impressora().ligar();
                if (turno.pesagens.size() != registradas || turno.impressora().tamanho() != antes)
                    falhas << QStringLiteral("the weighing the printer refused left something behind");
                // The same box is weighed again once the printer is back.
            }
            if (!retornou && fracao() > 0.2 && !turno.pesagens.isEmpty()) {
                retornou = true;
                const qint64 bytes = turno.impressora().tamanho();
                if (!turno.retorno(turno.pesagens.first(), 4.25))
                    falhas << QStringLiteral("the return was not recorded: ") + turno.ultimaFalha;
                etiquetasRetorno = contarOcorrencias(turno.impressora().recebido(bytes), "^XZ");
                if (etiquetasRetorno == 0)
                    falhas << QStringLiteral("the return's box label did not reach the printer");
            }
            if (!leuPalletEGancheira && fracao() > 0.22) {
                // A whole pallet of four boxes and a hook rack of three, on the chuck order.
                leuPalletEGancheira = true;
                // Their boxes by key: dismantling the pallet takes its boxes off it.
                caixasPalletGancheira = QString::fromLatin1(textoSql(
                    "SELECT string_agg(id_lote_entrada::bigint::text, ',') FROM zenta_pcp.lote_entrada"
                    " WHERE cancelado = 0 AND (id_pallet = 100001 OR id_gancheira = 501)"));
                estoquePalletGancheira = ::numero(QStringLiteral("SELECT coalesce(sum(peso), 0) FROM zenta_pcp.lote_entrada"
                                                                 " WHERE id_lote_entrada IN (%1)").arg(caixasPalletGancheira));
                const qint64 bytes = turno.impressora().tamanho();
                // The pallet's weighings are the host package's, which labels
                // none; the rack's boxes are confirmed one by one, each labelled.
                if (!turno.lerNaOrdemDoAcem({QStringLiteral("P100001"), QStringLiteral("G000000000000501")}, {4, 3},
                                            {false, true}))
                    falhas << QStringLiteral("pallet and rack: ") + turno.ultimaFalha;
                const QByteArray novos = turno.impressora().recebido(bytes);
                etiquetasPalletGancheira = contarOcorrencias(novos, "^XZ");
                if (contarOcorrencias(novos, "^XA") != etiquetasPalletGancheira)
                    falhas << QStringLiteral("the pallet's and the rack's labels are not whole");
            }
            if (!servidorReiniciado && fracao() > 0.16) {
                servidorReiniciado = true;
                if (par) {
                    par->matarPrimario();
                    desdeAMorte.start();
                    par->promover();
                    falhasInjetadas << QStringLiteral("primary killed (immediate), standby promoted");
                } else {
                    reiniciarServidor();
                    falhasInjetadas << QStringLiteral("database server restarted");
                }
            }
            const qint64 antes = turno.impressora().tamanho();
            if (!turno.pesarCaixa(numero)) {
                ++recusas;
                falhas << QStringLiteral("box %1 was not recorded: %2").arg(numero, turno.ultimaFalha);
                if (recusas > 5)
                    break;
                ++proxima;
                continue;
            }
            if (desdeAMorte.isValid() && msFailover < 0)
                msFailover = desdeAMorte.elapsed();
            // Every weighing prints the same labels, each whole.
            const QByteArray novos = turno.impressora().recebido(antes);
            const int etiquetas = contarOcorrencias(novos, "^XZ");
            if (etiquetasPorPesagem < 0)
                etiquetasPorPesagem = etiquetas;
            if (etiquetas == 0 || etiquetas != etiquetasPorPesagem || contarOcorrencias(novos, "^XA") != etiquetas)
                falhas << QStringLiteral("box %1: %2 labels at the printer (%3 expected)")
                              .arg(numero).arg(etiquetas).arg(etiquetasPorPesagem);
            ++proxima;
            // The baseline once every event has happened and Qt's own caches
            // (the pixmap cache fills up to its bound in the first hundreds of
            // weighings) are warm; then a sample every tenth of the shift.
            if (memoriaAquecida == 0 && fracao() > 0.25)
                memoriaAquecida = memoriaKb();
            if (fracao() * 10 >= curvaMemoria.size() + 1)
                curvaMemoria << QStringLiteral("%1 weighings: %2 kB (heap in use %3 kB)")
                                    .arg(turno.pesagens.size())
                                    .arg(memoriaKb())
                                    .arg(qint64(mallinfo2().uordblks / 1024));
            if (turno.pesagens.size() % 25 == 0) {
                if (turno.estornarUltima())
                    ++estornos;
                else
                    falhas << QStringLiteral("F10 did not reverse the last weighing");
            }
        }
        const qint64 memoriaFinal = memoriaKb();

        // What the plant holds at the end against what the shift did.
        int vivas = 0;
        double consumido = 0, pesado = 0;
        for (const Pesagem& p : turno.pesagens) {
            const qint64 linhas = contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa"
                                                        " WHERE id_pesagem_desossa = %1 AND peso = %2")
                                             .arg(qint64(p.idPesagem)).arg(p.peso, 0, 'f', 3));
            const qint64 caixaConsumida = contar(QStringLiteral("SELECT cancelado::bigint FROM zenta_pcp.lote_entrada"
                                                                " WHERE numero_caixa = '%1'").arg(p.caixa));
            if (p.estornada) {
                if (linhas != 0 || caixaConsumida != 0)
                    falhas << QStringLiteral("the reversed weighing of box %1 left something").arg(p.caixa);
                continue;
            }
            ++vivas;
            pesado += p.peso;
            consumido += numero(QStringLiteral("SELECT peso FROM zenta_pcp.lote_entrada WHERE numero_caixa = '%1'").arg(p.caixa));
            if (linhas != 1 || caixaConsumida != 1)
                falhas << QStringLiteral("the weighing of box %1 is not whole in the plant").arg(p.caixa);
        }
        const qint64 linhasDaOrdem = contar(QStringLiteral("SELECT count(*)") + daOrdem) - linhasAntes;
        if (linhasDaOrdem != vivas)
            falhas << QStringLiteral("the order holds %1 new weighings, the shift kept %2").arg(linhasDaOrdem).arg(vivas);
        const double pesadoNaOrdem = numero(QStringLiteral("SELECT coalesce(sum(peso), 0)") + daOrdem) - pesoAntes;
        if (std::abs(pesadoNaOrdem - pesado) > 0.0005)
            falhas << QStringLiteral("the order's weight is %1 kg, the shift weighed %2 kg").arg(pesadoNaOrdem).arg(pesado);
        // The returned material is a new box in stock, outside the shift's numbers.
        const double estoqueFinal = pesoEmEstoque();
        const double retornadoEmEstoque =
            numero(QStringLiteral("SELECT coalesce(sum(l.peso), 0) FROM zenta_pec.entrada_desossa_retorno r"
                                  " JOIN zenta_pcp.lote_entrada l ON l.id_lote_entrada = r.id_lote_entrada_retorno"
                                  " WHERE l.cancelado = 0 AND l.expedido = 0"));
        if (std::abs(retornadoEmEstoque - turno.retornado) > 0.0005)
            falhas << QStringLiteral("%1 kg returned, %2 kg of returned boxes in stock").arg(turno.retornado).arg(retornadoEmEstoque);
        if (std::abs(estoqueInicial - consumido - estoqueFinal) > 0.0005)
            falhas << QStringLiteral("stock not conserved: %1 kg at start, %2 consumed, %3 at the end")
                          .arg(estoqueInicial, 0, 'f', 3).arg(consumido, 0, 'f', 3).arg(estoqueFinal, 0, 'f', 3);
        const int etiquetas = contarOcorrencias(turno.impressora().recebido(), "^XZ");
        const int esperadas =
            int(turno.pesagens.size()) * std::max(0, etiquetasPorPesagem) + etiquetasRetorno + etiquetasPalletGancheira;
        // The pallet's and the rack's weighings stand, and their boxes left the stock whole.
        for (double id : turno.outrasPesagens)
            if (contar(QStringLiteral("SELECT count(*) FROM zenta_pec.pesagem_desossa p JOIN zenta_pcp.lote_entrada l"
                                      " ON l.id_lote_entrada = p.id_lote_entrada AND l.cancelado = 1"
                                      " WHERE p.id_pesagem_desossa = %1").arg(qint64(id))) != 1)
                falhas << QStringLiteral("the pallet's or rack's weighing %1 is not whole in the plant").arg(qint64(id));
        const double consumidoPalletGancheira =
            numero(QStringLiteral("SELECT coalesce(sum(peso), 0) FROM zenta_pcp.lote_entrada WHERE cancelado = 1"
                                  " AND id_lote_entrada IN (%1)").arg(caixasPalletGancheira.isEmpty() ? QStringLiteral("0") : caixasPalletGancheira));
        if (turno.outrasPesagens.size() != 7 || std::abs(consumidoPalletGancheira - estoquePalletGancheira) > 0.0005)
            falhas << QStringLiteral("pallet and rack: %1 weighings, %2 kg of %3 kg consumed")
                          .arg(turno.outrasPesagens.size()).arg(consumidoPalletGancheira).arg(estoquePalletGancheira);
        if (etiquetas != esperadas)
            falhas << QStringLiteral("%1 labels at the printer for %2 weighings").arg(etiquetas).arg(turno.pesagens.size());
        falhas += etiquetasSemPesagem(turno);
        // The plant agrees with itself at the end of the shift.
        for (const QString& v : auditoria::violacoes(banco))
            falhas << QStringLiteral("audit: ") + v;
        if (!parou || !impressoraFalhou || !servidorReiniciado || !retornou || !leuPalletEGancheira)
            falhas << QStringLiteral("the shift ended before every event took place");
        const double crescimento = memoriaAquecida > 0 ? double(memoriaFinal) / memoriaAquecida - 1 : 0;
        if (crescimento > 0.10)
            falhas << QStringLiteral("memory grew by %1 %").arg(crescimento * 100, 0, 'f', 1);

        std::printf("Shift of %.1f min: %lld weighings of boxes read (%d reversed, %d kept), %lld of a pallet and a rack,"
                    " %d labels, %d refused\n",
                    minutos, static_cast<long long>(turno.pesagens.size()), estornos, vivas,
                    static_cast<long long>(turno.outrasPesagens.size()), etiquetas, recusas);
        if (failover)
            std::printf("  failover: %lld ms from the primary's death to the next weighing recorded\n", msFailover);
        std::printf("  box read -> weighing recorded: median %.1f ms, p99 %.1f ms\n", percentil(turno.msCiclo, 0.5),
                    percentil(turno.msCiclo, 0.99));
        std::printf("  stock of the shift's boxes: %.3f kg at start, %.3f consumed, %.3f at the end; %.3f kg returned\n",
                    estoqueInicial, consumido, estoqueFinal, turno.retornado);
        std::printf("  memory: %lld kB a quarter into the shift, %lld kB at the end (%+.1f %%; target <= +10 %%)\n",
                    static_cast<long long>(memoriaAquecida), static_cast<long long>(memoriaFinal), crescimento * 100);
        for (const QString& m : curvaMemoria)
            std::printf("  memory at %s\n", qPrintable(m));
        for (const QString& f : falhasInjetadas)
            std::printf("  injected: %s\n", qPrintable(f));
        delete F_PesquisaGlobal5;
        F_PesquisaGlobal5 = nullptr;
    } catch (const std::exception& e) {
        falhas << QString::fromLocal8Bit(e.what());
    }
    for (const QString& f : falhas)
        std::printf("FAIL: %s\n", qPrintable(f));
    std::printf("%s\n", falhas.isEmpty() ? "soak PASS" : "soak FAIL");
    return falhas.isEmpty() ? 0 : 1;
}
