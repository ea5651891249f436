/*
 * Wraps single SQL statements in plain functions that hand back Qt types or db::Value. Where a
 * routine has a Prepara* form, the direct form calls it on a local query, runs it and reads the
 * answer, so the statement text exists once for both uses. Database errors go up to the caller,
 * except that the sequence read rewords most of them and the logo read turns them into a null
 * image. ParametrosSessaoBDE also deletes the rows it has read.
 */
#include "shell/RotinasBanco.h"

#include "common/Erro.h"
#include "common/Textos.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QMetaType>
#include <libpq-fe.h>

// Falls back to the query when the connection is not found, is not in the CONNECTION_OK state or
// did not report the parameter. Both ways give the session's user, not the current role.
QString RetornaUsuario()
{
    // The server reports the session's user to the client whenever it is set,
    // so a live connection knows it without asking.
    if (const db::Database* banco = db::Database::find(QStringLiteral("Data_Base"))) {
        PGconn* c = banco->handle();
        // The string belongs to libpq's connection; fromUtf8 copies it, so the result outlives a
        // reconnect.
        if (c && PQstatus(c) == CONNECTION_OK)
            if (const char* usuario = PQparameterStatus(c, "session_authorization"))
                return QString::fromUtf8(usuario);
    }
    db::Query q;
    q.setSql(QStringLiteral("select session_user as \"USER\""));
    q.open();
    return q.fieldByName(QStringLiteral("USER")).asString();
}

void PreparaDataHoraServidor(db::Query& q) { q.setSql(QStringLiteral("SELECT zenta.sysdate() AS \"Data\"")); }

QDateTime DataHoraServidorLida(const db::Query& q) { return q.fieldByName(QStringLiteral("Data")).asDateTime(); }

QDateTime DataHoraServidor()
{
    db::Query q;
    PreparaDataHoraServidor(q);
    q.open();
    return DataHoraServidorLida(q);
}

// The name travels as a bound text and the server resolves it through regclass, following the
// search path and folding unquoted capitals. A name that matches no relation makes the statement
// fail. A value taken by nextval is spent even when the transaction rolls back, so gaps are
// normal.
void PreparaProximoValorSequencia(db::Query& q, const QString& nomeSequencia)
{
    q.setSql(QStringLiteral("SELECT nextval(CAST(:nome AS regclass)) AS SEQUENCIAL"));
    q.paramByName(QStringLiteral("nome")).setString(nomeSequencia.trimmed());
}

// A double holds whole numbers exactly up to 2^53 (9007199254740992); sequences are expected to
// stay below that.
double ValorSequenciaLido(const db::Query& q) { return q.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat(); }

double ProximoValorSequencia(const QString& nomeSequencia)
{
    const QString nome = nomeSequencia.trimmed();
    const auto inexistente = [&nome] { return Erro(TextoBanco::tr("Sequence %1 não existe!").arg(nome)); };
    try {
        db::Query q;
        PreparaProximoValorSequencia(q, nome);
        q.open();
        return ValorSequenciaLido(q);
    } catch (const db::DbError& e) {
        // A lost connection is not a missing sequence: its own text goes up.
        if (e.sqlState().startsWith(QStringLiteral("08")))
            throw;
        // SQLSTATE 42P01, an undefined relation, ends here, while 08006, a connection failure, was
        // rethrown above. The message carries the trimmed name.
        throw inexistente();
    } catch (const std::exception&) {
        throw inexistente();
    }
}

db::Value RetornaEmpresaAtual()
{
    db::Query q;
    q.setSql(QStringLiteral("select zenta.pkg_zenta__get_empresa() EMPRESA"));
    q.open();
    const db::Value v = q.fieldByName(QStringLiteral("EMPRESA"));
    // Null stays null, so a caller can tell "no company" from company 0; anything else is
    // normalised to an integer value.
    return v.isNull() ? v : db::Value(v.asInteger());
}

QString RetornaNomeEmpresa(double codigoEmpresa)
{
    // Zero and negative codes mean all companies and are answered without a query.
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::Query q;
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from ZENTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.paramByName(QStringLiteral("empresa")).setFloat(codigoEmpresa);
    q.open();
    return q.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

QImage RetornaLogotipoEmpresa()
{
    try {
        db::Query q;
        q.setSql(QStringLiteral("SELECT LOGOTIPO FROM ZENTA_FIS.EMPRESA\n"
                                " WHERE CODIGO_EMPRESA = ZENTA.PKG_ZENTA__GET_EMPRESA()"));
        q.open();
        if (q.eof())
            return {};
        const db::Value logo = q.fieldByName(QStringLiteral("LOGOTIPO"));
        // fromData recognises the format from the bytes and itself gives a null image when it
        // cannot decode them.
        return logo.isNull() ? QImage() : QImage::fromData(logo.asBytes());
    } catch (...) {
        return {};
    }
}

void PreparaBuscaCampo(db::Query& q, const QString& tabela, const QString& coluna, const QString& colunaChave,
                       const db::Value& chave, const QString& condicao)
{
    // Identifiers cannot be bound, so the names are spliced in and only the key is a parameter.
    // Table T, column A, key column K and condition "X > 0" give "SELECT A FROM T WHERE K = :1"
    // and then "AND (X > 0)". The parentheses keep an OR inside the condition from escaping the
    // key test.
    q.setSql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1").arg(coluna, tabela, colunaChave));
    if (!condicao.isEmpty())
        q.addLine(QStringLiteral("AND (%1)").arg(condicao));
    // Bound with the key's own type: PostgreSQL compares a text only with text;
    // a null key goes untyped and matches no row.
    q.paramByName(QStringLiteral("1")).setValue(chave);
}

// A missing row and a null column give the same null, so callers cannot tell them apart.
db::Value ValorBuscado(const db::Query& q) { return !q.active() || q.eof() ? db::Value() : q.field(0); }

db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& chave, const QString& condicao)
{
    db::Query q;
    PreparaBuscaCampo(q, tabela, coluna, colunaChave, chave, condicao);
    q.open();
    return ValorBuscado(q);
}

