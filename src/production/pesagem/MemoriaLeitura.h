#pragma once
// What one code read has already asked the database. A box label read runs
// the product's check and the box's lookups several times over (the first
// stage, the dispatch, the box processing, the weighing opened for the
// scale); within the read nothing they read can change but by the read's
// own writes, so each is asked once. Active only while a code is read
// (Leitura, held by the label reading) and forgotten as the read ends or
// before anything of it writes (a box confirmed at once, a rack or pallet
// unit); outside a read every lookup goes to the database as it comes.
#include "db/Query.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class MemoriaLeitura {
public:
    // A lookup under its key: its text and the values it binds.
    struct Consulta {
        QString chave;
        std::function<void(db::Query&)> prepara;
    };
    // One code read: the memory lives while the outermost one does.
    class Leitura {
    public:
        explicit Leitura(MemoriaLeitura& m) : m_(m) { ++m_.leituras_; }
        ~Leitura()
        {
            if (--m_.leituras_ == 0)
                m_.esquece();
        }
        Leitura(const Leitura&) = delete;
        Leitura& operator=(const Leitura&) = delete;

    private:
        MemoriaLeitura& m_;
    };

    bool ativa() const { return leituras_ > 0 && !suspensa_; }
    // Everything read so far is forgotten (the read is about to write, or
    // wrote): what comes after is asked again.
    void esquece();

    // The statement under its key (its text and the values it binds, as the
    // caller composes them): opened once per read; outside a read, each time.
    std::shared_ptr<db::Query> abre(const QString& chave, const std::function<void(db::Query&)>& prepara);
    std::shared_ptr<db::Query> abre(const Consulta& c) { return abre(c.chave, c.prepara); }
    // The database server's day, read once per read.
    QDate diaServidor();
    static Consulta consultaDiaServidor();

    // Read ahead: statements the read will ask for (under the key abre will
    // be given), or a query the screen keeps open itself (marked as aberta
    // once read), sent together by busca in one round trip. Nothing is
    // decided on them before the check that needs them asks; one that fails
    // is asked again where the read needs it, and fails there.
    void antecipa(const QString& chave, const std::function<void(db::Query&)>& prepara);
    void antecipa(const Consulta& c) { antecipa(c.chave, c.prepara); }
    void antecipa(db::Query& membro, const QString& nome, const QString& chave,
                  const std::function<void(db::Query&)>& prepara);
    void busca();

    // A key already opened within this read (for a query the screen keeps
    // open itself); marca remembers it until the read forgets.
    bool aberta(const QString& nome, const QString& chave) const;
    void marca(const QString& nome, const QString& chave);

    // While a workflow that records (a rack, a pallet, a confirmation) runs
    // from inside a read, nothing is remembered nor served from before it.
    class Suspensao {
    public:
        explicit Suspensao(MemoriaLeitura& m) : m_(m), antes_(m.suspensa_)
        {
            m_.esquece();
            m_.suspensa_ = true;
        }
        ~Suspensao()
        {
            m_.esquece();
            m_.suspensa_ = antes_;
        }
        Suspensao(const Suspensao&) = delete;
        Suspensao& operator=(const Suspensao&) = delete;

    private:
        MemoriaLeitura& m_;
        bool antes_;
    };

private:
    int leituras_ = 0;
    bool suspensa_ = false;
    QHash<QString, std::shared_ptr<db::Query>> consultas_;
    QHash<QString, QString> marcas_;
    struct Antecipada {
        QString chave;
        std::shared_ptr<db::Query> consulta; // held here once read
        db::Query* membro = nullptr;         // or the screen's own query, marked
        QString nome;
        std::function<void(db::Query&)> prepara; // the screen's query's values
    };
    std::vector<Antecipada> antecipadas_;
};
