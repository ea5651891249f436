/*
 * Measures and paints the report on a QPainter, page after page. desenhar carries a running y:
 * cabecalho returns where the first entry starts, alturaEntrada measures an entry before it is
 * drawn, and entrada paints it. When the next entry would pass limite, the page gets its footer
 * and the callback starts another. Distances are written in millimetres and converted to device
 * units by Pagina.
 */
#include "shell/RelatorioInconsistencias.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {

struct Coluna {
    const char* titulo;
    double largura; // mm; the last takes what is left
};
// The fixed widths add up to 126 mm, so on an area 190 mm wide the last column gets 64. The order
// must match the valores array in entrada, and the first width also sets the indent of the
// description.
const Coluna Colunas[] = {{"Empresa", 20}, {"Espécie", 34}, {"Data", 26}, {"Chave", 46}, {"Documento", 0}};

QFont fonte(int pontos, bool negrito = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

class Pagina {
public:
    // Device units per millimetre: at 254 dpi, 254 / 25.4 = 10. The horizontal resolution serves
    // vertical distances too. The painter must already be active, because its device is read here.
    Pagina(QPainter& p, const QRectF& area, const RelatorioInconsistencias& r)
        : p_(p), area_(area), r_(r), mm_(p.device()->logicalDpiX() / 25.4)
    {
    }

    double mm(double v) const { return v * mm_; }
    // Entries end 12 mm above the bottom. The footer's rule is drawn at 8 mm, which leaves 4 mm
    // between them.
    double limite() const { return area_.bottom() - mm(12); }

    double cabecalho()
    {
        double y = area_.top();
        p_.setPen(Qt::black);
        p_.setFont(fonte(14, true));
        // The metrics are taken for the painter's device; without it they would follow the
        // screen's resolution and not fit the printed page.
        const double alturaTitulo = QFontMetricsF(p_.font(), p_.device()).height();
        p_.drawText(QRectF(area_.left(), y, area_.width(), alturaTitulo), Qt::AlignHCenter | Qt::AlignVCenter,
                    QStringLiteral("Relação Inconsistências Contabilização"));
        y += alturaTitulo + mm(3);
        const double alturaLinha = rotuloValor(y, area_.left(), QStringLiteral("Empresa:"), r_.empresa);
        rotuloValor(y, area_.right(), QStringLiteral("Período:"), r_.periodo, Qt::AlignRight);
        y += alturaLinha + mm(2);
        p_.setPen(QPen(Qt::black, mm(0.4)));
        p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        y += mm(1.5);
        p_.setFont(fonte(9, true));
        const double alturaTitulos = QFontMetricsF(p_.font(), p_.device()).height();
        double x = area_.left();
        for (const Coluna& c : Colunas) {
            const double largura = c.largura > 0 ? mm(c.largura) : area_.right() - x;
            p_.drawText(QRectF(x, y, largura, alturaTitulos), Qt::AlignLeft | Qt::AlignVCenter,
                        QString::fromUtf8(c.titulo));
            x += largura;
        }
        // The description has no column of its own: its title goes on a second line, indented by
        // the first column, which is why y then advances by two title heights.
        p_.drawText(QRectF(area_.left() + mm(Colunas[0].largura), y + alturaTitulos, area_.width(), alturaTitulos),
                    Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Descrição"));
        y += 2 * alturaTitulos + mm(1);
        p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        return y + mm(1.5);
    }

    void rodape(int numero)
    {
        const double y = area_.bottom() - mm(8);
        p_.setPen(QPen(Qt::black, mm(0.3)));
        p_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        rotuloValor(y + mm(1.5), area_.left(), QStringLiteral("Emissão:"), r_.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        rotuloValor(y + mm(1.5), area_.right(), QStringLiteral("Pag.:"), QString::number(numero), Qt::AlignRight);
    }

    double alturaEntrada(const LinhaInconsistencia& l) const
    {
        // Must stay in step with entrada. The 2.5 mm are the 1.2 mm from the text to the grey rule
        // plus 1.3 mm before the next entry.
        const QFontMetricsF medidas(fonte(9), p_.device());
        return medidas.height() + descricao(l).height() + mm(2.5);
    }

    void entrada(double y, const LinhaInconsistencia& l)
    {
        p_.setFont(fonte(9));
        p_.setPen(Qt::black);
        const double altura = QFontMetricsF(p_.font(), p_.device()).height();
        const QString valores[] = {l.empresa, l.especie, l.data, l.chave, l.documento};
        double x = area_.left();
        for (int i = 0; i < 5; ++i) {
            const double largura = Colunas[i].largura > 0 ? mm(Colunas[i].largura) : area_.right() - x;
            // Each value stops 1 mm short of the next column, and a longer one is cut with an
            // ellipsis so it cannot run into its neighbour.
            p_.drawText(QRectF(x, y, largura - mm(1), altura), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetricsF(p_.font(), p_.device()).elidedText(valores[i], Qt::ElideRight, largura - mm(1)));
            x += largura;
        }
        const QRectF texto = descricao(l).translated(0, y + altura);
        p_.drawText(texto, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, l.descricao);
        const double fim = texto.bottom() + mm(1.2);
        p_.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), mm(0.2)));
        p_.drawLine(QPointF(area_.left(), fim), QPointF(area_.right(), fim));
    }

private:
    // The description's area relative to the top of its line.
    QRectF descricao(const LinhaInconsistencia& l) const
    {
        const double x = area_.left() + mm(Colunas[0].largura);
        const QFontMetricsF medidas(fonte(9), p_.device());
        // The height of 1e6 is in effect unlimited, so only the width makes the text wrap and the
        // result is the full height needed.
        QRectF r = medidas.boundingRect(QRectF(x, 0, area_.right() - x, 1e6), Qt::TextWordWrap | Qt::AlignLeft,
                                        l.descricao);
        // boundingRect shrinks to the text itself. The full width is put back so that drawText
        // wraps in the same width that was measured.
        r.setLeft(x);
        r.setWidth(area_.right() - x);
        return r;
    }

    // A bold caption and its value on one line, starting at x (or ending
    // there, aligned right); returns the line's height.
    double rotuloValor(double y, double x, const QString& rotulo, const QString& valor,
                       Qt::Alignment alinhamento = Qt::AlignLeft)
    {
        const QFontMetricsF negrito(fonte(10, true), p_.device());
        const QFontMetricsF normal(fonte(10), p_.device());
        const double larguraRotulo = negrito.horizontalAdvance(rotulo + u' ');
        // Here x is the right edge and becomes the start: with x 1900, a caption of 150 and a
        // value of 250, the text begins at 1500.
        if (alinhamento & Qt::AlignRight)
            x -= larguraRotulo + normal.horizontalAdvance(valor);
        p_.setFont(fonte(10, true));
        // Drawing at a point places the baseline, hence the ascent. The value uses the bold font's
        // ascent too, which keeps both on one baseline.
        p_.drawText(QPointF(x, y + negrito.ascent()), rotulo);
        p_.setFont(fonte(10));
        p_.drawText(QPointF(x + larguraRotulo, y + negrito.ascent()), valor);
        return negrito.height();
    }

    QPainter& p_;
    QRectF area_;
    const RelatorioInconsistencias& r_;
    double mm_;
};

} // namespace

int RelatorioInconsistencias::desenhar(QPainter& p, const QRectF& area, const std::function<bool()>& novaPagina) const
{
    Pagina pagina(p, area, *this);
    int numero = 1;
    double y = pagina.cabecalho();
    for (const LinhaInconsistencia& l : linhas) {
        const double altura = pagina.alturaEntrada(l);
        // On an area 277 mm high the limit is at 265, so an entry of 20 at y 250 goes to a new
        // page. The 40 mm test makes an entry met near the top stay there whatever its height,
        // instead of leaving a nearly empty page behind.
        if (y + altura > pagina.limite() && y > area.top() + pagina.mm(40)) {
            // The footer belongs to the page just filled, so it is drawn before novaPagina moves
            // the painter on. If the callback stops the job, that page is already complete and
            // counted.
            pagina.rodape(numero);
            if (!novaPagina())
                return numero;
            ++numero;
            y = pagina.cabecalho();
        }
        pagina.entrada(y, l);
        y += altura;
    }
    // The last page gets its footer here. With no entries at all there is still one page, with
    // header and footer, and the result is 1.
    pagina.rodape(numero);
    return numero;
}
