/*
 * Builds the printed reports of one order's weighings: analytic, synthetic and yield. Each builder
 * goes through novoRelatorio, which opens the filtered rows, gives up with null when there are
 * none and sets the page header and footer; the builder then appends bands in the order they are
 * to be printed. The first two walk the rows with PercorrerGrupos, by product within species, but
 * the analytic one asks the database for its totals while the synthetic one adds them up from the
 * rows. The yield report takes its lines from a query of its own and uses the filtered rows just
 * for the header.
 */
#include "production/RelatorioPesagemDesossa.h"

#include "common/GruposRelatorio.h"
#include "common/MascaraNumero.h"
#include "common/Relatorio.h"
#include "common/Textos.h"
#include "db/Query.h"
#include "production/ConsultasPesagemDesossaImpressao.h"
#include "shell/RotinasBanco.h"

#include <QDateTime>
#include <QPainter>

namespace {

using Celula = Relatorio::Celula;
namespace sql = consultas::impressao;

QString f(const QString& mascara, double valor) { return FormatFloat(mascara, valor); }

// The rows of the report, opened with the filter.
void abrirLinhas(db::Query& q, const QString& texto, const FiltroRelatorioPesagem& filtro)
{
    // The text comes first, since the parameters set below are those it names. Unlike abrirSoma,
    // nothing here looks whether a name occurs in the text, so a query passed in is expected to
    // use all four.
    q.setSql(texto);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setFloat(filtro.codigoEmpresa);
    q.paramByName(QStringLiteral("DATA_DESOSSA")).setDate(filtro.data);
    q.paramByName(QStringLiteral("ORDEM_PRODUCAO")).setFloat(filtro.idOrdemProducao);
    // The break travels as 1 or 0. The analytic and synthetic builders test the same flag again to
    // decide whether their quality lines are printed.
    q.paramByName(QStringLiteral("QUEBRA_QUALIDADE")).setInteger(filtro.quebraQualidade ? 1 : 0);
    q.open();
}

// A sum query of the row's order, species and product (those it binds).
void abrirSoma(db::Query& q, const QString& texto, const db::Query& linha)
{
    // Callers keep one query and open it again for the next group, so the previous result is
    // closed before the text changes.
    q.close();
    q.setSql(texto);
    q.paramByName(QStringLiteral("ORDEM_PRODUCAO")).setValue(linha.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // The text is searched for a colon and the column name, so one helper serves sums of different
    // depth: a text without :SEQUENCIAL_PRODUTO leaves the product unset. A new sum can use these
    // names with no change here; another name has to join this list and be a column of linha.
    for (const char* coluna : {"ID_ESPECIE_GADO", "SEQUENCIAL_PRODUTO", "ID_QUALIDADE_CARCACA"})
        if (texto.contains(QLatin1Char(':') + QLatin1String(coluna)))
            q.paramByName(QLatin1String(coluna)).setValue(linha.fieldByName(QLatin1String(coluna)));
    q.open();
}

// The page header with the order's data (from the first row) and the page
// footer with the page number, on every page.
void cabecalhoERodape(Relatorio& r, const db::Query& primeira)
{
    // What the header shows is copied into local values now. The drawing functions run later, when
    // pages are laid out, and by then the builder's query, which is local to it, may be gone.
    const QImage logo = RetornaLogotipoEmpresa();
    const QString titulo = r.titulo();
    const QString ordem = primeira.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).asString();
    const QString procedencia = primeira.fieldByName(QStringLiteral("DESCRICAO_PROCEDENCIA")).asString();
    const QString data = primeira.fieldByName(QStringLiteral("DATA")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    const QString placa = primeira.fieldByName(QStringLiteral("PLACA")).asString();
    const QString estimado = f(QStringLiteral("#,##0.000"), primeira.fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
    const QString certificado = primeira.fieldByName(QStringLiteral("NUMERO_CERTIFICADO")).asString();
    r.definirCabecalhoPagina([=](int, int) {
        // The height of 86 holds the logo and title in the top 40, the two data rows from 42 to 56
        // and from 56 to 70, and the rule at 82, 4 above the lower edge. A further row of 14 would
        // need a taller band.
        return Relatorio::Faixa{86, [=](QPainter& p, const QRectF& a) {
                                    if (!logo.isNull())
                                        p.drawImage(QRectF(a.left(), a.top(), 90, 40), logo);
                                    // The title starts at 100, clear of the 90-wide logo, and
                                    // stays there when the company has no logo.
                                    Relatorio::linha({{titulo, 100, a.width() - 100, Qt::AlignLeft, true, 13}}, 40)
                                        .desenhar(p, QRectF(a.left(), a.top(), a.width(), 40));
                                    const qreal y = a.top() + 42;
                                    Relatorio::linha({{TextoProducao::tr("Ordem de Produção: ") + ordem, 0, 180},
                                                      {TextoProducao::tr("Procedência: ") + procedencia, 180, 220},
                                                      {TextoProducao::tr("Data: ") + data, 400, 0}})
                                        .desenhar(p, QRectF(a.left(), y, a.width(), 14));
                                    Relatorio::linha({{TextoProducao::tr("Placa: ") + placa, 0, 180},
                                                      {TextoProducao::tr("Total Estimado: ") + estimado, 180, 220},
                                                      {TextoProducao::tr("N. Certificado: ") + certificado, 400, 0}})
                                        .desenhar(p, QRectF(a.left(), y + 14, a.width(), 14));
                                    p.drawLine(QPointF(a.left(), a.bottom() - 4), QPointF(a.right(), a.bottom() - 4));
                                }};
    });
    // Printed at the server's time, as every time of the plant.
    const QString impresso = DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    // The time is read once, when the report is built, so every page carries the same one; the
    // page number and the page count come in as arguments.
    r.definirRodapePagina([impresso](int pagina, int total) {
        return Relatorio::Faixa{18, [=](QPainter& p, const QRectF& a) {
                                    p.drawLine(a.topLeft(), a.topRight());
                                    Relatorio::linha({{TextoProducao::tr("Zenta - Entrada Produção Desossa"), 0, 200, Qt::AlignLeft, false, 8},
                                                      {impresso, 200, 140, Qt::AlignHCenter, false, 8},
                                                      {TextoProducao::tr("Página %1 de %2").arg(pagina).arg(total), 340, 0,
                                                       Qt::AlignRight, false, 8}},
                                                     16)
                                        .desenhar(p, a.adjusted(0, 2, 0, 0));
                                }};
    });
}

// Takes texts already formatted, because the callers use different masks: two decimals for the
// pieces in the analytic report, none in the synthetic one. The fixed columns keep the totals of
// product, species and order under one another, and extra stays blank when not given.
Relatorio::Faixa total(const QString& rotulo, const QString& pecas, const QString& peso, const QString& extra = {})
{
    return Relatorio::linha({{rotulo, 10, 170, Qt::AlignLeft, true},
                             {TextoProducao::tr("%1 Peças").arg(pecas), 180, 110, Qt::AlignRight, true},
                             {peso + QStringLiteral(" Kg"), 290, 120, Qt::AlignRight, true},
                             {extra, 410, 0, Qt::AlignRight}});
}

// recuo shows the nesting: a species starts at 0, its products at 10.
Relatorio::Faixa cabecalhoGrupo(const QString& rotulo, const QString& texto, qreal recuo)
{
    return Relatorio::linha({{rotulo + QLatin1Char(' ') + texto, recuo, 0, Qt::AlignLeft, true, 10}}, 16);
}

// The report's rows opened and its page header and footer; null without rows.
std::unique_ptr<Relatorio> novoRelatorio(db::Query& linhas, const QString& consulta, const FiltroRelatorioPesagem& filtro,
                                         const QString& tipo)
{
    // linhas belongs to the caller, which goes on to walk the rows or to bind from them after this
    // returns.
    abrirLinhas(linhas, consulta, filtro);
    if (linhas.isEmpty())
        return nullptr;
    auto r = std::make_unique<Relatorio>(TextoProducao::tr("Resumo de Pesagem para Desossa - ") + tipo);
    // The header reads the current row, so the query is put on the first one beforehand. It is
    // still there on return, and the yield report binds its order from that row.
    linhas.moveTo(0);
    cabecalhoERodape(*r, linhas);
    return r;
}

} // namespace

std::unique_ptr<Relatorio> RelatorioPesagemAnalitico(const FiltroRelatorioPesagem& filtro)
{
    db::Query linhas;
    auto r = novoRelatorio(linhas, sql::relatorio(), filtro, TextoProducao::tr("Analítico"));
    if (!r)
        return nullptr;
    // One query serves every sum below: each footer opens it anew and reads it at once, so nothing
    // may be kept in it from one group to the next.
    db::Query soma;
    // Outer group first: species, then product within it. The functions hold r and soma by
    // reference, which works because the walk ends before this builder returns.
    const QList<GrupoRelatorio> grupos = {
        {{QStringLiteral("ID_ESPECIE_GADO")},
         [&](const db::Query& q) { r->acrescentar(cabecalhoGrupo(TextoProducao::tr("Espécie:"), q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_GADO")).asString(), 0)); },
         [&](const db::Query& q) {
             abrirSoma(soma, sql::somaEspecie(), q);
             r->acrescentar(total(TextoProducao::tr("Total da Espécie: "), f(QStringLiteral("#,##0.00"), soma.fieldByName(QStringLiteral("PECAS")).asFloat()),
                                  f(QStringLiteral("#,##0.00"), soma.fieldByName(QStringLiteral("PESO")).asFloat())));
             r->acrescentar(Relatorio::regua());
         }},
        {{QStringLiteral("SEQUENCIAL_PRODUTO")},
         [&](const db::Query& q) {
             r->acrescentar(cabecalhoGrupo(TextoProducao::tr("Produto:"),
                                           q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() + QStringLiteral(" - ")
                                               + q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString(),
                                           10));
         },
         [&](const db::Query& q) {
             abrirSoma(soma, sql::somaProduto(), q);
             // The average tare is printed for the product alone, through the extra text that the
             // species total leaves blank.
             r->acrescentar(total(TextoProducao::tr("Total do Produto: "), f(QStringLiteral("#,##0.00"), soma.fieldByName(QStringLiteral("PECAS")).asFloat()),
                                  f(QStringLiteral("#,##0.00"), soma.fieldByName(QStringLiteral("PESO")).asFloat()),
                                  TextoProducao::tr("Tara Média ") + f(QStringLiteral("#,##0.000"), soma.fieldByName(QStringLiteral("TARA_MEDIA")).asFloat())
                                      + QStringLiteral(" Kg")));
         }},
    };
    db::Query pesos;
    PercorrerGrupos(linhas, grupos, [&](const db::Query& q) {
        // The single weights are not in the row of the walk. A second query reads them, bound to
        // the row's order and, where its text asks for them, species, product and quality.
        abrirSoma(pesos, sql::peso(), q);
        QString memo;
        double subTotalPeso = 0;
        // The weights run on in one text with a dash after each, the last included: 12.5 and 13.25
        // give 12.500 - 13.250 - and a subtotal of 25.750, apart from the separators FormatFloat
        // uses.
        for (int i = 0; i < pesos.recordCount(); ++i) {
            pesos.moveTo(i);
            const double peso = pesos.fieldByName(QStringLiteral("PESO")).asFloat();
            subTotalPeso += peso;
            memo += QLatin1Char(' ') + f(QStringLiteral("#,##0.000"), peso) + QStringLiteral(" -");
        }
        // Indented by 20 and narrowed by the same 20, so the right edge stays at the usable width.
        r->acrescentar(Relatorio::texto(memo, 20, Relatorio::larguraUtil() - 20, 8));
        // Pieces here are the number of weight records read, while the other totals take theirs
        // from the PECAS column of the sum queries.
        if (filtro.quebraQualidade)
            r->acrescentar(Relatorio::linha({{TextoProducao::tr("Subtotal"), 20, 60, Qt::AlignLeft, true},
                                             {TextoProducao::tr("Qualidade: ") + q.fieldByName(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA")).asString(), 80, 200},
                                             {TextoProducao::tr("%1 Peças").arg(f(QStringLiteral("#,##0.00"), pesos.recordCount())), 280, 110, Qt::AlignRight},
                                             {f(QStringLiteral("#,##0.000"), subTotalPeso) + QStringLiteral(" Kg"), 390, 120, Qt::AlignRight}}));
    });
    // Asked for after the walk, so it lands below the last group's footer. Its weight has three
    // decimals against two in the group totals.
    abrirSoma(soma, sql::somaTotal(), linhas);
    r->acrescentar(total(TextoProducao::tr("Total Geral"), f(QStringLiteral("#,##0.00"), soma.fieldByName(QStringLiteral("PECAS")).asFloat()),
                         f(QStringLiteral("#,##0.000"), soma.fieldByName(QStringLiteral("PESO")).asFloat())));
    return r;
}

std::unique_ptr<Relatorio> RelatorioPesagemSintetico(const FiltroRelatorioPesagem& filtro)
{
    db::Query linhas;
    auto r = novoRelatorio(linhas, sql::relatorioSintetico(), filtro, TextoProducao::tr("Sintético"));
    if (!r)
        return nullptr;
    // Running totals for the current product, the current species and the whole report, all
    // starting at zero.
    struct Soma {
        double pecas = 0, peso = 0;
    } produto, especie, geral;
    // Printing a total also clears it, so the next group starts from zero. That is why s is a
    // reference: with a copy the caller's figures would keep growing from group to group.
    auto linhaTotal = [&](const QString& rotulo, Soma& s) {
        r->acrescentar(total(rotulo, f(QStringLiteral("#,0"), s.pecas), f(QStringLiteral("#,0.000"), s.peso)));
        s = {};
    };
    // The footers ignore the row they are given, since their figures are already in memory.
    const QList<GrupoRelatorio> grupos = {
        {{QStringLiteral("ID_ESPECIE_GADO")},
         [&](const db::Query& q) { r->acrescentar(cabecalhoGrupo(TextoProducao::tr("Espécie:"), q.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_GADO")).asString(), 0)); },
         [&](const db::Query&) {
             linhaTotal(TextoProducao::tr("Total Espécie:"), especie);
             r->acrescentar(Relatorio::regua());
         }},
        {{QStringLiteral("SEQUENCIAL_PRODUTO")},
         [&](const db::Query& q) {
             r->acrescentar(cabecalhoGrupo(TextoProducao::tr("Produto:"),
                                           q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() + QStringLiteral(" - ")
                                               + q.fieldByName(QStringLiteral("DESCRICAO_PRODUTO")).asString(),
                                           10));
         },
         [&](const db::Query&) { linhaTotal(TextoProducao::tr("Total Produto:"), produto); }},
    };
    PercorrerGrupos(linhas, grupos, [&](const db::Query& q) {
        const double pecas = q.fieldByName(QStringLiteral("TOTAL_PECAS")).asFloat();
        const double peso = q.fieldByName(QStringLiteral("TOTAL_PESO")).asFloat();
        // The row counts at three levels at once. Two rows of 10 and 5 pieces for one product and
        // one of 4 for the next print product totals of 15 and 4, then 19 for their species.
        for (Soma* s : {&produto, &especie, &geral}) {
            s->pecas += pecas;
            s->peso += peso;
        }
        // Without the quality break the row prints nothing itself and just feeds the totals.
        if (filtro.quebraQualidade)
            r->acrescentar(Relatorio::linha({{TextoProducao::tr("Qualidade: ") + q.fieldByName(QStringLiteral("DESCRICAO_QUALIDADE_CARCACA")).asString(), 20, 240},
                                             {TextoProducao::tr("%1 Peças").arg(f(QStringLiteral("#,0"), pecas)), 260, 110, Qt::AlignRight},
                                             {f(QStringLiteral("#,0.000"), peso) + QStringLiteral(" Kg"), 370, 120, Qt::AlignRight}}));
    });
    // No footer clears geral, so after the walk it holds the sum of all rows.
    linhaTotal(TextoProducao::tr("Total Geral:"), geral);
    return r;
}

namespace {

// A yield in percent, or a dash where nothing was consumed.
QString rendimentoTexto(const db::Value& v)
{
    // Null, not zero, gives the dash: a yield of zero still prints as 0.00 %. The value is already
    // a percentage and is not multiplied, so 72.5 becomes 72.50 %.
    return v.isNull() ? QStringLiteral("-") : f(QStringLiteral("#,##0.00"), v.asFloat()) + QStringLiteral(" %");
}

// The column titles, the lines and the total go through this one function, so changing a width
// here moves them together. Each column starts where the one before ends: 0, 130, 200, 260, 350
// and 440.
Relatorio::Faixa linhaRendimento(const QString& lote, const QString& classe, const QString& caixas, const QString& consumido,
                                 const QString& produzido, const QString& rendimento, bool negrito = false)
{
    return Relatorio::linha({{lote, 0, 130, Qt::AlignLeft, negrito},
                             {classe, 130, 70, Qt::AlignLeft, negrito},
                             {caixas, 200, 60, Qt::AlignRight, negrito},
                             {consumido, 260, 90, Qt::AlignRight, negrito},
                             {produzido, 350, 90, Qt::AlignRight, negrito},
                             {rendimento, 440, 0, Qt::AlignRight, negrito}});
}

} // namespace

std::unique_ptr<Relatorio> RelatorioPesagemRendimento(const FiltroRelatorioPesagem& filtro)
{
    db::Query cabecalho;
    // The analytic report's rows are opened for the page header and for the test that there is
    // anything to print: an order without them gives no yield report either.
    auto r = novoRelatorio(cabecalho, sql::relatorio(), filtro, TextoProducao::tr("Rendimento"));
    if (!r)
        return nullptr;
    const QString kg = QStringLiteral("#,##0.000");
    r->acrescentar(linhaRendimento(TextoProducao::tr("Lote da matéria-prima"), TextoProducao::tr("Classe"),
                                   TextoProducao::tr("Caixas"), TextoProducao::tr("Consumido (Kg)"),
                                   TextoProducao::tr("Produzido (Kg)"), TextoProducao::tr("Rendimento"), true));
    r->acrescentar(Relatorio::regua());
    db::Query linhas;
    // cabecalho still stands on its first row, and the order is bound from there.
    abrirSoma(linhas, sql::rendimentoMateriaPrima(), cabecalho);
    for (int i = 0; i < linhas.recordCount(); ++i) {
        linhas.moveTo(i);
        // Both signs are needed. A line with a lot number but no boxes keeps its number, and one
        // with boxes but no lot number is not labelled as lacking raw material.
        const bool semCaixa = linhas.fieldByName(QStringLiteral("CAIXAS")).asFloat() == 0
                              && linhas.fieldByName(QStringLiteral("NUMERO_LOTE")).isNull();
        r->acrescentar(linhaRendimento(semCaixa ? TextoProducao::tr("Sem matéria-prima") : linhas.fieldByName(QStringLiteral("NUMERO_LOTE")).asString(),
                                       linhas.fieldByName(QStringLiteral("CLASSE")).asString(),
                                       f(QStringLiteral("#,0"), linhas.fieldByName(QStringLiteral("CAIXAS")).asFloat()),
                                       f(kg, linhas.fieldByName(QStringLiteral("PESO_CONSUMIDO")).asFloat()),
                                       f(kg, linhas.fieldByName(QStringLiteral("PESO_PRODUZIDO")).asFloat()),
                                       rendimentoTexto(linhas.fieldByName(QStringLiteral("RENDIMENTO")))));
    }
    r->acrescentar(Relatorio::regua());
    db::Query soma;
    // The totals have their own query because the yields of the lines can't be added or averaged:
    // 70 kg from 100 and 45 kg from 50 are 70 % and 90 %, but together 115 from 150, about 76.67 %
    // and not 80 %.
    abrirSoma(soma, sql::rendimentoOrdem(), cabecalho);
    r->acrescentar(linhaRendimento(TextoProducao::tr("Total Geral"), QString(),
                                   f(QStringLiteral("#,0"), soma.fieldByName(QStringLiteral("CAIXAS_CONSUMIDAS")).asFloat()),
                                   f(kg, soma.fieldByName(QStringLiteral("PESO_CONSUMIDO")).asFloat()),
                                   f(kg, soma.fieldByName(QStringLiteral("PESO_PRODUZIDO")).asFloat()),
                                   rendimentoTexto(soma.fieldByName(QStringLiteral("RENDIMENTO"))), true));
    return r;
}
