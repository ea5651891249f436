#pragma once
// One simulated terminal of the many-terminals measure: its own session on
// the plant, and the database work of one confirmation without widgets, as
// the confirmation does it for one piece read with its box, in one weighing
// unit (UnidadePesagem): the box locked and refused when another terminal
// consumed it, the weighing key, the order's next number drawn under the
// order's lock, the recording statement, the capote registration, the commit.
#include <QList>
#include <QString>
#include <memory>

namespace db { class Database; }

class TerminalPesagem {
public:
    // Connects to the database as the demo operator, prepared as the host
    // prepares a session; the boxes it reads are those numbered
    // prefixoCaixas + "<anything>", in the order of their keys, whether or
    // not another terminal consumed them already. Throws on failure.
    TerminalPesagem(const QString& banco, const QString& nomeTerminal, double ordem, const QString& prefixoCaixas);
    ~TerminalPesagem();

    // Boxes left to consume.
    qsizetype caixasRestantes() const { return caixas_.size() - usadas_; }
    // One confirmation of the next box, committed when it returns true;
    // false when another terminal had consumed the box (nothing recorded).
    // Throws the database's error.
    bool confirmar();
    // The round trips of one confirmation; `gravada` tells whether it recorded.
    int idasEVoltasDeUma(bool& gravada);
    // The server process that serves this terminal's session.
    int pidServidor() const;

private:
    std::unique_ptr<db::Database> base_;
    QString nomeTerminal_;
    double ordem_;
    double produto_ = 0;
    QList<double> caixas_;
    QList<QString> numerosCaixas_;
    qsizetype usadas_ = 0;
};
