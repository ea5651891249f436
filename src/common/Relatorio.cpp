/*
 * Lays out a report of stacked bands on A4 pages and draws it to an image or a paged device.
 * acrescentar() fixes the positions at once, cutting a band that does not fit, and records them as
 * pieces; desenharPagina() later draws the pieces of one page between header and footer. Measures
 * are in points, and both outputs scale the painter to their own resolution. Header and footer
 * must be set before the first band, since bands already placed do not move.
 */
#include "common/Relatorio.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

#include <memory>

namespace {

// A4 is 595 by 842 points, so with this margin on both sides 539 by 786 remain.
constexpr qreal margem = 28;

QSizeF tamanhoPagina() { return QPageSize(QPageSize::A4).size(QPageSize::Point); }

} // namespace

Relatorio::Relatorio(const QString& titulo) : titulo_(titulo) {}

qreal Relatorio::larguraUtil() { return tamanhoPagina().width() - 2 * margem; }

qreal Relatorio::alturaUtil() { return tamanhoPagina().height() - 2 * margem; }

qreal Relatorio::alturaCorpo() const
{
    // Header and footer take the same room on every page; page 1 stands for all.
    const qreal cabecalho = cabecalho_ ? cabecalho_(1, 1).altura : 0;
    const qreal rodape = rodape_ ? rodape_(1, 1).altura : 0;
    return alturaUtil() - cabecalho - rodape;
}

// With a body of 700, y_ at 650 and a band of 100 with cuts at 20, 40, 60, 80 and 100, the piece 0
// to 40 goes here and the other 60 starts the next page. The last cut that fits is taken, so
// cortes must ascend.
void Relatorio::acrescentar(Faixa faixa)
{
    const qreal corpo = alturaCorpo();
    const int indice = int(faixas_.size());
    faixas_.append(std::move(faixa));
    const Faixa& f = faixas_.last();
    qreal inicio = 0;
    // With a body of zero or less no page could take a piece and the loop would never end, so such
    // a band is placed uncut.
    while (corpo > 0 && y_ + (f.altura - inicio) > corpo) {
        // The deepest cut that still fits on this page; on an empty page
        // without one, the page's height (the band is taller than a page).
        qreal corte = inicio;
        for (qreal c : f.cortes)
            if (c > inicio && c - inicio <= corpo - y_)
                corte = c;
        if (corte == inicio && y_ == 0)
            corte = inicio + corpo;
        if (corte > inicio) {
            colocar(indice, inicio, corte - inicio);
            inicio = corte;
        }
        novaPagina();
    }
    colocar(indice, inicio, f.altura - inicio);
    y_ += f.altura - inicio;
}

void Relatorio::colocar(int faixa, qreal inicio, qreal altura)
{
    posicoes_.append({faixa, paginas_, y_, inicio, altura});
}

void Relatorio::novaPagina()
{
    ++paginas_;
    y_ = 0;
}

int Relatorio::totalPaginas() const { return paginas_; }

QFont Relatorio::fonte(qreal tamanho, bool negrito)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // Pixels, not points: the painter is already scaled so that one unit is one point. The minimum
    // of 1 is there because Qt refuses a pixel size of 0.
    f.setPixelSize(qMax(1, qRound(tamanho)));
    f.setBold(negrito);
    return f;
}

