/*
 * Turns a stored label template into ZPL text and sends it to a printer port, one label per row of
 * the layout's data query. The path runs from the resolution to the layout row, to the template
 * column of that resolution, to the data query with its parameters bound, and then row by row
 * through PreencherTemplate to the port. The checks on the layout, the resolution and the
 * parameter names come before the data query is opened, so a layout refused by them sends nothing.
 * Failures travel as exceptions, which ImprimirLayoutZPL logs and throws on.
 */
#include "labels/LayoutZPL.h"

#include "common/Erro.h"
#include "common/FormatoData.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "labels/MensagensImpressora.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/SaidaImpressora.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

namespace {

QString textoId(double idLayout) { return db::decimalText(idLayout); }

// The column of each resolution and its name in the messages.
struct ModeloResolucao {
    // Compared character for character with the terminal's setting or the override, so the codes
    // stay text.
    const char* resolucao;
    const char* coluna;
    const char* nome;
};
constexpr ModeloResolucao kModelos[] = {
    {"1", "LAYOUT_ETIQUETA", "203 dpi"},
    {"2", "LAYOUT_ETIQUETA_300DPI", "300 dpi"},
    {"3", "LAYOUT_ETIQUETA_600DPI", "600 dpi"},
};

// The template of the resolution. A resolution that is none of the three
// has no template: it would print nothing, so it is refused.
QString modeloDaResolucao(const db::Query& layout, const QString& resolucao, double idLayout)
{
    for (const ModeloResolucao& m : kModelos) {
        if (resolucao != QLatin1String(m.resolucao))
            continue;
        const QString modelo = layout.fieldByName(QLatin1String(m.coluna)).asString();
        // Blank text counts as empty, but the template is returned untrimmed: spaces and line
        // breaks at its ends are part of the label.
        if (modelo.trimmed().isEmpty())
            throw Erro(TextoEtiquetas::tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                           .arg(QLatin1String(m.nome), textoId(idLayout)));
        return modelo;
    }
    // Reached only when no entry matched, since a match either returns its template or throws.
    throw Erro(TextoEtiquetas::tr("A resolução da impressora do terminal (%1) não é 1 (203 dpi), 2 (300 dpi) nem 3 (600 dpi): "
                                  "o Layout Etiqueta (%2) não foi impresso. Por favor verifique.")
                   .arg(resolucao, textoId(idLayout)));
}

// VincularParametros passes over a name that the list lacks. This check has to run first, or the
// query would be opened with a parameter nobody set.
void verificarParametros(const QString& sql, const TParametrosEtiquetaList& parametros, double idLayout)
{
    for (const QString& nome : ParametrosDoSql(sql))
        if (!parametros.GetParam(nome))
            throw Erro(TextoEtiquetas::tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na "
                                      "Rotina de Impressão")
                           .arg(nome, textoId(idLayout)));
}

} // namespace

QString ResolucaoImpressoraTerminal()
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT RESOLUCAO_IMPRESSORA_ZEBRA FROM ZENTA_PCP.PARAMETRO_BALANCA\n"
                            " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESTACAO = :ESTACAO"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresaAtual(), db::ValueType::Float);
    q.paramByName(QStringLiteral("ESTACAO")).setString(NomeEstacao());
    q.open();
    // The default stands in only for a missing row. The value of an existing row is returned as it
    // is, and modeloDaResolucao refuses anything but the three codes.
    return q.eof() ? QStringLiteral("1") : q.field(0).asString();
}

QString TextoCampoEtiqueta(const db::Value& valor)
{
    switch (valor.type()) {
    case db::ValueType::DateTime:
    case db::ValueType::Date: return TextoDataModulo(valor.asDateTime());
    default: return valor.asString();
    }
}

