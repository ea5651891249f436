#pragma once
// The module's banded report: a page header and a page footer repeated on
// every page, and between them the flowing bands (group headers and
// footers, details, the summary) in the order a report adds them. The
// report lays the bands out on pages itself; a report only says what each
// band shows. Coordinates are points (1/72 inch) from the top left corner
// of the printable area; fonts are set in points with tamanhoFonte.
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPainter;

class Relatorio {
public:
    struct Faixa {
        qreal altura = 0;
        std::function<void(QPainter&, const QRectF&)> desenhar;
        // Where the band may be cut between pages (from its top, ascending:
        // the bottom of each line of a text). A band without cuts is never
        // split unless it is taller than a page.
        QList<qreal> cortes = {};
    };
    // The page header or footer of a page (its number and the page count).
    using FaixaPagina = std::function<Faixa(int pagina, int totalPaginas)>;

    // A text cell of a line band: from x, so wide, aligned as given.
    struct Celula {
        QString texto;
        qreal x = 0;
        qreal largura = 0;
        Qt::Alignment alinhamento = Qt::AlignLeft;
        bool negrito = false;
        qreal tamanho = 9;
    };

    explicit Relatorio(const QString& titulo);

    const QString& titulo() const { return titulo_; }
    // A4 portrait, 28 pt margins: the printable area's width and height.
    static qreal larguraUtil();
    static qreal alturaUtil();

    void definirCabecalhoPagina(FaixaPagina faixa) { cabecalho_ = std::move(faixa); }
    void definirRodapePagina(FaixaPagina faixa) { rodape_ = std::move(faixa); }
    // A flowing band: on the current page when it fits; a band with cuts
    // fills the page and goes on at the top of the next ones; any other goes
    // whole to a new page.
    void acrescentar(Faixa faixa);
    void novaPagina();

    // Bands made of text.
    static Faixa linha(const QList<Celula>& celulas, qreal altura = 14);
    // Text that wraps within its width; the band grows to hold it and may be
    // cut between its lines.
    static Faixa texto(const QString& texto, qreal x, qreal largura, qreal tamanho = 9);
    // A horizontal rule across the printable area.
    static Faixa regua(qreal altura = 6);
    static QFont fonte(qreal tamanho, bool negrito = false);

    int totalPaginas() const;
    // Page n (1-based) as a picture of so many pixels per point.
    QImage pagina(int n, qreal pixelsPorPonto) const;
    // The pages primeira..ultima (0: to the last) on a printer or a PDF
    // writer; false when the device fails.
    bool imprimir(QPagedPaintDevice& dispositivo, int primeira = 1, int ultima = 0) const;

private:
    // A piece of a band on a page: the band's part from inicio, so tall,
    // at y of the page's body.
    struct Posicao {
        int faixa;
        int pagina;
        qreal y;
        qreal inicio;
        qreal altura;
    };
    void colocar(int faixa, qreal inicio, qreal altura);
    void desenharPagina(QPainter& pintor, int n) const;
    qreal alturaCorpo() const;

    QString titulo_;
    FaixaPagina cabecalho_;
    FaixaPagina rodape_;
    QList<Faixa> faixas_;
    QList<Posicao> posicoes_;
    int paginas_ = 1;
    qreal y_ = 0;
};