void PreparaBuscaConfiguracao(db::Query& q, const QString& coluna)
{
    // There is no WHERE: ValorBuscado takes the first row returned.
    q.setSql(QStringLiteral("SELECT %1 FROM ZENTA.CONFIG_ZENTA").arg(coluna));
}

db::Value BuscaConfiguracao(const QString& coluna)
{
    db::Query q;
    PreparaBuscaConfiguracao(q, coluna);
    q.open();
    return ValorBuscado(q);
}

void PreparaLimpaClausulaIn(db::Query& q, int chave)
{
    q.setSql(QStringLiteral("DELETE FROM ZENTA.CLAUSULA_IN WHERE CHAVE = :Chave"));
    q.paramByName(QStringLiteral("Chave")).setInteger(chave);
}

void LimpaClausulaIn(int chave)
{
    db::Query q;
    PreparaLimpaClausulaIn(q, chave);
    q.execSql();
}

void InsereClausulaIn(int chave, const QVariant& valor)
{
    db::Query q;
    PreparaInsereClausulaIn(q, chave, valor);
    q.execSql();
}

// The variant's runtime type picks the column. Nothing is set on the query until the type is
// accepted, so a throw leaves q as it was.
void PreparaInsereClausulaIn(db::Query& q, int chave, const QVariant& valor)
{
    QString coluna;
    db::Value dado;
    db::ValueType tipo = db::ValueType::Text;
    // A null variant is sent to the default branch and throws whatever its declared type. So do
    // types not listed, LongLong and Bool among them.
    switch (valor.isNull() ? QMetaType::UnknownType : valor.typeId()) {
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Int: case QMetaType::UInt:
    case QMetaType::UChar:
        coluna = QStringLiteral("NUMERO ) ");
        dado = db::Value(qint64(valor.toLongLong()));
        tipo = db::ValueType::Integer;
        break;
    case QMetaType::Float: case QMetaType::Double:
        coluna = QStringLiteral("NUMERO ) ");
        dado = db::Value(valor.toDouble());
        tipo = db::ValueType::Float;
        break;
    case QMetaType::QDateTime: case QMetaType::QDate:
        coluna = QStringLiteral("DATA )");
        // A QDate becomes the start of that day.
        dado = db::Value(valor.toDateTime());
        tipo = db::ValueType::DateTime;
        break;
    case QMetaType::QString: case QMetaType::QByteArray:
        coluna = QStringLiteral("CARACTER ) ");
        dado = db::Value(valor.toString());
        break;
    default:
        throw Erro(TextoBanco::tr("Tipo de dado inválido!"));
    }
    // coluna brings the closing parenthesis of the column list: an int 7 gives "( CHAVE , NUMERO )
    // VALUES ( :CHAVE , :DADOS )" with 7 bound as Integer.
    q.setSql(QStringLiteral("INSERT INTO ZENTA.CLAUSULA_IN ( CHAVE , ") + coluna +
             QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    q.paramByName(QStringLiteral("CHAVE")).setInteger(chave);
    q.paramByName(QStringLiteral("DADOS")).setValue(dado, tipo);
}

QString ParametrosSessaoBDE()
{
    QStringList linhas;
    db::Query q;
    // In LIKE the asterisks are literal and only % is a wildcard. A row named "*BDE*X" with
    // c_value "1" becomes the line "X=1"; no rows give an empty string.
    q.setSql(QStringLiteral("select * from zenta.zenta_session where name like '*BDE*%' order by n_value"));
    q.open();
    for (; !q.eof(); q.next()) {
        QString nome = q.fieldByName(QStringLiteral("name")).asString();
        nome.remove(QStringLiteral("*BDE*"));
        linhas << nome + u'=' + q.fieldByName(QStringLiteral("c_value")).asString();
    }
    q.close();
    // Deleted only after every row was read, so a failed read loses nothing; a later call finds no
    // rows unless they are written again.
    q.setSql(QStringLiteral("delete from zenta.zenta_session where name like '*BDE*%'"));
    q.execSql();
    return linhas.join(u'\n');
}

void RegistraUtilizacaoLayout(const QString& databaseName, double idLayout)
{
    // Runs on the database the caller names instead of the default one.
    db::Query q(databaseName);
    // PostgreSQL's anonymous blocks take no parameters: the one call is the block.
    q.setSql(QStringLiteral("call zenta_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp)"));
    q.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setFloat(idLayout);
    q.execSql();
}
