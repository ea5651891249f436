#include "production/pesagem/UnidadePesagem.h"

#include "common/Erro.h"
#include "common/Interacao.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "labels/SaidaLinhas.h"
#include "production/LogPesagemDesossa.h"
#include "production/pesagem/ConsultasUnidadePesagem.h"
#include "production/pesagem/GravacaoPesagem.h"
#include "shell/RotinasBanco.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct EtiquetaGuardada {
    QString porta;
    QStringList linhas;
};

QString chave(double valor) { return QString::number(valor, 'f', 0); }

} // namespace

struct UnidadePesagem::Estado {
    QString databaseName;
    std::optional<db::Transaction> transacao;
    bool condenada = false;
    QSet<QString> ordensTravadas;
    QSet<QString> caixasTravadas;
    std::vector<EtiquetaGuardada> etiquetas;
    std::vector<std::pair<QString, std::function<void()>>> anuncios;
    double ultimaPesagem = 0;
    double ordemDaPesagem = 0;

    void desfaz() { transacao.reset(); }
    // Labels that went out for weighings that are not recorded: the operator
    // takes them off the boxes, and the weighing log keeps what happened.
    void avisaEtiquetasSemGravacao(const QStringList& codigos) const;
};

std::weak_ptr<UnidadePesagem::Estado>& UnidadePesagem::emAndamento()
{
    static std::weak_ptr<Estado> estado;
    return estado;
}

namespace {
UnidadePesagem* unidadeExterna = nullptr;
} // namespace

void UnidadePesagem::Estado::avisaEtiquetasSemGravacao(const QStringList& codigos) const
{
    if (codigos.isEmpty())
        return;
    const QString lista = codigos.join(QStringLiteral(", "));
    qCWarning(lcProduction).noquote() << QStringLiteral("Etiquetas impressas de pesagem não gravada: %1").arg(lista);
    try {
        RegistroLogPesagem log;
        log.idPesagemDesossa = ultimaPesagem;
        log.data = QDateTime::currentDateTime();
        log.username = RetornaUsuario();
        log.descricao = QStringLiteral("ETIQUETAS IMPRESSAS DE PESAGEM NAO GRAVADA: %1").arg(lista);
        log.liberacao = 0;
        log.idOrdemProducao = ordemDaPesagem;
        GravarLogPesagem(log);
    } catch (const std::exception& erro) {
        qCWarning(lcProduction).noquote() << TextoExcecao(erro);
    }
    ExibeMensagemGrande(TextoPesagem::tr("Atenção! A pesagem não foi gravada, mas estas etiquetas já foram impressas. "
                                         "Retire-as das caixas:\r%1")
                            .arg(codigos.join(u'\r')),
                        20);
}

UnidadePesagem::UnidadePesagem(const QString& databaseName)
{
    estado_ = emAndamento().lock();
    if (estado_)
        return;
    estado_ = std::make_shared<Estado>();
    estado_->databaseName = databaseName;
    // A transaction the caller opened itself is joined, not owned.
    if (!db::Database::byName(databaseName).inTransaction())
        estado_->transacao.emplace(databaseName);
    externa_ = true;
    emAndamento() = estado_;
    unidadeExterna = this;
}

UnidadePesagem::~UnidadePesagem()
{
    if (!terminada_) {
        if (externa_)
            estado_->desfaz();
        else
            estado_->condenada = true;
    }
    if (externa_) {
        emAndamento().reset();
        unidadeExterna = nullptr;
    }
}

bool UnidadePesagem::emCurso() { return unidadeExterna != nullptr; }

UnidadePesagem* UnidadePesagem::atual() { return unidadeExterna; }

