#include "labels/CampoLayout.h"

#include "common/ClausulasSql.h"
#include "db/Query.h"

namespace {

// What a column of the data query is, as the builder tells its types apart.
// A stored column of type text is Oracle's CLOB (a memo); varchar is
// VARCHAR2, and so is every computed text (a concatenation, to_char, lpad,
// a literal), which PostgreSQL types text too.
enum class TipoColuna { Inteiro, Decimal, DataHora, Texto, Memo, Outro };

TipoColuna tipoColuna(unsigned oid, bool armazenada)
{
    switch (oid) {
    case 20: case 21: case 23: case 26: return TipoColuna::Inteiro;
    case 700: case 701: case 1700: return TipoColuna::Decimal;
    case 1082: case 1114: case 1184: return TipoColuna::DataHora;
    case 18: case 19: case 705: case 1042: case 1043: return TipoColuna::Texto;
    case 25: return armazenada ? TipoColuna::Memo : TipoColuna::Texto;
    default: return TipoColuna::Outro;
    }
}

// The result column of the data query named nome (ignoring case): its index,
// or the data access layer's unknown-field error.
int colunaDados(const db::Query& dados, const QString& nome)
{
    const QStringList nomes = dados.fieldNames();
    for (int c = 0; c < nomes.size(); ++c)
        if (nomes[c].compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    dados.fieldByName(nome); // raises "Campo ... não encontrado"
    return -1;
}

// A number stored in the layout (width, record order) as SQL writes it.
QString numeroSql(const db::Value& v) { return v.isNull() ? QStringLiteral("NULL") : v.asString(); }

// Numbers always with a decimal comma and a full-stop group separator.
const QString kNlsNumerico = LiteralSql(QStringLiteral("NLS_NUMERIC_CHARACTERS=',.'"));

} // namespace

void MontarCampoLayout(const db::Query& campo, const db::Query& dados, FormaCampo forma, ListaCamposLayout& lista)
{
    const bool completa = forma == FormaCampo::Completa;
    const QString tipo = campo.fieldByName(QStringLiteral("TIPO")).asString();
    const QString conteudo = campo.fieldByName(QStringLiteral("CONTEUDO")).asString();
    const QString formato = campo.fieldByName(QStringLiteral("FORMATO")).asString();
    const bool fixo = campo.fieldByName(QStringLiteral("FIXO")).asInteger() == 1;
    const bool eliminaEspaco = completa && campo.fieldByName(QStringLiteral("ELIMINA_ESPACO_VAZIO")).asInteger() == 1;
    const bool unicode = completa && tipo == u"U";
    const bool coluna = tipo == u"V" || unicode;

    QString valor;
    bool numero = false;
    if (!coluna) {
        valor = LiteralSql(conteudo);
    } else {
        const int c = colunaDados(dados, conteudo);
        const QString nome = IdentificadorSql(dados.fieldNames().at(c));
        switch (tipoColuna(dados.fieldTypeOid(c), dados.fieldTableOid(c) != 0)) {
        case TipoColuna::Inteiro:
        case TipoColuna::Decimal:
            valor = QStringLiteral("zenta.to_char(%1::numeric, %2, %3)").arg(nome, LiteralSql(formato), kNlsNumerico);
            numero = true;
            break;
        case TipoColuna::DataHora:
            valor = QStringLiteral("TO_CHAR(%1, %2)").arg(nome, LiteralSql(formato));
            break;
        case TipoColuna::Memo:
            if (!completa)
                return;
            valor = nome;
            break;
        case TipoColuna::Texto: valor = nome; break;
        case TipoColuna::Outro: return;
        }
    }

    QString expressao;
    if (eliminaEspaco)
        expressao = QStringLiteral("TRIM(%1)").arg(valor);
    else if (fixo)
        expressao = QStringLiteral("RPAD(%1, %2)")
                        .arg(numero ? QStringLiteral("TRIM(%1)").arg(valor) : valor,
                             numeroSql(campo.fieldByName(QStringLiteral("TAMANHO"))));
    else
        expressao = valor;
    const QString nomeColuna = QStringLiteral("X") + numeroSql(campo.fieldByName(QStringLiteral("ORDEM_REGISTRO")))
                               + (unicode ? QStringLiteral("UNICODE") : QString());
    expressao += QStringLiteral(" AS ") + IdentificadorSql(nomeColuna);

    lista.unicode = lista.unicode || unicode;
    lista.dados << coluna;
    lista.select += lista.select.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral(", \r");
    lista.select += expressao;
}
