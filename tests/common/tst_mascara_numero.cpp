// Numbers written through the host's picture masks (box numbers, label fields).
#include "common/FormatoNumerico.h"
#include "common/MascaraNumero.h"

#include <QtTest>

// Each row gives a mask, a value and the exact text expected. Masks are written with a comma for
// thousands and a point for decimals.
class TstMascaraNumero : public QObject {
    Q_OBJECT
private slots:
    void formatFloat_data()
    {
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("zeros à esquerda") << "000000" << 42.0 << "000042";
        QTest::newRow("mais algarismos que a máscara") << "00" << 12345.0 << "12345";
        // 41.6 rounds to 42 before the zeros are filled in.
        QTest::newRow("arredonda o inteiro") << "0000" << 41.6 << "0042";
        QTest::newRow("# sem zeros") << "#" << 0.0 << "";
        QTest::newRow("# e 0") << "##0" << 0.0 << "0";
        QTest::newRow("milhar e decimais") << "#,##0.00" << 1234567.5 << "1,234,567.50";
        QTest::newRow("milhar pequeno") << "#,##0.00" << 5.0 << "5.00";
        QTest::newRow("decimais opcionais") << "0.###" << 1.5 << "1.5";
        QTest::newRow("decimais opcionais inteiro") << "0.###" << 2.0 << "2";
        // The double nearest 2.675 lies slightly below it, so rounding its exact binary value
        // would give 2.67; the expected text rounds the decimal digits.
        QTest::newRow("arredonda decimais") << "0.00" << 2.675 << "2.68";
        // The carry runs through every digit and adds one: 999.96 becomes 1000.0.
        QTest::newRow("arredonda para cima em cadeia") << "0.0" << 999.96 << "1000.0";
        QTest::newRow("meio sobe") << "0" << 0.5 << "1";
        QTest::newRow("abaixo das casas") << "0.00" << 0.0004 << "0.00";
        QTest::newRow("texto entre aspas") << "'CX'0000" << 7.0 << "CX0007";
        // Digits are placed around the literal dash, 1234 filling two places on each side.
        QTest::newRow("texto solto") << "00-00" << 1234.0 << "12-34";
        QTest::newRow("negativo") << "000" << -5.0 << "-005";
        // A value that rounds to zero loses its minus sign.
        QTest::newRow("negativo arredondado a zero") << "0" << -0.2 << "0";
        // The second section brings its own sign marks, so no minus is added.
        QTest::newRow("seção negativa") << "000;(000)" << -5.0 << "(005)";
        // 0.01 rounds to 0.0 under the first section, which is enough to select the zero section.
        QTest::newRow("seção zero") << "0.0;-0.0;'zero'" << 0.01 << "zero";
        QTest::newRow("sem máscara") << "" << 42.5 << "42.5";
    }
    void formatFloat()
    {
        QFETCH(QString, mascara);
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(FormatFloat(mascara, valor), texto);
    }

    // The module's separators, whatever the mask writes.
    void separadores()
    {
        // The first argument is the decimal separator, the second the thousands one.
        formatoNumerico::definirSeparadores(u',', u'.');
        const QString texto = FormatFloat(QStringLiteral("#,##0.000"), 12345.5);
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the comma set for whatever runs next.
        formatoNumerico::definirSeparadores(u'.', u',');
        QCOMPARE(texto, QStringLiteral("12.345,500"));
    }
};

QTEST_MAIN(TstMascaraNumero)
#include "tst_mascara_numero.moc"
