#pragma once
// The function keys of the weighing screen, handled for every control of
// the screen. They act only while the list's order is not closed; a key runs
// its button's action even when the button is disabled, and each action
// checks its own conditions.
#include "production/pesagem/ParteTela.h"

#include <Qt>

class QWidget;

enum class AcaoTecla {
    Nenhuma,
    AbrirEncerrar,    // F1
    Produto,          // F2
    FocoLote,         // Ctrl+F2
    Especie,          // F3
    FocoProduto,      // Ctrl+F3
    Tipificacao,      // F4
    Confirma,         // F5
    Qualidade,        // F6
    Peso,             // F7
    Gancheira,        // F8
    Tara,             // F9
    EstornaUltima,    // F10
    EstornaEtiquetas, // Alt+F10
    Lote,             // F11
    EtiquetaManual,   // F12
    Parar,            // Alt+F12
    CodigoBarras,     // Ctrl+Shift+E (or Ctrl+Shift with the numeric-pad 5)
};

// The action of a key: Alt+F10 and Alt+F12 want Alt alone, Ctrl+F2 and
// Ctrl+F3 want Ctrl alone; the other function keys ignore modifiers.
AcaoTecla AcaoDaTecla(int tecla, Qt::KeyboardModifiers modificadores);

class TeclasFuncao : public ParteTela {
public:
    using ParteTela::ParteTela;

    // A key pressed on a control of the screen; true when it is one of the
    // screen's keys (done, or ignored because the order is closed).
    bool FormKeyDown(QWidget* controle, int tecla, Qt::KeyboardModifiers modificadores);
    void executar(AcaoTecla acao);
    // The list's order is closed ('A'): no function key acts.
    bool ordemEncerrada() const;

    // F3, F4, F6: close the weighing and focus the field. F4 focuses the
    // typification even when it cannot take the focus; the others check first.
    void SpeedButton8Click();
    void SpeedButton7Click();
    void SpeedButton6Click();
    // F7: the weight, when it can take the focus.
    void SpeedButton5Click();
    // F10 and Alt+F10: the reversals (EstornoPesagem).
    void SpeedButton11Click();
    void btnEstornarEtiquetasClick();

    static bool podeFocar(const QWidget* campo);

private:
    // F3 in a field with a search of its own also runs that search: the
    // product's and the lot's when their buttons are enabled, the pallet
    // search of the label field when its button is shown.
    void pesquisaDoCampo(QWidget* controle);
    void focar(QWidget* campo);
};
