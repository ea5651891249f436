/*
 * Composes a layout's text in two stages: the data query is opened only so that its column types
 * are known and the field expressions can be built, then those expressions are wrapped around the
 * same query and run to give the text. The result goes to lines or to one text, depending on
 * whether a unicode field was seen. A composition kept by the caller carries a hash of the
 * layout's definition, and its query reads that hash again with its rows, so one statement gives
 * both the label and the proof that the composition still holds.
 */
#include "labels/ComposicaoLayout.h"

#include "db/Database.h"
#include "db/Query.h"
#include "labels/LayoutZPL.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/TextoEtiqueta.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

#include <QHash>

namespace {

// The order of these rows becomes the order of the select expressions, and so of the values on the
// label. Only the full form reads ELIMINA_ESPACO_VAZIO.
void abrirCampos(db::Query& campos, double idLayout, FormaCampo forma)
{
    const bool completa = forma == FormaCampo::Completa;
    campos.setSql(QStringLiteral("SELECT %1R.ORDEM AS ORDEM_REGISTRO, C.ID_LAYOUT_EXP_CAMPO, C.ID_LAYOUT_EXP_REGISTRO,\n"
                                 "       C.ORDEM, C.TIPO, C.FORMATO, C.TAMANHO, C.CONTEUDO, C.NOME,%2 R.FIXO\n"
                                 "  FROM ZENTA_VEN.LAYOUT_EXP_REGISTRO R\n"
                                 "  JOIN ZENTA_VEN.LAYOUT_EXP_CAMPO C ON C.ID_LAYOUT_EXP_REGISTRO = R.ID_LAYOUT_EXP_REGISTRO\n"
                                 " WHERE R.ID_LAYOUT_EXP = :ID_LAYOUT_EXP\n"
                                 " ORDER BY R.ORDEM, C.ORDEM")
                      .arg(completa ? QStringLiteral("/*PRG #8214*/ ") : QString(),
                           completa ? QStringLiteral(" C.ELIMINA_ESPACO_VAZIO,") : QString()));
    campos.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setFloat(idLayout);
    campos.open();
}

// The column of a versioned composed query that reads the layout's version.
const QString kColunaVersao = QStringLiteral("LAYOUT_VERSAO");

// The columns of a composed query that make the label's text.
QStringList nomesColunas(const db::Query& q)
{
    QStringList nomes = NomesColunasUnicos(q.fieldNames());
    // The version column comes after the label's own columns, so dropping the last name leaves the
    // other positions matching the valueAt indexes and the data flags.
    if (!nomes.isEmpty() && nomes.last().compare(kColunaVersao, Qt::CaseInsensitive) == 0)
        nomes.removeLast();
    return nomes;
}

// The version of a layout: everything its composition is read from.
QString sqlVersao(double idLayout)
{
    // Both places take the key as literal text rather than as a parameter, so embedding this
    // expression adds nothing to bind beyond the data query's own parameters. The ORDER BY inside
    // string_agg is needed: without it the same fields could be joined in another order and give
    // another hash. A column that affects the composition must be listed here, or an edit to it
    // would go unnoticed.
    return QStringLiteral(
               "(SELECT md5(ROW((SELECT LV.SQL FROM ZENTA_VEN.LAYOUT_EXP LV WHERE LV.ID_LAYOUT_EXP = %1),\n"
               "  (SELECT string_agg(ROW(RV.ORDEM, RV.FIXO, CV.ORDEM, CV.ID_LAYOUT_EXP_CAMPO, CV.TIPO, CV.CONTEUDO,\n"
               "                         CV.FORMATO, CV.TAMANHO, CV.ELIMINA_ESPACO_VAZIO)::text, ','\n"
               "                     ORDER BY RV.ORDEM, CV.ORDEM, CV.ID_LAYOUT_EXP_CAMPO)\n"
               "     FROM ZENTA_VEN.LAYOUT_EXP_REGISTRO RV\n"
               "     JOIN ZENTA_VEN.LAYOUT_EXP_CAMPO CV ON CV.ID_LAYOUT_EXP_REGISTRO = RV.ID_LAYOUT_EXP_REGISTRO\n"
               "    WHERE RV.ID_LAYOUT_EXP = %1))::text))")
        .arg(db::decimalText(idLayout));
}

// Reads the hash with a query of its own, for the moments when no composed row can supply it:
// before composing, and when the data query returned no rows.
QString versaoAtual(double idLayout, const QString& databaseName)
{
    db::Query q(databaseName);
    q.setSql(QStringLiteral("SELECT ") + sqlVersao(idLayout));
    q.open();
    return q.field(0).asString();
}

QString chaveComposicao(double idLayout, const TParametrosEtiquetaList& parametros, FormaCampo forma)
{
    // The form is part of the key because the same layout gives different expressions in each. A
    // full-form layout 12 with one parameter "id" of type number 3 gives "12F|ID:3"; the values
    // stay out of it, while the order of the parameters counts.
    QString chave = db::decimalText(idLayout) + (forma == FormaCampo::Curta ? u'C' : u'F');
    for (int i = 0; i < parametros.Count(); ++i)
        chave += u'|' + parametros.Get(i)->nome.toUpper() + u':' + QString::number(int(parametros.Get(i)->tipoDados));
    return chave;
}

} // namespace

