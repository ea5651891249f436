// Values as PostgreSQL expects and writes them: untyped nulls, decimals,
// long codes, and dates in any DateStyle on a machine whose clock skips an
// hour (Brazil's old daylight saving: 2018-11-04 00:00 to 00:59 never
// happened in São Paulo).
#include "BancoTeste.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "shell/RotinasBanco.h"

#include <QtTest>
#include <ctime>

namespace {

// The server's own text of a value stored in the test table, whatever the DateStyle.
QString gravado(const QString& coluna)
{
    db::Query q;
    // The argument is spliced in as an SQL expression, not bound, so callers can pass n::text or a
    // to_char call. Only the first row is read, which relies on the table holding just the row
    // under test.
    q.setSql(QStringLiteral("select %1 from t_valor").arg(coluna));
    q.open();
    return q.field(0).asString();
}

// Built before main sets TZ, which does no harm because a QDate holds no time zone.
const QDate diaSemMeiaNoite(2018, 11, 4);

} // namespace

// The slots share one connection and one table, t_valor. init empties the table and cleanup
// restores the session settings around every data row, so no case depends on what the previous one
// left.
class TstValores : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> banco;

private slots:
    void initTestCase()
    {
        // 00:30 on this day is invalid only if the São Paulo zone is in force. Without this check
        // the date tests could pass on another zone without ever meeting the skipped hour.
        QVERIFY2(!QDateTime(diaSemMeiaNoite, QTime(0, 30)).isValid(), "TZ=America/Sao_Paulo não vale neste processo");
        banco = std::make_unique<BancoTeste>();
        banco->admin("create table t_valor (n numeric, c varchar(30), d timestamp, dia date);"
                     " grant all on t_valor to public");
    }
    void cleanupTestCase() { banco.reset(); }
    void init() { banco->admin("truncate t_valor"); }
    void cleanup()
    {
        // SET lasts as long as the session, and the connection is shared: without this, a
        // DateStyle or zone chosen by one case would leak into the next. cleanup also runs after a
        // failed check.
        banco->executar("SET DateStyle = 'ISO, DMY'");
        banco->executar("RESET TimeZone");
    }

    void nuloSemTipo_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::newRow("numeric") << "n";
        QTest::newRow("varchar") << "c";
        QTest::newRow("timestamp") << "d";
        QTest::newRow("date") << "dia";
    }
    void nuloSemTipo()
    {
        // A null with no declared type takes the column's type.
        QFETCH(QString, coluna);
        db::Query q;
        q.setSql(QStringLiteral("insert into t_valor (%1) values (:v)").arg(coluna));
        // The same bind must suit all four columns. Sent with a fixed type such as bigint, the
        // null would be refused by the timestamp and date columns.
        q.paramByName("v").setValue(db::Value());
        q.execSql();
        QCOMPARE(contar(QStringLiteral("select count(*) from t_valor where %1 is null").arg(coluna)), 1);
    }

    void buscaCampoComChaveNula()
    {
        // A null key gives a null value instead of an error. The second lookup rules out a
        // function that always answers null, and needs a company 1 with a name in the test data.
        QVERIFY(BuscaCampo("ZENTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", db::Value()).isNull());
        QVERIFY(!BuscaCampo("ZENTA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", db::Value(1)).isNull());
    }

    void decimais_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        // In binary this sum is 0.30000000000000004, and the text must still be 0.3.
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
        QTest::newRow("1.1 * 3") << 1.1 * 3 << "3.3";
        QTest::newRow("soma de pesos") << 12.345 + 0.005 + 7.1 << "19.45";
        QTest::newRow("negativo") << -(0.7 + 0.1) << "-0.8";
        // Very small and very large values are written out in full, never with an exponent.
        QTest::newRow("pequeno") << 1e-7 << "0.0000001";
        // Cutting to 15 significant digits would clear the noise of the sums above but damage this
        // code, which a double holds exactly.
        QTest::newRow("codigo de 16 digitos") << 1234567890123456.0 << "1234567890123456";
        QTest::newRow("inteiro grande") << 1e17 << "100000000000000000";
    }
    void decimais()
    {
        // Weights are summed in numeric columns: binary noise must not reach them.
        QFETCH(double, valor);
        QFETCH(QString, texto);
        // The conversion is checked twice: here on the client alone, and below through a bind, as
        // text the server makes from the stored numeric.
        QCOMPARE(db::Value(valor).asString(), texto);
        db::Query q;
        q.setSql("insert into t_valor (n) values (:n)");
        q.paramByName("n").setFloat(valor);
        q.execSql();
        QCOMPARE(gravado("n::text"), texto);
    }

    void codigosLongos_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("inteiro");
        QTest::newRow("16 digitos") << "1234567890123456" << "1234567890123456" << Q_INT64_C(1234567890123456);
        // This is 2^53 + 1, which a double cannot hold: it would become 9007199254740992. The
        // value must therefore keep the digits the server sent.
        QTest::newRow("alem do double") << "9007199254740993" << "9007199254740993" << Q_INT64_C(9007199254740993);
        QTest::newRow("19 digitos") << "1234567890123456789" << "1234567890123456789" << Q_INT64_C(1234567890123456789);
        // Beyond the range of qint64, which ends at 9223372036854775807. The 0 in the last column
        // makes the test skip the asInteger check.
        QTest::newRow("20 digitos") << "12345678901234567890" << "12345678901234567890" << Q_INT64_C(0);
        // Trailing zeros are dropped from the text, and asInteger rounds the half up to 31 instead
        // of cutting it to 30.
        QTest::newRow("casas fixas") << "30.500" << "30.5" << Q_INT64_C(31);
        QTest::newRow("zero com casas") << "0.000" << "0" << Q_INT64_C(0);
    }
    void codigosLongos()
    {
        QFETCH(QString, numero);
        QFETCH(QString, texto);
        QFETCH(qint64, inteiro);
        db::Query q;
        q.setSql("select :n::numeric v");
        // Bound as text and cast by the server, so the digits pass through no double on the way
        // in.
        q.paramByName("n").setString(numero);
        q.open();
        const db::Value v = q.field(0);
        QCOMPARE(v.type(), db::ValueType::Float);
        QCOMPARE(v.asString(), texto);
        if (inteiro)
            QCOMPARE(v.asInteger(), inteiro);
        // Bound again, the code reaches the server whole.
        db::Query volta;
        // The server compares both binds as numeric. If v went back through a double,
        // 9007199254740993 would arrive as 9007199254740992 and the result would be 0.
        volta.setSql("select (:v = :n::numeric)::int igual");
        volta.paramByName("v").setValue(v);
        volta.paramByName("n").setString(numero);
        volta.open();
        QCOMPARE(volta.field(0).asInteger(), 1);
    }

    void datasEmQualquerDateStyle_data()
    {
        QTest::addColumn<QString>("estilo");
        QTest::addColumn<QString>("fuso");
        // Seven styles by three zones give 21 rows. Day 4 and month 11 are both valid months, so
        // reading DMY as MDY would give 11 April without any error; the checks below catch that.
        for (const char* estilo : {"ISO, DMY", "ISO, MDY", "SQL, DMY", "SQL, MDY", "German, DMY", "Postgres, DMY",
                                   "Postgres, MDY"}) {
            for (const char* fuso : {"America/Sao_Paulo", "America/New_York", "Asia/Kathmandu"})
                QTest::addRow("%s / %s", estilo, fuso) << estilo << fuso;
        }
    }
    void datasEmQualquerDateStyle()
    {
        QFETCH(QString, estilo);
        QFETCH(QString, fuso);
        // SET takes no bind parameters, so the value is put into the text.
        banco->executar(QStringLiteral("SET DateStyle = '%1'").arg(estilo));
        banco->executar(QStringLiteral("SET TimeZone = '%1'").arg(fuso));
        db::Query q;
        // The instants sit around clock changes. In New York, 05:30 and 06:30 UTC on this day are
        // both 01:30 on the wall, first in daylight time and then in standard time, so only the
        // zone written with them tells them apart. In São Paulo, 23:30 on 2019-02-16 happened
        // twice, and instante3 is its first pass. Kathmandu adds an offset that is not a whole
        // hour, +05:45.
        q.setSql("select timestamp '2018-11-04 00:30:00' sem_meia_noite,"
                 "       timestamp '2019-02-16 23:30:15.25' hora_repetida,"
                 "       date '2018-11-04' dia,"
                 "       timestamp '0044-03-15 12:00:00 BC' antes_de_cristo,"
                 "       timestamptz '2018-11-04 05:30:00+00' instante1,"
                 "       timestamptz '2018-11-04 06:30:00+00' instante2,"
                 "       timestamptz '2019-02-17 01:30:00.5+00' instante3");
        q.open();
        // Date and time are read out separately, so the comparison sees the stored clock fields
        // with no conversion between zones.
        const auto relogio = [&](const char* campo) {
            const QDateTime dh = q.fieldByName(campo).asDateTime();
            return dh.date().toString(Qt::ISODate) + u' ' + dh.time().toString("HH:mm:ss.zzz");
        };
        // A timestamp is the wall clock the server wrote, never moved by the local zone.
        QCOMPARE(relogio("sem_meia_noite"), QString("2018-11-04 00:30:00.000"));
        QCOMPARE(relogio("hora_repetida"), QString("2019-02-16 23:30:15.250"));
        QCOMPARE(relogio("dia"), QString("2018-11-04 00:00:00.000"));
        QCOMPARE(q.fieldByName("dia").asDate(), diaSemMeiaNoite);
        // QDate has no year zero and counts 44 BC as -44.
        QCOMPARE(q.fieldByName("antes_de_cristo").asDate(), QDate(-44, 3, 15));
        // A timestamptz is an instant, whatever zone the session writes it in.
        const auto instante = [&](const char* campo) { return q.fieldByName(campo).asDateTime().toMSecsSinceEpoch(); };
        QCOMPARE(instante("instante1"), QDateTime(diaSemMeiaNoite, QTime(5, 30), Qt::UTC).toMSecsSinceEpoch());
        QCOMPARE(instante("instante2"), QDateTime(diaSemMeiaNoite, QTime(6, 30), Qt::UTC).toMSecsSinceEpoch());
        QCOMPARE(instante("instante3"), QDateTime(QDate(2019, 2, 17), QTime(1, 30, 0, 500), Qt::UTC).toMSecsSinceEpoch());
    }

    void horaQueORelogioLocalPulou()
    {
        // Written and read back exactly, in a DateStyle that is not ISO.
        banco->executar("SET DateStyle = 'SQL, DMY'");
        // initTestCase shows that a plain local QDateTime for 00:30 on this day is invalid;
        // wallClock must give a valid one that keeps the same fields.
        const QDateTime meiaNoiteEMeia = db::wallClock(diaSemMeiaNoite, QTime(0, 30));
        QVERIFY(meiaNoiteEMeia.isValid());
        QCOMPARE(meiaNoiteEMeia.time(), QTime(0, 30));
        db::Query q;
        q.setSql("insert into t_valor (d, dia) values (:d, :dia)");
        q.paramByName("d").setDateTime(meiaNoiteEMeia);
        q.paramByName("dia").setDate(diaSemMeiaNoite);
        q.execSql();
        // to_char fixes the format, so this check of what was stored does not depend on the
        // DateStyle set above.
        QCOMPARE(gravado("to_char(d, 'YYYY-MM-DD HH24:MI:SS')"), QString("2018-11-04 00:30:00"));
        QCOMPARE(gravado("to_char(dia, 'YYYY-MM-DD')"), QString("2018-11-04"));

        q.setSql("select d, dia from t_valor");
        q.open();
        const db::Value lido = q.fieldByName("d");
        QCOMPARE(lido.asDateTime().date(), diaSemMeiaNoite);
        QCOMPARE(lido.asDateTime().time(), QTime(0, 30));
        // The text form is year first with milliseconds, although the session writes dates as SQL,
        // DMY.
        QCOMPARE(lido.asString(), QString("2018-11-04 00:30:00.000"));
        // The day had no local midnight, yet a date must still read as 00:00 and not slide to
        // 01:00.
        QCOMPARE(q.fieldByName("dia").asDateTime().time(), QTime(0, 0));
        // The same wall clock typed as text.
        QCOMPARE(db::Value("04/11/2018 00:30:00").asDateTime().time(), QTime(0, 30));
        QCOMPARE(db::Value(diaSemMeiaNoite).asDateTime().time(), QTime(0, 0));
    }
};

// Written by hand because the zone has to be in place before the application and the tests start.
// The result of qExec becomes the exit status, so failed checks make the process fail.
int main(int argc, char** argv)
{
    // Before any date is used, so that local time is São Paulo's for the whole run.
    qputenv("TZ", "America/Sao_Paulo");
    // Makes the C library take up the new TZ value now, ahead of the first conversion to local
    // time.
    tzset();
    QCoreApplication app(argc, argv);
    TstValores teste;
    return QTest::qExec(&teste, argc, argv);
}

#include "tst_valores.moc"
