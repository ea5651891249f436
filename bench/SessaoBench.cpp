#include "SessaoBench.h"

#include "host/ClusterAddress.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <libpq-fe.h>

QString conninfoBanco(const QString& banco, const QString& usuario)
{
    QString c = cluster::conninfoAdmin();
    c.replace(QRegularExpression(QStringLiteral("dbname=\\S+")), QStringLiteral("dbname=") + banco);
    c.replace(QRegularExpression(QStringLiteral("user=\\S+")), QStringLiteral("user=") + usuario);
    return c;
}

int idasEVoltas(PGconn* conexao, const std::function<void()>& trabalho)
{
    char* texto = nullptr;
    size_t tamanho = 0;
    FILE* rastro = open_memstream(&texto, &tamanho);
    PQtrace(conexao, rastro);
    PQsetTraceFlags(conexao, PQTRACE_SUPPRESS_TIMESTAMPS);
    try {
        trabalho();
    } catch (...) {
        PQuntrace(conexao);
        std::fclose(rastro);
        std::free(texto);
        throw;
    }
    PQuntrace(conexao);
    std::fclose(rastro);
    int n = 0;
    for (const QByteArray& linha : QByteArray(texto, qsizetype(tamanho)).split('\n'))
        n += linha.startsWith("F\t") && linha.endsWith("\tSync");
    std::free(texto);
    return n;
}
