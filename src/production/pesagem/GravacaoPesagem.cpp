/*
 * Writes a weighed piece with one statement driven by a table. Each table row pairs a parameter's
 * name with the record field that holds it, and the same rows produce the statement's text and its
 * bindings, so the two cannot drift apart. Recording at once and recording deferred share one
 * routine, which also tells the current unit which number the order has used. The remaining
 * functions supply what surrounds a recording: the order's next number, the quartering box number,
 * the capote registration and the log row.
 */
#include "production/pesagem/GravacaoPesagem.h"

#include "common/MascaraNumero.h"
#include "db/Query.h"
#include "production/LogPesagemDesossa.h"
#include "production/pesagem/ConsultasGravacaoPesagem.h"
#include "production/pesagem/UnidadePesagem.h"
#include "shell/RotinasBanco.h"

#include <QStringList>
#include <variant>

namespace {

using P = ParametrosGravacao;

// One parameter of the statement: its name and where the record keeps it.
struct Parametro {
    // Goes into the statement's text and is looked up again by paramByName when binding, so one
    // spelling serves both.
    const char* nome;
    // One alternative for each field type of the record. A field of a new type needs an
    // alternative here and a matching vincula overload, or the std::visit in grava does not
    // compile.
    std::variant<int P::*, P::Numero P::*, P::Texto P::*, P::Data P::*, P::DataHora P::*, P::Inteiro P::*> campo;
};

// Every parameter, in the procedure's order.
const Parametro parametros[] = {
    {"PRODUTO_COMPOSTO", &P::PRODUTO_COMPOSTO},
    {"ID_LOTE_ENTRADA_COMPOSTO", &P::ID_LOTE_ENTRADA_COMPOSTO},
    {"especie_movimento_composicao", &P::especie_movimento_composicao},
    {"peso_composicao", &P::peso_composicao},
    {"tipo_movimento_composicao", &P::tipo_movimento_composicao},
    {"numero_caixa_composicao", &P::numero_caixa_composicao},
    {"id_parametro_lote_composicao", &P::id_parametro_lote_composicao},
    {"quantidade_composicao", &P::quantidade_composicao},
    {"id_linha_producao_composicao", &P::id_linha_producao_composicao},
    {"codigo_almoxarifado_composicao", &P::codigo_almoxarifado_composicao},
    {"INSERE_QUARTEIO", &P::INSERE_QUARTEIO},
    {"id_quarteio", &P::id_quarteio},
    {"codigo_almoxarifado", &P::codigo_almoxarifado},
    {"id_carcaca_pesagem", &P::id_carcaca_pesagem},
    {"tara", &P::tara},
    {"id_linha_producao", &P::id_linha_producao},
    {"forma_pesagem", &P::forma_pesagem},
    {"tipo_peca", &P::tipo_peca},
    {"numero_caixa", &P::numero_caixa},
    {"tipo_movimento", &P::tipo_movimento},
    {"especie_movimento", &P::especie_movimento},
    {"data_validade", &P::data_validade},
    {"quantidade", &P::quantidade},
    {"tipo_embalagem", &P::tipo_embalagem},
    {"tara_total", &P::tara_total},
    {"tara_embalagem", &P::tara_embalagem},
    {"tara_caixa", &P::tara_caixa},
    {"codigo_sif", &P::codigo_sif},
    {"id_tabela_pcp_tendal", &P::id_tabela_pcp_tendal},
    {"id_endereco_almoxarifado_abate", &P::id_endereco_almoxarifado_abate},
    {"ATUALIZA_TARA_GANCHEIRA", &P::ATUALIZA_TARA_GANCHEIRA},
    {"TARA_GANCHEIRA", &P::TARA_GANCHEIRA},
    {"NUMERO", &P::NUMERO},
    {"PESO", &P::PESO},
    {"ID_PESAGEM_DESOSSA", &P::ID_PESAGEM_DESOSSA},
    {"ID_ORDEM_PRODUCAO", &P::ID_ORDEM_PRODUCAO},
    {"ID_QUALIDADE_CARCACA", &P::ID_QUALIDADE_CARCACA},
    {"ID_TIPIFICACAO_GADO", &P::ID_TIPIFICACAO_GADO},
    {"ID_ESPECIE_GADO", &P::ID_ESPECIE_GADO},
    {"SEQUENCIAL_PRODUTO", &P::SEQUENCIAL_PRODUTO},
    {"ID_PARAMETRO_LOTE", &P::ID_PARAMETRO_LOTE},
    {"ID_LOTE_ENTRADA", &P::ID_LOTE_ENTRADA},
    {"ID_ENDERECO_ALMOXARIFADO", &P::ID_ENDERECO_ALMOXARIFADO},
    {"ID_REGISTRO_ABATE", &P::ID_REGISTRO_ABATE},
    {"BANDA", &P::BANDA},
    {"TARA_CARRETILHA", &P::TARA_CARRETILHA},
    {"TARA_GANCHEIRA_PRODUTO", &P::TARA_GANCHEIRA_PRODUTO},
    {"TARA_CARRETILHA_PRODUTO", &P::TARA_CARRETILHA_PRODUTO},
    {"ID_RECIPIENTE_INDUSTRIAL", &P::ID_RECIPIENTE_INDUSTRIAL},
    {"PESO_RECIPIENTE", &P::PESO_RECIPIENTE},
    {"QTDE_VARA", &P::QTDE_VARA},
    {"TARA_TOTAL_VARA", &P::TARA_TOTAL_VARA},
    {"TARA_BALANCIM", &P::TARA_BALANCIM},
    {"USUARIO", &P::USUARIO},
    {"FORMA_ENTRADA", &P::FORMA_ENTRADA},
    {"ETIQUETA_RASTREABILIDADE", &P::ETIQUETA_RASTREABILIDADE},
    {"NOME_TERMINAL", &P::NOME_TERMINAL},
    {"DATA_MOVIMENTO", &P::DATA_MOVIMENTO},
    {"ID_LOCAL_PRODUCAO", &P::ID_LOCAL_PRODUCAO},
    {"id_lote_entrada_quarteio", &P::id_lote_entrada_quarteio},
};

// A value of the record bound with its type; a null keeps the type too.
void vincula(db::Param& p, int v) { p.setInteger(v); }
// The test is for presence, not for the number: a tare of 0 is bound as 0, and only a field never
// filled becomes a null.
void vincula(db::Param& p, const P::Numero& v) { v ? p.setFloat(*v) : p.clear(db::ValueType::Float); }
void vincula(db::Param& p, const P::Texto& v) { v ? p.setString(*v) : p.clear(db::ValueType::Text); }
void vincula(db::Param& p, const P::Data& v) { v ? p.setDate(*v) : p.clear(db::ValueType::Date); }
void vincula(db::Param& p, const P::DataHora& v) { v ? p.setDateTime(*v) : p.clear(db::ValueType::DateTime); }
void vincula(db::Param& p, const P::Inteiro& v) { v ? p.setInteger(*v) : p.clear(db::ValueType::Integer); }

// The text depends only on the table, so it is built on the first call and the same string serves
// every later piece.
const QString& textoPrincipalGrava()
{
    static const QString texto = [] {
        QStringList nomes;
        for (const Parametro& p : parametros)
            nomes << QLatin1String(p.nome);
        return consultas::gravacao::principalGrava(nomes);
    }();
    return texto;
}

} // namespace

