// The lookups of a box label read under their keys, and reading them ahead:
// over a plant's network each round trip is a wait, and the stages of a read
// ask for the same box, fields and product again and again. Before the box
// is known its read needs the box of the whole code, the barcode fields of
// the code's length, the order's automatic quartering, production control's
// situation, the order's products and the server's day; once the box is
// known, its weighings, quartering, reception, rack and inspection code and
// its product's data. Each set goes in one round trip; the checks still ask
// in their own order and decide as they always did.
#include "production/pesagem/LeituraEtiqueta.h"

#include "production/ConsultasPesagemDesossa.h"
#include "production/ListaPesagemDesossa.h"
#include "production/pesagem/ConsultasLeituraEtiqueta.h"
#include "production/pesagem/ConsultasOrdemLoteProduto.h"
#include "production/pesagem/ConsultasTarasTotais.h"
#include "production/pesagem/TF_PesagemDesossaDetalhe.h"
#include "production/pesagem/TipoCodigoLido.h"

#include "ui_TCF_PesagemDesossaDetalhe.h"

namespace {
const QString ID_LOTE_ENTRADA = QStringLiteral("ID_LOTE_ENTRADA");
const QString CODIGO_PRODUTO = QStringLiteral("CODIGO_PRODUTO");

QString chave(const char* nome, const QStringList& valores)
{
    return QLatin1String(nome) + u'\n' + valores.join(u'|');
}
} // namespace