QString SqlComposto(const ListaCamposLayout& lista, const QString& sqlDados, const QString& versaoSql)
{
    // A line end before the closing bracket: the data query may end in a comment.
    const QString origem = QStringLiteral("(") + sqlDados + QStringLiteral("\n) LAYOUT_DADOS");
    const QString versao = versaoSql.isEmpty() ? QString() : QStringLiteral(", %1 AS %2").arg(versaoSql, kColunaVersao);
    // With no expressions a NULL column stands in, so the statement stays valid and still returns
    // one row per data row, which keeps linhasDados right.
    if (lista.select.isEmpty())
        return QStringLiteral("SELECT NULL LINHA") + versao + QStringLiteral(" FROM ") + origem;
    return lista.select + versao + QStringLiteral("   FROM ") + origem;
}

// PESO, peso, PESO becomes PESO, peso_1, PESO_2: the counter is kept under the upper-case name,
// while the output keeps each name's own case. Since the suffix follows an underscore, GrupoColuna
// still puts repeated columns in one group.
QStringList NomesColunasUnicos(const QStringList& nomes)
{
    QHash<QString, int> vistos;
    QStringList unicos;
    for (const QString& nome : nomes) {
        const int anteriores = vistos[nome.toUpper()]++;
        unicos << (anteriores ? nome + u'_' + QString::number(anteriores) : nome);
    }
    return unicos;
}

// X1 and X1_2 both give "X1"; a name without an underscore is its own group.
QString GrupoColuna(const QString& nome) { return nome.section(u'_', 0, 0).toUpper(); }

namespace {

// A column of the composed query is the row's data (a field of TIPO 'V' or
// 'U') or the plant's layout text (a constant).
bool colunaDeDados(const QList<bool>& dados, int c) { return c < dados.size() && dados[c]; }

void acrescentar(TextoEtiqueta& texto, const QString& valor, bool dado)
{
    if (dado)
        texto.dado(valor);
    else
        texto.layout(valor);
}

} // namespace

// Columns X1, X1, X2 are renamed X1, X1_1, X2, so each row gives two lines: the first two values
// joined, then the third. A column beyond the end of dados counts as layout text.
QStringList LinhasDoResultado(const db::Query& composto, const QList<bool>& dados)
{
    const QStringList nomes = nomesColunas(composto);
    TextoEtiqueta texto;
    for (int row = 0; row < composto.recordCount(); ++row) {
        // Each row starts again from the first column's group; otherwise the last group of the row
        // before would differ from it and break a line too early.
        QString grupo = nomes.isEmpty() ? QString() : GrupoColuna(nomes.first());
        for (int c = 0; c < nomes.size(); ++c) {
            const QString grupoColuna = GrupoColuna(nomes[c]);
            // The line is closed before the value is appended, because this value already belongs
            // to the new group.
            if (grupoColuna != grupo) {
                texto.apararLinha();
                texto.quebraLinha();
                grupo = grupoColuna;
            }
            acrescentar(texto, TextoCampoEtiqueta(composto.valueAt(row, c)), colunaDeDados(dados, c));
        }
        // No later column signals the end of the last group, so the row closes it here.
        texto.apararLinha();
        texto.quebraLinha();
    }
    return texto.linhas();
}

QString TextoUnicodeDoResultado(const db::Query& composto, const QList<bool>& dados)
{
    const QStringList nomes = nomesColunas(composto);
    TextoEtiqueta texto;
    for (int row = 0; row < composto.recordCount(); ++row)
        for (int c = 0; c < nomes.size(); ++c) {
            // The hexadecimal is decoded before the value is handed on, so the escaping of data
            // works on the real characters and not on their digits.
            const QString valor = TextoCampoEtiqueta(composto.valueAt(row, c));
            acrescentar(texto,
                        nomes[c].contains(QStringLiteral("UNICODE"), Qt::CaseInsensitive) ? HexParaTexto(valor) : valor,
                        colunaDeDados(dados, c));
        }
    return texto.texto();
}

