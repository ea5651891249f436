/*
 * Draws the icons with vector shapes on a grid of 32 by 32 units, chosen by name. The painter is
 * scaled to the pixmap before the drawing starts, so the shapes know nothing of the real size.
 * Later shapes cover earlier ones, which makes the order of the calls part of each picture. Every
 * drawing is added twice, in colour and as a grey silhouette for disabled buttons.
 */
#include "common/IconesBarra.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor Contorno(0x33, 0x33, 0x33);

// The disc shared by several icons; its rim is derived from the fill colour, so a caller gives one
// colour. It leaves its pen and brush set, and callers choose their own before drawing on.
void circulo(QPainter& p, const QColor& cor)
{
    p.setPen(QPen(cor.darker(140), 1.5));
    p.setBrush(cor);
    p.drawEllipse(QRectF(3, 3, 26, 26));
}

// A sheet of paper with its top right corner cut off from (20, 3) to (26, 9); the polyline then
// draws the fold inside that cut.
void folha(QPainter& p)
{
    QPainterPath f;
    f.moveTo(7, 3);
    f.lineTo(20, 3);
    f.lineTo(26, 9);
    f.lineTo(26, 29);
    f.lineTo(7, 29);
    f.closeSubpath();
    p.setPen(QPen(Contorno, 1.5));
    p.setBrush(Qt::white);
    p.drawPath(f);
    p.drawPolyline(QPolygonF({QPointF(20, 3), QPointF(20, 9), QPointF(26, 9)}));
}

