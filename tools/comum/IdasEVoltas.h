#pragma once
// Round trips a piece of work waits for on a libpq connection: the
// synchronisation points and the plain queries the client sends, read from
// libpq's trace. The trace itself goes to rastro when given (to see which
// statements they were).
#include <QByteArray>
#include <QList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <libpq-fe.h>

inline int contarIdasEVoltas(PGconn* conexao, const std::function<void()>& trabalho, QByteArray* rastro = nullptr)
{
    char* texto = nullptr;
    size_t tamanho = 0;
    FILE* saida = open_memstream(&texto, &tamanho);
    PQtrace(conexao, saida);
    PQsetTraceFlags(conexao, PQTRACE_SUPPRESS_TIMESTAMPS);
    const auto encerrar = [&] {
        PQuntrace(conexao);
        std::fclose(saida);
    };
    try {
        trabalho();
    } catch (...) {
        encerrar();
        std::free(texto);
        throw;
    }
    encerrar();
    const QByteArray linhas(texto, qsizetype(tamanho));
    std::free(texto);
    if (rastro)
        *rastro = linhas;
    // A trace line is direction, length, message and its fields, tab-separated:
    // a Sync ends a statement of the extended protocol (or a whole pipeline),
    // a Query is a plain one.
    int n = 0;
    for (const QByteArray& linha : linhas.split('\n')) {
        const QList<QByteArray> campos = linha.split('\t');
        n += campos.size() >= 3 && campos[0] == "F" && (campos[2] == "Sync" || campos[2] == "Query");
    }
    return n;
}
