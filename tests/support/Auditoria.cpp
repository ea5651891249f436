/*
 * Runs the audit statement kept in an SQL file against a test's own database and turns its rows
 * into a test failure. The statement text is read afresh for each run, sent over a separate
 * connection, and the first column of every row becomes one line of the failure message.
 */
#include "Auditoria.h"

#include "BancoTeste.h"

#include <QFile>
#include <QtTest>
#include <libpq-fe.h>
#include <stdexcept>

namespace auditoria {

QString sql()
{
    QFile arquivo(QStringLiteral(DESOSSA_SOURCE_DIR "/db/auditoria.sql"));
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/auditoria.sql não encontrado");
    return QString::fromUtf8(arquivo.readAll());
}

QStringList violacoes(const BancoTeste& banco)
{
    const QByteArray opcoes = QByteArrayLiteral("-c default_transaction_read_only=on");
    // The value holds a space, so the conninfo string needs the single quotes around it.
    const QString conninfo = banco.conninfoAdmin() + QStringLiteral(" options='") + QString::fromLatin1(opcoes) + '\'';
    PGconn* conn = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn) != CONNECTION_OK) {
        const QString erro = QString::fromUtf8(PQerrorMessage(conn));
        PQfinish(conn);
        throw std::runtime_error(("auditoria sem conexão: " + erro).toStdString());
    }
    PGresult* r = PQexec(conn, sql().toUtf8().constData());
    QStringList linhas;
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    const QString erro = QString::fromUtf8(PQresultErrorMessage(r));
    for (int i = 0; ok && i < PQntuples(r); ++i)
        linhas << QString::fromUtf8(PQgetvalue(r, i, 0));
    PQclear(r);
    PQfinish(conn);
    // Thrown only after the result and connection are released; the error text was copied out
    // before that.
    if (!ok)
        throw std::runtime_error(("auditoria falhou: " + erro).toStdString());
    return linhas;
}

void verificar(const BancoTeste& banco)
{
    QStringList achadas;
    try {
        achadas = violacoes(banco);
    } catch (const std::exception& e) {
        // An audit that could not run fails the test too, instead of passing as clean.
        QFAIL(e.what());
    }
    if (!achadas.isEmpty())
        QFAIL(qPrintable(QStringLiteral("auditoria da planta: %1 violação(ões)\n  %2")
                             .arg(achadas.size())
                             .arg(achadas.join(QStringLiteral("\n  ")))));
}

} // namespace auditoria