MemoriaLeitura::Consulta LeituraEtiqueta::consultaParametros(int comprimento) const
{
    return {chave("parametoCodigoBarras", {QString::number(comprimento)}), [comprimento](db::Query& q) {
                q.setSql(consultas::leitura::parametoCodigoBarras());
                q.paramByName(QStringLiteral("CAMPO_CHAVE")).setInteger(comprimento);
                q.paramByName(QStringLiteral("COLUNA_RELACIONADA")).setString(QString());
            }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaImprimeEmpresa() const
{
    const qint64 empresa = tela().ciclo.codigoEmpresa();
    return {chave("imprimeEmpresa", {QString::number(empresa)}), [empresa](db::Query& q) {
                q.setSql(consultas::leitura::imprimeEmpresa());
                q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(empresa);
            }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaGancheira(const QString& numeroCaixa) const
{
    return {chave("verificaEtqGancheira", {numeroCaixa}), [numeroCaixa](db::Query& q) {
                q.setSql(consultas::leitura::verificaEtqGancheira());
                q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(numeroCaixa);
            }};
}

namespace {
// A statement of one box by its key.
MemoriaLeitura::Consulta daCaixa(const char* nome, QString (*sql)(), const db::Value& idLoteEntrada)
{
    return {chave(nome, {idLoteEntrada.asString()}), [sql, idLoteEntrada](db::Query& q) {
                q.setSql(sql());
                q.paramByName(ID_LOTE_ENTRADA).setValue(idLoteEntrada, db::ValueType::Float);
            }};
}
} // namespace

MemoriaLeitura::Consulta LeituraEtiqueta::consultaJaPesada(const db::Value& id) const
{
    return daCaixa("pesagemDaCaixa", consultas::leitura::pesagemDaCaixa, id);
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaQuarteioDaCaixa(const db::Value& id) const
{
    return daCaixa("quarteioDaCaixa", consultas::leitura::quarteioDaCaixa, id);
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaTipoRecepcao(const db::Value& id) const
{
    return daCaixa("tipoRecepcao", consultas::leitura::tipoRecepcao, id);
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaSituacaoTabela(const db::Value& idTabelaPcp) const
{
    return {chave("situacaoTabelaPcp", {idTabelaPcp.asString()}), [idTabelaPcp](db::Query& q) {
                q.setSql(consultas::situacaoTabelaPcp());
                q.paramByName(QStringLiteral("ID_TABELA_PCP")).setFloat(idTabelaPcp.asFloat());
            }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaOrdensDaMateriaPrima(double sequencialProduto) const
{
    db::Query& daLista = lista().Q_PesagemDesossa;
    const QStringList nomes{QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("DATA_DESOSSA")};
    QList<db::Param> valores;
    QStringList textos{QString::number(sequencialProduto, 'f', 0)};
    for (const QString& nome : nomes) {
        valores << daLista.paramByName(nome);
        textos << valores.last().value().asString();
    }
    return {chave("ordensDaMateriaPrima", textos), [nomes, valores, sequencialProduto](db::Query& q) {
                q.setSql(consultas::ordem::ordensDaMateriaPrima());
                for (qsizetype i = 0; i < nomes.size(); ++i)
                    q.paramByName(nomes[i]) = valores[i];
                q.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setFloat(sequencialProduto);
            }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaProdutos(const QString& sql) const
{
    return {chave("produtos", {sql}), [sql](db::Query& q) { q.setSql(sql); }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaPesoMedio(const QString& codigoProduto) const
{
    const QString codigo = codigoProduto.trimmed();
    return {chave("pesoMedioProduto", {codigo}), [codigo](db::Query& q) {
                q.setSql(consultas::ordem::pesoMedioProduto());
                q.paramByName(QStringLiteral("PRODUTO")).setString(codigo);
            }};
}

MemoriaLeitura::Consulta LeituraEtiqueta::consultaRecipiente(const QString& codigoProduto) const
{
    const QString codigo = codigoProduto.trimmed();
    return {chave("recipienteProduto", {codigo}), [codigo](db::Query& q) {
                q.setSql(consultas::taras::recipienteProduto());
                q.paramByName(CODIGO_PRODUTO).setString(codigo);
            }};
}

void LeituraEtiqueta::antecipaCodigo(const QString& codigo)
{
    // A box label whose product the first stage fills in: the reading's
    // common path. The other kinds go their own ways.
    if (codigo.isEmpty() || TipoCodigoLido(codigo) != TipoCodigo::Caixa || !ui().Edit3->isEnabled() ||
        !ui().Edit3->isVisibleTo(&tela()))
        return;
    const EstadoPesagem& e = estado();
    const qint64 empresa = tela().ciclo.codigoEmpresa();
    memoria.antecipa(Q_LoteEntrada, QStringLiteral("Q_LoteEntrada"), codigo + u'|' + QString::number(empresa),
                     [codigo, empresa](db::Query& q) {
                         q.paramByName(QStringLiteral("NUMERO_CAIXA")).setString(codigo);
                         q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setInteger(empresa);
                     });
    memoria.antecipa(consultaParametros(int(codigo.size())));
    memoria.antecipa(consultaImprimeEmpresa());
    const QString produtoOrdem = tela().ordem.ordemAtual(CODIGO_PRODUTO).asString();
    memoria.antecipa(tela().confirmacao.Q_VerificaQuarteioAutomatico, QStringLiteral("Q_VerificaQuarteioAutomatico"),
                     produtoOrdem, [produtoOrdem](db::Query& q) { q.paramByName(CODIGO_PRODUTO).setString(produtoOrdem); });
    memoria.antecipa(MemoriaLeitura::consultaDiaServidor());
    const db::Value tabela = tela().ordem.ordemAtual(QStringLiteral("ID_TABELA_PCP"));
    if (e.utiliza_rendimento == 1 && !tabela.isNull())
        memoria.antecipa(consultaSituacaoTabela(tabela));
    memoria.antecipa(consultaProdutos(tela().ordem.sqlBuscaProduto(false)));
    if (!e.lendo_gancheira)
        memoria.antecipa(consultaGancheira(codigo));
    memoria.busca();
}

void LeituraEtiqueta::antecipaCaixa()
{
    if (!temCaixa())
        return;
    const db::Value id = caixa(ID_LOTE_ENTRADA);
    const QString produto = caixa(CODIGO_PRODUTO).asString();
    if (tela().ordem.parametroEmpresa(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")) == 1)
        memoria.antecipa(consultaOrdensDaMateriaPrima(caixa(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat()));
    memoria.antecipa(consultaRecipiente(produto));
    memoria.antecipa(consultaPesoMedio(produto));
    memoria.antecipa(consultaJaPesada(id));
    memoria.antecipa(consultaQuarteioDaCaixa(id));
    memoria.antecipa(consultaTipoRecepcao(id));
    if (!caixa(QStringLiteral("CODIGO_SIF")).asString().trimmed().isEmpty())
        memoria.antecipa(conferencia.consultaSif());
    memoria.busca();
}
