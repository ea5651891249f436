#pragma once
// The weighing log: every questioned weighing, manual closing or release.
#include <QDateTime>
#include <QString>

struct RegistroLogPesagem {
    double idPesagemDesossa = 0;
    QDateTime data;
    QString username;
    QString descricao;      // at most 250 characters are kept
    double liberacao = 0;
    double idOrdemProducao = 0;
};

// Inserts one log row in whatever transaction is open.
void GravarLogPesagem(const RegistroLogPesagem& registro);
