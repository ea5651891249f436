#pragma once
// Statements read ahead together, in one round trip, by a flow whose checks
// then decide one after another in their own order. Each check binds its
// statement as it always does and takes the rows read ahead for the same
// statement and the same parameters; a statement bound otherwise (the state
// changed meanwhile) is read on its own. Rows read ahead are taken once: the
// same statement read again is read afresh.
#include "db/Query.h"

#include <memory>
#include <vector>

class LeiturasAntecipadas {
public:
    // A statement to read ahead: the caller binds it, le() reads it.
    db::Query& antecipa();
    // A statement of the caller's own (one that stays open for later reads),
    // read with the others.
    void antecipaPropria(db::Query& q);
    // Reads every statement given, in one round trip. Outside a transaction a
    // statement's failure drops them all, and each check then reads and fails
    // on its own, as it would have; inside one, or with the connection lost,
    // the failure goes up.
    void le();
    // The rows of q's statement and parameters: those read ahead (once), or q opened now.
    db::Query& abre(db::Query& q);
    // The rows read ahead for q's statement and parameters (taken), nullptr when none.
    db::Query* lida(db::Query& q);
    // Drops what was read ahead (the operator was asked something, or the flow ended).
    void descarta();

private:
    struct Leitura {
        std::unique_ptr<db::Query> query;
        bool tomada = false;
    };
    std::vector<Leitura> leituras_;
    std::vector<db::Query*> proprias_;
    bool lidas_ = false;
};
