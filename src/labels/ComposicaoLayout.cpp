#include "labels/ComposicaoLayout.h"

#include "db/Query.h"
#include "labels/LayoutZPL.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/TextoEtiqueta.h"
#include "shell/RotinasTexto.h"

#include <QHash>

namespace {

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

QStringList nomesColunas(const db::Query& q) { return NomesColunasUnicos(q.fieldNames()); }

} // namespace

QString SqlComposto(const ListaCamposLayout& lista, const QString& sqlDados)
{
    // A line end before the closing bracket: the data query may end in a comment.
    const QString origem = QStringLiteral("(") + sqlDados + QStringLiteral("\n) LAYOUT_DADOS");
    if (lista.select.isEmpty())
        return QStringLiteral("SELECT NULL LINHA FROM ") + origem;
    return lista.select + QStringLiteral("   FROM ") + origem;
}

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

QStringList LinhasDoResultado(const db::Query& composto, const QList<bool>& dados)
{
    const QStringList nomes = nomesColunas(composto);
    TextoEtiqueta texto;
    for (int row = 0; row < composto.recordCount(); ++row) {
        QString grupo = nomes.isEmpty() ? QString() : GrupoColuna(nomes.first());
        for (int c = 0; c < nomes.size(); ++c) {
            const QString grupoColuna = GrupoColuna(nomes[c]);
            if (grupoColuna != grupo) {
                texto.apararLinha();
                texto.quebraLinha();
                grupo = grupoColuna;
            }
            acrescentar(texto, TextoCampoEtiqueta(composto.valueAt(row, c)), colunaDeDados(dados, c));
        }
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
            const QString valor = TextoCampoEtiqueta(composto.valueAt(row, c));
            acrescentar(texto,
                        nomes[c].contains(QStringLiteral("UNICODE"), Qt::CaseInsensitive) ? HexParaTexto(valor) : valor,
                        colunaDeDados(dados, c));
        }
    return texto.texto();
}

LayoutComposto ComporLayout(double idLayout, const QString& sqlDados, const TParametrosEtiquetaList& parametros,
                            FormaCampo forma, const QString& databaseName)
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
    return {SqlComposto(lista, sqlDados), lista.unicode, lista.dados};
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
