/*
 * Lets the user edit a PortaSerial's settings in a modal dialog. The constructor fills the combo
 * boxes, mostrar() selects the port's current values and aplicarEm() writes the chosen ones back.
 * Except for the port name, which travels as text, each setting is carried as item data, so
 * translated labels never affect what is stored.
 */
#include "devices/DialogoPortaSerial.h"

#include "devices/PortaSerial.h"
#include "ui_DialogoPortaSerial.h"

#include <QPushButton>

namespace {

const qint32 kVelocidades[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200,
                               38400, 56000, 57600, 115200, 128000, 256000};

// A value without an item gives -1 and the selection stays as it was; passing -1 on would empty
// the combo, and aplicarEm() would then read 0 from it.
void selecionarDado(QComboBox* combo, const QVariant& valor)
{
    const int i = combo->findData(valor);
    if (i >= 0)
        combo->setCurrentIndex(i);
}

} // namespace

DialogoPortaSerial::DialogoPortaSerial(QWidget* parent) : QDialog(parent), ui(new Ui::DialogoPortaSerial)
{
    ui->setupUi(this);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    for (QAbstractButton* b : ui->buttonBox->buttons())
        b->setMinimumSize(120, 36);
    for (int n = 1; n <= 20; ++n)
        ui->cmbPorta->addItem(QStringLiteral("COM%1").arg(n));
    for (qint32 v : kVelocidades)
        ui->cmbVelocidade->addItem(QString::number(v), v);
    // The QSerialPort::DataBits values equal the bit counts, so one number serves as label and
    // data.
    for (int b = 5; b <= 8; ++b)
        ui->cmbBitsDados->addItem(QString::number(b), b);
    ui->cmbParidade->addItem(tr("Nenhuma"), int(QSerialPort::NoParity));
    ui->cmbParidade->addItem(tr("Par"), int(QSerialPort::EvenParity));
    ui->cmbParidade->addItem(tr("Ímpar"), int(QSerialPort::OddParity));
    ui->cmbParidade->addItem(tr("Marca"), int(QSerialPort::MarkParity));
    ui->cmbParidade->addItem(tr("Espaço"), int(QSerialPort::SpaceParity));
    // Data is the enum value, not the position or label: "1,5" is at index 1 but stores 3, while
    // "2" stores 2.
    ui->cmbBitsParada->addItem(QStringLiteral("1"), int(QSerialPort::OneStop));
    ui->cmbBitsParada->addItem(QStringLiteral("1,5"), int(QSerialPort::OneAndHalfStop));
    ui->cmbBitsParada->addItem(QStringLiteral("2"), int(QSerialPort::TwoStop));
    ui->cmbControleFluxo->addItem(tr("Nenhum"), int(QSerialPort::NoFlowControl));
    ui->cmbControleFluxo->addItem(tr("Hardware"), int(QSerialPort::HardwareControl));
    ui->cmbControleFluxo->addItem(tr("Software (XON/XOFF)"), int(QSerialPort::SoftwareControl));
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares it.
DialogoPortaSerial::~DialogoPortaSerial() = default;

void DialogoPortaSerial::mostrar(const PortaSerial& porta)
{
    ui->cmbPorta->setCurrentText(porta.porta());
    selecionarDado(ui->cmbVelocidade, porta.velocidade());
    selecionarDado(ui->cmbBitsDados, int(porta.bitsDados()));
    selecionarDado(ui->cmbParidade, int(porta.paridade()));
    selecionarDado(ui->cmbBitsParada, int(porta.bitsParada()));
    selecionarDado(ui->cmbControleFluxo, int(porta.controleFluxo()));
}

void DialogoPortaSerial::aplicarEm(PortaSerial& porta) const
{
    // Normalises the name, so " com3 " becomes "COM3".
    porta.definirPorta(ui->cmbPorta->currentText().trimmed().toUpper());
    porta.definirVelocidade(ui->cmbVelocidade->currentData().toInt());
    porta.definirBitsDados(QSerialPort::DataBits(ui->cmbBitsDados->currentData().toInt()));
    porta.definirParidade(QSerialPort::Parity(ui->cmbParidade->currentData().toInt()));
    porta.definirBitsParada(QSerialPort::StopBits(ui->cmbBitsParada->currentData().toInt()));
    porta.definirControleFluxo(QSerialPort::FlowControl(ui->cmbControleFluxo->currentData().toInt()));
}

bool DialogoPortaSerial::editar(PortaSerial& porta, QWidget* pai)
{
    DialogoPortaSerial dialogo(pai);
    dialogo.mostrar(porta);
    // Cancelling or closing the dialog returns before aplicarEm(), leaving the port unchanged.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.aplicarEm(porta);
    return true;
}
