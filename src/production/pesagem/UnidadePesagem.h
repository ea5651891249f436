#pragma once
// One unit of weighing work: everything a confirmation, a hook rack, a
// pallet, a feed, a reversal or a return writes, in one database
// transaction that commits whole or not at all. A unit started while another
// one lives joins it: only the outermost commits or rolls back, and an inner
// unit that ends without committing dooms the outer one.
//
// While a unit lives:
//  - the numbers of an order's weighings are drawn under the order's
//    advisory lock, so a number is given once across terminals;
//  - a box is consumed only if it is still in stock, its row locked until
//    the unit ends;
//  - the labels of its weighings are composed and kept, and go to the
//    printer only when every piece was accepted, just before the commit;
//  - what announces a success ("Peso Confirmado!", the success sound) waits
//    for the commit;
//  - the screens hold their input (UnidadePesagem::emCurso()).
//
// When the connection goes while COMMIT is on its way, the server may or
// may not have committed: the unit connects again (to whichever server is
// the primary now), looks up what it recorded, and says the truth: a unit
// that stands is announced as recorded, one that does not fails as any
// commit that failed. Meanwhile the screens show that the database is away.
// When no server answers within the limit, the operator is told that the
// outcome is not known, and the terminal's next unit looks it up before it
// starts: it is refused when the earlier one stands (the operator's second
// attempt at the same load or reversal), and goes on when it does not.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class UnidadePesagem {
public:
    explicit UnidadePesagem(const QString& databaseName = QStringLiteral("Data_Base"));
    // Not committed: the outermost rolls back; an inner one dooms the outer.
    ~UnidadePesagem();
    UnidadePesagem(const UnidadePesagem&) = delete;
    UnidadePesagem& operator=(const UnidadePesagem&) = delete;

    // A unit lives: keys, reader codes and scale messages wait or are refused.
    static bool emCurso();
    // The unit in progress (the outermost's state), nullptr when none.
    static UnidadePesagem* atual();

    // The next number of the order's weighings (its highest + 1), read
    // under the order's lock, taken at the order's first number in the unit.
    // From then on nobody else records for the order until the unit ends, so
    // its highest number is the one read, raised by what the unit records
    // (numeroGravado): it is not read again.
    double proximoNumero(double idOrdemProducao);
    // The next number of an order whose lock the unit holds, without a read;
    // none for another order.
    std::optional<double> numeroSeguinte(double idOrdemProducao) const;
    // A weighing of the order recorded in the unit with this number.
    void numeroGravado(double idOrdemProducao, double numero);
    // A new weighing key from its sequence; the unit remembers it as the
    // weighing it records (the key the line label names).
    double novaPesagem();
    // A key drawn before the unit began, adopted as the weighing it records.
    void adotaPesagem(double idPesagem);
    double ultimaPesagem() const;

    // Locks the box's row for the unit and tells whether it may be consumed:
    // false when another transaction consumed it (cancelled, shipped, weighed)
    // or it is gone. A box already locked by this unit stays its own.
    bool travaCaixa(double idLoteEntrada);
    // Locks many boxes (a pallet's) in key order in one round trip: those
    // that may be consumed become the unit's as travaCaixa makes them, the
    // others are left for travaCaixa to tell.
    void travaCaixas(const QList<double>& idsLoteEntrada);
    // The boxes of a piece locked in their order and then the order's number
    // drawn, in one round trip: none when one of the boxes may not be
    // consumed (as travaCaixa; the lock a box waited for comes first, so a
    // terminal waits on a box before it holds an order).
    std::optional<double> travaCaixasENumera(const QList<double>& caixas, double idOrdemProducao);

    // A label composed for this unit's weighings: sent at the commit.
    void guardaEtiqueta(const QString& porta, const QStringList& linhas);
    // Runs after the commit, once per name however often it is asked for.
    void aposGravar(const QString& nome, std::function<void()> acao);

    // How the unit tells, on a new session, whether what it did stands
    // (true) when the answer to its commit was lost. The lookup runs in a
    // transaction of its own; it first takes a lock the unit held, so that it
    // waits for the old session if that one is still ending. A unit that
    // records weighings looks its last weighing's key up by default.
    void confereGravacao(std::function<bool()> gravada);

    // The outermost sends the labels and commits, then runs what waited for
    // it; an inner unit only marks its part done. Throws when the unit did
    // not commit (nothing of it stands).
    void commit();

private:
    struct Estado;
    // The outermost unit's state while it lives (units belong to the user-interface thread).
    static std::weak_ptr<Estado>& emAndamento();
    std::shared_ptr<Estado> estado_;
    bool externa_ = false;
    bool terminada_ = false;
};

// The barcodes of a ZPL label (the data of each ^B field), as an operator
// reads them on the label.
QStringList CodigosDeBarrasZpl(const QString& zpl);
