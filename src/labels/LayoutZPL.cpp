#include "labels/LayoutZPL.h"

#include "common/Erro.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "labels/ParametrosEtiqueta.h"
#include "labels/SaidaImpressora.h"
#include "shell/RotinasBanco.h"
#include "shell/RotinasTexto.h"

namespace {

QString textoId(double idLayout) { return db::decimalText(idLayout); }

// The column of each resolution and its name in the messages.
struct ModeloResolucao {
    const char* resolucao;
    const char* coluna;
    const char* nome;
};
constexpr ModeloResolucao kModelos[] = {
    {"1", "LAYOUT_ETIQUETA", "203 dpi"},
    {"2", "LAYOUT_ETIQUETA_300DPI", "300 dpi"},
    {"3", "LAYOUT_ETIQUETA_600DPI", "600 dpi"},
};

// The template of the resolution; empty for a resolution that has none.
QString modeloDaResolucao(const db::Query& layout, const QString& resolucao, double idLayout)
{
    for (const ModeloResolucao& m : kModelos) {
        if (resolucao != QLatin1String(m.resolucao))
            continue;
        const QString modelo = layout.fieldByName(QLatin1String(m.coluna)).asString();
        if (modelo.trimmed().isEmpty())
            throw Erro(TextoEtiquetas::tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                           .arg(QLatin1String(m.nome), textoId(idLayout)));
        return modelo;
    }
    return {};
}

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
    return q.eof() ? QStringLiteral("1") : q.field(0).asString();
}

QString PreencherTemplate(const QString& modelo, const db::Query& dados)
{
    QString texto = modelo;
    const QStringList nomes = dados.fieldNames();
    for (int c = 0; c < nomes.size(); ++c) {
        const QString marca = QStringLiteral("<<") + nomes[c] + QStringLiteral(">>");
        if (texto.contains(marca))
            texto.replace(marca, dados.field(c).asString(), Qt::CaseInsensitive);
        const QString marcaUnicode = QStringLiteral("<<UNICODE ") + nomes[c] + QStringLiteral(">>");
        if (texto.contains(marcaUnicode))
            texto.replace(marcaUnicode, HexParaTexto(dados.field(c).asString()), Qt::CaseInsensitive);
    }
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
    if (layout.eof())
        throw Erro(TextoEtiquetas::tr("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(textoId(idLayout)));
    if (layout.fieldByName(QStringLiteral("SQL")).asString().trimmed().isEmpty())
        throw Erro(TextoEtiquetas::tr("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.")
                       .arg(textoId(idLayout)));
    const QString modelo = modeloDaResolucao(layout, resolucao, idLayout);

    db::Query dados;
    dados.setSql(sqlOverride.isEmpty() ? layout.fieldByName(QStringLiteral("SQL")).asString() : sqlOverride);
    verificarParametros(dados.text(), parametros, idLayout);
    VincularParametros(dados, parametros);
    dados.open();
    for (; !dados.eof(); dados.next()) {
        SaidaImpressora::EnviarTextoPorta(PreencherTemplate(modelo, dados), porta);
        RegistraUtilizacaoLayout(dados.databaseName(), idLayout);
    }
}

} // namespace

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