double UnidadePesagem::proximoNumero(double idOrdemProducao)
{
    const QString ordem = chave(idOrdemProducao);
    if (!estado_->ordensTravadas.contains(ordem)) {
        // Its own statement: the number's read must see what the lock's
        // holder committed, so it takes its snapshot after the lock.
        db::Query trava(estado_->databaseName);
        trava.setSql(consultas::unidade::travaOrdem());
        trava.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao);
        trava.open();
        estado_->ordensTravadas.insert(ordem);
    }
    estado_->ordemDaPesagem = idOrdemProducao;
    return gravacao::ProximoNumeroPesagem(idOrdemProducao);
}

double UnidadePesagem::novaPesagem()
{
    estado_->ultimaPesagem = ProximoValorSequencia(QStringLiteral("ZENTA_PEC.SQ_PESAGEM_DESOSSA"));
    return estado_->ultimaPesagem;
}

void UnidadePesagem::adotaPesagem(double idPesagem) { estado_->ultimaPesagem = idPesagem; }

double UnidadePesagem::ultimaPesagem() const { return estado_->ultimaPesagem; }

bool UnidadePesagem::travaCaixa(double idLoteEntrada)
{
    const QString caixa = chave(idLoteEntrada);
    if (estado_->caixasTravadas.contains(caixa))
        return true;
    db::Query q(estado_->databaseName);
    q.setSql(consultas::unidade::travaCaixa());
    q.paramByName(QStringLiteral("ID_LOTE_ENTRADA")).setFloat(idLoteEntrada);
    q.open();
    if (q.eof() || q.fieldByName(QStringLiteral("FORA_DO_ESTOQUE")).asInteger() != 0) {
        qCInfo(lcProduction, "caixa %s consumida por outra transação", qPrintable(caixa));
        return false;
    }
    estado_->caixasTravadas.insert(caixa);
    return true;
}

void UnidadePesagem::guardaEtiqueta(const QString& porta, const QStringList& linhas)
{
    estado_->etiquetas.push_back({porta, linhas});
}

void UnidadePesagem::aposGravar(const QString& nome, std::function<void()> acao)
{
    for (auto& a : estado_->anuncios)
        if (a.first == nome) {
            a.second = std::move(acao);
            return;
        }
    estado_->anuncios.emplace_back(nome, std::move(acao));
}

void UnidadePesagem::commit()
{
    terminada_ = true;
    if (!externa_)
        return;
    Estado& e = *estado_;
    if (e.condenada) {
        e.desfaz();
        throw Erro(TextoPesagem::tr("A transação foi desfeita: nada foi gravado"));
    }
    QStringList enviadas;
    try {
        for (const EtiquetaGuardada& etiqueta : e.etiquetas) {
            SaidaLinhas saida(etiqueta.porta);
            for (const QString& linha : etiqueta.linhas)
                saida.EscreverLinha(linha);
            saida.Fechar();
            const QStringList codigos = CodigosDeBarrasZpl(etiqueta.linhas.join(u'\n'));
            enviadas << (codigos.isEmpty() ? QStringList{TextoPesagem::tr("etiqueta sem código de barras")} : codigos);
        }
        if (e.transacao) {
            e.transacao->commit();
            e.transacao.reset();
        }
    } catch (...) {
        e.desfaz();
        e.avisaEtiquetasSemGravacao(enviadas);
        throw;
    }
    // Announced once the unit is over: what they do runs outside it.
    const auto anuncios = std::move(e.anuncios);
    emAndamento().reset();
    unidadeExterna = nullptr;
    externa_ = false;
    for (const auto& a : anuncios)
        a.second();
}

QStringList CodigosDeBarrasZpl(const QString& zpl)
{
    // A barcode field: a ^B command other than ^BY (the bar widths), then its ^FD data up to ^FS.
    static const QRegularExpression campo(QStringLiteral("\\^B[0-9A-XZ][^\\^]*(?:\\^(?!FD)[^\\^]*)*\\^FD(.*?)\\^FS"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList codigos;
    for (auto it = campo.globalMatch(zpl); it.hasNext();)
        codigos << it.next().captured(1).trimmed();
    return codigos;
}
