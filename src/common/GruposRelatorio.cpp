/*
 * Walks the rows once, comparing each row's group keys with those of the row before to decide
 * which footers and headers to call. Rows must arrive ordered by the group columns, because a key
 * that returns later opens a new group. A query without rows triggers no callback.
 */
#include "common/GruposRelatorio.h"

#include "db/Query.h"

namespace {

QString chave(const db::Query& q, const QStringList& colunas)
{
    QString k;
    // The separator after each value keeps "ab", "c" distinct from "a", "bc".
    for (const QString& c : colunas)
        k += q.fieldByName(c).asString() + QChar(0x1f);
    return k;
}

} // namespace

void PercorrerGrupos(db::Query& dados, const QList<GrupoRelatorio>& grupos,
                     const std::function<void(const db::Query&)>& detalhe)
{
    const int n = dados.recordCount();
    const int niveis = int(grupos.size());
    QStringList anteriores;
    auto rodapes = [&](int desde) {
        for (int g = niveis - 1; g >= desde; --g)
            if (grupos[g].rodape)
                grupos[g].rodape(dados);
    };
    for (int i = 0; i < n; ++i) {
        dados.moveTo(i);
        QStringList atuais;
        for (const GrupoRelatorio& g : grupos)
            atuais << chave(dados, g.colunas);
        // The outermost level that changed; an outer change restarts the inner groups.
        int mudou = i == 0 ? 0 : niveis;
        for (int g = 0; i > 0 && g < niveis; ++g)
            if (atuais[g] != anteriores[g]) {
                mudou = g;
                break;
            }
        // With three levels and a change at level 1, footers run for 2 and 1, then headers for 1
        // and 2.
        if (i > 0 && mudou < niveis) {
            dados.moveTo(i - 1);
            rodapes(mudou);
            dados.moveTo(i);
        }
        for (int g = mudou; g < niveis; ++g)
            if (grupos[g].cabecalho)
                grupos[g].cabecalho(dados);
        if (detalhe)
            detalhe(dados);
        anteriores = atuais;
    }
    if (n > 0) {
        dados.moveTo(n - 1);
        rodapes(0);
    }
}
