#pragma once
// The look the module's windows share: big, high-contrast type that reads at
// arm's length on a production floor.
#include <QColor>
#include <QFont>

class QWidget;

namespace estilo {

inline const QColor Marinho(0x00, 0x00, 0x80);     // tool bar captions
inline const QColor VermelhoEscuro(0x80, 0x00, 0x00); // message texts
inline constexpr int FonteJanela = 11;             // points, every window's controls
inline constexpr int FonteBarra = 10;              // points, tool bar captions (bold)

// The font of a window's controls.
QFont fonteJanela();
// The font at the size given (points), bold when asked.
QFont fonte(int pontos, bool negrito = false);
// Puts the window in the middle of its screen.
void centralizaNaTela(QWidget* janela);

} // namespace estilo
