/*
 * Lays out the inconsistency list as bands: a page header, a page footer and one entry per record.
 * Each helper returns a band with its height and a painter that draws inside the rectangle it is
 * given. Header captions and entry fields share the same column edges, so a column is moved by
 * changing its constant alone. montar joins the bands into the report.
 */
#include "shell/RelatorioInconsistencias.h"

#include "common/Relatorio.h"
#include "common/Textos.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

QString titulo() { return TextoComum::tr("Relação Inconsistências Contabilização"); }

// The columns' left edges, in points; the document takes what is left.
constexpr qreal xEspecie = 57, xData = 153, xChave = 227, xDocumento = 357;
// The description starts under the species.
constexpr qreal xDescricao = xEspecie;

// A bold caption and its value, from x (or ending there, aligned right).
void rotuloValor(QPainter& p, const QRectF& area, qreal x, const QString& rotulo, const QString& valor,
                 bool aDireita = false)
{
    const QFont negrito = Relatorio::fonte(10, true);
    const QFont normal = Relatorio::fonte(10);
    // The width includes a trailing space, which separates the caption from its value.
    const qreal larguraRotulo = QFontMetricsF(negrito).horizontalAdvance(rotulo + u' ');
    // Here x arrives as the right edge and becomes the left one: with x 500, a caption of 45 and a
    // value of 55, the text starts at 400 and the value at 445, ending at 500.
    if (aDireita)
        x -= larguraRotulo + QFontMetricsF(normal).horizontalAdvance(valor);
    Relatorio::linha({{rotulo, x, larguraRotulo, Qt::AlignLeft, true, 10},
                      {valor, x + larguraRotulo, area.width() - x - larguraRotulo, Qt::AlignLeft, false, 10}},
                     area.height())
        .desenhar(p, area);
}

Relatorio::Faixa cabecalho(const QString& empresa, const QString& periodo)
{
    // The offsets below must fit these 78 points: title 0 to 22, company and period 26 to 40, rule
    // at 44, captions 47 to 60 and 60 to 73, closing rule at 76. The values are captured by copy
    // because the painter runs after this function has returned.
    return {78, [=](QPainter& p, const QRectF& a) {
                Relatorio::linha({{titulo(), 0, 0, Qt::AlignHCenter, true, 14}}, 22).desenhar(p, QRectF(a.topLeft(), QSizeF(a.width(), 22)));
                const QRectF dados(a.left(), a.top() + 26, a.width(), 14);
                rotuloValor(p, dados, 0, TextoComum::tr("Empresa:"), empresa);
                rotuloValor(p, dados, a.width(), TextoComum::tr("Período:"), periodo, true);
                p.drawLine(QPointF(a.left(), a.top() + 44), QPointF(a.right(), a.top() + 44));
                // Each width is the distance to the next column's edge, as 227 - 153 = 74 for the
                // date.
                Relatorio::linha({{TextoComum::tr("Empresa"), 0, xEspecie, Qt::AlignLeft, true},
                                  {TextoComum::tr("Espécie"), xEspecie, xData - xEspecie, Qt::AlignLeft, true},
                                  {TextoComum::tr("Data"), xData, xChave - xData, Qt::AlignLeft, true},
                                  {TextoComum::tr("Chave"), xChave, xDocumento - xChave, Qt::AlignLeft, true},
                                  {TextoComum::tr("Documento"), xDocumento, 0, Qt::AlignLeft, true}})
                    .desenhar(p, QRectF(a.left(), a.top() + 47, a.width(), 13));
                Relatorio::linha({{TextoComum::tr("Descrição"), xDescricao, 0, Qt::AlignLeft, true}})
                    .desenhar(p, QRectF(a.left(), a.top() + 60, a.width(), 13));
                p.drawLine(QPointF(a.left(), a.bottom() - 2), QPointF(a.right(), a.bottom() - 2));
            }};
}

Relatorio::Faixa rodape(const QDate& emissao, int pagina)
{
    // The rule runs along the top and the text takes 4 to 18 of the 20 points.
    return {20, [=](QPainter& p, const QRectF& a) {
                p.drawLine(a.topLeft(), a.topRight());
                const QRectF linha(a.left(), a.top() + 4, a.width(), 14);
                rotuloValor(p, linha, 0, TextoComum::tr("Emissão:"), emissao.toString(QStringLiteral("dd/MM/yyyy")));
                rotuloValor(p, linha, a.width(), TextoComum::tr("Pag.:"), QString::number(pagina), true);
            }};
}

// One inconsistency: its fields on a line, its whole description under them.
Relatorio::Faixa entrada(const LinhaInconsistencia& l)
{
    // Three points are held back from each column but the last, so that neighbouring values do not
    // touch: the species gets 153 - 57 - 3 = 93.
    const Relatorio::Faixa campos = Relatorio::linha({{l.empresa, 0, xEspecie - 3},
                                                      {l.especie, xEspecie, xData - xEspecie - 3},
                                                      {l.data, xData, xChave - xData - 3},
                                                      {l.chave, xChave, xDocumento - xChave - 3},
                                                      {l.documento, xDocumento, 0}});
    // Laid out before the band is made, because the description's height decides the height of the
    // entry.
    const Relatorio::Faixa descricao = Relatorio::texto(l.descricao, xDescricao, Relatorio::larguraUtil() - xDescricao);
    // The 4 extra points hold the separator: with fields of 13 and a description of 39 the entry
    // is 56 high and the line lies at 55, 3 below the text.
    return {campos.altura + descricao.altura + 4, [=](QPainter& p, const QRectF& a) {
                campos.desenhar(p, QRectF(a.left(), a.top(), a.width(), campos.altura));
                descricao.desenhar(p, QRectF(a.left(), a.top() + campos.altura, a.width(), descricao.altura));
                // Saved and restored so that the thin grey pen does not carry over into what is
                // painted next.
                p.save();
                p.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0.5));
                p.drawLine(QPointF(a.left(), a.bottom() - 1), QPointF(a.right(), a.bottom() - 1));
                p.restore();
            }};
}

} // namespace

std::unique_ptr<Relatorio> RelatorioInconsistencias::montar() const
{
    auto r = std::make_unique<Relatorio>(titulo());
    // The callbacks hold copies of the fields rather than this object, so the report can still
    // draw its pages after the object is gone.
    r->definirCabecalhoPagina([empresa = empresa, periodo = periodo](int, int) { return cabecalho(empresa, periodo); });
    r->definirRodapePagina([emissao = emissao](int pagina, int) { return rodape(emissao, pagina); });
    for (const LinhaInconsistencia& l : linhas)
        r->acrescentar(entrada(l));
    return r;
}
