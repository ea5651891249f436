// The serial settings dialog of the reader set-up shows a port's settings and
// gives back what the technician chose. Its picture goes to screenshots/.
#include "devices/DialogoPortaSerial.h"
#include "devices/PortaSerial.h"

#include <QComboBox>
#include <QDir>
#include <QtTest>

// One slot takes the settings on a round trip: from a port into the dialog with mostrar, and out
// to another port with aplicarEm. It then edits the dialog's boxes and applies again.
class TesteDialogoPorta : public QObject {
    Q_OBJECT
private slots:
    void mostraEDevolveAsConfiguracoes()
    {
        // Each value below differs from QSerialPort's own default, so a setting lost on the way
        // shows up in the copy.
        PortaSerial porta;
        porta.definirPorta(QStringLiteral("COM7"));
        porta.definirVelocidade(4800);
        porta.definirBitsDados(QSerialPort::Data7);
        porta.definirParidade(QSerialPort::EvenParity);
        porta.definirBitsParada(QSerialPort::TwoStop);
        porta.definirControleFluxo(QSerialPort::SoftwareControl);

        DialogoPortaSerial dialogo;
        dialogo.mostrar(porta);
        PortaSerial copia;
        dialogo.aplicarEm(copia);
        QCOMPARE(copia.porta(), QStringLiteral("COM7"));
        QCOMPARE(copia.velocidade(), 4800);
        QCOMPARE(copia.bitsDados(), QSerialPort::Data7);
        QCOMPARE(copia.paridade(), QSerialPort::EvenParity);
        QCOMPARE(copia.bitsParada(), QSerialPort::TwoStop);
        QCOMPARE(copia.controleFluxo(), QSerialPort::SoftwareControl);

        // A port typed in by hand, in lower case.
        dialogo.findChild<QComboBox*>(QStringLiteral("cmbPorta"))->setCurrentText(QStringLiteral(" com12 "));
        // The index is the place in the list, not the enum value: OneAndHalfStop is 3 in
        // QSerialPort.
        dialogo.findChild<QComboBox*>(QStringLiteral("cmbBitsParada"))->setCurrentIndex(1);
        dialogo.aplicarEm(copia);
        QCOMPARE(copia.porta(), QStringLiteral("COM12"));
        QCOMPARE(copia.bitsParada(), QSerialPort::OneAndHalfStop);

        dialogo.show();
        const QString pasta = QStringLiteral(DESOSSA_BUILD_DIR "/screenshots");
        // The folder must exist, since save does not create it and would return false.
        QDir().mkpath(pasta);
        QVERIFY(dialogo.grab().save(pasta + QStringLiteral("/DialogoPortaSerial.png")));
    }
};

QTEST_MAIN(TesteDialogoPorta)
#include "tst_dialogo_porta.moc"
