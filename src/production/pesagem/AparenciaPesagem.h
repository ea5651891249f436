#pragma once
// The look of the weighing screen, read at arm's length on the plant floor:
// the weights in large light digits on a black panel, the function keys as
// a row of tall bold buttons, and the colours the weighing flow gives its
// texts (the net weight, F1's caption).
#include <QColor>

namespace Ui { class TCF_PesagemDesossaDetalhe; }
class QWidget;

namespace aparencia {

inline const QColor Verde(0, 160, 0);
inline const QColor VerdeClaro(0, 230, 0);
inline const QColor Vermelho(220, 0, 0);
inline const QColor Amarelo(255, 220, 0);
inline const QColor Branco(Qt::white);

void painelPesos(Ui::TCF_PesagemDesossaDetalhe& ui);
void barraFuncoes(QWidget* barra);
void rotuloDestaque(QWidget* rotulo, const QColor& cor);

// The colour of a widget's text (labels and buttons alike).
void corTexto(QWidget* w, const QColor& cor);
QColor corTexto(const QWidget* w);
// A field's background: the window's colour when editable, grey when read-only.
void corFundo(QWidget* campo, bool editavel);

} // namespace aparencia