namespace {

// The column a placeholder names, ignoring case; -1 when there is none.
int colunaDoMarcador(const QStringList& nomes, const QString& nome)
{
    for (int c = 0; c < nomes.size(); ++c)
        if (nomes[c].compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace

// Template text goes in through layout() and column values through dado(), so TextoEtiqueta
// receives the two apart. With "^FD<<Nome>>^FS" and a column NOME holding "ABC", i is 3 and fim is
// 9; "^FD" is added as layout, "ABC" as data, the scan goes on at 11 and "^FS" is added after the
// loop.
TextoEtiqueta PreencherTemplate(const QString& modelo, const db::Query& dados)
{
    // One pass over the template: a value is put in as it is, never read
    // again for placeholders of its own.
    static const QString abre = QStringLiteral("<<"), fecha = QStringLiteral(">>"), unicode = QStringLiteral("UNICODE ");
    const QStringList nomes = dados.fieldNames();
    TextoEtiqueta texto;
    qsizetype feito = 0;
    // The loop has no step of its own: each way through the body must move i forward or leave, or
    // it would never end. feito marks the end of the template text already handed over.
    for (qsizetype i = modelo.indexOf(abre); i >= 0; i = modelo.indexOf(abre, i)) {
        const qsizetype fim = modelo.indexOf(fecha, i + abre.size());
        // Without a closing mark ahead no later placeholder can be complete either, so the rest is
        // added as plain layout after the loop.
        if (fim < 0)
            break;
        const QString nome = modelo.mid(i + abre.size(), fim - i - abre.size());
        int coluna = colunaDoMarcador(nomes, nome);
        bool hexa = false;
        // The whole name is tried first, so a column whose own name starts with "UNICODE " is
        // taken as that column and not as a hexadecimal one.
        if (coluna < 0 && nome.startsWith(unicode, Qt::CaseInsensitive)) {
            coluna = colunaDoMarcador(nomes, nome.mid(unicode.size()));
            hexa = coluna >= 0;
        }
        if (coluna < 0) {
            // One character forward, not past the mark: in "<<<NOME>>" the first try reads
            // "<NOME", the second finds NOME, and the extra "<" stays in the label. feito does not
            // move, so the text passed over is not lost.
            ++i;
            continue;
        }
        texto.layout(modelo.mid(feito, i - feito));
        const QString valor = TextoCampoEtiqueta(dados.field(coluna));
        texto.dado(hexa ? HexParaTexto(valor) : valor);
        i = feito = fim + fecha.size();
    }
    texto.layout(modelo.mid(feito));
    return texto;
}

namespace {

void imprimir(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sqlOverride,
              const QString& resolucaoOverride, double idLayout)
{
    const QString resolucao = resolucaoOverride.isEmpty() ? ResolucaoImpressoraTerminal() : resolucaoOverride;

    db::Query layout;
    layout.setSql(QStringLiteral("SELECT SQL, LAYOUT_ETIQUETA, LAYOUT_ETIQUETA_300DPI, LAYOUT_ETIQUETA_600DPI\n"
                                 "  FROM ZENTA_VEN.LAYOUT_EXP\n"
                                 " WHERE ID_LAYOUT_EXP = :ID_LAYOUT_EXP AND NOVO_LAYOUT = 1"));
    layout.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setFloat(idLayout);
    layout.open();
    // A layout whose NOVO_LAYOUT is not 1 also ends here, reported as not found.
    if (layout.eof())
        throw Erro(TextoEtiquetas::tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(textoId(idLayout)));
    // The stored SQL must be filled in even when sqlOverride takes its place.
    if (layout.fieldByName(QStringLiteral("SQL")).asString().trimmed().isEmpty())
        throw Erro(TextoEtiquetas::tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                       .arg(textoId(idLayout)));
    const QString modelo = modeloDaResolucao(layout, resolucao, idLayout);

    db::Query dados;
    dados.setSql(sqlOverride.isEmpty() ? layout.fieldByName(QStringLiteral("SQL")).asString() : sqlOverride);
    // Reads the text back from the query, so an override is checked by the same rule as the stored
    // SQL.
    verificarParametros(dados.text(), parametros, idLayout);
    VincularParametros(dados, parametros);
    dados.open();
    // No rows means no labels and no error.
    for (; !dados.eof(); dados.next()) {
        const TextoEtiqueta etiqueta = PreencherTemplate(modelo, dados);
        if (etiqueta.vazio())
            throw Erro(MensagensImpressora::etiquetaVazia());
        // Each label is sent before the next row is read. If the third row fails, the first two
        // are already sent and recorded.
        SaidaImpressora::EnviarTextoPorta(etiqueta.texto(), porta);
        RegistraUtilizacaoLayout(dados.databaseName(), idLayout);
    }
}

} // namespace

// Returns true or throws; it has no false result. The bare throw passes on the same exception with
// its type, so callers can still tell Erro from database or port errors.
bool ImprimirLayoutZPL(const TParametrosEtiquetaList& parametros, const QString& porta, const QString& sqlOverride,
                       const QString& resolucaoOverride, double idLayout)
{
    try {
        imprimir(parametros, porta, sqlOverride, resolucaoOverride, idLayout);
    } catch (const std::exception& erro) {
        qCWarning(lcLabels) << "layout" << idLayout << TextoExcecao(erro);
        throw;
    }
    return true;
}
