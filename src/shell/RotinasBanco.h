#pragma once
// Small database routines every window uses. Each runs one statement on its
// own short-lived query on the shared connection and caches nothing; the
// Prepara* forms only set the statement.
#include "db/Value.h"

namespace db { class Query; }

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace db { class Query; }

QString RetornaUsuario();
QDateTime DataHoraServidor();
double ProximoValorSequencia(const QString& nomeSequencia);
// The same two read with other statements: the query bound, and its answer once read.
void PreparaDataHoraServidor(db::Query& q);
QDateTime DataHoraServidorLida(const db::Query& q);
void PreparaProximoValorSequencia(db::Query& q, const QString& nomeSequencia);
double ValorSequenciaLido(const db::Query& q);
db::Value RetornaEmpresaAtual();
QString RetornaNomeEmpresa(double codigoEmpresa);
// The current company's logo; a null image when there is none or it can't be read.
QImage RetornaLogotipoEmpresa();
// One column of the first row where keyColumn = key (and the extra condition);
// null when there is no row. Names come from the module's own code only.
db::Value BuscaCampo(const QString& tabela, const QString& coluna, const QString& colunaChave,
                     const db::Value& chave, const QString& condicao = {});
db::Value BuscaConfiguracao(const QString& coluna);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
// The same statements set in a query of the caller's and not run, so that a
// window can send several together: ValorBuscado reads a search's answer
// (null without a row, or while the query has not run).
void PreparaBuscaCampo(db::Query& q, const QString& tabela, const QString& coluna, const QString& colunaChave,
                       const db::Value& chave, const QString& condicao = {});
void PreparaBuscaConfiguracao(db::Query& q, const QString& coluna);
db::Value ValorBuscado(const db::Query& q);
void PreparaLimpaClausulaIn(db::Query& q, int chave);
void PreparaInsereClausulaIn(db::Query& q, int chave, const QVariant& valor);
// The host's carried-over connection parameters, read once: "NAME=value" lines.
QString ParametrosSessaoBDE();
void RegistraUtilizacaoLayout(const QString& databaseName, double idLayout);
