// The arithmetic of a confirmation: the split of a weight over pieces, the
// weight limits with their refusal texts, the shares of a pallet-rail feed,
// the log text and the production day a weighing is dated on.
#include "production/pesagem/RegrasConfirmacao.h"

#include <QtTest>

class TstRegrasConfirmacao : public QObject {
    Q_OBJECT
private slots:
    void divisaoPecas_data()
    {
        QTest::addColumn<double>("peso");
        QTest::addColumn<QList<double>>("pecas");
        QTest::newRow("10 em 3") << 10.0 << QList<double>{3.333, 3.333, 3.334};
        QTest::newRow("7.0015 em 2") << 7.0015 << QList<double>{3.5, 3.5015};
        QTest::newRow("uma peça") << 12.345 << QList<double>{12.345};
        QTest::newRow("cortado, não arredondado") << 2.0 << QList<double>{0.666, 0.666, 0.668};
    }
    void divisaoPecas()
    {
        QFETCH(double, peso);
        QFETCH(QList<double>, pecas);
        double soma = 0;
        for (int i = 1; i <= pecas.size(); ++i) {
            const double p = regras::PesoDaPeca(peso, pecas.size(), i);
            QVERIFY2(qFuzzyCompare(p, pecas[i - 1]), qPrintable(QString::number(p, 'g', 17)));
            soma += p;
        }
        QVERIFY(qAbs(soma - peso) < 1e-9);
    }

    // A 20 kg product with 50 % below and 20 % above: 10 to 24 kg; no gross
    // weight leaves both limits at 0.
    void limites_data()
    {
        QTest::addColumn<double>("pesoBruto");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QString>("recusa");
        QTest::newRow("9.99") << 20.0 << 9.99 << "Peso Inválido !!! 9.99 abaixo do peso mínimo 10.00";
        QTest::newRow("10") << 20.0 << 10.0 << QString();
        QTest::newRow("24") << 20.0 << 24.0 << QString();
        QTest::newRow("24.01") << 20.0 << 24.01 << "Peso Inválido !!! 24.01 acima do peso máximo 24.00";
        QTest::newRow("sem peso bruto") << 0.0 << 5.0 << "Peso Inválido !!! 5.00 acima do peso máximo 0.00";
        QTest::newRow("milhar") << 1000.0 << 1300.0 << "Peso Inválido !!! 1,300.00 acima do peso máximo 1,200.00";
    }
    void limites()
    {
        QFETCH(double, pesoBruto);
        QFETCH(double, peso);
        QFETCH(QString, recusa);
        const regras::LimitesPeso l = regras::CalculaLimites(pesoBruto, 50, 20);
        QCOMPARE(l.aceita(peso), recusa.isEmpty());
        if (!recusa.isEmpty())
            QCOMPARE(regras::MensagemPesoInvalido(peso, l), recusa);
    }

    // A weight exactly on a limit passes and a gram beyond it is refused, for
    // every gross weight whose limits fall on whole grams (the weights as the
    // scale gives them, in kg with 3 decimals): 0.107 against 10 % of 1.070.
    void limitesNoGrama()
    {
        QStringList erradas;
        for (int bruto = 10; bruto <= 30000; bruto += 10) {
            const regras::LimitesPeso l = regras::CalculaLimites(bruto / 1000.0, 10, 20);
            const int minimo = bruto / 10, maximo = bruto + bruto / 5;
            auto kg = [](int gramas) { return gramas / 1000.0; };
            if (!l.aceita(kg(minimo)) || !l.aceita(kg(maximo)) || l.aceita(kg(minimo - 1)) || l.aceita(kg(maximo + 1)))
                erradas << QString::number(bruto);
        }
        QVERIFY2(erradas.isEmpty(), qPrintable(erradas.join(' ')));
        QCOMPARE(regras::MensagemPesoInvalido(0.106, regras::CalculaLimites(1.07, 10, 20)),
                 QStringLiteral("Peso Inválido !!! 0.11 abaixo do peso mínimo 0.11"));
    }

    void partilhaPallet_data()
    {
        QTest::addColumn<QList<double>>("caixas");
        QTest::addColumn<double>("peso");
        QTest::addColumn<QList<double>>("partes");
        QTest::newRow("61 em 10/20/30") << QList<double>{10, 20, 30} << 61.0 << QList<double>{10.167, 20.333, 30.5};
        // 1/8 of 1.0 = 0.125 exactly: 3 decimals already; 1/16 of 0.1 is 0.00625 -> 0.006 (half to even)
        QTest::newRow("meio para o par") << QList<double>{1, 15} << 0.1 << QList<double>{0.006, 0.094};
    }
    void partilhaPallet()
    {
        QFETCH(QList<double>, caixas);
        QFETCH(double, peso);
        QFETCH(QList<double>, partes);
        double total = 0;
        for (double c : caixas)
            total += c;
        const QList<double> r = regras::PartilhaPallet(caixas, total, peso);
        QCOMPARE(r.size(), partes.size());
        for (int i = 0; i < r.size(); ++i)
            QVERIFY2(qFuzzyCompare(r[i], partes[i]), qPrintable(QString::number(r[i], 'g', 17)));
    }

    void textoLog()
    {
        QCOMPARE(regras::TextoLog(0, 12, 3.333, false), QString(" ID_PESAGEM: 0 NÚMERO: 12 PESO: 3.333 "));
        QCOMPARE(regras::TextoLog(5501, 7, 24.01, true),
                 QString("PESO INVÁLIDO - ID_PESAGEM: 5501 NÚMERO: 7 PESO: 24.01 "));
    }

    // hora_inicio_dia 06:00: a screen opened at 05:40 dates the day before,
    // whatever the server's time now; one opened at 06:00 the server's time.
    void dataMovimento_data()
    {
        QTest::addColumn<QString>("abertura");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<int>("dias");
        QTest::newRow("05:40") << "05:40" << "06:00" << -1;
        QTest::newRow("06:00") << "06:00" << "06:00" << 0;
        QTest::newRow("sem início") << "05:40" << QString() << 0;
    }
    void dataMovimento()
    {
        QFETCH(QString, abertura);
        QFETCH(QString, inicio);
        QFETCH(int, dias);
        const QDateTime servidor(QDate(2026, 3, 7), QTime(7, 15));
        QCOMPARE(regras::DataMovimento(servidor, abertura, inicio), servidor.addDays(dias));
    }
};

QTEST_APPLESS_MAIN(TstRegrasConfirmacao)
#include "tst_regras_confirmacao.moc"
