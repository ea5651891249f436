#include "common/Relatorio.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextOption>

namespace {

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

void Relatorio::acrescentar(Faixa faixa)
{
    if (y_ > 0 && y_ + faixa.altura > alturaCorpo())
        novaPagina();
    posicoes_.append({paginas_, y_});
    y_ += faixa.altura;
    faixas_.append(std::move(faixa));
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
    f.setPixelSize(qMax(1, qRound(tamanho)));
    f.setBold(negrito);
    return f;
}

Relatorio::Faixa Relatorio::linha(const QList<Celula>& celulas, qreal altura)
{
    return {altura, [celulas](QPainter& p, const QRectF& area) {
                for (const Celula& c : celulas) {
                    p.setFont(fonte(c.tamanho, c.negrito));
                    const qreal largura = c.largura > 0 ? c.largura : area.width() - c.x;
                    p.drawText(QRectF(area.left() + c.x, area.top(), largura, area.height()),
                               int(c.alinhamento | Qt::AlignVCenter) | Qt::TextSingleLine, c.texto);
                }
            }};
}

Relatorio::Faixa Relatorio::texto(const QString& texto, qreal x, qreal largura, qreal tamanho)
{
    const QFontMetricsF medidas(fonte(tamanho));
    const QRectF caixa = medidas.boundingRect(QRectF(0, 0, largura, 1e6), Qt::TextWordWrap, texto);
    return {caixa.height() + 4, [=](QPainter& p, const QRectF& area) {
                p.setFont(fonte(tamanho));
                p.drawText(QRectF(area.left() + x, area.top() + 2, largura, area.height()), Qt::TextWordWrap, texto);
            }};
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
    for (int i = 0; i < faixas_.size(); ++i) {
        if (posicoes_[i].pagina != n)
            continue;
        const QRectF area(margem, topo + posicoes_[i].y, largura, faixas_[i].altura);
        pintor.save();
        pintor.setClipRect(area);
        faixas_[i].desenhar(pintor, area);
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
    primeira = qBound(1, primeira, paginas_);
    ultima = ultima <= 0 ? paginas_ : qBound(primeira, ultima, paginas_);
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
