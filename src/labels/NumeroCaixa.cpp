/*
 * Makes a box number from a database sequence and the settings of the production line's company.
 * GerarNumeroCaixa reads the factory code into the label, then the company's parameters, then
 * takes a sequence value and leaves the writing to FormatarNumeroCaixa. A failure on the way to
 * the number is logged and comes back as an empty text, so callers must test for it;
 * mensagemSemNumeroCaixa() is the text for that case.
 */
#include "labels/NumeroCaixa.h"

#include "common/Erro.h"
#include "common/MascaraNumero.h"
#include "common/Registro.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "labels/EtiquetaProducao.h"
#include "shell/RotinasBanco.h"

namespace etiquetaProducao {

namespace {

const QString kMascaraPadrao = QStringLiteral("00000000");

void lerCodigoFabrica(TEtiqueta& etiqueta, const QString& databaseName)
{
    try {
        db::Query q(databaseName);
        q.setSql(QStringLiteral("select /*PRG #8214*/ lp.codigo_fabrica from zenta_pcp.linha_producao lp"
                                " where lp.id_linha_producao = :id_linha_producao"));
        q.paramByName(QStringLiteral("id_linha_producao")).setFloat(etiqueta.idLinhaProducao);
        q.open();
        // A line without a row gets an empty code, which FormatarNumeroCaixa refuses if the
        // company prints it.
        etiqueta.codigoFabricaCodBar = q.eof() ? QString() : q.fieldByName(QStringLiteral("codigo_fabrica")).asString();
    } catch (const std::exception& erro) {
        // The number can still be made; only a company that prints the
        // factory code will miss it.
        qCWarning(lcLabels) << "factory code of line" << etiqueta.idLinhaProducao << TextoExcecao(erro);
    }
}

} // namespace

QString mensagemSemNumeroCaixa()
{
    return TextoEtiquetas::tr("Número da caixa não gerado! Verifique o código de fábrica da linha de produção e os "
                              "parâmetros do número da etiqueta.");
}

// Sequence 1234 with an empty mask and factory code "7" gives "00001234", and with imprimeEmpresa
// "00001234007". The factory code is not looked at when imprimeEmpresa is false.
QString FormatarNumeroCaixa(double sequencia, const QString& mascara, bool imprimeEmpresa, const QString& codigoFabrica)
{
    QString numero = FormatFloat(mascara.isEmpty() ? kMascaraPadrao : mascara, sequencia);
    if (imprimeEmpresa) {
        bool ok = false;
        const double fabrica = codigoFabrica.trimmed().toDouble(&ok);
        if (!ok)
            throw Erro(TextoEtiquetas::tr("Código de fábrica '%1' não é um número").arg(codigoFabrica));
        numero += FormatFloat(QStringLiteral("000"), fabrica);
    }
    return numero;
}

QString GerarNumeroCaixa(TEtiqueta& etiqueta, const QString& databaseName)
{
    // Must run before the number is written, which takes codigoFabricaCodBar from the label.
    lerCodigoFabrica(etiqueta, databaseName);
    try {
        db::Query p(databaseName);
        p.setSql(QStringLiteral("select /*PRG #8214*/ p.*, e.sif, p.imprime_empresa"
                                " from zenta_pcp.parametro_numero_etiqueta p, zenta_fis.empresa e"
                                " where p.codigo_empresa = e.codigo_empresa and e.codigo_empresa = :codigo_empresa"));
        // The company is looked up from the production line; the label's own company field is not
        // used here.
        p.paramByName(QStringLiteral("codigo_empresa"))
            .setValue(BuscaCampo(QStringLiteral("ZENTA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                                 QStringLiteral("ID_LINHA_PRODUCAO"), db::Value(etiqueta.idLinhaProducao)),
                      db::ValueType::Float);
        p.open();
        // Taken only after the parameters were read, so a failure in that query uses up no number.
        // A failure in the formatting below comes after it, and that value is then left out of the
        // boxes.
        const double sequencia = ProximoValorSequencia(QStringLiteral("ZENTA_PCP.SQ_NUMERO_CAIXA"));
        // A company without parameters still gets a number, with the standard mask and no factory
        // code.
        if (p.eof())
            return FormatarNumeroCaixa(sequencia, QString(), false, QString());
        return FormatarNumeroCaixa(sequencia, p.fieldByName(QStringLiteral("formato_numero_caixa")).asString(),
                                   p.fieldByName(QStringLiteral("imprime_empresa")).asInteger() == 1,
                                   etiqueta.codigoFabricaCodBar);
    } catch (const std::exception& erro) {
        qCWarning(lcLabels) << "box number of line" << etiqueta.idLinhaProducao << TextoExcecao(erro);
        return QString();
    }
}

} // namespace etiquetaProducao