Relatorio::Faixa Relatorio::linha(const QList<Celula>& celulas, qreal altura)
{
    return {altura, [celulas](QPainter& p, const QRectF& area) {
                for (const Celula& c : celulas) {
                    p.setFont(fonte(c.tamanho, c.negrito));
                    // A width of 0 or less reaches to the right edge: x 100 in an area 539 wide
                    // gives 439.
                    const qreal largura = c.largura > 0 ? c.largura : area.width() - c.x;
                    p.drawText(QRectF(area.left() + c.x, area.top(), largura, area.height()),
                               int(c.alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, c.texto);
                }
            }};
}

Relatorio::Faixa Relatorio::texto(const QString& texto, qreal x, qreal largura, qreal tamanho)
{
    // Laid out once: the lines drawn are the lines measured, so a cut
    // between two of them never halves one.
    constexpr qreal margemTexto = 2;
    // Shared, because std::function needs a copyable lambda and QTextLayout cannot be copied;
    // copies of the band draw from the same layout.
    auto linhas = std::make_shared<QTextLayout>(texto, fonte(tamanho));
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    linhas->setTextOption(opcao);
    QList<qreal> cortes;
    qreal y = margemTexto;
    linhas->beginLayout();
    for (QTextLine linha = linhas->createLine(); linha.isValid(); linha = linhas->createLine()) {
        linha.setLineWidth(largura);
        linha.setPosition(QPointF(0, y));
        y += linha.height();
        cortes << y;
    }
    linhas->endLayout();
    const qreal altura = y + margemTexto;
    if (!cortes.isEmpty())
        cortes.last() = altura; // the last piece keeps the margin below the text
    // Only the lines of the piece on this page are drawn: text clipped away
    // would still be in the document, found by a search or a text reader.
    return {altura,
            [=](QPainter& p, const QRectF& area) {
                const QPointF origem(area.left() + x, area.top());
                const QRectF visivel = p.hasClipping() ? p.clipBoundingRect() : area;
                // Slack, so that rounding in the clip rectangle does not drop a line ending
                // exactly at a cut.
                constexpr qreal folga = 0.5;
                for (int i = 0; i < linhas->lineCount(); ++i) {
                    const QTextLine linha = linhas->lineAt(i);
                    const QRectF onde = linha.rect().translated(origem);
                    if (onde.top() >= visivel.top() - folga && onde.bottom() <= visivel.bottom() + folga)
                        linha.draw(&p, origem);
                }
            },
            cortes};
}

Relatorio::Faixa Relatorio::regua(qreal altura)
{
    return {altura, [](QPainter& p, const QRectF& area) {
                const qreal y = area.center().y();
                p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
            }};
}

void Relatorio::desenharPagina(QPainter& pintor, int n) const
{
    const qreal largura = larguraUtil();
    qreal topo = margem;
    if (cabecalho_) {
        const Faixa f = cabecalho_(n, paginas_);
        f.desenhar(pintor, QRectF(margem, topo, largura, f.altura));
        topo += f.altura;
    }
    for (const Posicao& pos : posicoes_) {
        if (pos.pagina != n)
            continue;
        // The whole band drawn from where its piece starts, clipped to the piece.
        const Faixa& f = faixas_[pos.faixa];
        const QRectF peca(margem, topo + pos.y, largura, pos.altura);
        pintor.save();
        pintor.setClipRect(peca);
        // A piece that begins 40 points into its band has the band drawn 40 points higher, so the
        // clip shows it from there on.
        f.desenhar(pintor, QRectF(margem, peca.top() - pos.inicio, largura, f.altura));
        pintor.restore();
    }
    if (rodape_) {
        const Faixa f = rodape_(n, paginas_);
        f.desenhar(pintor, QRectF(margem, margem + alturaUtil() - f.altura, largura, f.altura));
    }
}

QImage Relatorio::pagina(int n, qreal pixelsPorPonto) const
{
    const QSizeF tamanho = tamanhoPagina() * pixelsPorPonto;
    QImage imagem(tamanho.toSize(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.scale(pixelsPorPonto, pixelsPorPonto);
    desenharPagina(pintor, qBound(1, n, paginas_));
    return imagem;
}

bool Relatorio::imprimir(QPagedPaintDevice& dispositivo, int primeira, int ultima) const
{
    // primeira is bounded first, as it is the lower limit of ultima. With 5 pages, 0 and 0 print 1
    // to 5, while 4 and 2 print page 4 only.
    primeira = qBound(1, primeira, paginas_);
    ultima = ultima <= 0 ? paginas_ : qBound(primeira, ultima, paginas_);
    // Zero margins, since desenharPagina() leaves its own margin; set before begin() so that it
    // holds for the first page too.
    dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    // The device's resolution to points, from its own page size.
    const qreal escala = dispositivo.width() / tamanhoPagina().width();
    for (int n = primeira; n <= ultima; ++n) {
        if (n > primeira && !dispositivo.newPage())
            return false;
        pintor.save();
        pintor.scale(escala, escala);
        desenharPagina(pintor, n);
        pintor.restore();
    }
    return pintor.end();
}