// Each branch sets the pen and brush it needs, since nothing is restored between shapes. A name
// without a branch draws nothing.
void desenha(QPainter& p, const QString& nome)
{
    if (nome == u"sair") {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(QColor(0x8d, 0x5a, 0x2b));
        p.drawRect(QRectF(4, 3, 14, 26));
        p.setBrush(QColor(0xf2, 0xc1, 0x4e));
        p.drawEllipse(QPointF(15, 16), 1.5, 1.5);
        p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The arrow starts on the door and runs out past its right edge at x = 18, so it must be
        // drawn after the door.
        p.drawLine(QPointF(15, 16), QPointF(28, 16));
        p.drawPolyline(QPolygonF({QPointF(23, 10), QPointF(29, 16), QPointF(23, 22)}));
    } else if (nome == u"ok") {
        circulo(p, QColor(0x2e, 0x9d, 0x3c));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(9, 16), QPointF(14, 21), QPointF(23, 11)}));
    } else if (nome == u"cancela") {
        circulo(p, QColor(0xd3, 0x2f, 0x2f));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    } else if (nome == u"novo") {
        folha(p);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0x9d, 0x3c));
        // The green badge reaches x = 31, beyond the sheet's edge at 26, and has no outline; the
        // plus is centred on it at 22.5.
        p.drawEllipse(QRectF(14, 14, 17, 17));
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22.5, 18), QPointF(22.5, 27));
        p.drawLine(QPointF(18, 22.5), QPointF(27, 22.5));
    } else if (nome == u"grava") {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(QColor(0x1f, 0x4e, 0xa8));
        p.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 3, 16, 10));
        p.setBrush(QColor(0xcf, 0xd8, 0xe6));
        p.drawRect(QRectF(8, 18, 16, 11));
        p.setBrush(Contorno);
        // The dark slot lies inside the white plate drawn before it, and would vanish if drawn
        // first.
        p.drawRect(QRectF(18, 5, 4, 6));
    } else if (nome == u"localizar") {
        p.setPen(QPen(QColor(0x5d, 0x40, 0x37), 5, Qt::SolidLine, Qt::RoundCap));
        // The handle comes first so that the lens covers its inner end.
        p.drawLine(QPointF(19, 19), QPointF(28, 28));
        p.setPen(QPen(Contorno, 2.5));
        p.setBrush(QColor(0xbb, 0xde, 0xfb));
        p.drawEllipse(QPointF(13, 13), 9, 9);
    } else if (nome == u"detalhes") {
        folha(p);
        p.setPen(QPen(QColor(0x1f, 0x4e, 0xa8), 2));
        // Gives four lines of text, at y = 12, 16, 20 and 24.
        for (int y = 12; y <= 24; y += 4)
            p.drawLine(QPointF(10, y), QPointF(23, y));
    } else if (nome == u"imprime") {
        p.setPen(QPen(Contorno, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 3, 14, 10));
        p.setBrush(QColor(0x75, 0x75, 0x75));
        // The body overlaps the lower 2 units of the paper going in (y 11 to 13), and the printed
        // sheet is then drawn over the body.
        p.drawRoundedRect(QRectF(3, 11, 26, 12), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 19, 14, 10));
        p.setPen(QPen(Contorno, 1));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        p.drawLine(QPointF(11, 26), QPointF(21, 26));
        p.setBrush(QColor(0x66, 0xbb, 0x6a));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(25, 15), 1.5, 1.5);
    } else if (nome == u"informacao") {
        circulo(p, QColor(0x1f, 0x5f, 0xbf));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 9.5), 2.2, 2.2);
        p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1.5, 1.5);
    } else if (nome == u"aviso") {
        QPainterPath triangulo;
        triangulo.moveTo(16, 3);
        triangulo.lineTo(30, 28);
        triangulo.lineTo(2, 28);
        triangulo.closeSubpath();
        p.setPen(QPen(QColor(0x8a, 0x6d, 0x00), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(0xff, 0xc8, 0x0a));
        p.drawPath(triangulo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawRoundedRect(QRectF(14.5, 10, 3, 10), 1.2, 1.2);
        p.drawEllipse(QPointF(16, 23.5), 1.8, 1.8);
    } else if (nome == u"erro") {
        // The reverse of the cancel icon: a red cross on a white disc, so the two can be told
        // apart.
        p.setPen(QPen(QColor(0x5d, 0x00, 0x00), 1.5));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(3, 3, 26, 26));
        p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
    } else if (nome == u"configura") {
        // a gear: eight teeth around a wheel with its hole
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(0x75, 0x75, 0x75));
        for (int i = 0; i < 8; ++i) {
            // Saving and restoring keeps the turns from adding up: tooth 3 stands at 135 degrees,
            // not at the sum of the turns before it.
            p.save();
            p.translate(16, 16);
            p.rotate(i * 45);
            p.drawRect(QRectF(-3, -14, 6, 6));
            p.restore();
        }
        // The teeth reach from 8 to 14 units from the centre; the wheel of radius 10 covers their
        // inner ends, leaving 4 units showing.
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 16), 4, 4);
    } else if (nome == u"grafico") {
        p.setPen(QPen(Contorno, 1.5));
        p.drawLine(QPointF(4, 28), QPointF(29, 28));
        const QColor cores[] = {QColor(0x1f, 0x4e, 0xa8), QColor(0x2e, 0x9d, 0x3c), QColor(0xf5, 0x9e, 0x0b)};
        const double alturas[] = {12, 20, 8};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(cores[i]);
            // Bars stand on the axis at y = 28: for i = 1 the top is 28 - 20 - 4 = 4 and the
            // height 24, ending at 28 again.
            p.drawRect(QRectF(6 + i * 8, 28 - alturas[i] - 4, 6, alturas[i] + 4));
        }
    }
}

} // namespace

QIcon IconeBarra(const QString& nome, int tamanho)
{
    if (nome.isEmpty())
        return {};
    QIcon icone;
    // A second pixmap of twice the size gives the icon sharp detail on dense screens: 32 and 64
    // pixels for the default.
    for (int escala : {1, 2}) {
        QPixmap imagem(tamanho * escala, tamanho * escala);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(tamanho * escala / 32.0, tamanho * escala / 32.0);
        desenha(p, nome);
        // Painting must be finished before the pixmap is handed to the icon and copied.
        p.end();
        icone.addPixmap(imagem);
        QPixmap cinza = imagem;
        QPainter c(&cinza);
        // SourceIn keeps the transparency already drawn and replaces the colour, so the fill
        // paints just the shape and not the whole square.
        c.setCompositionMode(QPainter::CompositionMode_SourceIn);
        c.fillRect(cinza.rect(), QColor(0xb0, 0xb0, 0xb0));
        c.end();
        icone.addPixmap(cinza, QIcon::Disabled);
    }
    return icone;
}