namespace gravacao {

namespace {

// Binds the whole table for each piece, empty fields included, so a parameter the piece does not
// supply reaches the statement as a typed null. A field added to the record is not sent until it
// also has a row in the table.
void grava(const ParametrosGravacao& valores, bool adiada)
{
    db::Query q;
    q.setSql(textoPrincipalGrava());
    for (const Parametro& p : parametros)
        std::visit([&](auto campo) { vincula(q.paramByName(QLatin1String(p.nome)), valores.*campo); }, p.campo);
    // When deferred, a return from here does not mean the database accepted the piece; the error
    // may come from a later statement.
    adiada ? q.execDeferred() : q.execSql();
    // The unit is told only when both order and number are filled. For a deferred piece this
    // happens before the statement is known to have succeeded, so the number is final only if the
    // unit commits.
    if (UnidadePesagem* unidade = UnidadePesagem::atual(); unidade && valores.ID_ORDEM_PRODUCAO && valores.NUMERO)
        unidade->numeroGravado(*valores.ID_ORDEM_PRODUCAO, *valores.NUMERO);
}

} // namespace

void PrincipalGrava(const ParametrosGravacao& valores) { grava(valores, false); }

void PrincipalGravaAdiada(const ParametrosGravacao& valores) { grava(valores, true); }

void PesagemCapote(double idPesagemDesossa)
{
    db::Query q;
    q.setSql(consultas::gravacao::pesagemCapote());
    q.paramByName(QStringLiteral("p_id_pesagem_desossa")).setFloat(idPesagemDesossa);
    // Nothing is read back from this statement, which is what allows it to wait for the next one.
    q.execDeferred();
}

// Binds without opening, so the caller decides whether the read goes alone or together with
// others.
void PreparaNumeroPesagem(db::Query& q, double idOrdemProducao)
{
    q.setSql(consultas::gravacao::numeroPesagem());
    q.paramByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setFloat(idOrdemProducao);
}

// The query must already be open. A highest number of 41 gives 42; an order without weighings
// reads as 0 and gives 1.
double NumeroPesagemLido(const db::Query& q) { return q.fieldByName(QStringLiteral("NUMERO")).asFloat() + 1; }

// Prepares, opens and reads in one go, for a caller with no other statements to send along.
double ProximoNumeroPesagem(double idOrdemProducao)
{
    db::Query q;
    PreparaNumeroPesagem(q, idOrdemProducao);
    q.open();
    return NumeroPesagemLido(q);
}

QString FormataNumeroCaixaQuarteio(const QString& mascara, bool imprimeEmpresa, double valorSequencia,
                                   double idLinhaProducao)
{
    const QString numero = FormatFloat(mascara.isEmpty() ? QStringLiteral("00000000") : mascara, valorSequencia);
    return imprimeEmpresa ? numero + FormatFloat(QStringLiteral("000"), idLinhaProducao) : numero;
}

QString NumeroCaixaQuarteio(const db::Query& parametroNumeroEtiqueta, double idLinhaProducao)
{
    // Every call takes a new value from the sequence, so call once per box and keep the text; a
    // second call gives a different number.
    const double valor = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_NUMERO_CAIXA"));
    // Only an IMPRIME_EMPRESA of exactly 1 appends the line key. Both fields come from the current
    // row, so the caller must have opened the query.
    return FormataNumeroCaixaQuarteio(
        parametroNumeroEtiqueta.fieldByName(QStringLiteral("FORMATO_NUMERO_CAIXA")).asString(),
        parametroNumeroEtiqueta.fieldByName(QStringLiteral("IMPRIME_EMPRESA")).asInteger() == 1, valor,
        idLinhaProducao);
}

void GravaLog(double idPesagemDesossa, const QString& usuario, const QString& mensagem, double idOrdemProducao)
{
    RegistroLogPesagem log;
    log.idPesagemDesossa = idPesagemDesossa;
    // The moment of this call, not of the commit that may follow later.
    log.data = QDateTime::currentDateTime();
    log.username = usuario;
    log.descricao = mensagem;
    log.liberacao = 1;
    log.idOrdemProducao = idOrdemProducao;
    GravarLogPesagem(log);
}

} // namespace gravacao
