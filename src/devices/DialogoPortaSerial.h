#pragma once
// The serial port settings dialog (port name, baud, data bits, parity, stop
// bits, flow control), as the reader set-up shows it.
#include <QDialog>
#include <memory>

namespace Ui { class DialogoPortaSerial; }
class PortaSerial;

class DialogoPortaSerial : public QDialog {
    Q_OBJECT
public:
    explicit DialogoPortaSerial(QWidget* parent = nullptr);
    ~DialogoPortaSerial() override;

    void mostrar(const PortaSerial& porta);
    void aplicarEm(PortaSerial& porta) const;

    // Shows the dialog modally; the port takes the settings when confirmed.
    static bool editar(PortaSerial& porta, QWidget* pai);

private:
    std::unique_ptr<Ui::DialogoPortaSerial> ui;
};
