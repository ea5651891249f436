/*
 * Derives fonts from the application's own and centres windows on the usable screen area.
 */
#include "common/Estilo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace estilo {

QFont fonteJanela() { return fonte(FonteJanela); }

QFont fonte(int pontos, bool negrito)
{
    QFont f = QGuiApplication::font();
    // Zero or less keeps the application font's size, as setPointSize takes only positive values.
    if (pontos > 0)
        f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

void centralizaNaTela(QWidget* janela)
{
    QScreen* tela = janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
    if (!tela)
        return;
    const QRect area = tela->availableGeometry();
    janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
}

} // namespace estilo
