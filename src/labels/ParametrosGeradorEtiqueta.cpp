/*
 * Fills a parameter list with the values that a label's SQL names, taken from the label's data and
 * a few database lookups. fontes() maps each known name to a data type and a function that gives
 * the value; PreencherParametrosLayout goes through the names in the SQL and calls only the
 * functions of those it finds. A lookup such as the station's or the company's therefore runs only
 * when the SQL asks for it. The layout kind decides which names are offered and how some values
 * are made.
 */
#include "labels/ParametrosGeradorEtiqueta.h"

#include "labels/EtiquetaProducao.h"
#include "labels/ParametrosEtiqueta.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include <QHash>
#include <functional>

namespace etiquetaProducao {

namespace {

using db::Value;
using db::ValueType;

// valor is a function and not a value, so that building the table costs no query.
struct Fonte {
    ValueType tipo;
    std::function<Value()> valor;
    // When true, the name exists only for TipoLayout::Modelo; for another kind it is treated like
    // an unknown name.
    bool soModelo = false;
};

// An invalid date becomes a null value, so the SQL can test for it as null.
Value data(const QDateTime& d) { return d.isValid() ? Value(d) : Value(); }

Value maquina()
{
    // Both sides are put in upper case, so the station is found however its name was typed.
    return BuscaCampo(QStringLiteral("ZENTA_PCP.PARAMETRO_BALANCA"), QStringLiteral("ID_PARAMETRO_BALANCA"),
                      QStringLiteral("UPPER(ESTACAO)"), Value(NomeEstacao().toUpper()));
}

// The production line decides the company when the label has one; a line id of 0 means none, and
// the label's own company is used.
Value empresa(const TEtiqueta& e, TipoLayout tipo)
{
    Value codigo;
    if (e.idLinhaProducao != 0)
        codigo = BuscaCampo(QStringLiteral("ZENTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                            QStringLiteral("ID_LINHA_PRODUCAO"), Value(e.idLinhaProducao));
    else
        codigo = e.codigoEmpresa;
    // When the line yields no company, only Campos falls back to the label's. For Modelo the value
    // stays null.
    if (codigo.isNull() && tipo == TipoLayout::Campos)
        codigo = e.codigoEmpresa;
    return codigo;
}

// The functions hold a reference to the label, so the table must not outlive it. Its keys are in
// upper case because the lookup turns the SQL's name into upper case first; a key in lower case
// would never be found.
QHash<QString, Fonte> fontes(const TEtiqueta& e, TipoLayout tipo)
{
    const auto f = ValueType::Float;
    const auto s = ValueType::Text;
    const auto dt = ValueType::DateTime;
    const auto empresaLinha = [&e, tipo] { return empresa(e, tipo); };
    return {
        {QStringLiteral("ID_LOTE_ENTRADA"), {f, [&e] { return e.idLoteEntrada; }}},
        {QStringLiteral("NUMERO_CAIXA"), {s, [&e] { return Value(e.numeroCaixa); }}},
        {QStringLiteral("ID_IDIOMA"), {f, [&e] { return e.idIdioma; }}},
        {QStringLiteral("MAQUINA"), {s, maquina}},
        {QStringLiteral("DATA_IMPRESSA"), {dt, [&e] { return data(e.dataImpressa); }}},
        {QStringLiteral("DATA_PRODUCAO"), {dt, [&e] { return data(e.dataProducao); }}},
        {QStringLiteral("DATA"), {dt, [&e] { return data(e.dataProducao); }, true}},
        {QStringLiteral("PESO"), {f, [&e] { return Value(e.pesoLiquido); }}},
        {QStringLiteral("PESO_LIQUIDO"), {f, [&e] { return Value(e.pesoLiquido); }}},
        {QStringLiteral("PESO_BRUTO"), {f, [&e] { return Value(e.pesoBruto); }}},
        {QStringLiteral("TARA_CAIXA"), {f, [&e] { return Value(e.taraCaixa); }}},
        {QStringLiteral("TARA_EMBALAGEM"), {f, [&e] { return Value(e.taraEmbalagem); }}},
        {QStringLiteral("NUMERO_LOTE"), {f, [&e] { return Value(e.numeroLote); }}},
        {QStringLiteral("DATA_VALIDADE"),
         {tipo == TipoLayout::Modelo ? dt : ValueType::Date,
          [&e, tipo] {
              if (!e.dataValidade.isValid())
                  return Value();
              // Has to agree with the type chosen above. Modelo keeps the time of day, while the
              // other kind binds the date alone: a validity of 14:30 on some day becomes just that
              // day.
              return tipo == TipoLayout::Modelo ? Value(e.dataValidade) : Value(e.dataValidade.date());
          }}},
        {QStringLiteral("QUANTIDADE"), {f, [&e] { return Value(double(e.qtdPC)); }}},
        {QStringLiteral("CODIGO_PRODUTO"), {s, [&e] { return Value(e.codigoProduto); }}},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), {f, [&e] { return Value(e.sequencialProduto); }}},
        {QStringLiteral("CODIGO_EMPRESA"), {f, empresaLinha}},
        {QStringLiteral("EMPRESA"), {f, empresaLinha}},
        {QStringLiteral("CLIENTE"), {f, [&e] { return e.codigoCliente; }}},
        {QStringLiteral("CODIGO_FABRICA"), {s, [&e] { return Value(e.codigoFabricaCodBar); }}},
        {QStringLiteral("PRODUTO_SIMILAR"), {s, [&e] { return e.codigoProdutoSimilar; }}},
        {QStringLiteral("SEQUENCIAL_PRODUTO_SIMILAR"), {f, [&e] { return e.sequencialProdutoSimilar; }}},
        {QStringLiteral("ID_CARCACA_PESAGEM"), {f, [&e] { return e.idCarcacaPesagem; }}},
        {QStringLiteral("CRACHA"), {s, [&e] { return Value(e.cracha); }}},
        {QStringLiteral("DATA_ABATE"), {dt, [&e] { return e.dataAbate; }}},
        {QStringLiteral("EMPRESA_CONECTADA"), {f, [] { return RetornaEmpresaAtual(); }}},
        {QStringLiteral("ID_PALLET"), {f, [&e] { return e.idPallet; }}},
        {QStringLiteral("ID_GANCHEIRA"), {f, [&e] { return e.idGancheira; }}},
        {QStringLiteral("BANDA"), {ValueType::Integer, [&e] { return Value(e.banda); }}},
        {QStringLiteral("RASTREABILIDADE"), {s, [&e] { return Value(e.rastreabilidade); }, true}},
        {QStringLiteral("ID_TABELA_PCP"), {f, [&e] { return e.idTabelaPcp; }, true}},
        {QStringLiteral("ID_ITEM_TABELA_PCP"), {f, [&e] { return e.idItemTabelaPcp; }, true}},
    };
}

} // namespace

// Appends without clearing the list. Since GetParam returns the first record of a name, a value
// the caller added earlier wins over the one added here.
void PreencherParametrosLayout(TParametrosEtiquetaList& lista, const QString& sql, const TEtiqueta& etiqueta,
                               TipoLayout tipo)
{
    const QHash<QString, Fonte> tabela = fontes(etiqueta, tipo);
    for (const QString& nome : ParametrosDoSql(sql)) {
        const auto fonte = tabela.constFind(nome.toUpper());
        // A name passed over here raises nothing by itself. If the list then goes to
        // ImprimirLayoutZPL with the same SQL, verificarParametros refuses the print unless the
        // caller has added that name.
        if (fonte == tabela.constEnd() || (fonte->soModelo && tipo != TipoLayout::Modelo))
            continue;
        // Keeps the name as the SQL writes it, for the messages, and the table's type, with which
        // VincularParametros later binds the value. ParametrosDoSql gives each name once, so a
        // parameter used twice in the SQL is looked up once.
        lista.Add(nome, fonte->valor(), fonte->tipo);
    }
}

} // namespace etiquetaProducao