namespace {

// An empty versao gives an unversioned composition, whose query has no version column.
LayoutComposto comporLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                            FormaCampo forma, const QString& databaseName, const QString& versao)
{
    db::Query dados(databaseName);
    dados.setSql(sqlDados);
    VincularParametros(dados, parametros);
    dados.open();

    db::Query campos(databaseName);
    abrirCampos(campos, idLayout, forma);
    ListaCamposLayout lista;
    for (; !campos.eof(); campos.next())
        MontarCampoLayout(campos, dados, forma, lista);
    // Two different things travel here: the SQL gets the expression that computes the version at
    // each run, while the last member keeps the value read before composing, to be compared with
    // it.
    return {SqlComposto(lista, sqlDados, versao.isEmpty() ? QString() : sqlVersao(idLayout)), lista.unicode, lista.dados,
            versao};
}

} // namespace

LayoutComposto ComporLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                            FormaCampo forma, const QString& databaseName)
{
    return comporLayout(idLayout, sqlDados, parametros, forma, databaseName, QString());
}

TextoLayout TextoDoLayout(const LayoutComposto& layout, const TParametrosEtiquetaList& parametros,
                          const QString& databaseName, bool preparado)
{
    db::Query composto(databaseName);
    composto.setSql(layout.sql);
    composto.setPrepared(preparado);
    VincularParametros(composto, parametros);
    composto.open();

    TextoLayout texto;
    texto.unicode = layout.unicode;
    texto.linhasDados = composto.recordCount();
    // The version is read from the first row, so with no rows it stays empty and the caller has to
    // get it another way.
    if (!layout.versao.isEmpty() && texto.linhasDados > 0)
        texto.versao = composto.fieldByName(kColunaVersao).asString();
    if (texto.unicode)
        texto.texto = TextoUnicodeDoResultado(composto, layout.dados);
    else
        texto.linhas = LinhasDoResultado(composto, layout.dados);
    return texto;
}

TextoLayout ComporTextoLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                              FormaCampo forma, const QString& databaseName)
{
    return TextoDoLayout(ComporLayout(idLayout, sqlDados, parametros, forma, databaseName), parametros, databaseName);
}

// Tries the kept composition first and returns its text only if the version matches; a mismatch,
// or a failure outside a transaction, discards both text and composition and falls through to
// composing anew.
TextoLayout TextoDoLayoutGuardado(double idLayout, const TParametrosEtiquetaList& parametros, FormaCampo forma,
                                  LayoutsCompostos& guardados, const QString& databaseName)
{
    const QString chave = chaveComposicao(idLayout, parametros, forma);
    if (const auto guardado = guardados.constFind(chave); guardado != guardados.constEnd()) {
        const LayoutComposto composto = *guardado;
        try {
            TextoLayout texto = TextoDoLayout(composto, parametros, databaseName, true);
            // Without this an empty result would carry an empty version, never match, and force a
            // new composition at every print that finds no data.
            if (texto.linhasDados == 0)
                texto.versao = versaoAtual(idLayout, databaseName);
            if (texto.versao == composto.versao)
                return texto;
        } catch (const std::exception&) {
            // Inside a transaction the failure is the transaction's: said as it is.
            if (db::Database::byName(databaseName).inTransaction())
                throw;
        }
        // Removed before composing again, so an error further down does not leave the outdated
        // entry in place.
        guardados.remove(chave);
    }
    // The version is read first: a layout edited meanwhile is composed again
    // at its next print, never kept under the newer version.
    const QString versao = versaoAtual(idLayout, databaseName);
    const QString sql = BuscaCampo(QStringLiteral("ZENTA_VEN.LAYOUT_EXP"), QStringLiteral("SQL"),
                                   QStringLiteral("ID_LAYOUT_EXP"), db::Value(idLayout))
                            .asString();
    const LayoutComposto composto = comporLayout(idLayout, sql, parametros, forma, databaseName, versao);
    TextoLayout texto = TextoDoLayout(composto, parametros, databaseName, true);
    // Kept only after its query has run, so a composition that fails is not stored.
    guardados.insert(chave, composto);
    return texto;
}
